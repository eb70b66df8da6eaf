#include "storage/Esquema.h"

using namespace campo;

namespace {

// The firm's tables are ordered by their code and, without regard to case, by their
// description. No code is unique here: two entries may share one, and a look-up by code then
// finds the first of them.
std::vector<Indice> CodigoEDescricao(std::string descricao = "DESC") {
  return {{.nome = "KEY_1", .colunas = {"CODI"}},
          {.nome = "KEY_2", .colunas = {std::move(descricao)}, .semMaiusculas = true}};
}

Indice Chave(std::string nome, std::vector<std::string> colunas) {
  return {.nome = std::move(nome), .colunas = std::move(colunas)};
}

std::vector<DefTabela> Declarar() {
  const Regras Obrigatorio = {.obrigatorio = true};
  const Regras Codigo = {.obrigatorio = true, .minimo = 1, .maximo = 99};
  // Amounts, hours and rates that no payroll can hold negative or past 999 999 999,99; the
  // movements (proc) and automatic allowances (auto) take negative corrections.
  const Regras Folha = {.minimo = 0, .maximo = MaximoDaFolha};
  const Regras ObrigatorioNaFolha = {.obrigatorio = true, .minimo = 0, .maximo = MaximoDaFolha};

  return {
      {"func",
       {
           Smallint("CODI", "Número", {.minimo = 1, .maximo = 9999}),
           String("NOME", 40, "Nome"),
           String("MORA", 40, "Morada"),
           String("LOCA", 20, "Localidade"),
           String("CODP", 25, "Código Postal"),
           String("TELF", 12, "Telefone"),
           String("Telemovel", 12),
           String("CASA", 1, "Casado", Obrigatorio),
           Smallint("TITU", "Titulares", {.obrigatorio = true, .minimo = 1, .maximo = 2}),
           String("DEFI", 1, "Deficientes"),
           Smallint("DEPE", "Dependentes", {.minimo = 0, .maximo = 9}),
           Date("NASC", "Nascimento"),
           Date("CONI", "Contrato desde"),
           Date("CONF", "Contrato até"),
           Date("ULTP", "Ultima promoção"),
           Smallint("C_CRSS", "CRSS", Obrigatorio),
           Smallint("C_SEGU", "Seguro", Obrigatorio),
           Smallint("C_SIND", "Sindicato", Obrigatorio),
           Smallint("C_REGI", "Regime", Obrigatorio),
           Smallint("C_CATE", "Categoria", Obrigatorio),
           Smallint("C_CUST", "Centro de Custo", Obrigatorio),
           Smallint("C_CONT", "Contrato", Obrigatorio),
           Smallint("C_PAGA", "Forma de pagamento", Obrigatorio),
           Smallint("C_HABI", "Habilitações", Obrigatorio),
           Smallint("C_ESTA", "Estabelecimento", Obrigatorio),
           Smallint("C_PROF", "Profissão", Obrigatorio),
           Smallint("C_SITU", "Situação", Obrigatorio),
           Smallint("C_IRT", "IRT", Obrigatorio),
           Float("SEGS"),
           Float("IRS", "Taxa fixa de IRS", Folha),
           Float("SIND", "Sindicato %", Folha),
           Float("SEGU", "Seguro %", Folha),
           Float("VENC", "Vencimento Mensal", ObrigatorioNaFolha),
           Float("VMED", "Vencimento Medio", Folha),
           Float("SUBA", "Subsidio de Alimentação", Folha),
           Float("HORS", "Horas por Semana", ObrigatorioNaFolha),
           Float("HORA", "Salário Hora", Folha),
           String("NFISCAL", 10, "Nº Contribuinte"),
           String("NSEGSOC", 11, "Nº Seg. Social"),
           String("BI", 10, "Nº B. I."),
           String("CONT", 21, "NIB"),
           String("BANC", 20, "Nome do Banco"),
           String("SEXO", 1, "Sexo"),
           Float("SOCI", "Nº Socio do Sindicato"),
           String("OBSS", 20, "Observação"),
           String("ACTIVO", 1, "Activo"),
           Date("ZDATAADMI"),
       },
       CodigoEDescricao("NOME")},

      {"auto",
       {
           Smallint("C_FUNC"),
           Smallint("C_ABON", "", Obrigatorio),
           Float("QUAN"),
           Float("VALO"),
       },
       {Chave("KEY_1", {"C_FUNC", "C_ABON"})}},

      {"feri",
       {
           Smallint("C_FUNC", "Funcionário"),
           Date("DATI", "Data Inicio", Obrigatorio),
           Date("DATF", "Data Fim", Obrigatorio),
       },
       {Chave("KEY_1", {"C_FUNC", "DATI"})},
       {{"DATI", "DATF"}}},

      {"obse",
       {
           Smallint("C_FUNC"),
           Date("DATA"),
           Memo("OBSS"),
       },
       {Chave("KEY_1", {"C_FUNC", "DATA"}), Chave("KEY_2", {"DATA"})}},

      {"proc",
       {
           Smallint("C_FUNC"),
           // A processing without its date would escape every query and never be replaced.
           Date("DATA", "", {.exigidoNoFicheiro = true}),
           Smallint("C_REND"),
           Smallint("C_GRUP"),
           String("C_TIPO", 1),
           Smallint("C_ABON"),
           Float("QUAN"),
           Float("VALO"),
           Float("TOTA"),
           Float("VSUJ"),
           Date("MREF"),
       },
       {Chave("KEY_1", {"C_FUNC", "DATA"}), Chave("KEY_2", {"DATA", "C_FUNC"}),
        Chave("KEY_3", {"DATA"})}},

      {"rend",
       {
           Smallint("C_FUNC", "Funcionário"),
           Smallint("ANO", "Ano"),
           Smallint("REPO"),
           Smallint("C_REND", "Tipo de Rendimento", {.minimo = 1, .maximo = 14}),
           Float("VRET", "Valor Retido"),
           Float("VSUJ", "Valor Sujeito"),
           Smallint("ALTE", "Alterações", {.minimo = 0, .maximo = 3}),
           Float("Descontos", "", {.omissao = 0.0}),
           Float("Sindicato", "", {.omissao = 0.0}),
           Float("TaxaRet2011", "", {.omissao = 0.0}),
           Float("TaxaSuj2011", "", {.omissao = 0.0}),
           Float("DespSaude"),
           Float("TaxasLiber", "", {.omissao = 0.0}),
           Float("CompensaIRS", "", {.omissao = 0.0}),
       },
       {Chave("KEY_1", {"C_FUNC", "ANO", "C_REND"}), Chave("KEY_2", {"ANO", "C_FUNC", "C_REND"})}},

      {"cate",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 30, "Descrição"),
           String("GERE", 1, "Gerente"),
           String("CodigoQP", 5, "", {.omissao = "00000"}),
       },
       CodigoEDescricao()},

