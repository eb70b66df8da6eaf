/*
 * Checks verification, repair and compaction on the installed test firm's database file. The
 * fixture installs the files without opening them, and its helpers work through short-lived
 * connections of their own, because the functions under test take a path and may replace the file.
 * Movimentos fills proc until it spans many pages and DanificarProc then spoils one of them. Row
 * counts and file bytes taken before a call are compared with those after it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "storage/BaseDados.h"
#include "storage/Manutencao.h"
#include "support/InstalacaoTest.h"

namespace fs = std::filesystem;

namespace {

// The test firm's file, closed, with n extra movements.
class ManutencaoTest : public InstalacaoTest {
 protected:
  ManutencaoTest() { Instalar(); }

  void Executar(const std::string& sql, const std::vector<Valor>& valores = {}) {
    BaseDados base("teste");
    // abrir gives an error that is true on failure, so ASSERT_FALSE means the file was opened.
    ASSERT_FALSE(base.abrir(firma, ""));
    ErroBD erro = valores.empty() ? base.executar(sql) : base.executar(sql, valores);
    ASSERT_FALSE(erro) << erro.mensagem;
  }
  // The recursive query counts i from 1 to n and makes one row from each. For i = 20000 that is
  // C_FUNC 9, C_ABON 0, VALO 30000 and the text "movimento número 20000", by which a later test
  // recognises the last row.
  void Movimentos(int n) {
    Executar(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_TIPO, VALO, TOTA) "
        "SELECT i % 12 + 1, 41152, i % 40, 'A', i * 1.5, 'movimento número ' || i FROM n",
        {Valor(n)});
  }
  std::int64_t Contar(const fs::path& ficheiro, const std::string& tabela) {
    BaseDados base("contar");
    EXPECT_FALSE(base.abrirParaLeitura(ficheiro));
    Instrucao conta = base.preparar("SELECT count(*) FROM " + tabela);
    // Gives -1 when no row comes back, which cannot be mistaken for a real count.
    return conta.passo() ? conta.coluna(0).comoInteiro() : -1;
  }
  // Overwrites one leaf page of proc's rows in the middle of the table.
  void DanificarProc() {
    std::int64_t pagina = 0, tamanho = 0;
    {
      // The inner block ends the connection before the file is written to directly.
      BaseDados base("estatistica");
      ASSERT_FALSE(base.abrirParaLeitura(firma));
      // dbstat lists the pages of each b-tree. Filtering by the name proc leaves out its indexes,
      // and leaf pages are the ones that hold rows.
      Instrucao folhas = base.preparar(
          "SELECT pageno FROM dbstat WHERE name = 'proc' AND pagetype = 'leaf' ORDER BY pageno");
      std::vector<std::int64_t> paginas;
      while (folhas.passo())
        paginas.push_back(folhas.coluna(0).comoInteiro());
      // Requires enough pages for the middle one to have intact rows on both sides.
      ASSERT_GT(paginas.size(), 10u) << folhas.erro().mensagem;
      pagina = paginas[paginas.size() / 2];
      Instrucao tamanhoDaPagina = base.preparar("PRAGMA page_size");
      ASSERT_TRUE(tamanhoDaPagina.passo());
      tamanho = tamanhoDaPagina.coluna(0).comoInteiro();
    }
    // Opening for both reading and writing keeps the existing contents; writing alone would empty
    // the file.
    std::fstream ficheiro(firma, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 3 starts after two whole pages.
    ficheiro.seekp((pagina - 1) * tamanho);
    const std::string lixo(static_cast<std::size_t>(tamanho), '\xA5');
    ficheiro.write(lixo.data(), static_cast<std::streamsize>(lixo.size()));
  }

  // programa belongs to the base class and is therefore ready when this path is built.
  fs::path firma = programa / "UserQvl/Firma999.abs";
};

TEST_F(ManutencaoTest, FicheiroSaoFicaComoEstava) {
  const std::string antes = LerBytes(firma);
  std::vector<int> passos;
  const ResultadoReparacao r =
      RepararFicheiro(firma, TipoBaseDados::Firma, [&](int p) { passos.push_back(p); });
  EXPECT_EQ(r.erro, "");
  EXPECT_FALSE(r.reconstruido);
  // Not even a harmless rewrite is allowed when the file has no problems.
  EXPECT_EQ(LerBytes(firma), antes);
  EXPECT_EQ(passos.back(), 100);
}

TEST_F(ManutencaoTest, FicheiroDanificadoReconstruidoComOQueSeLe) {
  Movimentos(20000);
  const std::int64_t funcionarios = Contar(firma, "func");
  DanificarProc();
  std::vector<std::string> problemas;
  const ErroBD erro = VerificarFicheiro(firma, TipoBaseDados::Firma, problemas);
  // Damage may show up as an error that stops the check or as entries in the list; either will do.
  ASSERT_TRUE(erro || !problemas.empty());

  const ResultadoReparacao r = RepararFicheiro(firma, TipoBaseDados::Firma);
  ASSERT_EQ(r.erro, "");
  EXPECT_TRUE(r.reconstruido);
  ASSERT_EQ(r.perdas.size(), 1u);
  // rfind from position 0 compared with 0 checks that the text starts this way.
  EXPECT_EQ(r.perdas[0].rfind("tabela proc: uma parte não pôde ser lida", 0), 0u) << r.perdas[0];
  EXPECT_TRUE(fs::exists(r.danificado));
  EXPECT_EQ(r.danificado.filename().string().rfind("Firma999.abs.danificado-", 0), 0u);

  EXPECT_FALSE(VerificarFicheiro(firma, TipoBaseDados::Firma, problemas));
  // The list may still hold the findings of the first check, so this also relies on
  // VerificarFicheiro emptying it.
  EXPECT_TRUE(problemas.empty()) << problemas.front();
  EXPECT_EQ(Contar(firma, "func"), funcionarios);
  // Only the damaged page's rows are lost: those after it were read from the end.
  const std::int64_t movimentos = Contar(firma, "proc");
  // The limits are loose because the number of rows lost depends on how many fit in one page.
  EXPECT_GT(movimentos, 19000);
  EXPECT_LT(movimentos, 20000);
  BaseDados base("reparada");
  ASSERT_FALSE(base.abrirParaLeitura(firma));
  // The highest rowid lies beyond the damaged page, so finding it proves the reading went on from
  // the other side.
  Instrucao ultimo = base.preparar("SELECT TOTA FROM proc ORDER BY rowid DESC LIMIT 1");
  ASSERT_TRUE(ultimo.passo());
  EXPECT_EQ(ultimo.coluna(0).comoTexto(), "movimento número 20000");
  // The indexes came back with the rows.
  Instrucao indice = base.preparar(
      "SELECT count(*) FROM sqlite_master WHERE type = 'index' "
      "AND tbl_name = 'proc'");
  ASSERT_TRUE(indice.passo());
  EXPECT_EQ(indice.coluna(0).comoInteiro(), 3);
}

TEST_F(ManutencaoTest, FicheiroQueNaoEBaseDeDadosNaoEAlterado) {
  EscreverBytes(firma, std::string(8192, 'x'));
  const ResultadoReparacao r = RepararFicheiro(firma, TipoBaseDados::Firma);
  EXPECT_NE(r.erro.find("não foi alterado"), std::string::npos) << r.erro;
  EXPECT_EQ(LerBytes(firma), std::string(8192, 'x'));
  EXPECT_NE(CompactarFicheiro(firma, TipoBaseDados::Firma).find("O ficheiro não foi alterado"),
            std::string::npos);
  EXPECT_EQ(LerBytes(firma), std::string(8192, 'x'));
  // Neither a copy of the damaged file nor a temporary one may be left behind after a refusal.
  for (const auto& entrada : fs::directory_iterator(firma.parent_path()))
    EXPECT_EQ(entrada.path().filename().string().find("Firma999.abs."), std::string::npos)
        << entrada.path();
}

TEST_F(ManutencaoTest, CompressaoLibertaOEspacoEGuardaTodasAsLinhas) {
  Movimentos(20000);
  // Keeps one row in ten. SQLite holds on to the freed pages inside the file, so the size measured
  // next is still about that of the full table.
  Executar("DELETE FROM proc WHERE rowid % 10 <> 0");
  const auto tamanho = fs::file_size(firma);
  const std::int64_t movimentos = Contar(firma, "proc");
  const std::int64_t funcionarios = Contar(firma, "func");
  std::vector<int> passos;
  // An empty text means success.
  EXPECT_EQ(CompactarFicheiro(firma, TipoBaseDados::Firma, [&](int p) { passos.push_back(p); }),
            "");
  EXPECT_LT(fs::file_size(firma), tamanho / 2);
  EXPECT_EQ(Contar(firma, "proc"), movimentos);
  EXPECT_EQ(Contar(firma, "func"), funcionarios);
  EXPECT_EQ(passos.back(), 100);
  std::vector<std::string> problemas;
  EXPECT_FALSE(VerificarFicheiro(firma, TipoBaseDados::Firma, problemas));
  EXPECT_TRUE(problemas.empty());
}

}  // namespace
