#include <gtest/gtest.h>

#include <map>

#include "ContasDoMes.h"
#include "FirmaDoMes.h"
#include "reports/MapasMensais.h"
#include "reports/Recibos.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

// The rows of the holiday, employee file, insurer, union, liquidation, bank and accounting maps
// for the test firm's August 2012, each printed through its description as the dialogs print.
class MapasOutrosTest : public FirmaDoMes {
 protected:
  // A date as the query gives it: its day serial.
  static std::string Serie(int dia, int mes, int ano) {
    return std::to_string(D(dia, mes, ano).serie());
  }

  // The sum of a column of the query's rows, those of one RESUMO value when asked.
  double SomaDaColuna(const std::string& coluna, int resumo = -1) {
    Tabela& linhas = mapas->SQLMapas.linhas();
    double soma = 0;
    for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo()) {
      if (resumo < 0 || linhas.inteiro("RESUMO") == resumo) soma += linhas.real(coluna);
    }
    return soma;
  }

  std::string Variavel(const DescricaoMapa& mapa, const std::string& nome) {
    const auto valor = mapa.variaveis.valor(nome);
    return valor ? valor->comoTexto() : "?";
  }

  // "DATA BETWEEN a AND b" of August 2012, for the proc sums.
  static std::string Agosto() {
    return "DATA BETWEEN " + Serie(1, 8, 2012) + " AND " + Serie(31, 8, 2012);
  }
};

TEST_F(MapasOutrosTest, FeriasDoAnoInteiroPorOmissaoEDeUmPeriodoQueAsCorta) {
  // The whole of 2012 by default: employee 7's holidays of January 2013 stay out.
  Imprimir(Pedido(MapaMensal::Ferias));
  EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "DATI", "DATF", "DIAS", "DIAS_NO_PERIODO"}),
            "2 | " + Serie(1, 8, 2012) + " | " + Serie(30, 8, 2012) + " | 30.00 | 30.00\n" +
                "5 | " + Serie(3, 12, 2012) + " | " + Serie(31, 12, 2012) + " | 29.00 | 29.00\n");

  // A period across the new year lists both whole holidays, with the days inside it.
  PedidoMapa virada = Pedido(MapaMensal::Ferias);
  virada.inicio = D(20, 12, 2012);
  virada.fim = D(10, 1, 2013);
  virada.desde = 5;
  Imprimir(virada);
  EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "DATI", "DATF", "DIAS", "DIAS_NO_PERIODO"}),
            "5 | " + Serie(3, 12, 2012) + " | " + Serie(31, 12, 2012) + " | 29.00 | 12.00\n" +
                "7 | " + Serie(1, 1, 2013) + " | " + Serie(15, 1, 2013) + " | 15.00 | 10.00\n");
}

TEST_F(MapasOutrosTest, FichaCompletaComAsDescricoesDeTodosOsCodigos) {
  // A second entry under a category's code does not list its employees twice.
  ASSERT_FALSE(dm->DatabaseFirma.executar(
      "INSERT INTO cate (CODI, \"DESC\", GERE, CodigoQP) VALUES (2, 'Repetida', 'N', '00000')"));
  PedidoMapa pedido = Pedido(MapaMensal::Funcionarios);
  pedido.ate = 3;
  const DescricaoMapa mapa = Imprimir(pedido);
  const std::string lgt = "Lei Geral do Trabalho (sem instrumento colectivo)\n";
  EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "NOME", "CATE_DESC", "CONT_DESC", "ESTA_NOME", "CUST_DESC",
                              "PAGA_DESC", "SEGU_DESC", "CONT"}),
            "1 | António Manuel Francisco | Direcção | Tempo Indeterminado | SEDE | Geral | "
            "Transf. Bancária | Acidentes Trabalho | 004000010234567890105\n"
            "2 | Maria da Conceição Neto | Quadro Superior | Tempo Indeterminado | SEDE | Geral | "
            "Banco BFA | Seguro de Saúde | 000600200008123456727\n"
            "3 | João Baptista Kiala | Técnico Médio | Tempo Indeterminado | SEDE | Geral | "
            "Transf. Bancária | Acidentes Trabalho | 005100030045678901234\n");
  // The common tables' descriptions, read from their copies.
  EXPECT_EQ(LinhasDaConsulta({"SIND_DESC", "HABI_DESC", "PROF_DESC", "SITU_DESC", "IRT_DESC"}),
            "Nenhum | Licenciatura | Director Geral | Empregador | " + lgt +
                "Nenhum | Licenciatura | Contabilista | Empregado | " + lgt +
                "Nenhum | Técnico Médio | Técnico de Informática | Empregado | " + lgt);
  EXPECT_EQ(Variavel(mapa, "Angola"), "1");
}

TEST_F(MapasOutrosTest, SeguroESindicatoDoProcessamento) {
  PedidoMapa seguro = Pedido(MapaMensal::Seguro);
  seguro.seguro = 3;
  seguro.textoEscolhido = "Seguro de Saúde";
  const DescricaoMapa mapa = Imprimir(seguro);
  EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "BASE", "TAXA_FUNC", "SEGURO_FUNC", "TAXA_PATR",
                              "SEGURO_PATR", "TOTAL"}),
            "2 | 460000.00 | 2.00 | 9200.00 | 1.50 | 6900.00 | 16100.00\n");
  EXPECT_EQ(Variavel(mapa, "Seguro"), "Seguro de Saúde");
  EXPECT_EQ(Variavel(mapa, "Descrição"), "Seguro de Saúde");

  // Each union its members: employee 5 in union 2, employee 7 in union 3.
  PedidoMapa sindicato = Pedido(MapaMensal::Sindicato);
  for (const auto& [codigo, linhas] : {std::pair{2, "5 | 75000.00 | 1.00 | 750.00\n"},
                                       std::pair{3, "7 | 65000.00 | 1.00 | 650.00\n"}}) {
    sindicato.sindicato = codigo;
    Imprimir(sindicato);
    EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "BASE", "TAXA", "QUOTA"}), linhas) << codigo;
  }
}

// A code chosen from a list built before it was deleted still prints, with the text that says
// it is gone, and lists nobody.
TEST_F(MapasOutrosTest, CodigoQueJaNaoExisteNaoEspecificado) {
  struct Caso {
    MapaMensal mapa;
    const char* variavel;
    const char* texto;
  } casos[] = {{MapaMensal::Seguro, "Descrição", "*** SEGURO NÃO ESPECIFICADO ***"},
               {MapaMensal::Sindicato, "Descrição", "*** SINDICATO NÃO ESPECIFICADO ***"},
               {MapaMensal::Transferencias, "Conta", "*** CONTA NÃO ESPECIFICADA ***"}};
  for (const Caso& caso : casos) {
    PedidoMapa pedido = Pedido(caso.mapa);
    pedido.seguro = pedido.sindicato = pedido.banco = 9;
    pedido.textoEscolhido = "Apagado";
    const DescricaoMapa mapa = Imprimir(pedido);
    EXPECT_EQ(Variavel(mapa, caso.variavel), caso.texto);
    EXPECT_TRUE(mapas->SQLMapas.aberta());
    EXPECT_EQ(LinhasDaConsulta({"RC_FUNC"}), "");
  }
}

TEST_F(MapasOutrosTest, LiquidacaoDoIRTSomaOGrupo31DoPeriodo) {
  Imprimir(Pedido(MapaMensal::LiquidacaoIRT));
  // Both processings of August (the holiday subsidy of the 15th and the month of the 31st).
  EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "ILIQUIDO", "INSS", "SUJEITO", "IRT"}),
            R"(1 | 1153000.00 | 33600.00 | 1122999.92 | 126560.00
