#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "payroll/Processamento.h"
#include "reports/FonteMapa.h"
#include "reports/Mapas.h"
#include "reports/MapasMensais.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"
#include "support/InstalacaoTest.h"

// The test firm's month of August 2012, as the monthly maps see it: twelve employees (the last
// inactive) in two establishments and three cost centres, insurers 1–3, unions 1–3 (employee 5
// in union 2, employee 7 in union 3), paid in cash (1), by cheque (2), or through two banks: 3
// and the second bank 4 (employees 2 and 8). July and August are processed by the automatic run
// on their last days; in August employee 3 has two days' absence (code 32) and employee 4 an
// advance of 5 000 (code 35), and a special run of the holiday subsidy (code 17) is stored on
// 15 August for everyone. Employee 1 has an observation on 31 August; holiday periods: employee 2
// in August 2012, employee 5 in December 2012, employee 7 in January 2013.
class FirmaDoMes : public InstalacaoTest {
 protected:
  static Data D(int dia, int mes, int ano) { return *Data::DeDiaMesAno(dia, mes, ano); }

  void SetUp() override {
    InstalarEAbrir();
    ASSERT_TRUE(dm->FirmaAberta());
    BaseDados& firma = dm->DatabaseFirma;
    Executar(firma,
             "DELETE FROM proc; DELETE FROM obse;"
             "INSERT INTO paga (CODI, \"DESC\", CONT, LOCK) "
             "VALUES (4, 'Banco BFA', 'AO06000600000987654321012', 0);"
             "UPDATE func SET C_PAGA = 4 WHERE CODI IN (2, 8);"
             "INSERT INTO feri (C_FUNC, DATI, DATF) VALUES (7, 41275, 41289);");
    Processar(D(31, 7, 2012));
    Executar(
        firma,
        "INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (3, 32, 2, 0), (4, 35, 0, 5000)");
    Processar(D(31, 8, 2012));
    Executar(firma, "DELETE FROM auto WHERE (C_FUNC, C_ABON) IN (VALUES (3, 32), (4, 35))");
    const ResultadoProcessamento especial = ProcessamentoEspecial(
        *dm, estado, {D(15, 8, 2012), 30, 0, 1, 9999}, 17, [](const std::string&) {});
    ASSERT_FALSE(especial.erro) << especial.erro.mensagem;
    ErroBD erro = firma.executar("INSERT INTO obse (C_FUNC, DATA, OBSS) VALUES (1, ?, ?)",
                                 {D(31, 8, 2012), "Prémio anual incluído no mês."});
    ASSERT_FALSE(erro) << erro.mensagem;
    for (Tabela* tabela : {&dm->TableFuncionarios, &dm->TableMeiosPag, &dm->TableFerias})
      tabela->refrescar();
    mapas = std::make_unique<Mapas>(*dm, *id, estado);
  }
  void TearDown() override {
    if (!mapas) return;
    Mapas::DesfazerLigacoes(ligacoes);
    mapas->FecharMapa();
  }

  // The dialog's defaults for the map on the month's processing date.
  static PedidoMapa Pedido(MapaMensal mapa) { return PedidoPorOmissao(mapa, D(31, 8, 2012)); }

  // The frame's data steps of a print; the links stay made (in ligacoes) when asked, for a
  // test that reads through them, and are undone by TearDown.
  DescricaoMapa Imprimir(const PedidoMapa& pedido, bool manterLigacoes = false) {
    DescricaoMapa mapa = DescreverMapa(*mapas, pedido);
    Mapas::DesfazerLigacoes(ligacoes);
    mapas->PrepararDados(mapa, ligacoes);
    if (!manterLigacoes) Mapas::DesfazerLigacoes(ligacoes);
    return mapa;
  }

  // The query's rows as a readable table: the named columns of each row, " | " between them,
  // reals with two decimals, one line per row.
  std::string LinhasDaConsulta(const std::vector<std::string>& colunas) {
    FonteTabela fonte(mapas->SQLMapas.linhas());
    std::string texto;
    for (bool ha = fonte.primeiro(); ha; ha = fonte.proximo()) {
      std::string linha;
      for (const std::string& coluna : colunas) {
        const int indice = fonte.indice(coluna);
        if (!linha.empty()) linha += " | ";
        linha += indice < 0 ? "?" + coluna : Texto(fonte.valor(indice));
      }
      texto += linha + "\n";
    }
    return texto;
  }

  // SUM(expressao) over proc WHERE condicao, in cents-exact form for comparison with totals.
  double Soma(const std::string& expressao, const std::string& condicao) {
    Instrucao soma = dm->DatabaseFirma.preparar("SELECT ROUND(COALESCE(SUM(" + expressao +
                                                "), 0), 2) FROM proc WHERE " + condicao);
    return soma.passo() ? soma.coluna(0).comoReal() : -1;
  }

  std::unique_ptr<Mapas> mapas;
  std::vector<Ligacao> ligacoes;

 private:
  static std::string Texto(const Valor& valor) {
    if (valor.nulo()) return "-";
    if (valor.real()) {
      char numero[32];
      std::snprintf(numero, sizeof numero, "%.2f", valor.comoReal());
      return numero;
    }
    return valor.comoTexto();
  }

  static void Executar(BaseDados& base, const std::string& sql) {
    ErroBD erro = base.executar(sql);
    ASSERT_FALSE(erro) << erro.mensagem << "\n" << sql;
  }

  void Processar(Data data) {
    const ResultadoProcessamento r =
        ProcessamentoAutomatico(*dm, estado, {data, 30, 22, 1, 9999}, [](const std::string&) {});
    ASSERT_FALSE(r.erro) << r.erro.mensagem;
  }
};
