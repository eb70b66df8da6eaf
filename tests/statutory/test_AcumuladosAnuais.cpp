/*
 * Checks how the yearly totals in table rend are rebuilt from the processed lines in proc, and how
 * they are cleared again. RecalcularAcumulados runs the script DecAnualCalcAcum.SQL for a year and
 * an employee range and posts the result to rend; the tests read the table back as sums or text
 * rows and compare them with proc or with a snapshot taken before the call. The open databases and
 * the program folder come from the fixture's base class. The table starts empty, so tests that
 * need hand-corrected rows call CorrigirAMao first. Range refusals and fixed texts are checked by
 * plain TEST cases without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "reports/ConsultaMapas.h"
#include "statutory/AcumuladosAnuais.h"
#include "statutory/FirmaDoAno.h"

namespace {

class AcumuladosAnuais : public FirmaDoAno {
 protected:
  // SUM(coluna) over rend rows of 2012, rounded to cents.
  double SomaRend(const std::string& coluna) {
    // The column name is pasted into the SQL text, not bound, so it must be valid SQL as it
    // stands. COALESCE turns the NULL sum of an empty year into 0.
    Instrucao soma = dm->DatabaseFirma.preparar("SELECT ROUND(COALESCE(SUM(" + coluna +
                                                "), 0), 2) FROM rend WHERE ANO = 2012");
    // An aggregate without GROUP BY gives one row even over no data, so -1 means that the query
    // gave no row, not that the year is empty.
    return soma.passo() ? soma.coluna(0).comoReal() : -1;
  }
  void EscreverScript(const std::string& texto) {
    // The stream is a temporary: it closes at the end of this statement, so the whole script is on
    // disk before a recalculation opens it.
    std::ofstream(programa / "System/SQL/DecAnualCalcAcum.SQL", std::ios::trunc) << texto;
  }
};

// Every processing dated in 2012 counts, the special run included: the type-A row of each
// processed employee holds the year's IRT base and tax (group 31, income mark 1), INSS (mark
// 13), union dues (group 33) and the special tax (group 35).
TEST_F(AcumuladosAnuais, RecalcularFazOTipoADeCadaFuncionarioProcessado) {
  // The interval is year, first employee and last employee; 0 to 9999 is the widest range
  // accepted. The result is the number of rows posted.
  const int escritas = RecalcularAcumulados(*mapas, {2012, 0, 9999});
  const std::int64_t processados =
      Contar("SELECT COUNT(DISTINCT C_FUNC) FROM proc WHERE C_GRUP = 31");
  // Stops the test if the sample data holds too few processed employees, as the equalities below
  // would also hold for none.
  ASSERT_GT(processados, 5);
  EXPECT_EQ(escritas, processados);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2012 AND C_REND = 1"), processados);
  // With the count above, this shows that the run added no row of another year or income type.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM rend"), processados);

  // Dates are day numbers: 40909 is 1 January 2012 and 41274 is 31 December, 365 days later in a
  // leap year.
  const std::string doAno = "DATA BETWEEN 40909 AND 41274 AND C_TIPO = 'C'";
  EXPECT_GT(SomaRend("VRET"), 0);
  EXPECT_GT(SomaRend("Descontos"), 0);
  EXPECT_DOUBLE_EQ(SomaRend("VSUJ"), Soma("VALO", doAno + " AND C_GRUP = 31"));
  EXPECT_DOUBLE_EQ(SomaRend("VRET"), Soma("TOTA", doAno + " AND C_GRUP = 31"));
  EXPECT_DOUBLE_EQ(SomaRend("Descontos"), Soma("TOTA", doAno + " AND C_GRUP = 30"));
  EXPECT_DOUBLE_EQ(SomaRend("Sindicato"), Soma("TOTA", doAno + " AND C_GRUP = 33"));
  EXPECT_DOUBLE_EQ(SomaRend("TaxaRet2011"), Soma("TOTA", doAno + " AND C_GRUP = 35"));
  // The holiday subsidy of 15 August is part of employee 1's year.
  Instrucao subsidio = dm->DatabaseFirma.preparar(
      "SELECT (SELECT VSUJ FROM rend WHERE C_FUNC = 1) - "
      "(SELECT SUM(VALO) FROM proc WHERE C_FUNC = 1 AND C_GRUP = 31 AND DATA <> 41136)");
  // The query takes from employee 1's base the lines of every day but 41136, which is 15 August.
  // What remains is above 0 only if that day's run was counted.
  ASSERT_TRUE(subsidio.passo());
  EXPECT_GT(subsidio.coluna(0).comoReal(), 0);
  // Nothing of 2011 was processed.
  EXPECT_EQ(RecalcularAcumulados(*mapas, {2011, 0, 9999}), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2011"), 0);
}

// The second run must find its own rows by key and update them; appending would double the table.
// The returned count stays the same although no value changes.
TEST_F(AcumuladosAnuais, RecalcularDuasVezesDaAsMesmasLinhas) {
  const int primeira = RecalcularAcumulados(*mapas, {2012, 0, 9999});
  const std::vector<std::string> linhas = LinhasRend();
  EXPECT_EQ(RecalcularAcumulados(*mapas, {2012, 0, 9999}), primeira);
  EXPECT_EQ(LinhasRend(), linhas);
}

// The amounts the script gives are written back; the change code, the reporting year and the
// hand-kept amounts stay; a second row typed in with the same key, and the rows the script
// does not return, are left as they are.
TEST_F(AcumuladosAnuais, RecalcularGuardaOQueFoiEscritoAMao) {
  CorrigirAMao();
  // A fatal assertion inside a helper only leaves the helper, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  const std::vector<std::string> antes = LinhasRend("NOT (C_FUNC = 1 AND ANO = 2012)");
  const std::vector<std::string> doUm = LinhasRend("C_FUNC = 1 AND ANO = 2012");
  ASSERT_EQ(doUm.size(), 2u);
  // MIN(rowid) picks the older of the two rows with this key. The zeros show whether the script's
  // amounts are written back, and the distinct values 2013, 2, 7, 11 and 12 show whether a kept
  // field was overwritten or swapped.
  Executar(dm->DatabaseFirma,
           "UPDATE rend SET REPO = 2013, ALTE = 2, TaxaSuj2011 = 7, TaxasLiber = 11, "
           "CompensaIRS = 12, VSUJ = 0, VRET = 0, Descontos = 0 WHERE rowid = "
           "(SELECT MIN(rowid) FROM rend WHERE C_FUNC = 1 AND ANO = 2012)");

  RecalcularAcumulados(*mapas, {2012, 0, 9999});
  EXPECT_EQ(LinhasRend("NOT (C_FUNC = 1 AND ANO = 2012)"), antes);
  const std::vector<std::string> depois = LinhasRend("C_FUNC = 1 AND ANO = 2012");
  ASSERT_EQ(depois.size(), 2u);
  EXPECT_EQ(depois[1], doUm[1]) << "the row typed in by hand";
  // C_FUNC ANO C_REND REPO ALTE, then the script's five amounts, then the hand-kept ones.
  const auto campos = [](const std::string& linha) {
    std::vector<std::string> c;
    // The <= lets the last field through: for "1 2012", i is 0, then 2, then 7, which ends the
    // loop past the length of 6.
    for (std::size_t i = 0, j; i <= linha.size(); i = j + 1) {
      j = linha.find(' ', i);
      if (j == std::string::npos) j = linha.size();
      c.push_back(linha.substr(i, j - i));
    }
    return c;
  };
  const auto recalculada = campos(depois[0]), original = campos(doUm[0]);
  EXPECT_EQ(recalculada[3], "2013");
  EXPECT_EQ(recalculada[4], "2");
  for (int i : {5, 6, 7, 8, 9})
    EXPECT_EQ(recalculada[i], original[i]) << "amount " << i;
  EXPECT_EQ(recalculada[10], "7.0000");
  EXPECT_EQ(recalculada[11], "11.0000");
  EXPECT_EQ(recalculada[12], "12.0000");
}

TEST_F(AcumuladosAnuais, RecalcularUmIntervaloSoEscreveOsSeus) {
  EXPECT_EQ(RecalcularAcumulados(*mapas, {2012, 5, 7}), 3);
  // There is no WHERE on employee or year, so a row posted outside 5 to 7 would show in the list.
  Instrucao lista = dm->DatabaseFirma.preparar(
      "SELECT group_concat(C_FUNC, ',') FROM (SELECT C_FUNC FROM rend "
      "ORDER BY C_FUNC)");
  ASSERT_TRUE(lista.passo());
  EXPECT_EQ(lista.coluna(0).comoTexto(), "5,6,7");
}

// A run that cannot write one of its rows writes none: the rows already posted go back.
TEST_F(AcumuladosAnuais, UmaGravacaoQueFalhaNaoDeixaNada) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  const std::vector<std::string> antes = LinhasRend();
  // The zeroing makes a partial write visible, since recalculated rows would otherwise equal the
  // old ones. The trigger has to come after it, or it would refuse the zeroing of employee 8 as
  // well.
  Executar(dm->DatabaseFirma,
           "UPDATE rend SET VSUJ = 0 WHERE C_REND = 1 AND ANO = 2012;"
           "CREATE TRIGGER recusa BEFORE UPDATE ON rend WHEN NEW.C_FUNC = 8 "
           "BEGIN SELECT RAISE(ABORT, 'registo bloqueado'); END;");
  const std::vector<std::string> zerados = LinhasRend();
  try {
    RecalcularAcumulados(*mapas, {2012, 0, 9999});
    ADD_FAILURE() << "the failed write was not reported";
  } catch (const ErroMapa& erro) {
    EXPECT_NE(std::string(erro.what()).find("registo bloqueado"), std::string::npos);
    EXPECT_NE(std::string(erro.what()).find("Nada foi gravado."), std::string::npos);
  }
  EXPECT_EQ(LinhasRend(), zerados);
  // Proves that the zeroing changed the rows; without that, the comparison above could not tell a
  // rollback from a completed run.
  EXPECT_NE(zerados, antes);
}

// What the script leaves is checked before anything is written.
TEST_F(AcumuladosAnuais, ScriptErradoNaoEscreveNada) {
  struct Caso {
    const char* script;
    const char* mensagem;
  };
  // One script per kind of error: an income type just past the 14 known ones, a result without the
  // amount columns, and SQL that cannot run. The message must name the culprit each time.
  const Caso casos[] = {
      {"DROP TABLE if exists MEMORY CS99; SELECT CODI AS RC_FUNC, 15 AS RC_REND, 0 AS RVSUJ, "
       "0 AS RVRET, 0 AS Descontos, 0 AS Sindicato, 0 AS TaxaRet2011 INTO MEMORY CS99 FROM func "
       "WHERE CODI BETWEEN :ParFUNC_I AND :ParFUNC_F AND :ParAno > 0;",
       "tipo de rendimento 15"},
      {"DROP TABLE if exists MEMORY CS99; SELECT C_FUNC AS RC_FUNC INTO MEMORY CS99 FROM proc "
       "WHERE C_FUNC BETWEEN :ParFUNC_I AND :ParFUNC_F AND :ParAno > 0;",
       "RVSUJ"},
      {"SELECT * FROM tabela_que_nao_existe WHERE :ParAno = :ParFUNC_I + :ParFUNC_F;",
       "tabela_que_nao_existe"},
  };
  for (const Caso& caso : casos) {
    EscreverScript(caso.script);
    try {
      RecalcularAcumulados(*mapas, {2012, 0, 9999});
      ADD_FAILURE() << caso.script;
    } catch (const ErroMapa& erro) {
      EXPECT_NE(std::string(erro.what()).find(caso.mensagem), std::string::npos) << erro.what();
    }
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM rend"), 0) << caso.script;
  }
}

TEST_F(AcumuladosAnuais, LimparApagaOAnoDoIntervaloComAsPontas) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  // The exact complement of the rows to be cleared, so the comparison after the call covers the
  // rest of the table.
  const std::vector<std::string> fora = LinhasRend("ANO <> 2012 OR C_FUNC NOT BETWEEN 5 AND 7");
  const std::int64_t dentro =
      Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2012 AND C_FUNC BETWEEN 5 AND 7");
  // Four rows among three employees mean that one of them has several, so the clearing cannot pass
  // by deleting a single row each.
  ASSERT_GE(dentro, 4);
  EXPECT_EQ(LimparAcumulados(*dm, {2012, 5, 7}), dentro);
  EXPECT_EQ(LinhasRend(), fora);
  // Employees 4 and 8 are the neighbours of the range and would be lost first if an end were off
  // by one.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2012 AND C_FUNC IN (4, 8)"), 4);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2011"), 1);
  EXPECT_EQ(LimparAcumulados(*dm, {2012, 5, 7}), 0);
}

TEST(IntervaloAcumulados, Recusas) {
  // An empty text means accepted. The cases sit on both sides of each limit, and 5 to 5 and 0 to 0
  // show that a range of one employee is valid.
  const std::pair<IntervaloAcumulados, const char*> casos[] = {
      {{2012, 0, 9999}, ""},
      {{1900, 5, 5}, ""},
      {{2999, 0, 0}, ""},
      {{1899, 0, 9999}, "O ano tem de estar entre 1900 e 2999."},
      {{3000, 0, 9999}, "O ano tem de estar entre 1900 e 2999."},
      {{0, 0, 9999}, "O ano tem de estar entre 1900 e 2999."},
      {{2012, -1, 9999}, "Os números dos funcionários vão de 0 a 9999."},
      {{2012, 0, 10000}, "Os números dos funcionários vão de 0 a 9999."},
      {{2012, 8, 7}, "O primeiro funcionário não pode ser posterior ao último."},
  };
  for (const auto& [intervalo, recusa] : casos) {
    EXPECT_EQ(RecusaDoIntervaloAcumulados(intervalo), recusa)
        << intervalo.ano << " " << intervalo.desde << "–" << intervalo.ate;
  }
}

TEST_F(AcumuladosAnuais, IntervaloRecusadoNaoMexeEmNada) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  const std::vector<std::string> antes = LinhasRend();
  EXPECT_THROW(RecalcularAcumulados(*mapas, {2012, 9, 1}), ErroMapa);
  EXPECT_THROW(LimparAcumulados(*dm, {1899, 0, 9999}), ErroMapa);
  EXPECT_EQ(LinhasRend(), antes);
}

TEST(TextosDosAcumulados, ListasEMensagens) {
  ASSERT_EQ(TiposDeRendimento().size(), 14u);
  EXPECT_EQ(TiposDeRendimento().front(), "A - Trabalho dependente");
  EXPECT_EQ(TiposDeRendimento()[9], "B1 - Trab.independente (isento)");
  EXPECT_EQ(TiposDeRendimento().back(), "Despesas de saúde pagas não reembolsadas");
  ASSERT_EQ(CodigosDeAlteracao().size(), 4u);
  EXPECT_EQ(CodigosDeAlteracao().front(), "Sem alteração");
  EXPECT_EQ(CodigosDeAlteracao().back(), "3 - Supressão de um sujeito passivo");
  // Types count from 1 while the list counts from 0, so type 10 is entry 9, "B1". Types 13 and 14
  // exist but have no letter, and 0 and 15 give the same empty text, so an empty letter does not
  // prove a type invalid.
  const std::pair<int, const char*> letras[] = {{1, "A"},   {4, "E"},   {8, "R"}, {9, "S"},
                                                {10, "B1"}, {12, "F1"}, {13, ""}, {14, ""},
                                                {0, ""},    {15, ""}};
  for (const auto& [tipo, letra] : letras)
    EXPECT_EQ(LetraDoRendimento(tipo), letra) << tipo;
  EXPECT_EQ(MensagemRecalculados(2012), "Os acumulados do ano 2012 foram recalculados.");
  EXPECT_EQ(MensagemAnulados(2012), "Os acumulados do ano 2012 foram anulados.");
}

}  // namespace
