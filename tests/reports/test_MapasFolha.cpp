// The payroll sheet's and the monthly maps' scripts over the test firm's August: the rows each
// template reads, for the choices its dialog passes.
#include <gtest/gtest.h>

#include <set>

#include "reports/FirmaDoMes.h"

namespace {

// The month's processing dates as the tables below show them (day serials).
constexpr int Dia15 = 41136;  // 15/08/2012: the holiday subsidy's special run
constexpr int Dia31 = 41152;  // 31/08/2012: the monthly run

}  // namespace

class MapasFolhaTest : public FirmaDoMes {
 protected:
  static PedidoMapa Folha(int tipo, int estabelecimento = 0, int centroCusto = 0) {
    PedidoMapa pedido = Pedido(MapaMensal::FolhaVencimentos);
    pedido.tipo = tipo;
    pedido.estabelecimento = estabelecimento;
    pedido.centroCusto = centroCusto;
    return pedido;
  }
  static PedidoMapa Intervalo(MapaMensal mapa, int tipo, int desde, int ate) {
    PedidoMapa pedido = Pedido(mapa);
    pedido.tipo = tipo;
    pedido.desde = desde;
    pedido.ate = ate;
    return pedido;
  }

  // Each numeric column's sum over the query's rows.
  std::vector<double> Somas(const std::vector<std::string>& colunas) {
    FonteTabela fonte(mapas->SQLMapas.linhas());
    std::vector<double> somas(colunas.size(), 0);
    for (bool ha = fonte.primeiro(); ha; ha = fonte.proximo()) {
      for (std::size_t i = 0; i < colunas.size(); ++i)
        somas[i] += fonte.valor(fonte.indice(colunas[i])).comoReal();
    }
    return somas;
  }
  std::set<std::int64_t> Funcionarios(const char* coluna = "RC_FUNC") {
    FonteTabela fonte(mapas->SQLMapas.linhas());
    std::set<std::int64_t> funcionarios;
    for (bool ha = fonte.primeiro(); ha; ha = fonte.proximo())
      funcionarios.insert(fonte.valor(fonte.indice(coluna)).comoInteiro());
    return funcionarios;
  }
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
    std::string linhas;
  };
  const std::vector<Caso> casos = {
      {"folha resumida: por estabelecimento e centro de custo",
       Folha(0),
       {"C_ESTA", "C_CUST", "RC_FUNC", "RILIQUIDO", "RINSS", "RIRT", "ROUTROS", "RLIQUIDO"},
       ""},
      {"folha descriminada: 3 com a falta, 4 com o adiantamento",
       Intervalo(MapaMensal::FolhaVencimentos, 1, 3, 4),
       {"RC_ESTA", "RC_CUST", "RC_FUNC", "RDATA", "RC_TIPO", "RC_GRUP", "RC_ABON", "RQUAN", "RVALO",
        "RABONOS", "RDESCONTOS", "RLIQUIDO"},
       ""},
      {"folha simples do estabelecimento 2",
       Folha(2, 2),
       {"RC_FUNC", "RILIQUIDO", "RDESCONTOS", "RLIQUIDO"},
       ""},
      {"acumulados resumidos: só o dia 31",
       Pedido(MapaMensal::AcumuladosMensais),
       {"RC_FUNC", "RABONOS", "RFALTAS", "RINSS", "RIRT", "ROUTROS", "RLIQUIDO", "RENCARGOS"},
       ""},
      {"acumulados descriminados do mês: os dois processamentos de 1",
       [] {
         PedidoMapa pedido = Intervalo(MapaMensal::AcumuladosMensais, 1, 1, 1);
         pedido.inicio = D(1, 8, 2012);
         return pedido;
       }(),
       {"RC_FUNC", "RDATA", "RC_TIPO", "RC_GRUP", "RC_ABON", "RQUAN", "RABONOS", "RDESCONTOS",
        "RENCARGOS", "RLIQUIDO"},
       ""},
      {"abonos e faltas sem totais",
       Intervalo(MapaMensal::AbonosFaltas, 0, 3, 4),
       {"RC_FUNC", "RDATA", "RC_ABON", "RC_TIPO", "RQUAN", "RVALO", "RABONOS", "RFALTAS"},
       ""},
      {"abonos e faltas com totais",
       Intervalo(MapaMensal::AbonosFaltas, 1, 3, 4),
       {"RC_ABON", "RC_FUNC", "RC_TIPO", "RQUAN", "RABONOS", "RFALTAS"},
       ""},
      {"alterações do dia 31: a falta e o adiantamento",
       Pedido(MapaMensal::AlteracoesMensais),
       {"RC_FUNC", "RC_ABON", "RC_TIPO", "RC_GRUP", "RQUAN", "RVALO", "RABONOS", "RDESCONTOS"},
       ""},
  };
  for (const Caso& caso : casos) {
    Imprimir(caso.pedido);
    EXPECT_EQ("\n" + Tabela(caso.colunas), caso.linhas) << caso.nome;
  }
}

