#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "storage/BaseDados.h"
#include "support/PastaTemporaria.h"
#include "support/ProgramaDeTeste.h"

namespace fs = std::filesystem;

namespace {

struct Resultado {
  int saida;
  std::string out;
  std::string err;
};

// Runs corvapag-cli with the arguments (already quoted for the shell).
Resultado Correr(const std::string& argumentos) {
  PastaTemporaria saidas;
  const std::string comando = std::string("'") + CORVAPAG_CLI + "' " + argumentos + " >'" +
                              (saidas / "out").string() + "' 2>'" + (saidas / "err").string() + "'";
  const int estado = std::system(comando.c_str());
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, LerBytes(saidas / "out"),
          LerBytes(saidas / "err")};
}

TEST(Cli, Versao) {
  const Resultado r = Correr("--versao");
  EXPECT_EQ(r.saida, 0);
  EXPECT_EQ(r.out, "CorvaPag 3.3.00 (build 20120812)\n");
}

TEST(Cli, UtilizacaoErradaSai2ComAjudaEmPortugues) {
  for (const char* argumentos :
       {"", "apagar-tudo", "--pasta", "--desconhecida", "--versao extra"}) {
    const Resultado r = Correr(argumentos);
    EXPECT_EQ(r.saida, 2) << argumentos;
    EXPECT_EQ(r.out, "") << argumentos;
    EXPECT_NE(r.err.find("Utilização: corvapag-cli [--pasta PASTA] COMANDO"), std::string::npos)
        << argumentos;
  }
}

TEST(Cli, InicializarCriaAsDefinicoesEAsBasesDaPastaDoPrograma) {
  ProgramaDeTeste programa;
  fs::create_directories(programa / "UserQvl");
  EscreverBytes(programa / "UserQvl/Firma999.abs", "já existia");
  const Resultado r = Correr("--pasta '" + programa.caminho().string() + "' inicializar");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_TRUE(fs::exists(programa / "UserQvl/DbFirmas.abs"));
  EXPECT_EQ(LerBytes(programa / "UserQvl/Firma999.abs"), "já existia");
  const std::string ini = LerBytes(programa / "CorvaPag.ini");
  EXPECT_TRUE(
      ini.starts_with("[Programa]\r\nNome e vers\xE3o................=CorvaPag 3.3.00\r\n"));
  EXPECT_TRUE(ini.ends_with("[Configura\xE7\xE3o]\r\nArredondamento do IRS........=0\r\n"));
}

TEST(Cli, InicializarSemModelosFalha) {
  PastaTemporaria programa;
  const Resultado r = Correr("--pasta '" + programa.caminho().string() + "' inicializar");
  EXPECT_EQ(r.saida, 1);
  EXPECT_NE(r.err.find("Ficheiro não encontrado:  Std_DbFirmas.abs"), std::string::npos);
  EXPECT_FALSE(fs::exists(programa / "UserQvl/DbFirmas.abs"));
}

TEST(Cli, ProcessarAFirmaDeTestes) {
  ProgramaDeTeste programa;
  const std::string pasta = "--pasta '" + programa.caminho().string() + "' ";
  ASSERT_EQ(Correr(pasta + "inicializar").saida, 0);

  Resultado r = Correr(pasta + "processar --firma 999 --data 2012-08-31");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("   1  -  ")) << r.out;
  EXPECT_NE(r.out.find("   Processados 11 funcionários.\n"), std::string::npos) << r.out;

  // The firm number is padded as the dialogs pad it; the special run takes one code.
  r = Correr(pasta +
             "processar-especial --firma 999 --data 2012-12-15 --abono 18 --dias 30 "
             "--desde 1 --ate 2");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("   Processados 2 funcionários.\n"), std::string::npos) << r.out;

  struct Caso {
    const char* argumentos;
    int saida;
    const char* mensagem;
  };
  for (const Caso& caso : {
           Caso{"processar --data 2012-08-31", 2, "falta --firma."},
           Caso{"processar --firma 999 --data 31/08/2012", 2, "data inválida"},
           Caso{"processar --firma 999 --data 2012-02-30", 2, "data inválida"},
           Caso{"processar --firma abc --data 2012-08-31", 2, "número de firma inválido"},
           Caso{"processar --firma 999 --data 2012-08-31 --dias-vencimento 0", 2, "inválido"},
           Caso{"processar --firma 999 --data 2012-08-31 --abono 1", 2, "opção desconhecida"},
           Caso{"processar-especial --firma 999 --data 2012-08-31", 2, "falta --abono."},
           Caso{"processar --firma 5 --data 2012-08-31", 1, "A firma 005 não existe."},
       }) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.argumentos << "\n" << r.err;
  }
}