2 | 668000.00 | 19050.00 | 637999.92 | 65360.00
3 | 356733.33 | 9460.00 | 315333.33 | 21803.00
4 | 212000.00 | 5400.00 | 180000.00 | 9650.00
5 | 144100.00 | 3375.00 | 112500.00 | 4300.00
6 | 174500.00 | 4275.00 | 142500.00 | 6550.00
7 | 125100.00 | 2925.00 | 97500.00 | 3250.00
8 | 202000.00 | 5100.00 | 170000.00 | 9000.00
9 | 155100.00 | 3825.00 | 127500.00 | 5400.00
10 | 93060.10 | 2095.80 | 69860.10 | 1512.00
11 | 83200.00 | 1800.00 | 60000.00 | 900.00
)");
  EXPECT_DOUBLE_EQ(SomaDaColuna("IRT"), Soma("TOTA", "C_GRUP = 31 AND " + Agosto()));
  EXPECT_DOUBLE_EQ(SomaDaColuna("INSS"), Soma("TOTA", "C_GRUP = 30 AND " + Agosto()));
}

TEST_F(MapasOutrosTest, TaxaEspecialSomaOGrupo35DoPeriodo) {
  // No Christmas subsidy in August: nobody to list.
  Imprimir(Pedido(MapaMensal::LiquidacaoTaxa2011));
  EXPECT_EQ(LinhasDaConsulta({"RC_FUNC"}), "");

  // A Christmas subsidy with its special tax; every other processing has a special-tax row of 0.
  ASSERT_FALSE(dm->DatabaseFirma.executar(
      "INSERT INTO proc (C_FUNC, DATA, C_REND, C_GRUP, C_TIPO, C_ABON, QUAN, VALO, TOTA, VSUJ) "
      "VALUES (1, ?1, 0, 5, 'A', 18, 30, 10000, 300000, 300000), "
      "(1, ?1, 0, 35, 'C', 99, 1, 4500, 4500, 0)",
      {D(20, 8, 2012)}));
  Imprimir(Pedido(MapaMensal::LiquidacaoTaxa2011));
  EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "SUBSIDIO", "TAXA"}), "1 | 300000.00 | 4500.00\n");
  EXPECT_DOUBLE_EQ(SomaDaColuna("TAXA"), Soma("TOTA", "C_GRUP = 35 AND " + Agosto()));
}

// The bank's list is each employee's net pay of the date, the one the payslip shows.
TEST_F(MapasOutrosTest, TransferenciasPagamOLiquidoDosRecibos) {
  // By bank name, each employee with the account of the record.
  const std::map<int, std::string> esperado = {
      {3,
       "1 | António Manuel Francisco | BAI | 004000010234567890105 | 701840.00\n"
       "3 | João Baptista Kiala | Banco BIC | 005100030045678901234 | 218770.33\n"},
      {4,
       "8 | Isabel Fernandes Mateus | BAI | 004000070334455667703 | 134550.00\n"
       "2 | Maria da Conceição Neto | BFA | 000600200008123456727 | 404640.00\n"}};
  std::map<std::int64_t, double> transferido;
  for (const auto& [banco, tabela] : esperado) {
    PedidoMapa pedido = Pedido(MapaMensal::Transferencias);
    pedido.banco = banco;
    Imprimir(pedido);
    EXPECT_EQ(LinhasDaConsulta({"RC_FUNC", "NOME", "BANC", "CONT", "LIQUIDO"}), tabela) << banco;
    Tabela& linhas = mapas->SQLMapas.linhas();
    for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo())
      transferido[linhas.inteiro("RC_FUNC")] += linhas.real("LIQUIDO");
  }

  Recibos recibos(*mapas);
  std::vector<Ligacao> feitas;
  mapas->PrepararDados(recibos.Descricao({.data = D(31, 8, 2012), .vias = 1}), feitas);
  Mapas::DesfazerLigacoes(feitas);
  std::map<std::int64_t, double> liquidos;
  Instrucao leitura = dm->DatabaseMemoria.preparar(
      "SELECT recFunc, recLIQ FROM memRecibos WHERE rec_CODI <> 0 GROUP BY recFunc");
  Instrucao banco = dm->DatabaseFirma.preparar("SELECT C_PAGA FROM func WHERE CODI = ?");
  while (leitura.passo()) {
    banco.reiniciar();
    banco.ligar({leitura.coluna(0)});
    if (banco.passo() && banco.coluna(0).comoInteiro() > 2)
      liquidos[leitura.coluna(0).comoInteiro()] = leitura.coluna(1).comoReal();
  }
  recibos.Fechar();
  EXPECT_EQ(transferido, liquidos);
}

