/*
 * Holds the monthly maps as data and turns a user's request for one into a DescricaoMapa that the
 * report frame can run. A fixed table says which inputs each map takes; PedidoPorOmissao proposes
 * dates, EscolhaEmFalta and RecusaDoMapa check the request, and DescreverMapa picks the script,
 * template, parameters, links and variables. The checks belong before DescreverMapa, which uses
 * the request's values, including an array index, without testing them again. The database is read
 * here only for the choice lists and for the text of a chosen code.
 */
#include "reports/MapasMensais.h"

#include <algorithm>

#include "shell/LegendasAngola.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace {

using enum MapaMensal;

// Whether the map reads a period, one processing date or neither, and an employee range.
constexpr bool Periodo = true, SemPeriodo = false;
// These names stand for plain booleans in the rows below. The compiler cannot tell one pair from
// another, so a flag put in the wrong position still builds; the order must follow the fields of
// InfoMapa.
constexpr bool UmaData = true, SemData = false;
constexpr bool ComIntervalo = true, SemIntervalo = false;
constexpr bool Ocupado = true, Livre = false;
constexpr bool FechaNoFim = true, FechaComODialogo = false;

}  // namespace

const std::vector<InfoMapa>& MapasMensais() {
  // Built on the first call and kept until the program ends, so the references and pointers that
  // Info and ProcurarMapaMensal give out stay valid. The rows must follow the numeric order of
  // MapaMensal, starting at 0, because Info finds a row by position.
  static const std::vector<InfoMapa> mapas = {
      {FolhaVencimentos,
       "folha-vencimentos",
       "TFormMapaFolhaVenc",
       "Folha de Vencimentos",
       2910,
       {"Resumido", "Descriminado", "Simples"},
       "folha de vencimentos do período (--tipo 0 resumido, 1 descriminado, 2 simples)",
       Periodo,
       SemData,
       ComIntervalo,
       Ocupado,
       FechaComODialogo},
      {AcumuladosMensais,
       "acumulados-mensais",
       "TFormMapaAcumMensais",
       "Mapa de acumulados mensais",
       2960,
       {"Resumido", "Descriminado"},
       "acumulados do período por funcionário (--tipo 0 resumido, 1 descriminado)",
       Periodo,
       SemData,
       ComIntervalo,
       Livre,
       FechaComODialogo},
      {AbonosFaltas,
       "abonos-faltas",
       "TFormMapaAbonosFaltas",
       "Mapa de Abonos e Faltas",
       2970,
       {"Sem totais", "Com totais"},
       "abonos e faltas processados no período (--tipo 0 sem totais, 1 com totais)",
       Periodo,
       SemData,
       ComIntervalo,
       Livre,
       FechaComODialogo},
      {AlteracoesMensais,
       "alteracoes-mensais",
       "TFormMapaAlteraMensais",
       "Mapa de alterações mensais",
       2980,
       {},
       "alterações mensais de um processamento (--data)",
       SemPeriodo,
       UmaData,
       SemIntervalo,
       Ocupado,
       FechaNoFim},
      {Ferias,
       "ferias",
       "TFormMapaFerias",
       "Mapa de períodos de férias",
       3000,
       {},
       "períodos de férias (por omissão, o ano do processamento)",
       Periodo,
       SemData,
       ComIntervalo,
       Livre,
       FechaComODialogo},
      {Funcionarios,
       "funcionarios",
       "TFormMapaFuncionarios",
       "Mapa de Funcionários",
       3180,
       {"Ficha completa", "Lista simples"},
       "ficha dos funcionários (--tipo 0 ficha completa, 1 lista simples)",
       SemPeriodo,
       SemData,
       ComIntervalo,
       Ocupado,
       FechaNoFim},
      {Seguro,
       "seguro",
       "TFormMapaSeguro",
       "Mapa para o Seguro",
       3020,
       {},
       "funcionários de um seguro num processamento (--data, --seguro)",
       SemPeriodo,
       UmaData,
       SemIntervalo,
       Livre,
       FechaComODialogo},
      {Sindicato,
       "sindicato",
       "TFormMapaSindicato",
       "Mapa para o Sindicato",
       3030,
       {},
       "funcionários de um sindicato num processamento (--data, --sindicato)",
       SemPeriodo,
       UmaData,
       SemIntervalo,
       Livre,
       FechaComODialogo},
      {LiquidacaoIRT,
       "liquidacao-irt",
       "TFormMapaLiqIRS",
       "Mapa de liquidação do IRS",
       2920,
       {},
       "IRT retido no período",
       Periodo,
       SemData,
       SemIntervalo,
       Ocupado,
       FechaComODialogo},
      {LiquidacaoTaxa2011,
       "liquidacao-taxa-2011",
       "TFormMapaLiqTX2011",
       "Taxa especial Natal 2011",
       2920,
       {},
       "taxa especial sobre o subsídio de Natal de 2011",
       Periodo,
       SemData,
       SemIntervalo,
       Ocupado,
       FechaComODialogo},
      {Transferencias,
       "transferencias",
       "TFormTransfBanco",
       "Mapa de transferências bancárias",
       2950,
       {},
       "transferências bancárias de um processamento (--data, --banco)",
       SemPeriodo,
       UmaData,
       SemIntervalo,
       Livre,
       FechaComODialogo},
      {Contabilidade,
       "contabilidade",
       "TFormMapaContab",
       "Mapa para a Contabilidade",
       2930,
       {},
       "movimentos do período por conta, para a contabilidade ([--resumo])",
       Periodo,
       SemData,
       SemIntervalo,
       Ocupado,
       FechaComODialogo},
  };
  return mapas;
}

