#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace
