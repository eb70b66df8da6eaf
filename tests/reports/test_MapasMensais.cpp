/*
 * Checks the requests behind the monthly maps first as plain values, then against an open firm.
 * The value tests take a default request for 31/08/2012, alter one choice and compare the refusal
 * text, where an empty string means accepted. The firm tests pass such requests to DescreverMapa
 * and compare the script, template, parameters and variables it picks, since codes and
 * descriptions come from the firm's tables. The last test prints a map that has no script.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FirmaDoMes.h"
#include "reports/MapasMensais.h"
#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace {

// The result is dereferenced unchecked, so pass only dates that exist in the calendar.
Data Dia(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

// Returns the first parameter with that name. A missing name fails the test without stopping it:
// the empty Valor lets the caller's own comparison run too.
Valor Parametro(const DescricaoMapa& mapa, const std::string& nome) {
  for (const auto& [n, valor] : mapa.parametros) {
    if (n == nome) return valor;
  }
  ADD_FAILURE() << "sem o parâmetro " << nome;
  return {};
}

// Keeps the order of the description, so comparing the result checks the order of the parameters
// as well as their names.
std::vector<std::string> Nomes(const DescricaoMapa& mapa) {
  std::vector<std::string> nomes;
  for (const auto& parametro : mapa.parametros)
    nomes.push_back(parametro.first);
  return nomes;
}

TEST(MapasMensais, CadaNomeDaLinhaDeComandoDaOSeuMapa) {
  for (const InfoMapa& info : MapasMensais()) {
    // Compares addresses, not contents: both lookups must give the table's own entry and never a
    // copy of it.
    ASSERT_EQ(ProcurarMapaMensal(info.nome), &info);
    EXPECT_EQ(&Info(info.mapa), &info);
  }
  EXPECT_EQ(ProcurarMapaMensal("folha"), nullptr);
  // The words that join "Mapa" to the name depend on the map: "de" here, "para o" for the insurer.
  EXPECT_EQ(TituloDoMapa(Info(MapaMensal::LiquidacaoIRT)), "Mapa de liquidação do IRT");
  EXPECT_EQ(TituloDoMapa(Info(MapaMensal::Seguro)), "Mapa para o Seguro");
}

// One date gives three kinds of period: its month from the 1st, the day alone, or its whole
// calendar year. 31/08/2012 thus gives 1 to 31 August, 31 August twice, or 1 January to 31
// December.
TEST(MapasMensais, PeriodoPorOmissao) {
  const Data agosto = Dia(31, 8, 2012);
  struct Caso {
    MapaMensal mapa;
    Data inicio, fim;
  } casos[] = {{MapaMensal::FolhaVencimentos, Dia(1, 8, 2012), Dia(31, 8, 2012)},
               {MapaMensal::LiquidacaoIRT, Dia(1, 8, 2012), Dia(31, 8, 2012)},
               {MapaMensal::AcumuladosMensais, agosto, agosto},
               {MapaMensal::Ferias, Dia(1, 1, 2012), Dia(31, 12, 2012)}};
  for (const Caso& caso : casos) {
    const PedidoMapa pedido = PedidoPorOmissao(caso.mapa, agosto);
    EXPECT_EQ(pedido.inicio, caso.inicio) << Info(caso.mapa).nome;
    EXPECT_EQ(pedido.fim, caso.fim) << Info(caso.mapa).nome;
    EXPECT_EQ(pedido.processamento, agosto);
    EXPECT_EQ(pedido.desde, 1);
    // With 1 as the start, this takes in every employee number that RecusaDoMapa accepts.
    EXPECT_EQ(pedido.ate, 9999);
    EXPECT_EQ(RecusaDoMapa(pedido), "");
  }
  // The accumulations' default period is one day: its caption says "em".
  const PedidoMapa acumulados = PedidoPorOmissao(MapaMensal::AcumuladosMensais, agosto);
  EXPECT_EQ(TextoPeriodo(acumulados.inicio, acumulados.fim), "Valores Processados em 31/08/2012");
}

TEST(MapasMensais, RecusasDasEscolhas) {
  // Each case alters a fresh default request, which is accepted as it stands, so the refusal can
  // only come from that alteration.
  const auto folha = [](auto alterar) {
    PedidoMapa pedido = PedidoPorOmissao(MapaMensal::FolhaVencimentos, Dia(31, 8, 2012));
    alterar(pedido);
    return RecusaDoMapa(pedido);
  };
  EXPECT_EQ(folha([](PedidoMapa& p) { p.inicio = Dia(1, 9, 2012); }),
            "A primeira data do período não pode ser posterior à última.");
  // 1899 still comes before the end date, so the order of the dates is right and the range of
  // years must refuse it.
  EXPECT_EQ(folha([](PedidoMapa& p) { p.inicio = Dia(1, 8, 1899); }),
            "A primeira data do período tem de estar entre 1900 e 2099.");
  // A default-built date counts as not filled in, and gets its own message instead of one about
  // order or range.
  EXPECT_EQ(folha([](PedidoMapa& p) { p.fim = Data(); }), "Indique a última data do período.");
  // The comma sets both fields. 10 and 2 are each valid employee numbers, so only their order is
  // wrong.
  EXPECT_EQ(folha([](PedidoMapa& p) { p.desde = 10, p.ate = 2; }),
            "O primeiro funcionário não pode ser posterior ao último.");
  EXPECT_EQ(folha([](PedidoMapa& p) { p.ate = 10000; }),
            "Os números dos funcionários vão de 1 a 9999.");
  EXPECT_EQ(folha([](PedidoMapa& p) { p.tipo = 3; }), "Tipo de mapa inválido: vai de 0 a 2.");

  PedidoMapa contabilidade = PedidoPorOmissao(MapaMensal::Contabilidade, Dia(31, 8, 2012));
  contabilidade.regimeDesde = 5;
  contabilidade.regimeAte = 4;
  EXPECT_EQ(RecusaDoMapa(contabilidade), "O primeiro regime não pode ser posterior ao último.");

  PedidoMapa banco = PedidoPorOmissao(MapaMensal::Transferencias, Dia(31, 8, 2012));
  banco.diaOutroBanco = 32;
  EXPECT_EQ(RecusaDoMapa(banco), "Os dias das transferências vão de 1 a 31.");
  banco = PedidoPorOmissao(MapaMensal::Transferencias, Data());
  EXPECT_EQ(RecusaDoMapa(banco), "Indique a data do processamento.");
  // A map without a period takes no notice of its dates.
  EXPECT_EQ(RecusaDoMapa(PedidoPorOmissao(MapaMensal::Funcionarios, Data())), "");
}

TEST(MapasMensais, EscolhasObrigatorias) {
  // Pairs each map with the field it cannot do without, as a pointer to member. The three fields
  // must share one type, or the braced list does not compile.
  for (auto [mapa, campo] : {std::pair{MapaMensal::Seguro, &PedidoMapa::seguro},
                             std::pair{MapaMensal::Sindicato, &PedidoMapa::sindicato},
                             std::pair{MapaMensal::Transferencias, &PedidoMapa::banco}}) {
    PedidoMapa pedido = PedidoPorOmissao(mapa, Dia(31, 8, 2012));
    EXPECT_NE(EscolhaEmFalta(pedido), "") << Info(mapa).nome;
    // EscolhaEmFalta is given the request alone, with no firm, so a filled-in code is enough here
    // whether or not a table has it.
    pedido.*campo = 2;
    EXPECT_EQ(EscolhaEmFalta(pedido), "") << Info(mapa).nome;
  }
  EXPECT_EQ(EscolhaEmFalta(PedidoPorOmissao(MapaMensal::FolhaVencimentos, Dia(31, 8, 2012))), "");
}

// Gives each test an installed, open firm and a Mapas built on it, which DescreverMapa needs.
class MapasMensaisNaFirma : public InstalacaoTest {
 protected:
  void SetUp() override {
    InstalarEAbrir();
    // A fatal failure here ends SetUp before Mapas is built, and the test body is then skipped.
    ASSERT_TRUE(dm->FirmaAberta());
    mapas = std::make_unique<Mapas>(*dm, *id, estado);
  }
  PedidoMapa Pedido(MapaMensal mapa) { return PedidoPorOmissao(mapa, Dia(31, 8, 2012)); }
  std::unique_ptr<Mapas> mapas;
};

TEST_F(MapasMensaisNaFirma, ListasComCodigos) {
  // Joins codes and texts into one string, so a single comparison covers the entries, their codes
  // and their order.
  const auto textos = [](const std::vector<EntradaLista>& lista) {
    std::string texto;
    for (const EntradaLista& entrada : lista)
      texto += std::to_string(entrada.codigo) + " " + entrada.texto + "; ";
    return texto;
  };
  // Code 0 heads every list: here it means no filter, while in the union, bank and insurer lists
  // it is the placeholder for a choice not yet made.
  EXPECT_EQ(textos(ListaEstabelecimentos(*dm)), "0 * TODOS *; 1 SEDE; 2 Loja e Armazém de Viana; ");
  EXPECT_EQ(textos(ListaCentrosCusto(*dm)),
            "0 * TODOS *; 1 Geral; 2 Comercial; 3 Armazém e Logística; ");
  EXPECT_EQ(textos(ListaSindicatos(*dm)),
            "0 *** seleccione o sindicato ***; 1 Nenhum; 2 UNTA-CS; 3 CGSILA; 4 Força Sindical; ");
  // Cash and cheque are never offered; a firm with only those offers the placeholder alone.
  EXPECT_EQ(textos(ListaBancos(*dm)), "0 *** seleccione o banco ***; 3 Transf. Bancária; ");
  // executar gives a false value on success, hence ASSERT_FALSE.
  ASSERT_FALSE(dm->DatabaseFirma.executar("DELETE FROM paga WHERE CODI > 2"));
  EXPECT_EQ(textos(ListaBancos(*dm)), "0 *** seleccione o banco ***; ");
  // Rebuilt from the table each time: a new insurer appears.
  ASSERT_FALSE(dm->DatabaseFirma.executar(
      "INSERT INTO segu (CODI, \"DESC\", LOCK) VALUES (7, 'Vida Grupo', 0)"));
  EXPECT_EQ(ListaSeguros(*dm).back().texto, "Vida Grupo");
  EXPECT_EQ(ListaSeguros(*dm).front().texto, "*** seleccione o seguro ***");
}

TEST_F(MapasMensaisNaFirma, ParametrosDasEscolhas) {
  PedidoMapa folha = Pedido(MapaMensal::FolhaVencimentos);
  DescricaoMapa mapa = DescreverMapa(*mapas, folha);
  // The request's tipo picks script and template: 0, the default, is the summarised payroll and 2,
  // further down, the simple one.
  EXPECT_EQ(mapa.script, "FolhaVencimentosResumido.SQL");
  EXPECT_EQ(mapa.modelo, "FolhaVencimentosResumido.FR3");
  EXPECT_EQ((std::vector<std::string>{"ParP_FUNC_I", "ParP_FUNC_F", "ParP_ESTA", "ParP_CUST",
                                      "ParP_PROC_I", "ParP_PROC_F"}),
            Nomes(mapa));
  EXPECT_EQ(Parametro(mapa, "ParP_ESTA").comoInteiro(), 0);
  EXPECT_EQ(Parametro(mapa, "ParP_CUST").comoInteiro(), 0);
  folha.estabelecimento = 2;
  folha.centroCusto = 3;
  folha.tipo = 2;
  mapa = DescreverMapa(*mapas, folha);
  EXPECT_EQ(mapa.script, "FolhaVencimentosSimples.SQL");
  EXPECT_EQ(Parametro(mapa, "ParP_ESTA").comoInteiro(), 2);
  EXPECT_EQ(Parametro(mapa, "ParP_CUST").comoInteiro(), 3);
  // Dates reach the script as day serials, not as text.
  EXPECT_EQ(Parametro(mapa, "ParP_PROC_I").comoInteiro(), Dia(1, 8, 2012).serie());

  PedidoMapa contabilidade = Pedido(MapaMensal::Contabilidade);
  EXPECT_EQ(Parametro(DescreverMapa(*mapas, contabilidade), "ParP_RESU").comoInteiro(), 0);
  contabilidade.resumo = true;
  mapa = DescreverMapa(*mapas, contabilidade);
  EXPECT_EQ(Parametro(mapa, "ParP_RESU").comoInteiro(), 1);
  EXPECT_EQ(mapa.ligacoes.size(), 6u);

  PedidoMapa abonos = Pedido(MapaMensal::AbonosFaltas);
  mapa = DescreverMapa(*mapas, abonos);
  EXPECT_EQ(Parametro(mapa, "ParP_ABON_I").comoInteiro(), 0);
  EXPECT_EQ(Parametro(mapa, "ParP_ABON_F").comoInteiro(), 99);
  EXPECT_FALSE(mapa.janelaOcupado);

  // The simple employee list reads the tables alone.
  PedidoMapa funcionarios = Pedido(MapaMensal::Funcionarios);
  funcionarios.tipo = 1;
  mapa = DescreverMapa(*mapas, funcionarios);
  EXPECT_EQ(mapa.script, "");
  EXPECT_EQ(mapa.modelo, "MapaFuncionariosSimples.FR3");
  EXPECT_TRUE(mapa.variaveis.lista().empty());
}

// "Descrição" is looked up by code, while "Seguro" repeats the text kept in the request. Once code
// 9 finds no insurer the first changes to the warning, and the second still shows what was chosen.
TEST_F(MapasMensaisNaFirma, DescricaoDeUmCodigoQueJaNaoExiste) {
  PedidoMapa seguro = Pedido(MapaMensal::Seguro);
  seguro.seguro = 2;
  seguro.textoEscolhido = "Acidentes Trabalho";
  EXPECT_EQ(DescreverMapa(*mapas, seguro).variaveis.valor("Descrição")->comoTexto(),
            "Acidentes Trabalho");
  // Chosen before the insurer was deleted.
  seguro.seguro = 9;
  const DescricaoMapa mapa = DescreverMapa(*mapas, seguro);
  EXPECT_EQ(mapa.variaveis.valor("Descrição")->comoTexto(), "*** SEGURO NÃO ESPECIFICADO ***");
  EXPECT_EQ(mapa.variaveis.valor("Seguro")->comoTexto(), "Acidentes Trabalho");

  PedidoMapa sindicato = Pedido(MapaMensal::Sindicato);
  sindicato.sindicato = 9;
  EXPECT_EQ(DescreverMapa(*mapas, sindicato).variaveis.valor("Descrição")->comoTexto(),
            "*** SINDICATO NÃO ESPECIFICADO ***");

  PedidoMapa banco = Pedido(MapaMensal::Transferencias);
  banco.banco = 3;
  EXPECT_EQ(DescreverMapa(*mapas, banco).variaveis.valor("Conta")->comoTexto(),
            "AO06004000010541712341088");
  // Only the account depends on the bank's code: "Esta praça" keeps its value when the bank is not
  // found.
  banco.banco = 9;
  const DescricaoMapa transferencias = DescreverMapa(*mapas, banco);
  EXPECT_EQ(transferencias.variaveis.valor("Conta")->comoTexto(), "*** CONTA NÃO ESPECIFICADA ***");
  EXPECT_EQ(transferencias.variaveis.valor("Esta praça")->comoTexto(), "28");
  // Read by position, so the order in which the variables are added matters here. A text's
  // expression carries its own single quotes, which comoTexto leaves out.
  EXPECT_EQ(transferencias.variaveis.lista()[5].expressao, "'24'");
}

// The simple employee list runs no script: the map query stays closed, and the month's special
// run is there for the maps that read it.
TEST_F(FirmaDoMes, UmMapaSemScriptNaoAbreAConsulta) {
  PedidoMapa pedido = Pedido(MapaMensal::Funcionarios);
  pedido.tipo = 1;
  Imprimir(pedido);
  EXPECT_FALSE(mapas->SQLMapas.aberta());
  // Summing the constant 1 counts the rows that match.
  EXPECT_EQ(Soma("1", "DATA = " + std::to_string(D(15, 8, 2012).serie()) + " AND C_ABON = 17"), 11);
}

}  // namespace