class ContabilidadeTest : public MapasOutrosTest {
 protected:
  void SetUp() override {
    MapasOutrosTest::SetUp();
    DarContas(*dm);
  }

  static PedidoMapa Contabilidade(bool resumo) {
    PedidoMapa pedido = Pedido(MapaMensal::Contabilidade);
    pedido.resumo = resumo;
    return pedido;
  }
};

TEST_F(ContabilidadeTest, LancamentosPorContaEResumo) {
  Imprimir(Contabilidade(true));
  const double movimentos = Soma("TOTA", Agosto());
  EXPECT_DOUBLE_EQ(SomaDaColuna("DEBITO", 0), movimentos);
  EXPECT_DOUBLE_EQ(SomaDaColuna("CREDITO", 0), movimentos);
  EXPECT_DOUBLE_EQ(SomaDaColuna("DEBITO", 1), movimentos);
  EXPECT_DOUBLE_EQ(SomaDaColuna("CREDITO", 1), movimentos);
  // The summary: one line per account, the movements without one on the blank account.
  const std::string tabela = LinhasDaConsulta({"RESUMO", "CONTA", "DEBITO", "CREDITO"});
  EXPECT_EQ(tabela.substr(tabela.find("1 | ")), R"(1 | 24210000 | 0.00 | 254285.00
1 | 24510000 | 0.00 | 333321.28
1 | 27210000 | 33600.00 | 600000.00
1 | 27220000 | 312990.80 | 1442600.00
1 | 27830000 | 0.00 | 650.00
1 | 27890000 | 0.00 | 750.00
1 | 64210000 | 600000.00 | 0.00
1 | 64220000 | 1205000.00 | 0.00
1 | 64250000 | 237600.00 | 0.00
1 | 64510000 | 89600.00 | 0.00
1 | 64520000 | 152815.48 | 0.00
1 |  | 1421899.67 | 1421899.67
)");

  // One cost centre's movements: each code on its accounts, a side without one blank.
  PedidoMapa centro = Contabilidade(false);
  centro.estabelecimento = 2;
  centro.centroCusto = 3;
  Imprimir(centro);
  EXPECT_EQ(LinhasDaConsulta({"RESUMO", "RC_ESTA", "RC_CUST", "CONTA", "RC_GRUP", "RC_ABON",
                              "RC_CRSS", "DESCRICAO", "DEBITO", "CREDITO"}),
            R"(0 | 2 | 3 | 24210000 | 31 | 99 | 1 | IRT | 0.00 | 8650.00
0 | 2 | 3 | 24510000 | 30 | 99 | 1 | INSS (Funcionário) | 0.00 | 6750.00
0 | 2 | 3 | 24510000 | 40 | 99 | 1 | INSS (Patronato) | 0.00 | 18000.00
0 | 2 | 3 | 27220000 | 1 | 1 | 1 | Vencimento Base | 0.00 | 150000.00
0 | 2 | 3 | 27220000 | 2 | 3 | 1 | Subsídio de Alimentação | 0.00 | 35200.00
0 | 2 | 3 | 27220000 | 30 | 99 | 1 | INSS (Funcionário) | 6750.00 | 0.00
0 | 2 | 3 | 27220000 | 31 | 99 | 1 | IRT | 8650.00 | 0.00
0 | 2 | 3 | 27220000 | 33 | 99 | 1 | Quotização Sindical | 650.00 | 0.00
0 | 2 | 3 | 27830000 | 33 | 99 | 1 | Quotização Sindical | 0.00 | 650.00
0 | 2 | 3 | 64220000 | 1 | 1 | 1 | Vencimento Base | 150000.00 | 0.00
0 | 2 | 3 | 64250000 | 2 | 3 | 1 | Subsídio de Alimentação | 35200.00 | 0.00
0 | 2 | 3 | 64520000 | 40 | 99 | 1 | INSS (Patronato) | 18000.00 | 0.00
0 | 2 | 3 |  | 3 | 4 | 1 | Subsídio de Transporte | 20000.00 | 20000.00
0 | 2 | 3 |  | 4 | 17 | 1 | Subsídio de Férias | 75000.00 | 75000.00
0 | 2 | 3 |  | 41 | 99 | 1 | Seguro do Patronato | 3375.00 | 3375.00
)");

  // Without the summary, the movements alone.
  Imprimir(Contabilidade(false));
  EXPECT_DOUBLE_EQ(SomaDaColuna("DEBITO", 1), 0);
  EXPECT_DOUBLE_EQ(SomaDaColuna("DEBITO"), movimentos);
}

