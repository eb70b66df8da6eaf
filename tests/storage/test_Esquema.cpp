/*
 * Builds the common, firm and work schemas in SQLite and checks what the engine then accepts,
 * sorts and stores. The fixture opens one connection, attaches the other two databases and runs
 * the statements SqlCriarTabela gives for each table, so its tests see real constraints and
 * indexes. The two plain tests at the end need no database and look only at the DefTabela
 * descriptions. The collations have to be registered before a schema is created, and the databases
 * attached before their names are used as prefixes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "storage/Colacao.h"
#include "storage/Esquema.h"
#include "support/PastaTemporaria.h"

namespace {

// A common database file, a firm database file attached as FIRMA and the work tables in an
// attached in-memory MEMORY, each created from its schema.
class EsquemaTest : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  sqlite3* ligacao = nullptr;

  void SetUp() override {
    ASSERT_EQ(sqlite3_open((pasta / "DbFirmas.abs").c_str(), &ligacao), SQLITE_OK);
    // func_KEY_2 sorts by PT_NOCASE, and SQLite refuses to create an index whose collation the
    // connection does not know, so this comes before CriarTudo.
    ASSERT_TRUE(RegistarColacoes(ligacao));
    const std::string firma = (pasta / "Firma001.abs").string();
    ASSERT_EQ(Executar("ATTACH '" + firma + "' AS FIRMA"), SQLITE_OK);
    ASSERT_EQ(Executar("ATTACH ':memory:' AS MEMORY"), SQLITE_OK);
    // A failed ASSERT in Criar returns only from Criar, so the remaining schemas are still tried.
    // The test body is skipped all the same, because a fatal failure was recorded during SetUp.
    CriarTudo();
  }
  // Runs even when SetUp failed. sqlite3_close does nothing when given null, so no check is
  // needed.
  void TearDown() override { sqlite3_close(ligacao); }

  void CriarTudo() {
    Criar(EsquemaComum(), "main");
    Criar(EsquemaFirma(), "FIRMA");
    Criar(EsquemaMemoria(), "MEMORY");
  }

  void Criar(const std::vector<DefTabela>& esquema, const std::string& base) {
    for (const DefTabela& tabela : esquema) {
      // One table may give several statements. They run in the order returned, since an index can
      // only be created once its table exists.
      for (const std::string& sql : SqlCriarTabela(tabela, base)) {
        ASSERT_EQ(Executar(sql), SQLITE_OK) << sql << ": " << sqlite3_errmsg(ligacao);
      }
    }
  }

  // sqlite3_exec accepts several statements separated by semicolons and stops at the first error,
  // whose code is returned.
  int Executar(const std::string& sql) {
    return sqlite3_exec(ligacao, sql.c_str(), nullptr, nullptr, nullptr);
  }

  // One column of every row the query gives, as text.
  std::vector<std::string> Linhas(const std::string& sql, int coluna = 0) {
    std::vector<std::string> linhas;
    sqlite3_stmt* consulta = nullptr;
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    // After a failed prepare the statement is null, the step does not give a row and the result is
    // an empty list.
    EXPECT_EQ(sqlite3_prepare_v2(ligacao, sql.c_str(), -1, &consulta, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(ligacao);
    while (sqlite3_step(consulta) == SQLITE_ROW) {
      const auto* texto = sqlite3_column_text(consulta, coluna);
      // NULL and an empty text both come out as "", so callers cannot tell them apart here.
      linhas.emplace_back(texto ? reinterpret_cast<const char*>(texto) : "");
    }
    sqlite3_finalize(consulta);
    return linhas;
  }
};

TEST_F(EsquemaTest, CriaCadaTabelaEAsSuasChavesEPodeRepetir) {
  // SetUp has already created everything. This second pass must succeed over the existing tables,
  // and the counts below then show that nothing was doubled.
  CriarTudo();
  const auto contar = [&](const std::string& base, const char* tipo) {
    return std::stoul(
        Linhas("SELECT count(*) FROM " + base + ".sqlite_master WHERE type = '" + tipo + "'")[0]);
  };
  // Adds up the indexes declared in a schema. The totals match sqlite_master only if SQLite adds
  // none of its own, as it would for a UNIQUE constraint inside CREATE TABLE.
  const auto chaves = [](const std::vector<DefTabela>& esquema) {
    std::size_t n = 0;
    for (const DefTabela& tabela : esquema)
      n += tabela.indices.size();
    return n;
  };
  EXPECT_EQ(contar("main", "table"), EsquemaComum().size());
  EXPECT_EQ(contar("FIRMA", "table"), EsquemaFirma().size());
  EXPECT_EQ(contar("MEMORY", "table"), EsquemaMemoria().size());
  EXPECT_EQ(contar("main", "index"), chaves(EsquemaComum()));
  EXPECT_EQ(contar("FIRMA", "index"), chaves(EsquemaFirma()));
  EXPECT_EQ(contar("MEMORY", "index"), chaves(EsquemaMemoria()));
}

// The first statement must succeed; aceite tells whether the second may follow it. Where only one
// insert matters, the first is a harmless SELECT 1.
struct CasoDeChave {
  const char* primeira;
  const char* segunda;
  bool aceite;
};

TEST_F(EsquemaTest, ChavesUnicasENaoNulosRecusamOQueDevem) {
  // irs accepts the limit 500 again under CODI 2, so ATE alone is not its key, while IRT_AO
  // refuses 25000 twice even with different codes. User names ignore case but not accents: JOSÉ
  // equals josé, yet José and Jose are two users. The last three rows leave out a required column;
  // a unique index alone would let those NULLs through.
  const CasoDeChave casos[] = {
      {"INSERT INTO firm (CODI) VALUES ('001')", "INSERT INTO firm (CODI) VALUES ('001')", false},
      {"INSERT INTO firm (CODI) VALUES ('001')", "INSERT INTO firm (CODI) VALUES ('1')", true},
      {"INSERT INTO irs (CODI, ATE) VALUES (1, 500)", "INSERT INTO irs (CODI, ATE) VALUES (1, 500)",
       false},
      {"INSERT INTO irs (CODI, ATE) VALUES (1, 500)", "INSERT INTO irs (CODI, ATE) VALUES (2, 500)",
       true},
      {"INSERT INTO IRT_AO (Codigo, Maximo) VALUES (1, 25000)",
       "INSERT INTO IRT_AO (Codigo, Maximo) VALUES (2, 25000)", false},
      {"INSERT INTO Utilizadores (UserName) VALUES ('Ana')",
       "INSERT INTO Utilizadores (UserName) VALUES ('ANA')", false},
      {"INSERT INTO Utilizadores (UserName) VALUES ('JOSÉ')",
       "INSERT INTO Utilizadores (UserName) VALUES ('josé')", false},
      {"INSERT INTO Utilizadores (UserName) VALUES ('José')",
       "INSERT INTO Utilizadores (UserName) VALUES ('Jose')", true},
      {"INSERT INTO func (CODI) VALUES (7)", "INSERT INTO func (CODI) VALUES (7)", true},
      {"INSERT INTO cate (CODI) VALUES (7)", "INSERT INTO cate (CODI) VALUES (7)", true},
      {"SELECT 1", "INSERT INTO irs (ATE) VALUES (500)", false},
      {"SELECT 1", "INSERT INTO IRT_AO (Maximo) VALUES (500)", false},
      {"SELECT 1", "INSERT INTO Utilizadores (UserPass) VALUES ('x')", false},
  };
  for (const CasoDeChave& caso : casos) {
    // Isolates the cases, so that '001' inserted by one does not clash in the next. ROLLBACK TO
    // undoes the rows but keeps the savepoint open, hence the RELEASE after it.
    ASSERT_EQ(Executar("SAVEPOINT caso"), SQLITE_OK);
    ASSERT_EQ(Executar(caso.primeira), SQLITE_OK) << caso.primeira;
    EXPECT_EQ(Executar(caso.segunda) == SQLITE_OK, caso.aceite) << caso.segunda;
    ASSERT_EQ(Executar("ROLLBACK TO caso; RELEASE caso"), SQLITE_OK);
  }
}

TEST_F(EsquemaTest, ChaveDeNomesOrdenaComoUmLeitorPortugues) {
  ASSERT_EQ(Executar("INSERT INTO func (CODI, NOME) VALUES (1, 'zé'), (2, 'Bruno'), "
                     "(3, 'Álvaro'), (4, 'alberto')"),
            SQLITE_OK);
  // INDEXED BY makes the prepare fail if the index cannot serve the query. Plain byte order would
  // give Bruno, alberto, zé, Álvaro, so the expected list depends on the collation.
  const std::string consulta =
      "SELECT NOME FROM func INDEXED BY func_KEY_2 ORDER BY NOME COLLATE PT_NOCASE";
  EXPECT_EQ(Linhas(consulta), (std::vector<std::string>{"alberto", "Álvaro", "Bruno", "zé"}));
  // The index itself gives that order: no sorting step is needed.
  const int detalhe = 3;
  // The plan's description is its fourth column. SQLite reports a separate sort there as USE TEMP
  // B-TREE FOR ORDER BY.
  for (const std::string& passo : Linhas("EXPLAIN QUERY PLAN " + consulta, detalhe)) {
    EXPECT_EQ(passo.find("TEMP B-TREE"), std::string::npos) << passo;
  }
}

TEST_F(EsquemaTest, NovasLinhasRecebemAsOmissoesEGuardamOsTextosComoTextos) {
  ASSERT_EQ(Executar("INSERT INTO firm (CODI) VALUES ('001')"), SQLITE_OK);
  // Joining with || gives NULL as soon as one part is NULL, so a single absent default would empty
  // the whole line.
  EXPECT_EQ(Linhas("SELECT FirmaAtiva || '|' || NIF_Rep || '|' || NIF_TOC FROM firm"),
            std::vector<std::string>{"1|000000000|000000000"});

  // With numeric affinity the column would turn '007' into the integer 7 and lose the zeros.
  ASSERT_EQ(Executar("INSERT INTO obse (C_FUNC, OBSS) VALUES (1, '007')"), SQLITE_OK);
  EXPECT_EQ(Linhas("SELECT typeof(OBSS) || '|' || OBSS FROM obse"),
            std::vector<std::string>{"text|007"});
}

TEST(Esquema, ProcuraTabelasEColunasSemOlharAMaiusculas) {
  ASSERT_NE(ProcurarTabela(EsquemaComum(), "Firm"), nullptr);
  EXPECT_EQ(ProcurarTabela(EsquemaComum(), "Firm")->nome, "firm");
  ASSERT_NE(ProcurarTabela(EsquemaComum(), "irt_ao"), nullptr);
  EXPECT_EQ(ProcurarTabela(EsquemaComum(), "irt_ao")->nome, "IRT_AO");
  EXPECT_EQ(ProcurarTabela(EsquemaComum(), "func"), nullptr);

  // proc is read in later statements, so the vector it points into must outlive the call to
  // EsquemaFirma().
  const DefTabela& proc = *ProcurarTabela(EsquemaFirma(), "Proc");
  ASSERT_NE(proc.indice("key_2"), nullptr);
  EXPECT_EQ(proc.indice("key_2")->colunas, (std::vector<std::string>{"DATA", "C_FUNC"}));
  ASSERT_NE(proc.coluna("c_abon"), nullptr);
  EXPECT_EQ(proc.coluna("c_abon")->nome, "C_ABON");
}

struct ColunaEsperada {
  const std::vector<DefTabela>& esquema;
  const char* tabela;
  const char* coluna;
  TipoCampo tipo;
  int largura;
  const char* titulo;
  bool obrigatorio;
  // An empty optional equals only another empty one, so {} checks that no limit is declared,
  // whereas 0 is a real limit.
  std::optional<double> minimo;
  std::optional<double> maximo;
};

TEST(Esquema, ColunasDeclaradas) {
  const ColunaEsperada casos[] = {
      {EsquemaComum(), "firm", "CODI", TipoCampo::String, 3, "Firma", false, {}, {}},
      {EsquemaComum(),
       "firm",
       "DAT_PROC",
       TipoCampo::Date,
       0,
       "Ultimo Processamento",
       false,
       {},
       {}},
      {EsquemaComum(), "abon", "PERC", TipoCampo::Smallint, 0, "Percentagem", false, 0, 999},
      {EsquemaComum(), "abon", "I_FORM", TipoCampo::Smallint, 0, "Isento Até", true, 1, 6},
      {EsquemaComum(), "irs", "CODI", TipoCampo::Smallint, 0, "Tabela", true, 1, 6},
      {EsquemaComum(),
       "Utilizadores",
       "UserPass",
       TipoCampo::String,
       128,
       "Chave de Acesso",
       false,
       {},
       {}},
      {EsquemaFirma(), "func", "CODI", TipoCampo::Smallint, 0, "Número", false, 1, 9999},
      {EsquemaFirma(), "func", "VENC", TipoCampo::Float, 0, "Vencimento Mensal", true, 0,
       MaximoDaFolha},
      {EsquemaFirma(), "esta", "NOME", TipoCampo::String, 55, "Descrição", true, {}, {}},
      {EsquemaFirma(), "cont", "TEXT", TipoCampo::Memo, 0, "Texto", false, {}, {}},
      {EsquemaMemoria(),
       "cs99pa",
       "Natal2011",
       TipoCampo::Currency,
       0,
       "Taxa Especial",
       false,
       {},
       {}},
  };
  for (const ColunaEsperada& caso : casos) {
    // Names the table and column in any failure below, which would otherwise show only the loop's
    // line.
    SCOPED_TRACE(std::string(caso.tabela) + "." + caso.coluna);
    const DefTabela* tabela = ProcurarTabela(caso.esquema, caso.tabela);
    ASSERT_NE(tabela, nullptr);
    const Coluna* coluna = tabela->coluna(caso.coluna);
    ASSERT_NE(coluna, nullptr);
    EXPECT_EQ(coluna->tipo, caso.tipo);
    EXPECT_EQ(coluna->largura, caso.largura);
    EXPECT_EQ(coluna->titulo, caso.titulo);
    EXPECT_EQ(coluna->obrigatorio, caso.obrigatorio);
    EXPECT_EQ(coluna->minimo, caso.minimo);
    EXPECT_EQ(coluna->maximo, caso.maximo);
  }
  EXPECT_EQ(ProcurarTabela(EsquemaFirma(), "cs98p"), nullptr);
  // Natal2011 is declared in cs99pa and must not appear in cs98p.
  EXPECT_EQ(ProcurarTabela(EsquemaMemoria(), "cs98p")->coluna("Natal2011"), nullptr);
}

}  // namespace
