#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "storage/BaseDados.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

constexpr int Pagina = 4096;

// A database file with one table whose code is unique.
class BaseDadosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(base.abrir(ficheiro, "", true));
    ASSERT_FALSE(base.executar("PRAGMA page_size = " + std::to_string(Pagina)));
    ASSERT_FALSE(base.executar("CREATE TABLE t (CODI INTEGER UNIQUE, NOME TEXT)"));
    ASSERT_FALSE(base.executar("INSERT INTO t VALUES (1, 'um')"));
  }

  // What reading the table gives on a copy of the file whose bytes from inicio were replaced.
  ErroBD LerCopiaEstragada(std::size_t inicio, std::size_t tamanho) {
    const fs::path copia = pasta / "Copia.abs";
    std::string bytes = LerBytes(ficheiro);
    bytes.replace(inicio, tamanho, std::string(tamanho, '\x5A'));
    EscreverBytes(copia, bytes);
    BaseDados estragada("copia");
    if (ErroBD erro = estragada.abrir(copia, "")) return erro;
    return estragada.executar("SELECT NOME FROM t", {});
  }

  PastaTemporaria pasta;
  fs::path ficheiro = pasta / "Firma001.abs";
  BaseDados base{"dbFirma"};
};

// Each failure a user can meet reaches the callbacks with its code and a Portuguese text that
// names the cause and the file, never the engine's English alone.
TEST_F(BaseDadosTest, ErrosDoSqliteEmPortuguesComACausa) {
  BaseDados outra("outra");
  ASSERT_FALSE(outra.abrir(ficheiro, ""));
  struct Caso {
    const char* nome;
    std::function<ErroBD()> provocar;
    int codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"chave repetida", [&] { return base.executar("INSERT INTO t VALUES (1, 'outro')"); },
       ebChaveRepetida, "já existe um registo com essa chave"},
      {"bloqueado",
       [&] {
         Transaccao escrita(outra);
         return base.executar("INSERT INTO t VALUES (2, 'dois')");
       },
       ebTabelaBloqueada,
       "o ficheiro Firma001.abs está bloqueado: outro posto de trabalho ou outro programa está a "
       "usá-lo"},
      {"disco cheio",
       [&] {
         // The file may grow by one page only.
         base.executar("PRAGMA max_page_count = " +
                       std::to_string(fs::file_size(ficheiro) / Pagina + 1));
         return base.executar("INSERT INTO t SELECT 3, zeroblob(100000)");
       },
       ebOutro, "o disco está cheio: não há espaço para gravar"},
      {"danificado", [&] { return LerCopiaEstragada(Pagina, Pagina); }, ebOutro,
       "o ficheiro Copia.abs está danificado"},
      {"não é uma base de dados", [&] { return LerCopiaEstragada(0, 100); }, ebOutro,
       "o ficheiro Copia.abs não é uma base de dados"},
      {"outro erro", [&] { return base.executar("SELECT * FROM nada"); }, ebOutro,
       "erro da base de dados: no such table: nada"},
  };
  for (const Caso& caso : casos) {
    const ErroBD erro = caso.provocar();
    EXPECT_EQ(erro.codigo, caso.codigo) << caso.nome;
    EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.nome;
  }
}

// Even for a user the system lets write anything, a file without write permission stays as it
// is, and saying so; the memory database beside it can still be written.
TEST_F(BaseDadosTest, FicheiroSemPermissaoDeEscritaESoDeLeitura) {
  base.fechar();
  const std::string antes = LerBytes(ficheiro);
  fs::permissions(ficheiro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  BaseDados memoria("MEMORY");
  const std::string uri = "file:teste-so-de-leitura?mode=memory&cache=shared";
  ASSERT_FALSE(memoria.abrirMemoria(uri));
  ASSERT_FALSE(base.abrir(ficheiro, uri));
  EXPECT_TRUE(base.soDeLeitura());
  const ErroBD erro = base.executar("INSERT INTO t VALUES (2, 'dois')");
  EXPECT_EQ(erro.codigo, ebOutro);
  EXPECT_EQ(erro.mensagem,
            "o ficheiro Firma001.abs é só de leitura: não há permissão para o alterar");
  EXPECT_FALSE(base.executar("CREATE TABLE MEMORY.cs91 (CODI INTEGER)"));
  Instrucao leitura = base.preparar("SELECT NOME FROM t");
  ASSERT_TRUE(leitura.passo());
  EXPECT_EQ(leitura.coluna(0).comoTexto(), "um");
  base.fechar();
  EXPECT_EQ(LerBytes(ficheiro), antes);
}

}  // namespace