const InfoMapa& Info(MapaMensal mapa) {
  // The enumerator's value is the index, with no check of range or of the row's own mapa field. A
  // row inserted in the middle without an enumerator at the same place would give every later map
  // its neighbour's description.
  return MapasMensais()[static_cast<std::size_t>(mapa)];
}

// The name must match exactly, letter case included. The pointer leads into the shared table, so
// the caller does not free it; nullptr means that no map has this name.
const InfoMapa* ProcurarMapaMensal(std::string_view nome) {
  for (const InfoMapa& info : MapasMensais()) {
    if (nome == info.nome) return &info;
  }
  return nullptr;
}

std::string TituloDoMapa(const InfoMapa& info) {
  for (const LegendaAngola& legenda : LegendasAngolaDe(info.formulario)) {
    // The first legend that changes the text of the title panel wins over the title in the table.
    // Other kinds of change to that control are passed over.
    if (legenda.controlo == "RzPanelTitulo" && legenda.mudanca == LegendaAngola::Mudanca::Texto)
      return legenda.texto;
  }
  return info.titulo;
}

PedidoMapa PedidoPorOmissao(MapaMensal mapa, Data dataProcessamento) {
  PedidoMapa pedido;
  pedido.mapa = mapa;
  pedido.processamento = dataProcessamento;
  // Without a processing date there is nothing to derive a period from, so inicio and fim keep
  // their initial values.
  if (dataProcessamento.vazia()) return pedido;
  // For a processing date of 15/08/2012, AcumuladosMensais gets that single day as both ends,
  // Ferias gets 01/01/2012 to 31/12/2012, and the others get 01/08/2012 to 31/08/2012. Maps that
  // use no period get the dates as well, and RecusaDoMapa ignores them there.
  switch (mapa) {
    case AcumuladosMensais:
      pedido.inicio = pedido.fim = dataProcessamento;
      break;
    case Ferias:
      // The result is dereferenced untested because 1 January and 31 December exist in every year.
      pedido.inicio = *Data::DeDiaMesAno(1, 1, dataProcessamento.ano());
      pedido.fim = *Data::DeDiaMesAno(31, 12, dataProcessamento.ano());
      break;
    default:
      pedido.inicio = InicioDoMes(dataProcessamento);
      pedido.fim = FimDoMes(dataProcessamento);
      break;
  }
  return pedido;
}

namespace {

// A list with codes: its first entry, then the table's rows in code order.
std::vector<EntradaLista> Lista(BaseDados& base, const std::string& sql, std::string primeira) {
  // Code 0 belongs to the first entry, either "all" or a prompt to choose, which is why
  // EscolhaEmFalta reads 0 as no choice made. With an empty table the list still has this entry.
  std::vector<EntradaLista> lista = {{0, std::move(primeira)}};
  Instrucao leitura = base.preparar(sql);
  // The query must select the code first and the text second, as the columns are read by position.
  while (leitura.passo()) {
    lista.push_back(
        {static_cast<int>(leitura.coluna(0).comoInteiro()), leitura.coluna(1).comoTexto()});
  }
  return lista;
}

}  // namespace

