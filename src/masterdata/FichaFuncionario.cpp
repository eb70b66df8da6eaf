#include "masterdata/FichaFuncionario.h"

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
  if (!(vencimento > 0 && f.real("VMED") < 0.001) || !EmEdicao(f)) return false;
  return f.definir("VMED", vencimento);
}

bool AoSairDasHoras(Tabela& f) {
  const double horas = f.real("HORS");
  const double vencimento = f.real("VENC");
  if (horas == 0 || vencimento == 0 || f.real("HORA") != 0 || !EmEdicao(f)) return false;
  return f.definir("HORA", Arredondar(2, vencimento * 12 / (horas * 52)));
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
