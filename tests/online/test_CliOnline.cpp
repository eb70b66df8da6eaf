/*
 * Drives the command-line program's update search against a local HTTP server and checks its exit
 * status and printed text. Refused arguments end with status 2 and create nothing; a search that
 * runs but fails gives status 1, with its numeric code on the first line and the message after it.
 * The started process checks signatures with its own key, so a file signed by the tests' key
 * serves here to be rejected.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>

#include "online/ChavesDeTeste.h"
#include "online/ServidorHttpTeste.h"
#include "shell/FicheiroIni.h"
#include "support/CorrerCli.h"
#include "support/PastaTemporaria.h"
#include "support/ProgramaDeTeste.h"

namespace fs = std::filesystem;

namespace {

// Runs corvapag-cli on the program folder; the test server answers from its own thread
// meanwhile.
Resultado Correr(const ProgramaDeTeste& programa, const std::string& argumentos) {
  // Without the leading :: the call would find only this two-argument function, which hides the
  // global one.
  return ::Correr("--pasta '" + programa.caminho().string() + "' " + argumentos);
}

TEST(CliOnline, LinhaDeComandoRecusadaNaoProcuraNada) {
  ProgramaDeTeste programa;
  for (const char* argumentos :
       {"procurar-actualizacao --servidor ftp://127.0.0.1/",
        "procurar-actualizacao --servidor 'http://127.0.0.1 /'", "procurar-actualizacao --servidor",
        "procurar-actualizacao --servidor http://a/ --servidor http://b/",
        "procurar-actualizacao --build 1"}) {
    const Resultado r = Correr(programa, argumentos);
    EXPECT_EQ(r.saida, 2) << argumentos;
    EXPECT_EQ(r.out, "") << argumentos;
    EXPECT_NE(r.err, "") << argumentos;
  }
  EXPECT_FALSE(fs::exists(programa / "System/Update"));
}

TEST(CliOnline, EscreveOCodigoEAMensagem) {
  ServidorHttpTeste servidor;
  ProgramaDeTeste programa;
  const std::string servidorOpcao = "procurar-actualizacao --servidor '" + servidor.base() + "'";

  const Resultado emFalta = Correr(programa, servidorOpcao);
  EXPECT_EQ(emFalta.saida, 1);
  EXPECT_EQ(emFalta.out,
            "404\nNão foi possível encontrar o ficheiro de origem.\n\nA operação foi "
            "cancelada.\n\nTente mais tarde por favor.\n");

  // Signed by the tests' key, which the program does not believe.
  servidor.Definir("iCorvaPag.ini", {ChavesDeTeste().Informacao(20990101, std::string(64, '0'))});
  // Build 20990101 would count as new, so the signature alone stops the search before the
  // installer is requested.
  const Resultado naoAutentica = Correr(programa, servidorOpcao);
  EXPECT_EQ(naoAutentica.saida, 1);
  EXPECT_TRUE(naoAutentica.out.starts_with("905\nO ficheiro de controle recebido não tem"))
      << naoAutentica.out;
  EXPECT_FALSE(fs::exists(programa / "System/Update/iCorvaPag.ini"));
  EXPECT_EQ(servidor.Pedidos("iCorvaPag.exe"), 0);

  // Without --servidor: the settings' server.
  FicheiroIni(programa / "CorvaPag.ini")
      .gravarTexto(secao::ServicosOnline, chave::EnderecoServidor, servidor.base() + "outra/");
  // Nothing is published under outra/, so 404 is expected; the request count proves that the
  // address came from the settings.
  const Resultado dasDefinicoes = Correr(programa, "procurar-actualizacao");
  EXPECT_EQ(dasDefinicoes.saida, 1);
  EXPECT_TRUE(dasDefinicoes.out.starts_with("404\n")) << dasDefinicoes.out;
  EXPECT_EQ(servidor.Pedidos("outra/iCorvaPag.ini"), 1);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
