// The payroll sheet's and the monthly maps' scripts over the test firm's August: the rows each
// template reads, for the choices its dialog passes.
#include <gtest/gtest.h>

#include <set>

#include "reports/FirmaDoMes.h"

namespace {

// The month's processing dates as the tables below show them (day serials).
constexpr int Dia15 = 41136;  // 15/08/2012: the holiday subsidy's special run
// Sixteen above Dia15, one for each day between the dates. The DATA column of proc and the RDATA
// column of the scripts hold the same serials, so the constant serves in SQL conditions and in
// comparisons with printed rows.
constexpr int Dia31 = 41152;  // 31/08/2012: the monthly run

}  // namespace

// Builds the requests a dialog would pass and reduces the rows of a print to sums or sets of
// employees. The readers work on mapas->SQLMapas, which holds the latest print, so Imprimir comes
// first and its figures must be read before the next one.
class MapasFolhaTest : public FirmaDoMes {
 protected:
  // The type picks the layout: 0 is the summary with its deductions split up, 1 has one row per
  // movement, and 2 is the simple sheet. An establishment or cost centre left at 0 does not
  // filter.
  static PedidoMapa Folha(int tipo, int estabelecimento = 0, int centroCusto = 0) {
    PedidoMapa pedido = Pedido(MapaMensal::FolhaVencimentos);
    pedido.tipo = tipo;
    pedido.estabelecimento = estabelecimento;
    pedido.centroCusto = centroCusto;
    return pedido;
  }
  // Both ends of the employee range are included, so 3 to 4 takes two employees. The period stays
  // at the map's default; a caller that wants a longer one changes inicio afterwards.
  static PedidoMapa Intervalo(MapaMensal mapa, int tipo, int desde, int ate) {
    PedidoMapa pedido = Pedido(mapa);
    pedido.tipo = tipo;
    pedido.desde = desde;
    pedido.ate = ate;
    return pedido;
  }

  // Each numeric column's sum over the query's rows.
  std::vector<double> Somas(const std::vector<std::string>& colunas) {
    // The index is used without the check that LinhasDaConsulta makes, so each name must be a
    // column of the script just printed.
    FonteTabela fonte(mapas->SQLMapas.linhas());
    std::vector<double> somas(colunas.size(), 0);
    // With no rows the loop is skipped and the sums stay at 0, which is what the empty combination
    // of establishment 1 and cost centre 3 relies on.
    for (bool ha = fonte.primeiro(); ha; ha = fonte.proximo()) {
      for (std::size_t i = 0; i < colunas.size(); ++i)
        somas[i] += fonte.valor(fonte.indice(colunas[i])).comoReal();
    }
    return somas;
  }
  // A set, because the detailed layouts repeat an employee on several rows; the order of the rows
  // is lost.
  std::set<std::int64_t> Funcionarios() {
    FonteTabela fonte(mapas->SQLMapas.linhas());
    std::set<std::int64_t> funcionarios;
    for (bool ha = fonte.primeiro(); ha; ha = fonte.proximo())
      funcionarios.insert(fonte.valor(fonte.indice("RC_FUNC")).comoInteiro());
    return funcionarios;
  }
  // The expected counterpart of Funcionarios, read from the stored movements. The condition goes
  // into the SQL as it stands and can be the one given to Soma.
  std::set<std::int64_t> FuncionariosDoProc(const std::string& condicao) {
    Instrucao leitura =
        dm->DatabaseFirma.preparar("SELECT DISTINCT C_FUNC FROM proc WHERE " + condicao);
    std::set<std::int64_t> funcionarios;
    while (leitura.passo())
      funcionarios.insert(leitura.coluna(0).comoInteiro());
    return funcionarios;
  }
};

