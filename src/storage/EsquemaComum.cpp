#include "storage/Esquema.h"

using namespace campo;

namespace {

// The reference tables are ordered by their code and, without regard to case, by their
// description.
std::vector<Indice> CodigoEDescricao(std::string descricao = "DESC") {
  return {{.nome = "KEY_1", .colunas = {"CODI"}, .unico = true},
          {.nome = "KEY_2", .colunas = {std::move(descricao)}, .semMaiusculas = true}};
}

std::vector<DefTabela> Declarar() {
  const Regras Obrigatorio = {.obrigatorio = true};
  const Regras Codigo = {.obrigatorio = true, .minimo = 1, .maximo = 99};
  // Amounts, days and rates that no payroll can hold negative or past 999 999 999,99.
  const Regras Folha = {.minimo = 0, .maximo = MaximoDaFolha};
  const Regras Percentagem = {.minimo = 0, .maximo = 100};
  return {
      {"firm",
       {
           String("CODI", 3, "Firma"),
           String("NOME", 60, "Nome", Obrigatorio),
           String("MORA", 40, "Morada"),
           String("LOCA", 20, "Localidade"),
           String("CODP", 25, "Código Postal"),
           String("Contacto", 20),
           String("TELF", 12, "Telefone"),
           String("Telemovel", 12),
           String("TLFX", 12, "Fax"),
           String("DIST", 20, "Distrito"),
           String("CONC", 20, "Concelho"),
           String("FREG", 20, "Freguesia"),
           String("INSC", 60, "Associação Patronal"),
           String("PRIN", 60, "Actividade Principal"),
           String("JURI", 30, "Natureza Juridica"),
           String("NFiscal", 10, "Nº Pessoa Colectiva"),
           Smallint("ANOC", "Ano de Constituição"),
           Float("NPES", "Nº de Pessoas ao Serviço", Folha),
           Float("CAPI", "Capital Social", Folha),
           Float("CAPI_N", "Capital Nacional", Percentagem),
           Float("CAPI_E", "Capital Estrangeiro", Percentagem),
           Float("CAPI_P", "Capital Privado", Percentagem),
           Float("VEND", "Volume de Vendas", Folha),
           Float("DIA_VENC", "Dias de Vencimento", Folha),
           Float("DIA_ALIM", "Dias de Alimentação", Folha),
           Date("DAT_PROC", "Ultimo Processamento"),
           Float("TAX_SEGU", "Seguro do Patronato", Folha),
           Float("VAL_DIUT", "Valor de uma diuturnidade", Folha),
           Smallint("DIA_ANTE", "Cessão de contratos", {.minimo = 0, .maximo = 32767}),
           Float("CT_RECIB", "Próximo Recibo"),
           String("DPOCG", 8, "POC Gerentes Débito"),
           String("CPOCG", 8, "POC Gerentes Crédito"),
           String("DPOCP", 8, "POC Pessoal Débito"),
           String("CPOCP", 8, "POC Pessoal Crédito"),
           String("CodDisConFre", 6),
           String("EMail", 60),
           Boolean("FirmaAtiva", "", {.omissao = true}),
           String("NIF_Rep", 10, "", {.omissao = "000000000"}),
           String("NIF_TOC", 10, "", {.omissao = "000000000"}),
       },
       CodigoEDescricao("NOME")},

      {"abon",
       {
           Smallint("CODI", "Código", Codigo),
           Smallint("C_GRUP", "Grupo", Codigo),
           String("C_TIPO", 1, "Tipo", Obrigatorio),
           String("DESC", 25, "Descrição", Obrigatorio),
           Smallint("PERC", "Percentagem", {.minimo = 0, .maximo = 999}),
           Smallint("Q_FORM", "Quantidade", {.obrigatorio = true, .minimo = 1, .maximo = 4}),
           Smallint("V_FORM", "Valor Unitário", {.obrigatorio = true, .minimo = 1, .maximo = 5}),
           Smallint("I_FORM", "Isento Até", {.obrigatorio = true, .minimo = 1, .maximo = 6}),
           Boolean("SEGS", "Segurança Social"),
           Boolean("IRS", "I.R.S."),
           Boolean("SELO", "Selo"),
           Boolean("SIND", "Sindicato"),
           Boolean("SEGU", "Seguro"),
           Smallint("COLU", "Coluna", {.minimo = 1, .maximo = 5}),
           Float("ISEN", "Isento Até Valor"),
           Smallint("C_COMP"),
           String("DPOCG", 8),
           String("CPOCG", 8),
           String("DPOCP", 8),
           String("CPOCP", 8),
           Smallint("C_NATU", "Natureza"),
           Boolean("IRS2", "Especial", {.omissao = false}),
       },
       CodigoEDescricao()},

      {"grup",
       {
           Smallint("CODI", "Código", Codigo),
           String("C_TIPO", 1),
           String("DESC", 25, "Descrição"),
           String("DPOC", 8, "POC Debito"),
           String("CPOC", 8, "POC Credito"),
       },
       CodigoEDescricao()},

      {"irs",
       {
           Smallint("CODI", "Tabela",
                    {.obrigatorio = true, .naoNulo = true, .minimo = 1, .maximo = 6}),
           Float("ATE", "Até"),
           Float("DEPE0", "Sem dependentes"),
           Float("DEPE1", "1 dependente"),
           Float("DEPE2", "2 dependentes"),
           Float("DEPE3", "3 dependentes"),
           Float("DEPE4", "4 dependentes"),
           Float("DEPE5", "5 ou mais dependentes"),
       },
       {{.nome = "KEY_1", .colunas = {"CODI", "ATE"}, .unico = true}}},

      {"IRT_AO",
       {
           Smallint("Codigo", "", {.obrigatorio = true, .naoNulo = true}),
           Float("Minimo", "Mínimo"),
           Float("Maximo", "Máximo"),
           Float("ValMin", "Valor mínimo"),
           Float("Taxa"),
       },
       {{.nome = "KEY_1", .colunas = {"Maximo"}, .unico = true}}},

      {"irt",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 60, "Descrição"),
           Smallint("NUME", "Boletim Nº", {.minimo = 0, .maximo = 99}),
           Date("DATA", "Publicado em"),
           String("CodIRCT", 5, "", {.omissao = "00000"}),
       },
       {{.nome = "KEY_1", .colunas = {"CODI"}, .unico = true}}},