std::vector<EntradaLista> ListaEstabelecimentos(TDM& dm) {
  return Lista(dm.DatabaseFirma, "SELECT CODI, NOME FROM esta ORDER BY CODI", "* TODOS *");
}

std::vector<EntradaLista> ListaCentrosCusto(TDM& dm) {
  // DESC is an SQL keyword, so the column name needs the quotes here and in the queries below.
  return Lista(dm.DatabaseFirma, "SELECT CODI, \"DESC\" FROM cust ORDER BY CODI", "* TODOS *");
}

std::vector<EntradaLista> ListaSeguros(TDM& dm) {
  return Lista(dm.DatabaseFirma, "SELECT CODI, \"DESC\" FROM segu ORDER BY CODI",
               "*** seleccione o seguro ***");
}

std::vector<EntradaLista> ListaSindicatos(TDM& dm) {
  // Unions are read from the common database, while the other lists come from the firm's. The
  // lookup in ListaDeUmCodigo has to use the same database as the list.
  return Lista(dm.DatabaseComum, "SELECT CODI, \"DESC\" FROM sind ORDER BY CODI",
               "*** seleccione o sindicato ***");
}

std::vector<EntradaLista> ListaBancos(TDM& dm) {
  // Cash and cheque (codes 1 and 2) are never transferred.
  return Lista(dm.DatabaseFirma, "SELECT CODI, \"DESC\" FROM paga WHERE CODI > 2 ORDER BY CODI",
               "*** seleccione o banco ***");
}

// Kept apart from RecusaDoMapa, which accepts a request whose insurer, union or bank is still 0. A
// caller that needs a complete request has to ask both.
std::string EscolhaEmFalta(const PedidoMapa& pedido) {
  switch (pedido.mapa) {
    case Seguro:
      return pedido.seguro == 0 ? "Escolha o seguro." : "";
    case Sindicato:
      return pedido.sindicato == 0 ? "Escolha o sindicato." : "";
    case Transferencias:
      return pedido.banco == 0 ? "Escolha o banco." : "";
    default:
      return {};
  }
}

namespace {

// qual starts in lower case because it follows "Indique" in the first message. In the second it
// opens the sentence, so callers pass the result through Maiuscula. The years 1900 and 2099 are
// themselves accepted.
std::string RecusaDaData(Data data, const std::string& qual) {
  if (data.vazia()) return "Indique " + qual + ".";
  if (data.ano() < 1900 || data.ano() > 2099) return qual + " tem de estar entre 1900 e 2099.";
  return {};
}

std::string Maiuscula(std::string texto) {
  // Needs a non-empty text, which callers ensure by testing the error first. Changing one byte is
  // enough, since these messages begin with an unaccented letter.
  texto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
  return texto;
}

}  // namespace

// Checks the inputs that the map's InfoMapa row says it uses, so values left in other fields do
// not block it. The first problem found is returned, and empty text means the request is accepted.
std::string RecusaDoMapa(const PedidoMapa& pedido) {
  const InfoMapa& info = Info(pedido.mapa);
  if (info.periodo) {
    // Both ends are checked before they are compared, so the comparison below never meets an empty
    // date. Equal dates pass and make a period of one day.
    for (const auto& [data, qual] : {std::pair{pedido.inicio, "a primeira data do período"},
                                     std::pair{pedido.fim, "a última data do período"}}) {
      if (std::string erro = RecusaDaData(data, qual); !erro.empty()) return Maiuscula(erro);
    }
    if (pedido.inicio > pedido.fim)
      return "A primeira data do período não pode ser posterior à última.";
  }
  if (info.dataDoProcessamento) {
    if (std::string erro = RecusaDaData(pedido.processamento, "a data do processamento");
        !erro.empty()) {
      return Maiuscula(erro);
    }
  }
  if (info.intervalo) {
    // Both ends are inclusive, so the same number twice asks for a single employee.
    if (pedido.desde < 1 || pedido.desde > 9999 || pedido.ate < 1 || pedido.ate > 9999)
      return "Os números dos funcionários vão de 1 a 9999.";
    if (pedido.desde > pedido.ate)
      return "O primeiro funcionário não pode ser posterior ao último.";
  }
  // A map without types still accepts type 0: the maximum of 1 and 0 is 1, so only 0 passes. With
  // three types, 0 to 2 pass.
  const std::size_t tipos = std::max<std::size_t>(1, info.tipos.size());
  // The negative test has to come before the cast, which would turn -1 into a huge number. This
  // check also keeps the array index in FolhaDeVencimentos within bounds.
  if (pedido.tipo < 0 || static_cast<std::size_t>(pedido.tipo) >= tipos)
    return "Tipo de mapa inválido: vai de 0 a " + std::to_string(tipos - 1) + ".";
  if (pedido.mapa == Contabilidade) {
    if (pedido.regimeDesde < 1 || pedido.regimeDesde > 99 || pedido.regimeAte < 1 ||
        pedido.regimeAte > 99) {
      return "Os códigos dos regimes vão de 1 a 99.";
    }
    if (pedido.regimeDesde > pedido.regimeAte)
      return "O primeiro regime não pode ser posterior ao último.";
  }
  if (pedido.mapa == Transferencias) {
    // The days are checked as bare numbers, without a month, so 31 is accepted whatever the
    // processing date.
    for (int dia : {pedido.diaEsteBanco, pedido.diaOutroBanco}) {
      if (dia < 1 || dia > 31) return "Os dias das transferências vão de 1 a 31.";
    }
  }
  return {};
}

