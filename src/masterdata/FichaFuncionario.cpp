/*
 * Keeps the fields of an employee record in step with each other and reads the code tables its
 * lists need. SalarioHora remembers the salary and hours last seen, so Registar has to run
 * whenever another row is shown, before Actualizar judges the wage by them. Changes stay in the
 * row's edit state; saving is left to the caller. The lookups give an empty result when the
 * database is closed.
 */
#include "masterdata/FichaFuncionario.h"

#include <cmath>

#include "shell/Formatos.h"
#include "shell/Numeros.h"
#include "storage/BaseDados.h"
#include "storage/Esquema.h"
#include "storage/Tabela.h"

namespace {

bool EmEdicao(Tabela& funcionarios) {
  return funcionarios.estado() != EstadoTabela::Navegar || funcionarios.editar();
}

}  // namespace

CamposDependentes RegrasDependentes(const Tabela& f) {
  return {.demissao = f.inteiro("C_CONT") != 1,
          .sindicato = f.inteiro("C_SIND") != 1,
          .banco = f.inteiro("C_PAGA") > 2,
          .seguro = f.inteiro("C_SEGU") != 1};
}

bool AoSairDoVencimento(Tabela& f) {
  const double vencimento = f.real("VENC");
  // EmEdicao is tested last, so a row that needs no change is not put into edit.
  if (!(vencimento > 0 && f.real("VMED") < 0.001) || !EmEdicao(f)) return false;
  return f.definir("VMED", vencimento);
}

double SalarioHoraDerivado(double vencimento, double horas) {
  if (vencimento <= 0 || horas <= 0) return 0;
  // A salary of 1000 with 40 weekly hours gives 12000 / 2080, or 5.77.
  return Arredondar(2, vencimento * 12 / (horas * 52));
}

void SalarioHora::Registar(const Tabela& f) {
  vencimento_ = f.real("VENC");
  horas_ = f.real("HORS");
}

std::string SalarioHora::Actualizar(Tabela& f) {
  const double hora = f.real("HORA");
  // Within half a cent: the stored wage has been through rounding.
  const bool derivado =
      hora == 0 || std::abs(hora - SalarioHoraDerivado(vencimento_, horas_)) < 0.005;
  const double novo = SalarioHoraDerivado(f.real("VENC"), f.real("HORS"));
  // Must follow the derivado test, which needs the old salary and hours. With 1000 and 40
  // remembered and a new salary of 1200, a wage of 5.77 becomes 6.92, while a typed 6.00 stays.
  Registar(f);
  // A wage without salary or hours to derive it from is left as it is.
  if (!derivado || novo == 0 || novo == hora || !EmEdicao(f) || !f.definir("HORA", novo)) {
    return {};
  }
  return "Salário Hora recalculado pelo vencimento e pelas horas: " + TextoMoeda(novo);
}

std::vector<EntradaDeLista> EntradasDaLista(BaseDados& base, std::string_view tabela,
                                            std::string_view texto) {
  std::vector<EntradaDeLista> entradas;
  if (!base.aberta()) return entradas;
  const std::string coluna = Identificador(texto);
  Instrucao leitura =
      base.preparar("SELECT \"CODI\", " + coluna + " FROM " + Identificador(tabela) + " ORDER BY " +
                    coluna + " COLLATE " + std::string(CollacaoSemMaiusculas) + ", \"CODI\"");
  while (leitura.passo()) {
    entradas.push_back(
        {static_cast<int>(leitura.coluna(0).comoInteiro()), leitura.coluna(1).comoTexto()});
  }
  return entradas;
}

Data PublicacaoDoIrt(BaseDados& comum, int codigo) {
  if (!comum.aberta()) return {};
  Instrucao leitura = comum.preparar("SELECT \"DATA\" FROM \"irt\" WHERE \"CODI\" = ?");
  leitura.ligar(1, Valor(codigo));
  return leitura.passo() ? leitura.coluna(0).comoData() : Data();
}