TEST(Cli, InicializarNumaPastaQueNaoExiste) {
  PastaTemporaria programa;
  const Resultado r = Correr("--pasta '" + (programa / "nada").string() + "' inicializar");
  EXPECT_EQ(r.saida, 1);
  EXPECT_NE(r.err.find("não existe"), std::string::npos);
  EXPECT_FALSE(fs::exists(programa / "nada"));
}

// A program folder made ready by inicializar, and the command line that names it.
class CliInstaladoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Correr(pasta + "inicializar").saida, 0); }

  ProgramaDeTeste programa;
  const std::string pasta = "--pasta '" + programa.caminho().string() + "' ";
};

TEST_F(CliInstaladoTest, OpcaoRepetidaERecusada) {
  struct Caso {
    std::string argumentos;
    const char* opcao;
  };
  for (const Caso& caso : {
           Caso{"processar --firma 999 --data 2012-08-31 --firma 001", "--firma"},
           Caso{"processar --firma 999 --data 2012-08-31 --data 2012-09-30", "--data"},
           Caso{"verificar --firma 999 --firma 999", "--firma"},
           Caso{pasta + "verificar", "--pasta"},
       }) {
    const Resultado r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, 2) << caso.argumentos;
    EXPECT_NE(r.err.find("a opção " + std::string(caso.opcao) + " foi indicada mais de uma vez."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "") << caso.argumentos;
  }
}