// Each script's rows for the month, through the map's description: its parameters, its columns
// and its order. The amounts are the automatic run's (salary, meal and fixed allowances; INSS 3 %
// and IRT on them), the absence and the advance, and the holiday subsidy of the 15th.
TEST_F(MapasFolhaTest, LinhasDeCadaMapa) {
  struct Caso {
    const char* nome;
    PedidoMapa pedido;
    std::vector<std::string> colunas;
    // Starts with a line break, because the raw string opens on the line before the first row, and
    // ends with one after the last row.
    std::string linhas;
  };
  // Employee 3 shows how the figures arise. Two days' absence at 220000 / 30 give 14666.67,
  // rounded after multiplying, since 2 x 7333.33 would give 14666.66. INSS is 3 % of 220000 -
  // 14666.67, or 6160, so the absence lowers its base; for employee 4 the advance does not, and 3
  // % of 120000 stays 3600. The summary adds the run of the 15th: 6160 + 3300 = 9460. Absences and
  // advances fall under ROUTROS in the sheet but under RFALTAS in the accumulations.
  const std::vector<Caso> casos = {
      {"folha resumida: por estabelecimento e centro de custo",
       Folha(0),
       {"C_ESTA", "C_CUST", "RC_FUNC", "RILIQUIDO", "RINSS", "RIRT", "ROUTROS", "RLIQUIDO"},
       R"(
1 | 1 | 1 | 1153000.00 | 33600.00 | 126560.00 | 0.00 | 992840.00
1 | 1 | 2 | 668000.00 | 19050.00 | 65360.00 | 12700.00 | 570890.00
1 | 1 | 3 | 371400.00 | 9460.00 | 21803.00 | 14666.67 | 325470.33
1 | 1 | 4 | 217000.00 | 5400.00 | 9650.00 | 5000.00 | 196950.00
1 | 1 | 5 | 144100.00 | 3375.00 | 4300.00 | 750.00 | 135675.00
1 | 1 | 10 | 93060.10 | 2095.80 | 1512.00 | 0.00 | 89452.30
1 | 1 | 11 | 83200.00 | 1800.00 | 900.00 | 0.00 | 80500.00
2 | 2 | 6 | 174500.00 | 4275.00 | 6550.00 | 0.00 | 163675.00
2 | 2 | 8 | 202000.00 | 5100.00 | 9000.00 | 0.00 | 187900.00
2 | 3 | 7 | 125100.00 | 2925.00 | 3250.00 | 650.00 | 118275.00
2 | 3 | 9 | 155100.00 | 3825.00 | 5400.00 | 0.00 | 145875.00
)"},
      {"folha descriminada: 3 com a falta, 4 com o adiantamento",
       Intervalo(MapaMensal::FolhaVencimentos, 1, 3, 4),
       {"RC_ESTA", "RC_CUST", "RC_FUNC", "RDATA", "RC_TIPO", "RC_GRUP", "RC_ABON", "RQUAN", "RVALO",
        "RABONOS", "RDESCONTOS", "RLIQUIDO"},
       R"(
1 | 1 | 3 | 41136 | A | 4 | 17 | 30.00 | 3666.67 | 110000.00 | 0.00 | 110000.00
1 | 1 | 3 | 41136 | C | 30 | 99 | 0.00 | 0.00 | 0.00 | 3300.00 | -3300.00
1 | 1 | 3 | 41152 | A | 1 | 1 | 30.00 | 7333.33 | 220000.00 | 0.00 | 220000.00
1 | 1 | 3 | 41152 | A | 2 | 3 | 22.00 | 1200.00 | 26400.00 | 0.00 | 26400.00
1 | 1 | 3 | 41152 | A | 3 | 4 | 1.00 | 15000.00 | 15000.00 | 0.00 | 15000.00
1 | 1 | 3 | 41152 | B | 20 | 32 | 2.00 | 7333.33 | 0.00 | 14666.67 | -14666.67
1 | 1 | 3 | 41152 | C | 30 | 99 | 0.00 | 0.00 | 0.00 | 6160.00 | -6160.00
1 | 1 | 3 | 41152 | C | 31 | 99 | 0.00 | 0.00 | 0.00 | 21803.00 | -21803.00
1 | 1 | 4 | 41136 | A | 4 | 17 | 30.00 | 2000.00 | 60000.00 | 0.00 | 60000.00
1 | 1 | 4 | 41136 | C | 30 | 99 | 0.00 | 0.00 | 0.00 | 1800.00 | -1800.00
1 | 1 | 4 | 41152 | A | 1 | 1 | 30.00 | 4000.00 | 120000.00 | 0.00 | 120000.00
1 | 1 | 4 | 41152 | A | 2 | 3 | 22.00 | 1000.00 | 22000.00 | 0.00 | 22000.00
1 | 1 | 4 | 41152 | A | 3 | 4 | 1.00 | 15000.00 | 15000.00 | 0.00 | 15000.00
1 | 1 | 4 | 41152 | B | 22 | 35 | 1.00 | 5000.00 | 0.00 | 5000.00 | -5000.00
1 | 1 | 4 | 41152 | C | 30 | 99 | 0.00 | 0.00 | 0.00 | 3600.00 | -3600.00
1 | 1 | 4 | 41152 | C | 31 | 99 | 0.00 | 0.00 | 0.00 | 9650.00 | -9650.00
)"},
      {"folha simples do estabelecimento 2",
       Folha(2, 2),
       {"RC_FUNC", "RILIQUIDO", "RDESCONTOS", "RLIQUIDO"},
       R"(
6 | 174500.00 | 10825.00 | 163675.00
7 | 125100.00 | 6825.00 | 118275.00
8 | 202000.00 | 14100.00 | 187900.00
9 | 155100.00 | 9225.00 | 145875.00
)"},
      {"acumulados resumidos: só o dia 31",
       Pedido(MapaMensal::AcumuladosMensais),
       {"RC_FUNC", "RABONOS", "RFALTAS", "RINSS", "RIRT", "ROUTROS", "RLIQUIDO", "RENCARGOS"},
       R"(
1 | 853000.00 | 0.00 | 24600.00 | 126560.00 | 0.00 | 701840.00 | 77900.00
2 | 493000.00 | 0.00 | 13800.00 | 65360.00 | 9200.00 | 404640.00 | 43700.00
3 | 261400.00 | 14666.67 | 6160.00 | 21803.00 | 0.00 | 218770.33 | 19726.67
4 | 157000.00 | 5000.00 | 3600.00 | 9650.00 | 0.00 | 138750.00 | 11400.00
5 | 106600.00 | 0.00 | 2250.00 | 4300.00 | 750.00 | 99300.00 | 7125.00
6 | 127000.00 | 0.00 | 2850.00 | 6550.00 | 0.00 | 117600.00 | 9025.00
7 | 92600.00 | 0.00 | 1950.00 | 3250.00 | 650.00 | 86750.00 | 6175.00
8 | 147000.00 | 0.00 | 3450.00 | 9000.00 | 0.00 | 134550.00 | 10925.00
9 | 112600.00 | 0.00 | 2550.00 | 5400.00 | 0.00 | 104650.00 | 8075.00
10 | 70560.10 | 0.00 | 1420.80 | 1512.00 | 0.00 | 67627.30 | 4499.21
11 | 63200.00 | 0.00 | 1200.00 | 900.00 | 0.00 | 61100.00 | 3800.00
)"},
      {"acumulados descriminados do mês: os dois processamentos de 1",
       [] {
         // Type 1 for employee 1 alone. By default this map starts on the processing date, so the
         // start is moved back to the 1st to bring in the rows of the 15th. The rows of type D are
         // the employer's charges: they fill RENCARGOS and leave RLIQUIDO at 0.
         PedidoMapa pedido = Intervalo(MapaMensal::AcumuladosMensais, 1, 1, 1);
         pedido.inicio = D(1, 8, 2012);
         return pedido;
       }(),
       {"RC_FUNC", "RDATA", "RC_TIPO", "RC_GRUP", "RC_ABON", "RQUAN", "RABONOS", "RDESCONTOS",
        "RENCARGOS", "RLIQUIDO"},
       R"(
1 | 41136 | A | 4 | 17 | 30.00 | 300000.00 | 0.00 | 0.00 | 300000.00
1 | 41136 | C | 30 | 99 | 0.00 | 0.00 | 9000.00 | 0.00 | -9000.00
1 | 41136 | D | 40 | 99 | 0.00 | 0.00 | 0.00 | 24000.00 | 0.00
1 | 41136 | D | 41 | 99 | 0.00 | 0.00 | 0.00 | 4500.00 | 0.00
1 | 41152 | A | 1 | 1 | 30.00 | 600000.00 | 0.00 | 0.00 | 600000.00
1 | 41152 | A | 2 | 3 | 22.00 | 33000.00 | 0.00 | 0.00 | 33000.00
1 | 41152 | A | 3 | 6 | 1.00 | 120000.00 | 0.00 | 0.00 | 120000.00
1 | 41152 | A | 3 | 8 | 1.00 | 100000.00 | 0.00 | 0.00 | 100000.00
1 | 41152 | C | 30 | 99 | 0.00 | 0.00 | 24600.00 | 0.00 | -24600.00
1 | 41152 | C | 31 | 99 | 0.00 | 0.00 | 126560.00 | 0.00 | -126560.00
1 | 41152 | D | 40 | 99 | 0.00 | 0.00 | 0.00 | 65600.00 | 0.00
1 | 41152 | D | 41 | 99 | 0.00 | 0.00 | 0.00 | 12300.00 | 0.00
)"},
      {"abonos e faltas sem totais",
       Intervalo(MapaMensal::AbonosFaltas, 0, 3, 4),
       {"RC_FUNC", "RDATA", "RC_ABON", "RC_TIPO", "RQUAN", "RVALO", "RABONOS", "RFALTAS"},
       R"(
3 | 41136 | 17 | A | 30.00 | 3666.67 | 110000.00 | 0.00
3 | 41152 | 1 | A | 30.00 | 7333.33 | 220000.00 | 0.00
3 | 41152 | 3 | A | 22.00 | 1200.00 | 26400.00 | 0.00
3 | 41152 | 4 | A | 1.00 | 15000.00 | 15000.00 | 0.00
3 | 41152 | 32 | B | 2.00 | 7333.33 | 0.00 | 14666.67
4 | 41136 | 17 | A | 30.00 | 2000.00 | 60000.00 | 0.00
4 | 41152 | 1 | A | 30.00 | 4000.00 | 120000.00 | 0.00
4 | 41152 | 3 | A | 22.00 | 1000.00 | 22000.00 | 0.00
4 | 41152 | 4 | A | 1.00 | 15000.00 | 15000.00 | 0.00
4 | 41152 | 35 | B | 1.00 | 5000.00 | 0.00 | 5000.00
)"},
      {"abonos e faltas com totais",
       Intervalo(MapaMensal::AbonosFaltas, 1, 3, 4),
       {"RC_ABON", "RC_FUNC", "RC_TIPO", "RQUAN", "RABONOS", "RFALTAS"},
       R"(
1 | 3 | A | 30.00 | 220000.00 | 0.00
1 | 4 | A | 30.00 | 120000.00 | 0.00
3 | 3 | A | 22.00 | 26400.00 | 0.00
3 | 4 | A | 22.00 | 22000.00 | 0.00
4 | 3 | A | 1.00 | 15000.00 | 0.00
4 | 4 | A | 1.00 | 15000.00 | 0.00
17 | 3 | A | 30.00 | 110000.00 | 0.00
17 | 4 | A | 30.00 | 60000.00 | 0.00
32 | 3 | B | 2.00 | 0.00 | 14666.67
35 | 4 | B | 1.00 | 0.00 | 5000.00
)"},
      {"alterações do dia 31: a falta e o adiantamento",
       Pedido(MapaMensal::AlteracoesMensais),
       {"RC_FUNC", "RC_ABON", "RC_TIPO", "RC_GRUP", "RQUAN", "RVALO", "RABONOS", "RDESCONTOS"},
       R"(
3 | 32 | B | 20 | 2.00 | 7333.33 | 0.00 | 14666.67
4 | 35 | B | 22 | 1.00 | 5000.00 | 0.00 | 5000.00
)"},
  };
  for (const Caso& caso : casos) {
    // The links are undone at once, as only the query's own rows are compared.
    Imprimir(caso.pedido);
    // The added line break matches the one that opens each expected text. The comparison is of
    // whole texts, so a change in order, rounding or number of rows fails the case named in the
    // message.
    EXPECT_EQ("\n" + LinhasDaConsulta(caso.colunas), caso.linhas) << caso.nome;
  }
}

