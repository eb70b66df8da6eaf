/*
 * Runs the signing tool as a separate process and judges it by its exit status, its output and the
 * files it leaves. One test follows a fresh key pair through signing an update and a support
 * program, and hands the signed update file to the real update check over a local HTTP server, so
 * that both ends must agree on the format. The other gives the tool bad command lines and unusable
 * inputs and requires a failing status, an error text and no output file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "online/ChavesDeTeste.h"
#include "online/ServidorHttpTeste.h"
#include "online/ui/DescarregadorHttp.h"
#include "support/CorrerCli.h"
#include "support/InteracaoGravada.h"
#include "support/PastaTemporaria.h"

// The maker's signing tool (corvapag-assinar): what it signs, the program believes; what it
// refuses, it does not write.

namespace fs = std::filesystem;

namespace {

Resultado Assinar(const std::string& argumentos) {
  return CorrerPrograma(CORVAPAG_ASSINAR, argumentos);
}

// Single quotes keep a path with spaces as one argument, so the path must not itself contain a
// single quote.
std::string Aspas(const fs::path& caminho) {
  return "'" + caminho.string() + "'";
}

TEST(Assinador, OQueAssinaOProgramaAceitaEInstala) {
  PastaTemporaria fabricante;
  const fs::path secreta = fabricante / "corvapag.chave";
  const Resultado chaves = Assinar("chaves --secreta " + Aspas(secreta));
  ASSERT_EQ(chaves.saida, 0) << chaves.err;
  // The public key is the first line of standard output. If there were no line break, find gives
  // npos and substr takes the whole output.
  const auto publica = ChavePublicaDoTexto(chaves.out.substr(0, chaves.out.find('\n')));
  ASSERT_TRUE(publica) << chaves.out;
  // Exactly 0600 is required: the mask keeps the nine permission bits, so any right for the group
  // or others fails the comparison.
  EXPECT_EQ(fs::status(secreta).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The secret key is never replaced.
  const std::string chave = LerBytes(secreta);
  // Status 1, as for unusable files in the next test, where 2 marks a refused command line.
  EXPECT_EQ(Assinar("chaves --secreta " + Aspas(secreta)).saida, 1);
  EXPECT_EQ(LerBytes(secreta), chave);

  const std::string instalador = "#!/bin/sh\nexit 0\n";
  EscreverBytes(fabricante / "iCorvaPag.exe", instalador);
  // Build 20130315 is above the 20120812 given to the update check below, so the signed file
  // announces a newer version.
  const Resultado assinado = Assinar("actualizacao --secreta " + Aspas(secreta) + " --instalador " +
                                     Aspas(fabricante / "iCorvaPag.exe") +
                                     " --build 20130315 --versao 3.4.00 --data 15/03/2013" +
                                     " --destino " + Aspas(fabricante / "iCorvaPag.ini"));
  ASSERT_EQ(assinado.saida, 0) << assinado.err;

  ServidorHttpTeste servidor;
  servidor.Definir("iCorvaPag.ini", {LerBytes(fabricante / "iCorvaPag.ini")});
  // The served bytes are the very string that was signed, so the digest in the control file
  // matches the download.
  servidor.Definir("iCorvaPag.exe", {instalador});
  PastaTemporaria pasta;
  DescarregadorHttp http;
  std::vector<fs::path> iniciados;
  // The last member stands in for starting the installer: it notes the path and reports success,
  // so no process runs.
  ServicosOnline servicos{servidor.base(), http, *publica, [&iniciados](const fs::path& p) {
                            iniciados.push_back(p);
                            return true;
                          }};
  InteracaoGravada interacao;
  interacao.respostas = {mbSim, mbOK};
  EXPECT_EQ(ProcurarActualizacao(servicos, 20120812, true, pasta / "Update", "iCorvaPag",
                                 "12/08/2012", "3.3.00"),
            codigo::InstaladorIniciado);
  ASSERT_FALSE(interacao.mensagens.empty());
  // Version and date must come from the signed file, since the arguments above name only 3.3.00
  // and 12/08/2012.
  EXPECT_NE(interacao.mensagens[0].texto.find("3.4.00 de 15/03/2013"), std::string::npos);
  EXPECT_EQ(iniciados, std::vector<fs::path>{pasta / "Update/iCorvaPag.exe"});

  // The remote-support program's file gives its digest under the same key.
  EscreverBytes(fabricante / "CorvaTeamViewerQS.exe", "programa");
  ASSERT_EQ(Assinar("suporte --secreta " + Aspas(secreta) + " --programa " +
                    Aspas(fabricante / "CorvaTeamViewerQS.exe") + " --destino " +
                    Aspas(fabricante / "CorvaTeamViewerQS.ini"))
                .saida,
            0);
  const std::string suporte = LerBytes(fabricante / "CorvaTeamViewerQS.ini");
  EXPECT_TRUE(AssinaturaConfere(suporte, *publica));
  // Including the line break in the searched text requires the line to end right after the digest.
  EXPECT_NE(suporte.find("Programa-SHA256=" + Sha256("programa") + "\r\n"), std::string::npos);
}

TEST(Assinador, UmaLinhaDeComandoErradaNaoEscreveNada) {
  PastaTemporaria pasta;
  const std::string secreta = Aspas(pasta / "chave");
  // The key is valid, so the cases below that use it fail for their own reason.
  ASSERT_EQ(Assinar("chaves --secreta " + secreta).saida, 0);
  EscreverBytes(pasta / "lixo", "não é uma chave\n");
  EscreverBytes(pasta / "instalador", "#!/bin/sh\n");
  const std::string destino = " --destino " + Aspas(pasta / "i.ini");
  // Builds a complete update command in which each case spoils one value. Values go in unquoted,
  // so a case with a space or an empty value brings its own quotes.
  const auto actualizacao = [&](const std::string& chave, const std::string& instalador,
                                const std::string& build, const std::string& versao,
                                const std::string& data) {
    return "actualizacao --secreta " + chave + " --instalador " + instalador + " --build " + build +
           " --versao " + versao + " --data " + data + destino;
  };
  const std::string instalador = Aspas(pasta / "instalador");
  struct Caso {
    std::string argumentos;
    int saida;
  };
  // Status 2 covers missing, repeated or foreign options and bad values: 20131345 has eight digits
  // but month 13, 2013031 has only seven, and 31/02/2013 is no real day. The last three command
  // lines are well formed and fail on the files they name, hence 1.
  for (const Caso& caso : std::vector<Caso>{
           {"", 2},
           {"publicar", 2},
           {"chaves", 2},
           {"chaves --secreta", 2},
           {"chaves --secreta a --secreta b", 2},
           {"suporte --secreta " + secreta + destino, 2},
           {"suporte --secreta " + secreta + " --programa " + instalador + destino + " --build 1",
            2},
           {actualizacao(secreta, instalador, "nan", "3.4.00", "15/03/2013"), 2},
           {actualizacao(secreta, instalador, "20131345", "3.4.00", "15/03/2013"), 2},
           {actualizacao(secreta, instalador, "2013031", "3.4.00", "15/03/2013"), 2},
           {actualizacao(secreta, instalador, "20130315", "'3.4 final'", "15/03/2013"), 2},
           {actualizacao(secreta, instalador, "20130315", "''", "15/03/2013"), 2},
           {actualizacao(secreta, instalador, "20130315", "3.4.00", "31/02/2013"), 2},
           {actualizacao(secreta, instalador, "20130315", "3.4.00", "01/01/1899"), 2},
           {actualizacao(secreta, instalador, "20130315", "3.4.00", "2013-03-15"), 2},
           {actualizacao(Aspas(pasta / "nenhuma"), instalador, "20130315", "3.4.00", "15/03/2013"),
            1},
           {actualizacao(Aspas(pasta / "lixo"), instalador, "20130315", "3.4.00", "15/03/2013"), 1},
           {actualizacao(secreta, Aspas(pasta / "nenhum"), "20130315", "3.4.00", "15/03/2013"), 1},
       }) {
    const Resultado r = Assinar(caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos;
    EXPECT_NE(r.err, "") << caso.argumentos;
    // The folder is shared by all cases, so a file written by one of them would make the later
    // ones fail too.
    EXPECT_FALSE(fs::exists(pasta / "i.ini")) << caso.argumentos;
  }
}

}  // namespace