TEST_F(ContabilidadeTest, EstabelecimentoCentroDeCustoERegimeDoFuncionario) {
  struct Caso {
    int estabelecimento, centro, regimeDesde, regimeAte;
    const char* funcionarios;  // the employees whose movements are posted
  } casos[] = {{2, 0, 1, 99, "C_ESTA = 2"},
               {0, 3, 1, 99, "C_CUST = 3"},
               {2, 3, 1, 99, "C_ESTA = 2 AND C_CUST = 3"},
               {1, 3, 1, 99, "0"},
               {0, 0, 2, 99, "0"},
               {0, 0, 1, 1, "1"}};
  for (const Caso& caso : casos) {
    PedidoMapa pedido = Contabilidade(false);
    pedido.estabelecimento = caso.estabelecimento;
    pedido.centroCusto = caso.centro;
    pedido.regimeDesde = caso.regimeDesde;
    pedido.regimeAte = caso.regimeAte;
    Imprimir(pedido);
    EXPECT_DOUBLE_EQ(SomaDaColuna("DEBITO"),
                     Soma("TOTA", Agosto() + " AND C_FUNC IN (SELECT CODI FROM func WHERE " +
                                      caso.funcionarios + ")"))
        << caso.funcionarios;
  }
}

// During a print each linked table follows the map's rows; afterwards every table linked for it
// shows all its records again.
TEST_F(MapasOutrosTest, LigacoesDesfeitasDepoisDeImprimir) {
  const std::int64_t funcionarios = dm->TableFuncionarios.contar();
  const std::int64_t estabelecimentos = dm->TableEstabel.contar();
  struct Caso {
    MapaMensal mapa;
    Tabela* seguida;  // follows the map's first row
    const char* coluna;
  } casos[] = {{MapaMensal::Ferias, &dm->TableFuncionarios, "RC_FUNC"},
               {MapaMensal::Seguro, &dm->TableFuncionarios, "RC_FUNC"},
               {MapaMensal::Sindicato, &dm->TableFuncionarios, "RC_FUNC"},
               {MapaMensal::LiquidacaoIRT, &dm->TableFuncionarios, "RC_FUNC"},
               {MapaMensal::Transferencias, &dm->TableFuncionarios, "RC_FUNC"},
               {MapaMensal::Contabilidade, &dm->TableEstabel, "RC_ESTA"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(Info(caso.mapa).nome);
    PedidoMapa pedido = Pedido(caso.mapa);
    pedido.seguro = pedido.sindicato = 2;
    pedido.banco = 3;
    Imprimir(pedido, true);
    Tabela& linhas = mapas->SQLMapas.linhas();
    ASSERT_TRUE(linhas.primeiro());
    EXPECT_EQ(caso.seguida->inteiro("CODI"), linhas.inteiro(caso.coluna));
    EXPECT_EQ(caso.seguida->contar(), 1);

    Mapas::DesfazerLigacoes(ligacoes);
    for (Tabela* tabela : {&dm->TableFuncionarios, &dm->TableCategorias, &dm->TableAbonos,
                           &dm->TableCRSS, &dm->TableCCusto, &dm->TableEstabel, &dm->TableGrupos}) {
      EXPECT_EQ(tabela->mestre(), nullptr) << tabela->nome();
    }
    EXPECT_EQ(dm->TableFuncionarios.contar(), funcionarios);
    EXPECT_EQ(dm->TableEstabel.contar(), estabelecimentos);
  }
}