// The sheet's totals are the sums of the stored movements of the period, range, establishment
// and cost centre chosen; 0 takes every establishment or cost centre.
TEST_F(MapasFolhaTest, TotaisDaFolhaSaoAsSomasDoProc) {
  struct Filtro {
    int estabelecimento, centroCusto;
    std::size_t funcionarios;  // how many of the eleven processed employees it takes
  };
  // The inactive twelfth employee is never counted. Establishment 2 has employees 6 to 9; cost
  // centre 3 has 7 and 9; the pair 1, 1 has 1 to 5, 10 and 11; the pair 2, 2 has 6 and 8. Nobody
  // is in establishment 1 and cost centre 3, which tests an empty sheet.
  for (const Filtro filtro : {Filtro{0, 0, 11}, Filtro{2, 0, 4}, Filtro{0, 3, 2}, Filtro{1, 1, 7},
                              Filtro{2, 2, 2}, Filtro{1, 3, 0}}) {
    // The chosen number is looked for among 0 and the employee's own code: 0 IN (0, C_ESTA) holds
    // for each employee, while 2 IN (0, C_ESTA) holds only in establishment 2.
    const std::string funcionarios =
        "C_FUNC IN (SELECT CODI FROM func WHERE (" + std::to_string(filtro.estabelecimento) +
        " IN (0, C_ESTA)) AND (" + std::to_string(filtro.centroCusto) + " IN (0, C_CUST)))";
    // Both ends are included, so the runs of the 15th and the 31st count and the July run, dated
    // the 31st of that month, stays out.
    const std::string condicao = "DATA BETWEEN " + std::to_string(D(1, 8, 2012).serie()) + " AND " +
                                 std::to_string(D(31, 8, 2012).serie()) + " AND " + funcionarios;
    // The expected figures come from proc without passing through the map scripts. Soma gives 0
    // when nothing matches, so the empty combination needs no special case.
    const double abonos = Soma("TOTA", condicao + " AND C_TIPO = 'A'");
    const double inss = Soma("TOTA", condicao + " AND C_TIPO = 'C' AND C_GRUP = 30");
    const double irt = Soma("TOTA", condicao + " AND C_TIPO = 'C' AND C_GRUP = 31");
    // What is left of the deductions: type B, such as the absence and the advance, and type C
    // outside groups 30 (INSS) and 31 (IRT). Type D is left out because the employer's charges do
    // not reduce the net. Without a filter this makes 12700 + 14666.67 + 5000 + 750 + 650 =
    // 33766.67.
    const double outros =
        Soma("TOTA", condicao + " AND (C_TIPO = 'B' OR (C_TIPO = 'C' AND C_GRUP NOT IN (30, 31)))");
    const double liquido = abonos - inss - irt - outros;
    const std::string caso = "estabelecimento " + std::to_string(filtro.estabelecimento) +
                             ", centro de custo " + std::to_string(filtro.centroCusto);

    Imprimir(Folha(0, filtro.estabelecimento, filtro.centroCusto));
    const std::vector<double> resumida =
        Somas({"RILIQUIDO", "RINSS", "RIRT", "ROUTROS", "RLIQUIDO"});
    // The tolerance of half a cent absorbs the error of adding reals, yet a difference of one cent
    // still fails.
    EXPECT_NEAR(resumida[0], abonos, 0.005) << caso;
    EXPECT_NEAR(resumida[1], inss, 0.005) << caso;
    EXPECT_NEAR(resumida[2], irt, 0.005) << caso;
    EXPECT_NEAR(resumida[3], outros, 0.005) << caso;
    EXPECT_NEAR(resumida[4], liquido, 0.005) << caso;
    // The sets must match because equal totals could hide a wrong employee; the fixed count below
    // then guards against a filter that selects too many or too few on both sides.
    EXPECT_EQ(Funcionarios(), FuncionariosDoProc(condicao)) << caso;
    EXPECT_EQ(Funcionarios().size(), filtro.funcionarios) << caso;

    Imprimir(Folha(1, filtro.estabelecimento, filtro.centroCusto));
    const std::vector<double> descriminada = Somas({"RABONOS", "RDESCONTOS", "RLIQUIDO"});
    EXPECT_NEAR(descriminada[0], abonos, 0.005) << caso;
    // This layout has a single deductions column, so the three parts are added: for employee 3,
    // 9460 + 21803 + 14666.67 = 45929.67.
    EXPECT_NEAR(descriminada[1], inss + irt + outros, 0.005) << caso;
    EXPECT_NEAR(descriminada[2], liquido, 0.005) << caso;

    // The simple sheet must reach the same totals with one row per employee: for employee 6, 4275
    // + 6550 gives deductions of 10825.
    Imprimir(Folha(2, filtro.estabelecimento, filtro.centroCusto));
    const std::vector<double> simples = Somas({"RILIQUIDO", "RDESCONTOS", "RLIQUIDO"});
    EXPECT_NEAR(simples[0], abonos, 0.005) << caso;
    EXPECT_NEAR(simples[1], inss + irt + outros, 0.005) << caso;
    EXPECT_NEAR(simples[2], liquido, 0.005) << caso;
  }
}