namespace {

// A code's description in a table, or the text for a code that is no longer there.
std::string Procurar(BaseDados& base, const std::string& sql, int codigo,
                     const std::string& semCodigo) {
  Instrucao leitura = base.preparar(sql);
  leitura.ligar(1, Valor(codigo));
  // The substitute text appears only when no row has the code; a row that exists gives its own
  // text, even a blank one.
  return leitura.passo() ? leitura.coluna(0).comoTexto() : semCodigo;
}

// The period's dates and caption, as most maps give them to their templates.
void VariaveisDoPeriodo(VariaveisMapa& variaveis, const PedidoMapa& pedido) {
  variaveis.adicionarData("Data Inicio", pedido.inicio);
  variaveis.adicionarData("Data Fim", pedido.fim);
  // The caption depends on the dates: equal ones, as AcumuladosMensais has by default, give "em"
  // with one date, and different ones give "entre" with both.
  variaveis.adicionarTexto("Valores Em", TextoPeriodo(pedido.inicio, pedido.fim));
}

// Shared by the maps whose scripts use these four names. PeriodosDeFerias builds its own list
// because its script calls the dates ParP_DATA_I and ParP_DATA_F.
std::vector<std::pair<std::string, Valor>> ParametrosDoIntervalo(const PedidoMapa& pedido) {
  return {{"ParP_FUNC_I", Valor(pedido.desde)},
          {"ParP_FUNC_F", Valor(pedido.ate)},
          {"ParP_PROC_I", Valor(pedido.inicio)},
          {"ParP_PROC_F", Valor(pedido.fim)}};
}

void FolhaDeVencimentos(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido) {
  // The order must match the types listed for FolhaVencimentos in MapasMensais: 0 summary, 1
  // detailed, 2 simple. The index is not checked here, so tipo must already have passed
  // RecusaDoMapa.
  static const char* const nomes[] = {"FolhaVencimentosResumido", "FolhaVencimentosDescriminado",
                                      "FolhaVencimentosSimples"};
  // The script and the template share one base name, so type 2 gives FolhaVencimentosSimples.SQL
  // and FolhaVencimentosSimples.FR3.
  const std::string nome = nomes[pedido.tipo];
  mapa.script = nome + ".SQL";
  mapa.modelo = nome + ".FR3";
  mapa.parametros = {
      {"ParP_FUNC_I", Valor(pedido.desde)},         {"ParP_FUNC_F", Valor(pedido.ate)},
      {"ParP_ESTA", Valor(pedido.estabelecimento)}, {"ParP_CUST", Valor(pedido.centroCusto)},
      {"ParP_PROC_I", Valor(pedido.inicio)},        {"ParP_PROC_F", Valor(pedido.fim)}};
  // Each type has its own query, so the tables to link and the link fields differ: the summary
  // follows C_ESTA and C_CUST, the detailed one RC_ESTA and RC_CUST.
  switch (pedido.tipo) {
    case 0:
      mapa.ligacoes = {{&dm.TableEstabel, nullptr, "C_ESTA"}, {&dm.TableCCusto, nullptr, "C_CUST"}};
      break;
    case 1:
      // The category shown is the employee's, who follows the row.
      mapa.ligacoes = {{&dm.TableCategorias, &dm.TableFuncionarios, "C_CATE"},
                       {&dm.TableAbonos, nullptr, "RC_ABON"},
                       {&dm.TableCCusto, nullptr, "RC_CUST"},
                       {&dm.TableEstabel, nullptr, "RC_ESTA"},
                       {&dm.TableGrupos, nullptr, "RC_GRUP"},
                       {&dm.TableFuncionarios, nullptr, "RC_FUNC"}};
      break;
    default:
      mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"}};
      break;
  }
  mapa.variaveis.adicionarCategoria("Folha de Vencimentos");
  VariaveisDoPeriodo(mapa.variaveis, pedido);
  mapa.variaveis.adicionarBooleano("Angola", true);
}

void AcumuladosDoMes(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido) {
  const std::string nome =
      pedido.tipo == 0 ? "MapaAcumuladosMensaisResumido" : "MapaAcumuladosMensaisDescriminado";
  mapa.script = nome + ".SQL";
  mapa.modelo = nome + ".FR3";
  mapa.parametros = ParametrosDoIntervalo(pedido);
  mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"}};
  // The detailed type links three more tables to the query's row. TableObserv needs both the
  // employee and the date to match, so its order must begin with those two columns.
  if (pedido.tipo == 1) {
    mapa.ligacoes.push_back({&dm.TableAbonos, nullptr, "RC_ABON"});
    mapa.ligacoes.push_back({&dm.TableGrupos, nullptr, "RC_GRUP"});
    mapa.ligacoes.push_back({&dm.TableObserv, nullptr, "RC_FUNC;RDATA"});
  }
  mapa.variaveis.adicionarCategoria("Folha de Vencimentos");
  VariaveisDoPeriodo(mapa.variaveis, pedido);
  // Only the summary gets this variable, unlike FolhaDeVencimentos, which sets it for every type.
  if (pedido.tipo == 0) mapa.variaveis.adicionarBooleano("Angola", true);
}

void AbonosEFaltas(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido) {
  // The type changes only the pair of files; parameters, links and variables are the same with or
  // without totals.
  const std::string nome =
      pedido.tipo == 0 ? "MapaAbonosFaltasSemTotais" : "MapaAbonosFaltasComTotais";
  mapa.script = nome + ".SQL";
  mapa.modelo = nome + ".FR3";
  mapa.parametros = ParametrosDoIntervalo(pedido);
  // Every code.
  mapa.parametros.emplace_back("ParP_ABON_I", Valor(0));
  mapa.parametros.emplace_back("ParP_ABON_F", Valor(99));
  mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"},
                   {&dm.TableAbonos, nullptr, "RC_ABON"}};
  mapa.variaveis.adicionarCategoria("Mapa Abonos Faltas");
  VariaveisDoPeriodo(mapa.variaveis, pedido);
}