// The sheet's totals are the sums of the stored movements of the period, range, establishment
// and cost centre chosen; 0 takes every establishment or cost centre.
TEST_F(MapasFolhaTest, TotaisDaFolhaSaoAsSomasDoProc) {
  struct Filtro {
    int estabelecimento, centroCusto;
  };
  for (const Filtro filtro :
       {Filtro{0, 0}, Filtro{2, 0}, Filtro{0, 3}, Filtro{1, 1}, Filtro{2, 2}, Filtro{1, 3}}) {
    const std::string funcionarios =
        "C_FUNC IN (SELECT CODI FROM func WHERE (" + std::to_string(filtro.estabelecimento) +
        " IN (0, C_ESTA)) AND (" + std::to_string(filtro.centroCusto) + " IN (0, C_CUST)))";
    const std::string condicao = "DATA BETWEEN " + std::to_string(D(1, 8, 2012).serie()) + " AND " +
                                 std::to_string(D(31, 8, 2012).serie()) + " AND " + funcionarios;
    const double abonos = Soma("TOTA", condicao + " AND C_TIPO = 'A'");
    const double inss = Soma("TOTA", condicao + " AND C_TIPO = 'C' AND C_GRUP = 30");
    const double irt = Soma("TOTA", condicao + " AND C_TIPO = 'C' AND C_GRUP = 31");
    const double outros =
        Soma("TOTA", condicao + " AND (C_TIPO = 'B' OR (C_TIPO = 'C' AND C_GRUP NOT IN (30, 31)))");
    const double liquido = abonos - inss - irt - outros;
    const std::string caso = "estabelecimento " + std::to_string(filtro.estabelecimento) +
                             ", centro de custo " + std::to_string(filtro.centroCusto);

    Imprimir(Folha(0, filtro.estabelecimento, filtro.centroCusto));
    const std::vector<double> resumida =
        Somas({"RILIQUIDO", "RINSS", "RIRT", "ROUTROS", "RLIQUIDO", "C_ESTA", "C_CUST"});
    EXPECT_NEAR(resumida[0], abonos, 0.005) << caso;
    EXPECT_NEAR(resumida[1], inss, 0.005) << caso;
    EXPECT_NEAR(resumida[2], irt, 0.005) << caso;
    EXPECT_NEAR(resumida[3], outros, 0.005) << caso;
    EXPECT_NEAR(resumida[4], liquido, 0.005) << caso;
    EXPECT_EQ(Funcionarios(), FuncionariosDoProc(condicao)) << caso;
    if (filtro.estabelecimento) {
      EXPECT_EQ(Funcionarios("C_ESTA"), std::set<std::int64_t>{filtro.estabelecimento}) << caso;
    }
    if (filtro.centroCusto)
      EXPECT_EQ(Funcionarios("C_CUST"), std::set<std::int64_t>{filtro.centroCusto}) << caso;

    Imprimir(Folha(1, filtro.estabelecimento, filtro.centroCusto));
    const std::vector<double> descriminada = Somas({"RABONOS", "RDESCONTOS", "RLIQUIDO"});
    EXPECT_NEAR(descriminada[0], abonos, 0.005) << caso;
    EXPECT_NEAR(descriminada[1], inss + irt + outros, 0.005) << caso;
    EXPECT_NEAR(descriminada[2], liquido, 0.005) << caso;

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
  const DescricaoMapa mapa = Imprimir(Pedido(MapaMensal::AcumuladosMensais));
  EXPECT_EQ(mapa.variaveis.valor("Valores Em")->comoTexto(), "Valores Processados em 31/08/2012");
  EXPECT_EQ(mapa.variaveis.valor("Data Inicio")->comoTexto(), "31/08/2012");
  EXPECT_EQ(mapa.variaveis.valor("Data Fim")->comoTexto(), "31/08/2012");
  const std::string dia31 = "DATA = " + std::to_string(Dia31);
  const std::vector<double> somas = Somas({"RABONOS", "RLIQUIDO", "RENCARGOS"});
  EXPECT_NEAR(somas[0], Soma("TOTA", dia31 + " AND C_TIPO = 'A'"), 0.005);
  EXPECT_NEAR(somas[1],
              Soma("CASE C_TIPO WHEN 'A' THEN TOTA WHEN 'D' THEN 0 ELSE -TOTA END", dia31), 0.005);
  EXPECT_NEAR(somas[2], Soma("TOTA", dia31 + " AND C_TIPO = 'D'"), 0.005);
  EXPECT_GT(Soma("TOTA", "DATA = " + std::to_string(Dia15)), 0);
}

// While the template reads the detailed sheet, each row shows its employee, the employee's
// category, and its code's or group's description; the accumulations' rows show the
// processing's observation. After the print every linked table shows all its records again.
TEST_F(MapasFolhaTest, TabelasSeguemAsLinhasEVoltamATodosOsRegistos) {
  const std::int64_t funcionarios = dm->TableFuncionarios.contar();
  const std::int64_t categorias = dm->TableCategorias.contar();
  const std::int64_t abonos = dm->TableAbonos.contar();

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
  ASSERT_TRUE(linhas.primeiro());
  do {
    EXPECT_EQ(campo(func, "CODI"), campo(linhas, "RC_FUNC"));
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

  PedidoMapa mes = Intervalo(MapaMensal::AcumuladosMensais, 1, 1, 2);
  mes.inicio = D(1, 8, 2012);
  Imprimir(mes, true);
  FonteMapa& acumulados = *mapas->FontesComuns()["frxMapas"];
  FonteMapa& obse = *fontes["frxObse"];
  std::set<std::string> observacoes;
  for (bool ha = acumulados.primeiro(); ha; ha = acumulados.proximo()) {
    const std::string texto = campo(obse, "OBSS").comoTexto();
    if (!texto.empty()) {
      EXPECT_EQ(campo(acumulados, "RC_FUNC").comoInteiro(), 1);
      EXPECT_EQ(campo(acumulados, "RDATA").comoInteiro(), Dia31);
      observacoes.insert(texto);
    }
  }
  EXPECT_EQ(observacoes, std::set<std::string>{"Prémio anual incluído no mês."});
  Mapas::DesfazerLigacoes(ligacoes);

  for (Tabela* tabela : {&dm->TableFuncionarios, &dm->TableCategorias, &dm->TableAbonos,
                         &dm->TableGrupos, &dm->TableEstabel, &dm->TableCCusto, &dm->TableObserv}) {
    EXPECT_EQ(tabela->mestre(), nullptr) << tabela->nome();
  }
  EXPECT_EQ(dm->TableFuncionarios.contar(), funcionarios);
  EXPECT_EQ(dm->TableCategorias.contar(), categorias);
  EXPECT_EQ(dm->TableAbonos.contar(), abonos);
}
