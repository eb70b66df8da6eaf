/*
 * Supplies the editor of allowance and absence codes with its proposals, defaults and choice
 * lists. The highest code read from abon feeds the proposed next code, and a group number gives
 * the type letter. The defaults of a new row are values that also occur in the lists, so changing
 * a list's stored values means checking the defaults too. Each list is built on its first use and
 * lives until the program ends, so references to it stay valid.
 */
#include "masterdata/Abonos.h"

#include "storage/BaseDados.h"
#include "storage/Codigos.h"
#include "storage/Tabela.h"

// Both ends of a range count: 29 gives "B" and 30 gives "C", while 19, 50 and negative numbers
// fall through to "A".
std::string TipoDoGrupo(int grupo) {
  if (grupo >= 20 && grupo <= 29) return "B";
  if (grupo >= 30 && grupo <= 39) return "C";
  if (grupo >= 40 && grupo <= 49) return "D";
  return "A";
}

int ProporCodigoAbono(std::optional<int> maiorCodigo) {
  if (!maiorCodigo) return 1;
  // 98 proposes 99, but 99 yields 0, even when lower codes are free: gaps are not searched.
  return *maiorCodigo < 99 ? *maiorCodigo + 1 : 0;
}

std::optional<int> MaiorCodigoAbono(BaseDados& comum) {
  return MaiorCodigo(comum, "abon");
}

std::vector<GrupoDeAbonos> GruposDeAbonos(BaseDados& comum) {
  std::vector<GrupoDeAbonos> grupos;
  Instrucao consulta = comum.preparar("SELECT \"CODI\", \"DESC\" FROM \"grup\" ORDER BY \"CODI\"");
  while (consulta.passo()) {
    grupos.push_back(
        {static_cast<int>(consulta.coluna(0).comoInteiro()), consulta.coluna(1).comoTexto()});
  }
  return grupos;
}

void PreencherAbonoNovo(Tabela& abonos) {
  abonos.definir("C_GRUP", 1);
  abonos.definir("PERC", 100);
  // 1 in the three rule fields is "Definido pelo Utilizador", so a new code computes nothing until
  // a rule is chosen.
  abonos.definir("Q_FORM", 1);
  abonos.definir("V_FORM", 1);
  abonos.definir("I_FORM", 1);
  abonos.definir("ISEN", 0.0);
  for (const char* marca : {"SEGS", "IRS", "SELO", "SIND", "SEGU"})
    abonos.definir(marca, false);
  abonos.definir("COLU", 1);
  abonos.definir("C_COMP", 0);
  // Must agree with C_GRUP above: TipoDoGrupo(1) gives "A".
  abonos.definir("C_TIPO", "A");
  abonos.definir("C_NATU", 1);
}

const std::vector<OpcaoDeLista>& RegrasDeQuantidade() {
  static const std::vector<OpcaoDeLista> regras = {
      {1, "Definido pelo Utilizador"},
      {2, "1 Unidade"},
      {3, "Dias de Vencimento"},
      {4, "Dias de Alimentação"},
  };
  return regras;
}

const std::vector<OpcaoDeLista>& RegrasDeValor() {
  static const std::vector<OpcaoDeLista> regras = {
      {1, "Definido pelo Utilizador"}, {2, "1 Dia de Vencimento"}, {3, "1 Dia de Alimentação"},
      {4, "1 Hora de Vencimento"},     {5, "1 Diuturnidade"},
  };
  return regras;
}

const std::vector<OpcaoDeLista>& RegrasDeIsencao() {
  static const std::vector<OpcaoDeLista> regras = {
      {1, "Definido pelo Utilizador"},   {2, "5,12 euros por dia"},
      {3, "6% do vencimento base"},      {4, "50,20 euros por dia"},
      {5, "6,83 euros por dia (vales)"}, {6, "6,41 euros por dia (antigo)"},
  };
  return regras;
}

const std::vector<OpcaoDeLista>& ColunasDoMapa() {
  static const std::vector<OpcaoDeLista> colunas = {
      {1, "Não incluído"}, {2, "Coluna 5"}, {3, "Coluna 6"}, {4, "Coluna 7"}, {5, "Coluna 8"},
  };
  return colunas;
}

const std::vector<OpcaoDeLista>& NaturezasDaRemuneracao() {
  // The entries run by the letter shown, not by the stored number, so a row's choice has to be
  // found by valor and not by position: the first entry stores 7.
  static const std::vector<OpcaoDeLista> naturezas = {
      {7, "A - Ajudas de custo e transportes"},
      {8, "B - Prémios, bónus e outros mensais"},
      {2, "C - Comissões"},
      {3, "D - Compensação por cessação do contrato"},
      {5, "F - Subsídio de Férias"},
      {13, "H - Honorários de prestação de serviços"},
      {10, "M - Subsídios regulares mensais"},
      {4, "N - Subsídio de Natal"},
      {11, "O - Prémios, bónus e outros não mensais"},
      {1, "P - Remuneração base"},
      {14, "R - Subsídio de refeição"},
      {15, "S - Trabalho suplementar"},
      {16, "T - Trabalho nocturno"},
      {6, "X - Subsídios regulares não mensais"},
      {9, "2 - Férias pagas e não gozadas"},
      {12, "6 - Diferenças de vencimento"},
      {18, "I - Compensação do contrato intermitente"},
  };
  return naturezas;
}