void AlteracoesDoMes(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido) {
  mapa.script = "MapaAlteracoesMensais.SQL";
  mapa.modelo = "MapaAlteracoesMensais.FR3";
  // abon is in the common database and the script runs on the firm's, so the script reads the
  // table through this memory copy.
  mapa.copiasComuns = {{"CS98", "abon"}};
  mapa.parametros = {{"ParP_PROC", Valor(pedido.processamento)}};
  // Both links leave the master null, which PrepararDados replaces with the query's rows.
  mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"},
                   {&dm.TableAbonos, nullptr, "RC_ABON"}};
  mapa.variaveis.adicionarCategoria("Mapa Alterações Mensais");
  mapa.variaveis.adicionarData("Data Proc", pedido.processamento);
}

void PeriodosDeFerias(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido) {
  mapa.script = "MapaFerias.SQL";
  mapa.modelo = "MapaFerias.FR3";
  // The dates come from the chosen period, which by default covers the whole year of the
  // processing date.
  mapa.parametros = {{"ParP_DATA_I", Valor(pedido.inicio)},
                     {"ParP_DATA_F", Valor(pedido.fim)},
                     {"ParP_FUNC_I", Valor(pedido.desde)},
                     {"ParP_FUNC_F", Valor(pedido.ate)}};
  mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"}};
  mapa.variaveis.adicionarCategoria("Mapa Ferias");
  VariaveisDoPeriodo(mapa.variaveis, pedido);
}