// The monthly accumulations start on the processing date itself: its caption names that one
// date, and its figures are that processing's alone (the holiday subsidy of the 15th is left out).
TEST_F(MapasFolhaTest, AcumuladosComecamNaDataDoProcessamento) {
  // The request is left at its defaults, because the default start date is what is being tested.
  const DescricaoMapa mapa = Imprimir(Pedido(MapaMensal::AcumuladosMensais));
  EXPECT_EQ(mapa.variaveis.valor("Valores Em")->comoTexto(), "Valores Processados em 31/08/2012");
  EXPECT_EQ(mapa.variaveis.valor("Data Inicio")->comoTexto(), "31/08/2012");
  EXPECT_EQ(mapa.variaveis.valor("Data Fim")->comoTexto(), "31/08/2012");
  const std::string dia31 = "DATA = " + std::to_string(Dia31);
  const std::vector<double> somas = Somas({"RABONOS", "RLIQUIDO", "RENCARGOS"});
  EXPECT_NEAR(somas[0], Soma("TOTA", dia31 + " AND C_TIPO = 'A'"), 0.005);
  // Earnings add, employer's charges count as nothing and the other types subtract. Employee 1
  // contributes 853000 - 24600 - 126560 = 701840.
  EXPECT_NEAR(somas[1],
              Soma("CASE C_TIPO WHEN 'A' THEN TOTA WHEN 'D' THEN 0 ELSE -TOTA END", dia31), 0.005);
  EXPECT_NEAR(somas[2], Soma("TOTA", dia31 + " AND C_TIPO = 'D'"), 0.005);
  // Makes sure the 15th does have earnings; without them the sums above would match even if the
  // map took in the whole month.
  EXPECT_GT(Soma("TOTA", "DATA = " + std::to_string(Dia15)), 0);
}

