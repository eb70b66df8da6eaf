#pragma once

// A firm of n employees with a year of processings, for the statutory files' benchmarks: the
// engine's automatic run of August 2012 and a special run of the holiday subsidy, each copied
// to every month of the year (the same rows, dated on the month's last day and the 15th).
// The employees get what the files read: tax and social security numbers, two
// establishments, classification codes, birth and admission dates.

#include <map>
#include <memory>
#include <stdexcept>

#include "FirmaBench.h"
#include "payroll/Processamento.h"

inline const int AnoDoBench = 2012;

inline void PrepararFichas(Firma& firma) {
  BaseDados& base = firma.dm().DatabaseFirma;
  ErroBD erro = base.executar(
      "UPDATE func SET NFISCAL = printf('%09d', 500000000 + CODI), "
      "NSEGSOC = printf('%09d', 100000000 + CODI), C_CRSS = 1, C_ESTA = 1 + CODI % 2, "
      "C_IRT = 1 + 2 * (CODI % 2), C_CATE = 2 + CODI % 6, C_PROF = 1 + CODI % 13, "
      "C_HABI = 2 + CODI % 6, C_SITU = 1 + CODI % 2, C_CONT = 1, C_CUST = 1, C_PAGA = 1, "
      "C_SEGU = 1, C_SIND = 1, NASC = 25000 + CODI % 9000, CONI = 38000 + CODI % 3000, "
      "SEXO = CASE CODI % 2 WHEN 0 THEN 'F' ELSE 'M' END, HORS = 44");
  if (erro) throw std::runtime_error(erro.mensagem);
  firma.dm().TableFuncionarios.refrescar();
}

// Copies the rows dated origem to the same day of every other month of the year.
inline void CopiarParaOAno(BaseDados& base, Data origem) {
  Instrucao copia = base.preparar(
      "INSERT INTO proc (C_FUNC, DATA, C_REND, C_GRUP, C_TIPO, C_ABON, QUAN, VALO, TOTA, VSUJ, "
      "MREF) SELECT C_FUNC, ?1, C_REND, C_GRUP, C_TIPO, C_ABON, QUAN, VALO, TOTA, VSUJ, "
      "CASE WHEN MREF IS NULL OR MREF = 0 THEN MREF ELSE MREF + ?1 - ?2 END FROM proc "
      "WHERE DATA = ?2");
  for (int mes = 1; mes <= 12; ++mes) {
    if (mes == origem.mes()) continue;
    const Data dia = origem.dia() == FimDoMes(origem).dia()
                         ? FimDoMes(*Data::DeDiaMesAno(1, mes, origem.ano()))
                         : *Data::DeDiaMesAno(origem.dia(), mes, origem.ano());
    copia.reiniciar();
    copia.ligar({Valor(dia), Valor(origem)});
    copia.executar();
    if (copia.erro()) throw std::runtime_error(copia.erro().mensagem);
  }
}

inline Firma& AnoProcessado(int n) {
  static std::map<int, std::unique_ptr<Firma>> firmas;
  auto& firma = firmas[n];
  if (firma) return *firma;
  firma = std::make_unique<Firma>(n);
  PrepararFichas(*firma);
  TDM& dm = firma->dm();
  EstadoPrincipal& estado = firma->estado();
  const Data subsidio = *Data::DeDiaMesAno(15, 8, AnoDoBench);
  const auto semMensagens = [](const std::string&) {};
  for (const ResultadoProcessamento& r :
       {ProcessamentoAutomatico(dm, estado, {DataDoMes, 30, 22, 1, 9999}, semMensagens),
        ProcessamentoEspecial(dm, estado, {subsidio, 30, 0, 1, 9999}, 17, semMensagens)}) {
    if (r.erro) throw std::runtime_error(r.erro.mensagem);
  }
  {
    Transaccao transaccao(dm.DatabaseFirma);
    CopiarParaOAno(dm.DatabaseFirma, DataDoMes);
    CopiarParaOAno(dm.DatabaseFirma, subsidio);
    transaccao.confirmar();
  }
  estado.DataProcessamento = *Data::DeDiaMesAno(31, 12, AnoDoBench);
  estado.NomeFirmaCorrente = "Firma de Teste, Lda.";
  estado.NifFirmaCorrente = "541700000";
  return *firma;
}