void FichaDosFuncionarios(DescricaoMapa& mapa, const PedidoMapa& pedido) {
  if (pedido.tipo == 1) {
    // The simple list reads the employees table itself.
    mapa.modelo = "MapaFuncionariosSimples.FR3";
    // Script, parameters and links stay empty, so PrepararDados has no query to run and the
    // template works from the common datasets alone.
    return;
  }
  mapa.script = "MapaFuncionarios.SQL";
  mapa.modelo = "MapaFuncionarios.FR3";
  // The memory names have no fixed meaning across maps: CS98 holds irt here, abon in
  // AlteracoesDoMes and grup in ParaAContabilidade. This works because CopiarParaMemoria drops the
  // old table before filling it.
  mapa.copiasComuns = {
      {"CS94", "sind"}, {"CS95", "habi"}, {"CS96", "prof"}, {"CS97", "situ"}, {"CS98", "irt"}};
  mapa.parametros = {{"ParP_FUNC_I", Valor(pedido.desde)}, {"ParP_FUNC_F", Valor(pedido.ate)}};
  mapa.variaveis.adicionarCategoria("Ficha de Funcionários");
  mapa.variaveis.adicionarBooleano("Angola", true);
}

// The insurer's and the union's lists share their shape.
void ListaDeUmCodigo(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido, bool seguro) {
  const std::string nome = seguro ? "MapaSeguro" : "MapaSindicato";
  mapa.script = nome + ".SQL";
  mapa.modelo = nome + ".FR3";
  // From here on, seguro has to pick the same side everywhere: code, parameter name, variable
  // name, database and table go together.
  const int codigo = seguro ? pedido.seguro : pedido.sindicato;
  mapa.parametros.emplace_back("ParP_PROC", Valor(pedido.processamento));
  mapa.parametros.emplace_back(seguro ? "ParP_SEGU" : "ParP_SIND", Valor(codigo));
  // A chain of two steps: the query's row picks the employee by RC_FUNC, and that employee's
  // C_CATE picks the category.
  mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"},
                   {&dm.TableCategorias, &dm.TableFuncionarios, "C_CATE"}};
  mapa.variaveis.adicionarCategoria(seguro ? "Mapa Seguro" : "Mapa Sindicato");
  mapa.variaveis.adicionarData("Data Proc", pedido.processamento);
  // This is the text as chosen in the dialog; the description below is read again from the table
  // by code.
  mapa.variaveis.adicionarTexto(seguro ? "Seguro" : "Sindicato", pedido.textoEscolhido);
  // Insurers are looked up in the firm's database and unions in the common one, as in their lists.
  // A code without a row prints the substitute text and the map still runs.
  mapa.variaveis.adicionarTexto(
      "Descrição", seguro ? Procurar(dm.DatabaseFirma, "SELECT \"DESC\" FROM segu WHERE CODI = ?",
                                     codigo, "*** SEGURO NÃO ESPECIFICADO ***")
                          : Procurar(dm.DatabaseComum, "SELECT \"DESC\" FROM sind WHERE CODI = ?",
                                     codigo, "*** SINDICATO NÃO ESPECIFICADO ***"));
}

// Serves both tax maps, which share parameters, link and category. irt selects the files and, for
// LiquidacaoIRT alone, adds the "Angola" variable.
void Liquidacao(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido, bool irt) {
  const std::string nome = irt ? "MapaLiquidacaoIRS" : "MapaLiquidacaoTX2011";
  mapa.script = nome + ".SQL";
  mapa.modelo = nome + ".FR3";
  mapa.parametros = {{"ParP_PROC_I", Valor(pedido.inicio)}, {"ParP_PROC_F", Valor(pedido.fim)}};
  mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"}};
  mapa.variaveis.adicionarCategoria("Mapa IRS");
  VariaveisDoPeriodo(mapa.variaveis, pedido);
  if (irt) mapa.variaveis.adicionarBooleano("Angola", true);
}

void TransferenciasBancarias(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido) {
  mapa.script = "MapaTranferenciasBancarias.SQL";
  mapa.modelo = "MapaTranferenciasBancarias.FR3";
  mapa.parametros = {{"ParP_PROC", Valor(pedido.processamento)},
                     {"ParP_PAGA", Valor(pedido.banco)}};
  mapa.ligacoes = {{&dm.TableFuncionarios, nullptr, "RC_FUNC"}};
  mapa.variaveis.adicionarCategoria("Mapa para o Banco");
  mapa.variaveis.adicionarData("Data Proc", pedido.processamento);
  mapa.variaveis.adicionarTexto("Banco", pedido.textoEscolhido);
  // COALESCE turns a null account into empty text, so a bank with no account prints a blank; the
  // substitute text is kept for a bank code that is not found.
  mapa.variaveis.adicionarTexto(
      "Conta", Procurar(dm.DatabaseFirma, "SELECT COALESCE(CONT, '') FROM paga WHERE CODI = ?",
                        pedido.banco, "*** CONTA NÃO ESPECIFICADA ***"));
  // The days go to the template as text. RecusaDoMapa has limited them to 1 to 31.
  mapa.variaveis.adicionarTexto("Esta praça", std::to_string(pedido.diaEsteBanco));
  mapa.variaveis.adicionarTexto("Outra praça", std::to_string(pedido.diaOutroBanco));
}