// While the template reads the detailed sheet, each row shows its employee, the employee's
// category, and its code's or group's description; the accumulations' rows show the
// processing's observation. After the print every linked table shows all its records again.
TEST_F(MapasFolhaTest, TabelasSeguemAsLinhasEVoltamATodosOsRegistos) {
  // Counted before a print links the tables, for comparison once the links are undone.
  const std::int64_t funcionarios = dm->TableFuncionarios.contar();
  const std::int64_t categorias = dm->TableCategorias.contar();
  const std::int64_t abonos = dm->TableAbonos.contar();

  // The links are kept, since the loop below needs the tables to move along with the rows.
  Imprimir(Folha(1), true);
  FontesMapa fontes = mapas->FontesComuns();
  FonteMapa& linhas = *fontes["frxMapas"];
  FonteMapa& func = *fontes["frxFunc"];
  FonteMapa& cate = *fontes["frxCate"];
  FonteMapa& abon = *fontes["frxAbon"];
  FonteMapa& grup = *fontes["frxGrup"];
  FonteMapa& esta = *fontes["frxEsta"];
  FonteMapa& cust = *fontes["frxCust"];
  const auto campo = [](FonteMapa& fonte, const char* nome) {
    return fonte.valor(fonte.indice(nome));
  };
  // The loop tests its condition at the end, so it must begin on a real row; an empty sheet stops
  // the test here.
  ASSERT_TRUE(linhas.primeiro());
  do {
    EXPECT_EQ(campo(func, "CODI"), campo(linhas, "RC_FUNC"));
    // Category, establishment and cost centre are compared with the employee's record and not with
    // the row: they follow at second hand, so the employee must have moved first. The group and
    // the allowance follow the row itself.
    EXPECT_EQ(campo(cate, "CODI"), campo(func, "C_CATE"));
    EXPECT_EQ(campo(esta, "CODI"), campo(func, "C_ESTA"));
    EXPECT_EQ(campo(cust, "CODI"), campo(func, "C_CUST"));
    EXPECT_EQ(campo(grup, "CODI"), campo(linhas, "RC_GRUP"));
    // Deductions carry the code 99, which is no allowance: the template falls back on the group.
    if (campo(linhas, "RC_ABON").comoInteiro() == 99) {
      EXPECT_TRUE(abon.eof());
    } else {
      EXPECT_EQ(campo(abon, "CODI"), campo(linhas, "RC_ABON"));
    }
  } while (linhas.proximo());
  Mapas::DesfazerLigacoes(ligacoes);

  // Employees 1 and 2 from the 1st on, though only employee 1 has an observation, and only on the
  // 31st. The other rows check that the link matches both employee and date.
  PedidoMapa mes = Intervalo(MapaMensal::AcumuladosMensais, 1, 1, 2);
  mes.inicio = D(1, 8, 2012);
  Imprimir(mes, true);
  FonteMapa& acumulados = *mapas->FontesComuns()["frxMapas"];
  FonteMapa& obse = *fontes["frxObse"];
  std::set<std::string> observacoes;
  for (bool ha = acumulados.primeiro(); ha; ha = acumulados.proximo()) {
    // A row without an observation reads as empty text and is passed over; a row with text must
    // belong to employee 1 on the 31st.
    const std::string texto = campo(obse, "OBSS").comoTexto();
    if (!texto.empty()) {
      EXPECT_EQ(campo(acumulados, "RC_FUNC").comoInteiro(), 1);
      EXPECT_EQ(campo(acumulados, "RDATA").comoInteiro(), Dia31);
      observacoes.insert(texto);
    }
  }
  // The text repeats on each of employee 1's eight rows of the 31st, and the set keeps it once. A
  // link that found nothing would leave the set empty and fail here.
  EXPECT_EQ(observacoes, std::set<std::string>{"Prémio anual incluído no mês."});
  Mapas::DesfazerLigacoes(ligacoes);

  // The tables belong to dm and are shared beyond the print, so a master left behind would keep
  // narrowing them for later readers.
  for (Tabela* tabela : {&dm->TableFuncionarios, &dm->TableCategorias, &dm->TableAbonos,
                         &dm->TableGrupos, &dm->TableEstabel, &dm->TableCCusto, &dm->TableObserv}) {
    EXPECT_EQ(tabela->mestre(), nullptr) << tabela->nome();
  }
  // Having no master is not enough: the counts show that the records hidden during the print are
  // visible again.
  EXPECT_EQ(dm->TableFuncionarios.contar(), funcionarios);
  EXPECT_EQ(dm->TableCategorias.contar(), categorias);
  EXPECT_EQ(dm->TableAbonos.contar(), abonos);
}