// Without anyone to answer, a firm without its file is not offered to be created: the message
// says where the file should be and how to create it.
TEST_F(CliInstaladoTest, FirmaSemFicheiroNaoPerguntaNada) {
  {
    BaseDados comum("comum");
    ASSERT_FALSE(comum.abrir(programa / "UserQvl/DbFirmas.abs", ""));
    ASSERT_FALSE(
        comum.executar("INSERT INTO firm (CODI, NOME, FirmaAtiva) VALUES ('002', 'B', 1)"));
  }
  fs::remove(programa / "UserQvl/Firma999.abs");
  struct Caso {
    const char* firma;
    const char* mensagem;
  };
  for (const Caso& caso :
       {Caso{"002", "O ficheiro da firma 002 não foi encontrado: UserQvl/Firma002.abs."},
        Caso{"999", "Para o criar a partir do modelo: corvapag-cli inicializar"}}) {
    const Resultado r = Correr(pasta + "processar --firma " + caso.firma + " --data 2012-08-31");
    EXPECT_EQ(r.saida, 1) << caso.firma;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Deseja criar"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("USERQVL"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(programa / "UserQvl/Firma002.abs"));
  EXPECT_FALSE(fs::exists(programa / "UserQvl/Firma999.abs"));
}

TEST_F(CliInstaladoTest, FicheiroQueNaoServeERecusadoIntacto) {
  struct Caso {
    const char* descricao;
    std::function<void()> preparar;
    const char* mensagem;
  };
  const fs::path firma = programa / "UserQvl/Firma999.abs";
  const Caso casos[] = {
      {"cópia da base comum",
       [&] {
         fs::copy_file(programa / "UserQvl/DbFirmas.abs", firma,
                       fs::copy_options::overwrite_existing);
       },
       "o ficheiro é a base de dados comum (a de DbFirmas.abs), não a de uma firma"},
      {"pasta",
       [&] {
         fs::remove(firma);
         fs::create_directory(firma);
       },
       "no lugar do ficheiro está uma pasta, não um ficheiro de base de dados"},
  };
  for (const Caso& caso : casos) {
    caso.preparar();
    const std::string antes = fs::is_regular_file(firma) ? LerBytes(firma) : "";
    const Resultado r = Correr(pasta + "processar --firma 999 --data 2012-08-31");
    EXPECT_EQ(r.saida, 1) << caso.descricao;
    EXPECT_EQ(r.out.find("Processados"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Não é possível abrir o ficheiro UserQvl/Firma999.abs: " +
                         std::string(caso.mensagem)),
              std::string::npos)
        << r.err;
    EXPECT_EQ(fs::is_regular_file(firma) ? LerBytes(firma) : "", antes) << caso.descricao;
    fs::remove_all(firma);
    fs::copy_file(programa / "System/Data/Std_Firma999.abs", firma);
  }
}

TEST_F(CliInstaladoTest, VerificarComAColacaoDoPrograma) {
  for (const char* argumentos : {"verificar", "verificar --firma 999"}) {
    const Resultado r = Correr(pasta + argumentos);
    EXPECT_EQ(r.saida, 0) << argumentos << "\n" << r.err;
    EXPECT_EQ(r.out, "ok\n") << argumentos;
  }

  // A damaged index of the firm's file: the check names it and fails; the file is untouched.
  const fs::path firma = programa / "UserQvl/Firma999.abs";
  int pagina = 0, raiz = 0;
  {
    BaseDados base("estragar");
    ASSERT_FALSE(base.abrir(firma, ""));
    Instrucao consulta = base.preparar(
        "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master "
        "WHERE name = 'func_KEY_2'");
    ASSERT_TRUE(consulta.passo());
    pagina = static_cast<int>(consulta.coluna(0).comoInteiro());
    raiz = static_cast<int>(consulta.coluna(1).comoInteiro());
  }
  std::string bytes = LerBytes(firma);
  const std::size_t inicio = static_cast<std::size_t>(raiz - 1) * pagina;
  bytes.replace(inicio + pagina / 2, pagina / 2, std::string(pagina / 2, '\x5A'));
  EscreverBytes(firma, bytes);
  Resultado r = Correr(pasta + "verificar --firma 999");
  EXPECT_EQ(r.saida, 1);
  EXPECT_TRUE(r.out.starts_with("O ficheiro UserQvl/Firma999.abs tem problemas:\n  ")) << r.out;
  EXPECT_EQ(LerBytes(firma), bytes);

  struct Caso {
    const char* argumentos;
    int saida;
    const char* mensagem;
  };
  fs::copy_file(programa / "UserQvl/DbFirmas.abs", programa / "UserQvl/Firma001.abs");
  fs::create_directory(programa / "UserQvl/Firma002.abs");
  for (const Caso& caso : {
           Caso{"verificar --firma 1", 1,
                "o ficheiro é a base de dados comum (a de DbFirmas.abs), não a de uma firma"},
           Caso{"verificar --firma 2", 1, "no lugar do ficheiro está uma pasta"},
           Caso{"verificar --firma 5", 1,
                "Não é possível verificar o ficheiro UserQvl/Firma005.abs: o ficheiro não existe."},
           Caso{"verificar --firma abc", 2, "número de firma inválido: abc (1 a 999)."},
           Caso{"verificar --firma 0", 2, "número de firma inválido"},
           Caso{"verificar --data 2012-01-01", 2, "opção desconhecida"},
       }) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos;
    EXPECT_NE((r.out + r.err).find(caso.mensagem), std::string::npos) << caso.argumentos << "\n"
                                                                      << r.out << r.err;
  }
}

// inicializar killed part-way leaves its temporary copy; the next command removes it.
TEST_F(CliInstaladoTest, CopiaInterrompidaApagadaAoAbrirAPasta) {
  const fs::path temporario = programa / "UserQvl/Firma999.abs.temporario-Xy12Ab";
  const fs::path outro = programa / "UserQvl/Firma999.abs.antigo";
  EscreverBytes(temporario, "meia cópia");
  EscreverBytes(outro, "cópia do utilizador");
  EXPECT_EQ(Correr(pasta + "verificar").saida, 0);
  EXPECT_FALSE(fs::exists(temporario));
  EXPECT_TRUE(fs::exists(outro));
}

}  // namespace
