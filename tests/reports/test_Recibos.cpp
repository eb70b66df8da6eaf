/*
 * Enters payroll movements for a few employees, has the payslips made from them and reads the
 * resulting lines back. Movimento has to come before Imprimir, and Imprimir before Linhas, which
 * returns what the last run left. The payslip lines come in sheets of fifteen, filled up with
 * blank lines, and the tests check their amounts, numbering, copies and continuation sheets.
 * Others look at the map's description, at the requests that are refused, and at the tables that
 * follow the payslip lines while linked and must return to their former state once
 * DesfazerLigacoes has run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/FirmaComRecibos.h"
#include "storage/Tabela.h"

namespace {

// The processing date, not just the month: a movement of 15 August gives no payslip for it.
const Data Agosto = D(31, 8, 2012);

}  // namespace

class RecibosTest : public FirmaComRecibos {
 protected:
  // Employee 1's month: salary, 8 overtime hours (group 10), an advance, INSS, IRT at 17 %,
  // and a note the payslip ignores.
  void MesDoAntonio() {
    // Quantity, unit value and amount close each call: 30 * 20000 = 600000. The two "A" rows earn
    // 640000 together.
    Movimento(1, Agosto, "A", 1, 1, 30, 20000, 600000);
    Movimento(1, Agosto, "A", 10, 14, 8, 5000, 40000);
    Movimento(1, Agosto, "B", 22, 35, 1, 50000, 50000);
    // 3 % of 640000 is 19200, and below 17 % of 470588.24 is 80000. These "C" rows get no line of
    // their own on the payslip: they show in the net pay and the rate.
    Movimento(1, Agosto, "C", 30, 90, 3, 640000, 19200);
    Movimento(1, Agosto, "C", 31, 91, 17, 470588.24, 80000);
    Movimento(1, Agosto, "D", 40, 92, 1, 0, 12345);
  }
};

TEST_F(RecibosTest, CadaViaTemAsLinhasEOsEnchimentosAteQuinze) {
  MesDoAntonio();
  const ResumoRecibos resumo = Imprimir({.data = Agosto, .vias = 2, .primeiro = 12080001});
  EXPECT_EQ(resumo.recibos, 1);
  EXPECT_EQ(resumo.folhas, 2);

  const auto linhas = Linhas();
  // One payslip in two copies, fifteen lines each, whatever the number of movements.
  ASSERT_EQ(linhas.size(), 30u);
  for (int copia = 1; copia <= 2; ++copia) {
    const auto via = std::vector(linhas.begin() + (copia - 1) * 15, linhas.begin() + copia * 15);
    for (const auto& l : via) {
      // The filling lines carry the employee, number, copy and sheet as well, so they stay with
      // their payslip.
      EXPECT_EQ(l.funcionario, 1);
      EXPECT_EQ(l.recibo, 12080001);
      EXPECT_EQ(l.copia, copia);
      EXPECT_EQ(l.folha, 1);
    }
    EXPECT_EQ(via[0].codigo, 1);
    EXPECT_EQ(via[0].descricao, "Vencimento Base");
    EXPECT_DOUBLE_EQ(via[0].dias, 30);
    EXPECT_DOUBLE_EQ(via[0].abono, 600000);
    // Overtime counts hours, not days.
    EXPECT_DOUBLE_EQ(via[1].horas, 8);
    EXPECT_DOUBLE_EQ(via[1].dias, 0);
    EXPECT_DOUBLE_EQ(via[2].desconto, 50000);
    EXPECT_DOUBLE_EQ(via[2].abono, 0);
    for (int i = 0; i < 3; ++i) {
      // 640000 less 149200 leaves 490800, repeated on each real line, as is the IRT rate. The
      // 12345 of the "D" row does not enter.
      EXPECT_DOUBLE_EQ(via[i].liquido, 640000 - (50000 + 19200 + 80000));
      EXPECT_DOUBLE_EQ(via[i].taxa, 17);
    }
    // Three movements have lines, so the other twelve are blank.
    for (int i = 3; i < 15; ++i) {
      EXPECT_EQ(via[i].codigo, 0);
      EXPECT_EQ(via[i].descricao, "");
      EXPECT_DOUBLE_EQ(via[i].liquido, 0);
      EXPECT_DOUBLE_EQ(via[i].abono + via[i].desconto + via[i].taxa, 0);
    }
  }
}

TEST_F(RecibosTest, SemReciboNemNumeroQuandoNadaHaAPagarNaData) {
  MesDoAntonio();
  // 2: deductions alone; 3: net pay exactly 0; 4: processed on another date of the month only.
  Movimento(2, Agosto, "B", 22, 35, 1, 1000, 1000);
  Movimento(3, Agosto, "A", 1, 1, 30, 1000, 30000);
  Movimento(3, Agosto, "B", 22, 35, 1, 30000, 30000);
  Movimento(4, D(15, 8, 2012), "A", 1, 1, 30, 1000, 30000);
  Movimento(5, Agosto, "A", 1, 1, 30, 1000, 30000);

  // Employees 1 and 5 get 7 and 8: those skipped in between use up no number.
  const ResumoRecibos resumo = Imprimir({.data = Agosto, .vias = 1, .primeiro = 7});
  EXPECT_EQ(resumo.recibos, 2);
  // An empty message means that there is something to print.
  EXPECT_EQ(recibos->Descricao({.data = Agosto}).semNadaAImprimir(), "");
  std::vector<std::pair<std::int64_t, std::int64_t>> numerados;
  for (const auto& l : Linhas()) {
    // An employee's fifteen lines are consecutive, so a pair is added only where the employee
    // changes.
    if (numerados.empty() || numerados.back().first != l.funcionario)
      numerados.emplace_back(l.funcionario, l.recibo);
  }
  // Numbered in employee order, printed in name order (António before Domingos).
  EXPECT_EQ(numerados, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 7}, {5, 8}}));
}

TEST_F(RecibosTest, SemNadaAPagarNaoHaRecibosADizer) {
  Movimento(2, Agosto, "B", 22, 35, 1, 1000, 1000);
  const DescricaoMapa mapa = recibos->Descricao({.data = Agosto});
  ResumoRecibos resumo;
  ligacoes.clear();
  // resumo is handed over by address and read only after the data has been prepared.
  mapas->PrepararDados(recibos->Descricao({.data = Agosto}, &resumo), ligacoes);
  Mapas::DesfazerLigacoes(ligacoes);
  EXPECT_EQ(resumo.recibos, 0);
  EXPECT_EQ(mapa.semNadaAImprimir(),
            "Não há recibos a emitir: nenhum funcionário do intervalo tem valores a receber no "
            "processamento de 31/08/2012.");
}

TEST_F(RecibosTest, MaisDeQuinzeLinhasContinuamNoutraFolhaDoMesmoRecibo) {
  // Seventeen movements with the same code stay separate lines; the amounts 100 to 116 tell them
  // apart.
  for (int i = 0; i < 17; ++i)
    Movimento(1, Agosto, "A", 7, 10, 1, 100, 100 + i);
  Imprimir({.data = Agosto, .vias = 1, .primeiro = 1});
  const auto linhas = Linhas();
  // 17 lines need two sheets, so 13 blank ones complete the second.
  ASSERT_EQ(linhas.size(), 30u);
  EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(), [](const auto& l) { return l.codigo; }),
            17);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    EXPECT_EQ(linhas[i].recibo, 1);
    EXPECT_EQ(linhas[i].folha, i < 15 ? 1 : 2);
  }
  // Index 16 is the last movement, 100 + 16, and the filling starts right after it.
  EXPECT_DOUBLE_EQ(linhas[16].abono, 116);
  EXPECT_EQ(linhas[17].codigo, 0);
}

TEST_F(RecibosTest, ParametrosNumeroEPeriodoDaData) {
  // Two digits of the year, two of the month and a four-digit sequence starting at 1. For January
  // 2000 the leading zeros vanish, 00 01 0001 being 10001, and an empty date leaves just 1.
  EXPECT_EQ(ReciboInicial(D(31, 8, 2012)), 12080001);
  EXPECT_EQ(ReciboInicial(D(15, 3, 2012)), 12030001);
  EXPECT_EQ(ReciboInicial(D(31, 1, 2000)), 10001);
  EXPECT_EQ(ReciboInicial(Data()), 1);

  // A date inside the month stands for the whole month: the parameters run from 1 January to 31
  // March, the printed period from 1 to 31 March.
  const DescricaoMapa mapa = recibos->Descricao({.data = D(15, 3, 2012), .desde = 3, .ate = 40});
  const std::vector<std::pair<std::string, Valor>> esperados = {
      {"ParP_FUNC_I", Valor(3)},
      {"ParP_FUNC_F", Valor(40)},
      {"ParP_DATA_I", Valor(D(1, 1, 2012))},
      {"ParP_DATA_F", Valor(D(31, 3, 2012))}};
  EXPECT_EQ(mapa.parametros, esperados);
  EXPECT_EQ(mapa.variaveis.valor("Valores Em")->comoTexto(),
            "Valores Processados entre 01/03/2012 e 31/03/2012");
  EXPECT_EQ(mapa.variaveis.valor("Data Inicio")->comoTexto(), "01/03/2012");
  EXPECT_EQ(mapa.modelo, "RecibosA4.FR3");
  EXPECT_EQ(ModeloRecibos(false), "RecibosA5.FR3");
}

TEST_F(RecibosTest, PedidosRecusados) {
  // Accepted with nothing but a date, so each request below is refused for the field it changes.
  const PedidoRecibos bom{.data = Agosto};
  EXPECT_EQ(RecusaDosRecibos(bom), "");
  for (PedidoRecibos mau :
       {PedidoRecibos{.data = Data()}, PedidoRecibos{.data = D(1, 1, 2100)},
        PedidoRecibos{.data = Agosto, .desde = 9, .ate = 8},
        PedidoRecibos{.data = Agosto, .ate = 10000}, PedidoRecibos{.data = Agosto, .vias = 0},
        PedidoRecibos{.data = Agosto, .vias = 10}, PedidoRecibos{.data = Agosto, .primeiro = 0},
        PedidoRecibos{.data = Agosto, .primeiro = 100'000'000}}) {
    EXPECT_NE(RecusaDosRecibos(mau), "");
  }
}

TEST_F(RecibosTest, AsTabelasSeguemOReciboEVoltamATodasAsLinhas) {
  MesDoAntonio();
  // A second payslip, so that the walk below crosses from one employee to another. The observation
  // belongs to this one alone.
  Movimento(5, Agosto, "A", 1, 1, 30, 1000, 30000);
  dm->DatabaseFirma.executar("INSERT INTO obse (C_FUNC, DATA, OBSS) VALUES (?, ?, ?)",
                             {5, Agosto, "Férias em Setembro"});
  // A grid may have put the employees in name order.
  dm->TableFuncionarios.definirOrdem("KEY_2");
  // Counted before the tables are linked, to show afterwards that none stays narrowed to one
  // employee.
  const std::int64_t funcionarios = dm->TableFuncionarios.contar();
  const std::int64_t categorias = dm->TableCategorias.contar();

  Imprimir({.data = Agosto, .vias = 1}, true);
  // Walk the payslip lines as the template does: the employee, the observation and the
  // year's figures follow.
  FontesMapa fontes = mapas->FontesComuns();
  // Described again but not prepared again: the walk reads the lines Imprimir left.
  DescricaoMapa mapa = this->recibos->Descricao({.data = Agosto});
  FonteMapa& linhas = *mapa.fontesProprias["frxMemRecibos"];
  FonteMapa& acumulados = *mapa.fontesProprias["frxMemAcum"];
  FonteMapa& func = *fontes["frxFunc"];
  FonteMapa& obse = *fontes["frxObse"];
  // The loop reads a row before it moves on, so there must be a first one.
  ASSERT_TRUE(linhas.primeiro());
  std::vector<std::string> vistos;
  do {
    const std::int64_t funcionario = linhas.valor(linhas.indice("recFunc")).comoInteiro();
    // Nothing here positions func or acumulados: moving linhas has to bring them along.
    EXPECT_EQ(func.valor(func.indice("CODI")).comoInteiro(), funcionario);
    EXPECT_EQ(acumulados.valor(acumulados.indice("RC_FUNC")).comoInteiro(), funcionario);
    vistos.push_back(obse.valor(obse.indice("OBSS")).comoTexto());
  } while (linhas.proximo());
  ASSERT_EQ(vistos.size(), 30u);
  EXPECT_EQ(vistos.front(), "");
  EXPECT_EQ(vistos.back(), "Férias em Setembro");
  EXPECT_DOUBLE_EQ(acumulados.valor(acumulados.indice("ACU_LIQ")).comoReal(), 30000);

  // Undone only now, because the walk needs the links. Order KEY_2 must come back too, and no
  // master may remain.
  Mapas::DesfazerLigacoes(ligacoes);
  EXPECT_EQ(dm->TableFuncionarios.contar(), funcionarios);
  EXPECT_EQ(dm->TableCategorias.contar(), categorias);
  EXPECT_EQ(dm->TableFuncionarios.ordem(), "KEY_2");
  EXPECT_EQ(dm->TableFuncionarios.mestre(), nullptr);
  EXPECT_EQ(dm->TableObserv.mestre(), nullptr);
}