      {"habi",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 20, "Descrição"),
           Boolean("LOCK"),
           String("CodigoQP", 3, "", {.omissao = "000"}),
       },
       CodigoEDescricao()},

      {"prof",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 30, "Descrição"),
           Boolean("LOCK"),
           String("CodigoQP", 6, "", {.omissao = "000000"}),
       },
       CodigoEDescricao()},

      {"sind",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 20, "Descrição"),
           String("CPOC", 8, "Conta do POC"),
           Boolean("LOCK"),
       },
       CodigoEDescricao()},

      {"situ",
       {
           Smallint("CODI", "Código", Codigo),
           String("DESC", 10, "Descrição"),
           Boolean("LOCK"),
       },
       CodigoEDescricao()},

      // Only the code is declared; the table is kept for the import from the previous version.
      {"parm", {Smallint("CODI")}, {}},

      {"Utilizadores",
       {
           String("UserName", 20, "Utilizador", {.obrigatorio = true, .naoNulo = true}),
           // Holds a salted one-way hash of the key (an Argon2id string), never the key itself.
           String("UserPass", 128, "Chave de Acesso"),
           Boolean("IsSupervisor", "Supervisor"),
           Boolean("Lock"),
       },
       {{.nome = "KEY_UName", .colunas = {"UserName"}, .unico = true, .semMaiusculas = true}}},

      {"CONTROL", {String("Version", 6), Integer("Build")}, {}},
  };
}

}  // namespace

const std::vector<DefTabela>& EsquemaComum() {
  static const std::vector<DefTabela> esquema = Declarar();
  return esquema;
}