      {"cont",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 20, "Descrição"),
           Memo("TEXT", "Texto"),
           Boolean("LOCK"),
       },
       CodigoEDescricao()},

      {"crss",
       {
           Smallint("CODI", "Código", Obrigatorio),
           String("DESC", 20, "Descrição"),
           String("DPOCG", 8, "POC Gerentes - Débito"),
           String("CPOCG", 8, "POC Gerentes - Crédito"),
           String("DPOCP", 8, "POC Pessoal - Débito"),
           String("CPOCP", 8, "POC Pessoal - Crédito"),
       },
       CodigoEDescricao()},

      {"cust",
       {
           Smallint("CODI", "Código", Obrigatorio),
           String("DESC", 20, "Descrição"),
           String("CPOC", 8, "Conta do SNC"),
       },
       CodigoEDescricao()},

      {"esta",
       {
           Smallint("CODI", "Código", {.obrigatorio = true, .minimo = 1, .maximo = 9999}),
           String("NOME", 55, "Descrição", Obrigatorio),
           String("MORA", 40, "Morada"),
           String("LOCA", 20, "Localidade"),
           String("CODP", 25, "Código Postal"),
           String("TELF", 11, "Telefone"),
           String("TLFX", 11, "Fax"),
           String("DIST", 20, "Distrito"),
           String("CONC", 20, "Concelho"),
           String("FREG", 20, "Freguesia"),
           String("SEGS", 30, "Instituição de Segurança Social"),
           String("NCONTRIB", 13, "Contribuinte  da Segurança Social"),
           String("PRIN", 60, "Actividade Principal"),
           Float("NPES", "Pessoas ao Serviço", {.omissao = 0.0}),
           String("F_CODI", 4),
           String("F_DESC", 30),
           Date("UL_TAB_SAL", "Ultima Tabela Salarial"),
           String("CodDisConFre", 6),
       },
       CodigoEDescricao("NOME")},

      {"paga",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 20, "Descrição"),
           String("CONT", 25, "Conta"),
           Boolean("LOCK"),
       },
       CodigoEDescricao()},

      {"regi",
       {
           Smallint("CODI", "Código", {.obrigatorio = true, .minimo = 1, .maximo = 999}),
           String("DESC", 20, "Descrição"),
           Float("FUNC", "Desconto Pessoal"),
           Float("EMPR", "Desconto Empresa"),
           String("DPOCG", 8, "POC Gerentes - Débito"),
           String("CPOCG", 8, "POC Gerentes - Crédito"),
           String("DPOCP", 8, "POC Pessoal - Débito"),
           String("CPOCP", 8, "POC Pessoal - Crédito"),
           String("CREG", 3, "Regime"),
       },
       CodigoEDescricao()},

      {"segu",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 20, "Descrição"),
           String("SEGU", 30, "Seguradora"),
           String("APOL", 25, "Apólice Nº"),
           Boolean("LOCK"),
       },
       CodigoEDescricao()},

      {"CONTROL", {String("Version", 6), Integer("Build")}, {}},
  };
}

}  // namespace

const std::vector<DefTabela>& EsquemaFirma() {
  static const std::vector<DefTabela> esquema = Declarar();
  return esquema;
}