void ParaAContabilidade(DescricaoMapa& mapa, TDM& dm, const PedidoMapa& pedido) {
  mapa.script = "MapaContabilidade.SQL";
  mapa.modelo = "MapaContabilidade.FR3";
  // The script reads the accounts of the codes, of the groups and of the unions.
  mapa.copiasComuns = {{"CS97", "abon"}, {"CS98", "grup"}, {"CS99", "sind"}};
  // resumo reaches the script as a parameter, so the summary and the full map use the same two
  // files, unlike the maps where tipo chooses them. Both regime limits are passed as entered,
  // after RecusaDoMapa has checked their range and order.
  mapa.parametros = {
      {"ParP_PROC_I", Valor(pedido.inicio)},        {"ParP_PROC_F", Valor(pedido.fim)},
      {"ParP_ESTA", Valor(pedido.estabelecimento)}, {"ParP_CUST", Valor(pedido.centroCusto)},
      {"ParP_REGI_I", Valor(pedido.regimeDesde)},   {"ParP_REGI_F", Valor(pedido.regimeAte)},
      {"ParP_RESU", Valor(pedido.resumo)}};
  // All six tables follow the query's row directly, so none depends on another link having been
  // made first.
  mapa.ligacoes = {
      {&dm.TableAbonos, nullptr, "RC_ABON"},  {&dm.TableCRSS, nullptr, "RC_CRSS"},
      {&dm.TableCCusto, nullptr, "RC_CUST"},  {&dm.TableFuncionarios, nullptr, "RC_FUNC"},
      {&dm.TableEstabel, nullptr, "RC_ESTA"}, {&dm.TableGrupos, nullptr, "RC_GRUP"}};
  mapa.variaveis.adicionarCategoria("Mapa Contabilidade");
  VariaveisDoPeriodo(mapa.variaveis, pedido);
}

}  // namespace

// Only describes the print: apart from the code lookups, nothing is read or changed until the
// frame passes the result to PrepararDados. The description holds pointers to the data module's
// tables, so it must not outlive the module.
DescricaoMapa DescreverMapa(Mapas& mapas, const PedidoMapa& pedido) {
  TDM& dm = mapas.DM;
  const InfoMapa& info = Info(pedido.mapa);
  DescricaoMapa mapa;
  mapa.titulo = TituloDoMapa(info);
  mapa.janelaOcupado = info.janelaOcupado;
  // There is no default, which lets a compiler warn about an enumerator without a case. A value
  // that matched none would come back with empty script and modelo.
  switch (pedido.mapa) {
    case FolhaVencimentos:
      FolhaDeVencimentos(mapa, dm, pedido);
      break;
    case AcumuladosMensais:
      AcumuladosDoMes(mapa, dm, pedido);
      break;
    case AbonosFaltas:
      AbonosEFaltas(mapa, dm, pedido);
      break;
    case AlteracoesMensais:
      AlteracoesDoMes(mapa, dm, pedido);
      break;
    case Ferias:
      PeriodosDeFerias(mapa, dm, pedido);
      break;
    case Funcionarios:
      FichaDosFuncionarios(mapa, pedido);
      break;
    case Seguro:
    case Sindicato:
      // Two maps share one builder, and the comparison tells it which one was asked for: true for
      // Seguro, false for Sindicato.
      ListaDeUmCodigo(mapa, dm, pedido, pedido.mapa == Seguro);
      break;
    case LiquidacaoIRT:
    case LiquidacaoTaxa2011:
      Liquidacao(mapa, dm, pedido, pedido.mapa == LiquidacaoIRT);
      break;
    case Transferencias:
      TransferenciasBancarias(mapa, dm, pedido);
      break;
    case Contabilidade:
      ParaAContabilidade(mapa, dm, pedido);
      break;
  }
  return mapa;
}
