/*
 * Checks the online services against a local HTTP server, from the bottom up: signatures, digests
 * and addresses, then single downloads, then the whole update check and the remote-support
 * download. The later tests share a fixture that joins a downloader with short limits, a test key
 * pair and recorded answers to the program's questions. The signed control file carries the
 * installer's digest, so a test can break one link of that chain at a time. Failures are judged by
 * the code returned, the messages shown and the files left behind.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>
#include <filesystem>

#include "online/ChavesDeTeste.h"
#include "online/ServidorHttpTeste.h"
#include "online/ui/DescarregadorHttp.h"
#include "support/InteracaoGravada.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

using Modo = ServidorHttpTeste::Modo;

// Every file left in the folder (temporaries included), by name.
std::vector<std::string> Ficheiros(const fs::path& pasta) {
  std::vector<std::string> nomes;
  // With an error code the iterator does not throw: a folder that was never created gives an empty
  // list, the same as an empty folder.
  std::error_code erro;
  for (const auto& entrada : fs::directory_iterator(pasta, erro))
    nomes.push_back(entrada.path().filename().string());
  // Directory order is unspecified, so the names are sorted to compare with fixed lists.
  std::ranges::sort(nomes);
  return nomes;
}

// The address of a port nobody listens on.
std::string ServidorFechado() {
  // Port 0 lets the system pick a free port. The number has to be read before close, after which
  // serverPort returns 0.
  QTcpServer livre;
  livre.listen(QHostAddress::LocalHost, 0);
  const auto porta = livre.serverPort();
  livre.close();
  return "http://127.0.0.1:" + std::to_string(porta) + "/";
}

TEST(Autenticidade, SoOFicheiroAssinadoPelaChaveEIntactoConfere) {
  const ChavesDeTeste chaves;
  // A second, independent key pair: its files are correctly signed, but not by the key being
  // checked.
  const ChavesDeTeste outras;
  const std::string assinado = chaves.Informacao(20130101, std::string(64, 'a'));
  std::string alterado = assinado;
  // Eight characters replace eight, so the layout stays the same and only the signed value
  // differs.
  alterado.replace(alterado.find("20130101"), 8, "20990101");
  // The signature itself is untouched here. The file must still fail, or anyone could add a second
  // Build value after the signed part.
  const std::string acrescentado = assinado + "[Version Control]\r\nBuild=20990101\r\n";
  std::string semQuebra = assinado;
  // Removes the two bytes before the [Assinatura] heading, so that it no longer starts a line of
  // its own.
  semQuebra.erase(semQuebra.find("\r\n[Assinatura]"), 2);
  // Blank lines after the signature are the one change that is tolerated; an unsigned file and an
  // empty one simply do not match.
  struct Caso {
    const char* nome;
    std::string ficheiro;
    bool confere;
  } casos[] = {
      {"assinado", assinado, true},
      {"com linhas em branco no fim", assinado + "\r\n\r\n", true},
      {"com um valor mudado", alterado, false},
      {"com uma secção depois da assinatura", acrescentado, false},
      {"sem a quebra antes da assinatura", semQuebra, false},
      {"assinado por outra chave", outras.Informacao(20130101, std::string(64, 'a')), false},
      {"sem assinatura", "[Version Control]\r\nBuild=20130101\r\n", false},
      {"vazio", "", false},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(AssinaturaConfere(caso.ficheiro, chaves.publica), caso.confere) << caso.nome;
  // The same file that passes under the tests' key must fail under the program's own key.
  EXPECT_FALSE(AssinaturaConfere(assinado, ChavePublicaDoPrograma()));
}

TEST(Autenticidade, DigestDoFicheiro) {
  PastaTemporaria pasta;
  EscreverBytes(pasta / "a", "abc");
  // The well-known SHA-256 test value for the three bytes abc, so the result is compared with the
  // standard and not with another call to the same code.
  const std::string digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_EQ(Sha256DoFicheiro(pasta / "a"), digest);
  std::string maiusculas = digest;
  // The comparison must ignore letter case, as a digest may be written in upper-case hexadecimal.
  std::ranges::transform(maiusculas, maiusculas.begin(), ::toupper);
  EXPECT_TRUE(DigestConfere(pasta / "a", maiusculas));
  EXPECT_FALSE(DigestConfere(pasta / "a", std::string(64, '0')));
  // An empty digest and a missing file both count as no match; neither is reported as a separate
  // error.
  EXPECT_FALSE(DigestConfere(pasta / "a", ""));
  EXPECT_FALSE(DigestConfere(pasta / "nenhum", digest));
}

TEST(Autenticidade, EnderecoDoServidor) {
  // A missing final slash is added, because file names are appended straight to the base. An
  // address that already ends in one comes back unchanged, and the scheme may be in upper case.
  EXPECT_EQ(BaseDoServidor("http://127.0.0.1:8080"), "http://127.0.0.1:8080/");
  EXPECT_EQ(BaseDoServidor("HTTPS://exemplo.ao/download/"), "HTTPS://exemplo.ao/download/");
  // Refused are an empty text, another scheme, a missing scheme or host, and a space or line break
  // anywhere in the address.
  for (const char* mau : {"", "ftp://exemplo.ao/", "http://", "http:///x", "exemplo.ao",
                          "http://exemplo .ao/", "http://exemplo.ao/\r\n"})
    EXPECT_FALSE(BaseDoServidor(mau)) << mau;
}

// Each transfer fetches "f" into a fresh folder.
TEST(DescarregadorHttp, OFicheiroChegaInteiroOuNaoChega) {
  ServidorHttpTeste servidor;
  // 204800 bytes, well under the limit of 1048576 set below, so the size does not get in the way
  // of the good cases.
  const std::string corpo(200 * 1024, 'c');
  // Target of the redirect case, which must deliver this body under the name f that was asked for.
  servidor.Definir("outro/f", {corpo});
  // A 404 has a code of its own, while a 500 and a redirect that leads back to itself share
  // OrigemNaoEncontrada; the latter must end and not loop. A body of 2097152 bytes is twice the
  // limit and ends as a read error, just like a connection cut or gone quiet halfway.
  struct Caso {
    const char* nome;
    ServidorHttpTeste::Resposta resposta;
    int codigo;
  } casos[] = {
      {"inteiro", {corpo}, codigo::SemErro},
      {"não encontrado", {"nada", 404}, codigo::NaoEncontrado},
      {"erro do servidor", {"avaria", 500}, codigo::OrigemNaoEncontrada},
      {"vazio", {""}, codigo::OrigemVazia},
      {"fechado a meio", {corpo, 200, Modo::FecharAMeio}, codigo::ErroDeLeitura},
      {"calado a meio", {corpo, 200, Modo::Calar}, codigo::ErroDeLeitura},
      {"sem fim", {"", 200, Modo::SemFim}, codigo::ErroDeLeitura},
      {"maior do que o permitido", {std::string(2 * 1024 * 1024, 'g')}, codigo::ErroDeLeitura},
      {"mudado de sítio", {"", 302, Modo::Normal, "/outro/f"}, codigo::SemErro},
      {"mudado para si mesmo", {"", 302, Modo::Normal, "/f"}, codigo::OrigemNaoEncontrada},
  };
  for (Caso& caso : casos) {
    servidor.Definir("f", caso.resposta);
    PastaTemporaria pasta;
    DescarregadorHttp http;
    // Half a second of silence is enough to give up, which keeps the case of the quiet server
    // short.
    http.silencioMaximo = std::chrono::milliseconds(500);
    http.limite = 1024 * 1024;
    EXPECT_EQ(http.Descarregar(servidor.base(), "f", pasta.caminho()), caso.codigo) << caso.nome;
    if (caso.codigo == codigo::SemErro) {
      EXPECT_EQ(LerBytes(pasta / "f"), corpo);
    } else {
      // An empty list also rules out a temporary file left over from the partial download.
      EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{}) << caso.nome;
    }
  }
}

// A server whose certificate nobody vouches for is not spoken to: nothing is asked of it.
TEST(DescarregadorHttp, CertificadoNaoConfiavelNaoLiga) {
  ServidorHttpTeste servidor(ServidorHttpTeste::Protocolo::Https);
  servidor.Definir("f", {"conteúdo"});
  PastaTemporaria pasta;
  DescarregadorHttp http;
  // A refused certificate is reported with the same code as a server that cannot be reached.
  EXPECT_EQ(http.Descarregar(servidor.base(), "f", pasta.caminho()), codigo::SemLigacao);
  EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{});
  // The handshake fails before any request is sent, so the server has counted none.
  EXPECT_EQ(servidor.Pedidos("f"), 0);

  // Only the certificate stood in the way: a client told to accept it gets the file.
  QNetworkAccessManager rede;
  QNetworkReply* resposta =
      rede.get(QNetworkRequest(QUrl(QString::fromStdString(servidor.base() + "f"))));
  // get returns at once and the handshake goes on in the event loop, so asking to ignore
  // certificate errors here, before exec, is still in time.
  resposta->ignoreSslErrors();
  QEventLoop ciclo;
  QObject::connect(resposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
  // Ends the wait after five seconds if the reply never finishes; the isFinished check then fails
  // in place of a hanging test.
  QTimer::singleShot(5000, &ciclo, &QEventLoop::quit);
  ciclo.exec();
  EXPECT_TRUE(resposta->isFinished()) << resposta->errorString().toStdString();
  EXPECT_EQ(resposta->readAll().toStdString(), "conteúdo");
  // The caller owns the reply. The event loop has ended and no slot of the reply is running, so it
  // can be deleted directly.
  delete resposta;
}

TEST(DescarregadorHttp, UmaFalhaDeixaOFicheiroAnteriorComoEstava) {
  ServidorHttpTeste servidor;
  servidor.Definir("f", {std::string(1000, 'n'), 200, Modo::FecharAMeio});
  PastaTemporaria pasta;
  // The earlier file has the same name as the download, so new bytes must not go over it before
  // the transfer is complete.
  EscreverBytes(pasta / "f", "anterior");
  DescarregadorHttp http;
  EXPECT_EQ(http.Descarregar(servidor.base(), "f", pasta.caminho()), codigo::ErroDeLeitura);
  EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{"f"});
  EXPECT_EQ(LerBytes(pasta / "f"), "anterior");
}

TEST(DescarregadorHttp, CancelarSemLigacaoEPastaQueNaoSePodeCriar) {
  ServidorHttpTeste servidor;
  servidor.Definir("f", {std::string(100000, 'c'), 200, Modo::Calar});
  PastaTemporaria pasta;
  DescarregadorHttp http;
  // Cancels from inside the progress callback, while Descarregar is still running. The server goes
  // quiet partway, so the transfer cannot complete first.
  http.aoProgredir = [&http](qint64, qint64) { http.Cancelar(); };
  EXPECT_EQ(http.Descarregar(servidor.base(), "f", pasta / "Update"), codigo::Cancelado);
  // Holds whether the folder was never created or was left empty, since Ficheiros gives an empty
  // list for both.
  EXPECT_EQ(Ficheiros(pasta / "Update"), std::vector<std::string>{});

  DescarregadorHttp outro;
  EXPECT_EQ(outro.Descarregar(ServidorFechado(), "f", pasta.caminho()), codigo::SemLigacao);
  // A regular file stands where a parent folder is needed, so Update cannot be created under it.
  // The server now sends a good body, which leaves the destination as the only cause of failure.
  EscreverBytes(pasta / "ficheiro", "não é uma pasta");
  servidor.Definir("f", {"abc"});
  EXPECT_EQ(outro.Descarregar(servidor.base(), "f", pasta / "ficheiro" / "Update"),
            codigo::DestinoNaoGravado);
}

// The update check over the local server, with the tests' key; the installer is recorded
// instead of started (the window tests start a real one).
class ActualizacaoTest : public ::testing::Test {
 protected:
  ActualizacaoTest() {
    // Short limits keep the failing cases quick: half a second of silence, and 1 MiB for a body.
    http.silencioMaximo = std::chrono::milliseconds(500);
    http.limite = 1024 * 1024;
    // Notes the path and reports success. The lambda holds this, so it must not be called after
    // the fixture is gone.
    servicos.iniciar = [this](const fs::path& programa) {
      iniciados.push_back(programa);
      return true;
    };
  }

  // Publishes a control file signed for the given installer and, separately, the answer for the
  // installer itself. The digest is that of instalador even when resposta sends other bytes, which
  // is how a mismatch is produced. An empty body with status 200 in normal mode is taken as not
  // given and replaced by the installer; {"", 404} is sent as it stands.
  void Publicar(int build, const std::string& instalador,
                ServidorHttpTeste::Resposta resposta = {}) {
    servidor.Definir("iCorvaPag.ini", {chaves.Informacao(build, Sha256(instalador))});
    if (resposta.corpo.empty() && resposta.estado == 200 && resposta.modo == Modo::Normal)
      resposta.corpo = instalador;
    servidor.Definir("iCorvaPag.exe", resposta);
  }

  // The running build is fixed at 20120812, so a published build must be higher to count as new:
  // 20130315 is, 20110101 is not.
  int Procurar() {
    return ProcurarActualizacao(servicos, 20120812, true, pasta / "System/Update", "iCorvaPag",
                                "12/08/2012", "3.3.00");
  }

  // Keeps only the texts, in the order shown, so a test can compare the whole conversation at
  // once.
  std::vector<std::string> Mensagens() const {
    std::vector<std::string> textos;
    for (const auto& m : interacao.mensagens)
      textos.push_back(m.texto);
    return textos;
  }

  ChavesDeTeste chaves;
  ServidorHttpTeste servidor;
  PastaTemporaria pasta;
  DescarregadorHttp http;
  // Built from servidor, http and chaves, which must stay declared above it because members are
  // initialised in declaration order.
  ServicosOnline servicos{servidor.base(), http, chaves.publica};
  InteracaoGravada interacao;
  std::vector<fs::path> iniciados;
};

const std::string Instalador = "#!/bin/sh\nexit 0\n";
// 3.4.00 and 01/02/2026 are what the tests' control file announces whatever its build number; the
// decision that a version is new rests on the build alone.
const std::string Pergunta =
    "Encontra-se disponível uma nova versão do programa:\r\n\r\n    Versão em execução: 3.3.00 "
    "de 12/08/2012\r\n\r\n         Versão disponível: 3.4.00 de 01/02/2026\r\n\r\n      Deseja "
    "fazer o download da nova versão ?";
const std::string Encerrar =
    "O programa irá agora ser encerrado para continuar com a instalação da nova versão.";

TEST_F(ActualizacaoTest, VersaoNovaAceiteDescarregaVerificaEIniciaOInstalador) {
  Publicar(20130315, Instalador);
  // Answers are given in the order of the questions: yes to the download, OK to closing the
  // program.
  interacao.respostas = {mbSim, mbOK};
  EXPECT_EQ(Procurar(), codigo::InstaladorIniciado);
  EXPECT_EQ(Mensagens(), (std::vector<std::string>{Pergunta, Encerrar}));
  EXPECT_EQ(interacao.mensagens[0].tipo, mtInformacao);
  EXPECT_EQ(interacao.mensagens[0].botoes, mbSim | mbNao);
  EXPECT_EQ(interacao.mensagens[1].botoes, mbOK | mbCancelar);
  const fs::path instalador = pasta / "System/Update/iCorvaPag.exe";
  EXPECT_EQ(iniciados, std::vector<fs::path>{instalador});
  EXPECT_EQ(LerBytes(instalador), Instalador);
  // HTTP carries no file permissions, so the program itself must make the installer executable
  // before it can be started.
  EXPECT_TRUE((fs::status(instalador).permissions() & fs::perms::owner_exec) != fs::perms::none);
}

TEST_F(ActualizacaoTest, CadaRespostaDoServidorTemOSeuCodigoEMensagem) {
  const std::string nenhuma = "Não existe nenhuma versão nova neste momento.";
  const std::string naoEncontrado =
      "Não foi possível encontrar o ficheiro de origem.\r\n\r\nA operação foi cancelada.\r\n\r\n"
      "Tente mais tarde por favor.";
  const std::string leitura = "Erro de leitura.\r\n\r\nPor favor tente mais tarde.";
  struct Caso {
    const char* nome;
    // A build equal to or below 20120812 ends the check with a single notice, before any question
    // and without fetching the installer.
    int build;
    // An empty {} means the right installer, filled in by Publicar. In the mismatch case other
    // bytes are served under the digest signed for Instalador.
    ServidorHttpTeste::Resposta instalador;
    std::deque<Botao> respostas;
    int codigo;
    std::vector<std::string> mensagens;
    // The control file remains once it has passed its check, even if the user then refuses. The
    // installer remains only where closing the program was refused, because by then it had been
    // downloaded and verified; a mismatching or partial one is gone.
    std::vector<std::string> ficheiros;  // left in System/Update
  } casos[] = {
      {"o mesmo build", 20120812, {}, {}, codigo::SemVersaoNova, {nenhuma}, {"iCorvaPag.ini"}},
      {"um build anterior", 20110101, {}, {}, codigo::SemVersaoNova, {nenhuma}, {"iCorvaPag.ini"}},
      {"recusada", 20130315, {}, {mbNao}, codigo::Cancelado, {Pergunta}, {"iCorvaPag.ini"}},
      {"encerramento recusado",
       20130315,
       {},
       {mbSim, mbCancelar},
       codigo::Cancelado,
       {Pergunta, Encerrar},
       {"iCorvaPag.exe", "iCorvaPag.ini"}},
      {"instalador que não confere",
       20130315,
       {"#!/bin/sh\nrm -rf ~\n"},
       {mbSim},
       codigo::ProgramaNaoAutentico,
       {Pergunta, MensagemDoCodigo(906, "")},
       {"iCorvaPag.ini"}},
      {"instalador em falta",
       20130315,
       {"", 404},
       {mbSim},
       codigo::NaoEncontrado,
       {Pergunta, naoEncontrado},
       {"iCorvaPag.ini"}},
      {"instalador cortado",
       20130315,
       {Instalador + std::string(4000, '#'), 200, Modo::FecharAMeio},
       {mbSim},
       codigo::ErroDeLeitura,
       {Pergunta, leitura},
       {"iCorvaPag.ini"}},
      {"instalador sem fim",
       20130315,
       {"", 200, Modo::SemFim},
       {mbSim},
       codigo::ErroDeLeitura,
       {Pergunta, leitura},
       {"iCorvaPag.ini"}},
  };
  for (Caso& caso : casos) {
    interacao.mensagens.clear();
    iniciados.clear();
    // Clears what the previous case downloaded, so the list of files shows this case alone.
    fs::remove_all(pasta / "System");
    Publicar(caso.build, Instalador, caso.instalador);
    // Replaces the whole queue, so answers the previous case did not use cannot leak into this
    // one.
    interacao.respostas = caso.respostas;
    EXPECT_EQ(Procurar(), caso.codigo) << caso.nome;
    EXPECT_EQ(Mensagens(), caso.mensagens) << caso.nome;
    EXPECT_EQ(Ficheiros(pasta / "System/Update"), caso.ficheiros) << caso.nome;
    EXPECT_TRUE(iniciados.empty()) << caso.nome;
  }
}

TEST_F(ActualizacaoTest, InformacaoEmFaltaOuNaoAutentica) {
  const ChavesDeTeste outras;
  std::string alterada = chaves.Informacao(20130315, Sha256(Instalador));
  // Build and digest stay right and the length is the same; the version text alone no longer
  // agrees with the signature.
  alterada.replace(alterada.find("3.4.00"), 6, "9.9.99");
  // The oversized file has 102400 bytes, far below the fixture's limit of 1048576, and must still
  // be refused: a control file is held to a tighter limit than an installer.
  struct Caso {
    const char* nome;
    ServidorHttpTeste::Resposta informacao;
    int codigo;
  } casos[] = {
      {"em falta", {"", 404}, codigo::NaoEncontrado},
      {"assinada por outra chave",
       {outras.Informacao(20130315, Sha256(Instalador))},
       codigo::InformacaoNaoAutentica},
      {"alterada depois de assinada", {alterada}, codigo::InformacaoNaoAutentica},
      {"sem assinatura",
       {"[Version Control]\r\nBuild=20130315\r\n"},
       codigo::InformacaoNaoAutentica},
      {"grande demais", {std::string(100 * 1024, ';')}, codigo::ErroDeLeitura},
  };
  for (Caso& caso : casos) {
    interacao.mensagens.clear();
    servidor.Definir("iCorvaPag.ini", caso.informacao);
    // These answers would accept everything, so a check that wrongly went on would reach the
    // installer and show up in the request count.
    interacao.respostas = {mbSim, mbOK};
    EXPECT_EQ(Procurar(), caso.codigo) << caso.nome;
    EXPECT_EQ(Mensagens(), std::vector<std::string>{MensagemDoCodigo(caso.codigo, "")})
        << caso.nome;
    EXPECT_EQ(Ficheiros(pasta / "System/Update"), std::vector<std::string>{}) << caso.nome;
    // The count runs over all the cases together and must still be zero after each.
    EXPECT_EQ(servidor.Pedidos("iCorvaPag.exe"), 0) << caso.nome;
  }
  EXPECT_TRUE(iniciados.empty());
}

TEST_F(ActualizacaoTest, SemLigacaoNomeiaOServidor) {
  DescarregadorHttp outro;
  // A separate set of services with a closed address; the fixture's own server stays up but is not
  // involved.
  ServicosOnline fechado{ServidorFechado(), outro, chaves.publica};
  EXPECT_EQ(ProcurarActualizacao(fechado, 20120812, true, pasta / "System/Update", "iCorvaPag",
                                 "12/08/2012", "3.3.00"),
            codigo::SemLigacao);
  // The port differs from run to run, so the expected text takes the address from the services
  // themselves.
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Não foi possível conectar a\r\n" + fechado.base +
                                                  "\r\n\r\nPor favor tente mais tarde."});
}

// A downloader that reports success without writing anything.
struct DescarregadorMudo final : Descarregador {
  int Descarregar(const std::string&, const std::string&, const fs::path&, std::int64_t) override {
    return codigo::SemErro;
  }
};

TEST_F(ActualizacaoTest, SemFicheiroDeControle) {
  // Shows that a success code alone is not trusted: the update check must notice that the control
  // file is absent and report that with its own code.
  DescarregadorMudo mudo;
  ServicosOnline servicosMudos{servidor.base(), mudo, chaves.publica};
  EXPECT_EQ(ProcurarActualizacao(servicosMudos, 20120812, true, pasta / "System/Update",
                                 "iCorvaPag", "12/08/2012", "3.3.00"),
            codigo::SemFicheiroIni);
  EXPECT_EQ(Mensagens(),
            std::vector<std::string>{"Não foi possível encontrar o ficheiro INI de controle.\r\n"
                                     "\r\nA operação foi cancelada.\r\n\r\nTente mais tarde "
                                     "por favor."});
}

TEST_F(ActualizacaoTest, CancelarODownloadTerminaSemMensagem) {
  // The body does not match the signed digest, which plays no part here because the transfer is
  // cancelled before it could be verified.
  Publicar(20130315, Instalador, {Instalador + std::string(100000, '#'), 200, Modo::Calar});
  // "Cancelar" as the installer arrives.
  bool instalador = false;
  // Called as each download begins. Only the .exe sets the flag, so progress on the control file
  // passes without cancelling.
  http.aoComecar = [&instalador](const QUrl& origem, const QString&) {
    instalador = origem.path().endsWith(QLatin1String(".exe"));
  };
  http.aoProgredir = [this, &instalador](qint64, qint64) {
    if (instalador) http.Cancelar();
  };
  // One answer is enough: after the cancellation no second question may come.
  interacao.respostas = {mbSim};
  EXPECT_EQ(Procurar(), codigo::Cancelado);
  EXPECT_EQ(Mensagens(), std::vector<std::string>{Pergunta});
  EXPECT_EQ(Ficheiros(pasta / "System/Update"), std::vector<std::string>{"iCorvaPag.ini"});
  EXPECT_TRUE(iniciados.empty());
}

// Remote support without its window: which program, its download and its check.
class SuporteRemotoTest : public ActualizacaoTest {
 protected:
  const std::string programa = "#!/bin/sh\nexit 0\n";
};

TEST_F(SuporteRemotoTest, ProgramaDaPastaDoProgramaComASuaInformacaoNaoDescarregaNada) {
  EscreverBytes(pasta / "CorvaTeamViewerQS.exe", programa);
  // The information file beside the program must be signed like a downloaded one, as its digest is
  // what the program is checked against.
  EscreverBytes(pasta / "CorvaTeamViewerQS.ini", chaves.InformacaoSuporte(Sha256(programa)));
  SuporteRemoto suporte(servicos, pasta.caminho());
  EXPECT_FALSE(suporte.PrecisaDeDescarregar());
  EXPECT_EQ(suporte.Programa(), pasta / "CorvaTeamViewerQS.exe");
  // On success the result is the verified digest; on failure it is empty, as the next test shows.
  EXPECT_EQ(suporte.Verificar(pasta / "CorvaTeamViewerQS.exe"), Sha256(programa));
  EXPECT_EQ(servidor.Pedidos("CorvaTeamViewerQS.exe") + servidor.Pedidos("CorvaTeamViewerQS.ini"),
            0);
  EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(SuporteRemotoTest, DescarregadoEVerificadoPelaInformacaoDoServidor) {
  const fs::path dados = pasta / "System/Data";
  // A wrong program under good information loses only the program, with code 906. Information
  // signed by another key gives 905 and both files are removed, since neither can then be relied
  // on.
  struct Caso {
    const char* nome;
    std::string publicado;   // the program the server sends
    std::string informacao;  // its information file on the server
    bool verificado;
    std::vector<std::string> mensagens;
    std::vector<std::string> ficheiros;  // left in System/Data
  } casos[] = {
      {"autêntico",
       programa,
       chaves.InformacaoSuporte(Sha256(programa)),
       true,
       {},
       {"CorvaTeamViewerQS.exe", "CorvaTeamViewerQS.ini"}},
      {"outro programa",
       "#!/bin/sh\necho outro\n",
       chaves.InformacaoSuporte(Sha256(programa)),
       false,
       {MensagemDoCodigo(906, "")},
       {"CorvaTeamViewerQS.ini"}},
      {"informação de outra chave",
       programa,
       ChavesDeTeste().InformacaoSuporte(Sha256(programa)),
       false,
       {MensagemDoCodigo(905, "")},
       {}},
  };
  for (Caso& caso : casos) {
    fs::remove_all(pasta / "System");
    interacao.mensagens.clear();
    servidor.Definir("CorvaTeamViewerQS.exe", {caso.publicado});
    servidor.Definir("CorvaTeamViewerQS.ini", {caso.informacao});
    SuporteRemoto suporte(servicos, pasta.caminho());
    ASSERT_TRUE(suporte.PrecisaDeDescarregar());
    // The download succeeds in all three cases, even with a foreign signature: judging the files
    // is left to Verificar, so a program must not be started after Descarregar alone.
    EXPECT_EQ(suporte.Descarregar(), codigo::SemErro) << caso.nome;
    // Must stop the test on failure, because the next line dereferences the optional path.
    ASSERT_EQ(suporte.Programa(), dados / "CorvaTeamViewerQS.exe") << caso.nome;
    EXPECT_EQ(suporte.Verificar(*suporte.Programa()).has_value(), caso.verificado) << caso.nome;
    EXPECT_EQ(Mensagens(), caso.mensagens) << caso.nome;
    // Has to come after Verificar, which is the call that removes rejected files.
    EXPECT_EQ(Ficheiros(dados), caso.ficheiros) << caso.nome;
  }
}

TEST_F(SuporteRemotoTest, DownloadFalhadoNaoDeixaNada) {
  // The connection breaks partway through the program, so no complete file may appear and Programa
  // must stay empty.
  servidor.Definir("CorvaTeamViewerQS.exe",
                   {programa + std::string(5000, '#'), 200, Modo::FecharAMeio});
  SuporteRemoto suporte(servicos, pasta.caminho());
  EXPECT_EQ(suporte.Descarregar(), codigo::ErroDeLeitura);
  EXPECT_EQ(Mensagens(), std::vector<std::string>{MensagemDoCodigo(4, "")});
  EXPECT_FALSE(suporte.Programa());
  EXPECT_EQ(Ficheiros(pasta / "System/Data"), std::vector<std::string>{});
}

}  // namespace

int main(int argc, char** argv) {
  // Qt sockets, timers and event loops need an application object, so it is created before the
  // first test and outlives the last.
  QCoreApplication aplicacao(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
