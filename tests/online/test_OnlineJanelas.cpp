/*
 * Exercises the update window, the remote-support dialog and the progress window through their
 * real buttons, and starts real processes. All but the last slot open a program whose settings
 * point at a local server, act through a window and check what was started, shown or left on disk.
 * A started script proves that it ran by leaving a marker file, for which the tests wait. Windows
 * built directly are given the tests' key, while an update check started from the menu uses the
 * program's own key and refuses the same signature.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "online/ChavesDeTeste.h"
#include "online/ServidorHttpTeste.h"
#include "online/ui/TAcessoRemoto.h"
#include "online/ui/TFormActualizacao.h"
#include "online/ui/TFormDescarregar.h"
#include "shell/FicheiroIni.h"
#include "shell/ui/ProgramaAberto.h"
#include "shell/ui/TFormACalcular.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

// The update check and the remote-support dialog in the program, over a local server, with the
// tests' key; the programs they start are scripts that leave a file behind.
class TestOnlineJanelas : public QObject {
  Q_OBJECT

 private:
  // The program with the local server in its settings.
  struct Programa {
    // Must stay above programa: the callback given to programa in the constructor reads this
    // server's address.
    ServidorHttpTeste servidor;
    ChavesDeTeste chaves;
    PastaTemporaria marcas;
    ProgramaAberto programa;
    Programa()
        : programa([this](ProgramaDeTeste&, TID& id) {
            id.Ini().gravarTexto(secao::ServicosOnline, chave::EnderecoServidor, servidor.base());
            id.Ini().gravarTexto(secao::ServicosOnline, chave::PaginaSuporteRemoto,
                                 "http://127.0.0.1/suporte");
          }) {}
    // The marker has a folder of its own, apart from the program folder whose contents the tests
    // inspect.
    fs::path Marca() const { return marcas / "correu"; }
    std::string Script() const { return ScriptQueEscreve(Marca().string()); }
    TAcessoRemoto* AcessoRemoto() {
      auto* dialogo = programa.janela().findChild<TAcessoRemoto*>();
      dialogo->show();
      return dialogo;
    }
    std::vector<std::string> Mensagens() const {
      std::vector<std::string> textos;
      for (const auto& m : programa.interacao.mensagens)
        textos.push_back(m.texto);
      return textos;
    }
  };

  static QPushButton* Botao(QWidget* janela, const char* nome) {
    return janela->findChild<QPushButton*>(QLatin1String(nome));
  }
  // The script runs in its own process, so its marker is polled for up to ten seconds while events
  // go on being handled; the wait ends as soon as the file exists.
  static bool Correu(const Programa& p) {
    return QTest::qWaitFor([&p] { return fs::exists(p.Marca()); }, 10000);
  }

 private slots:
  void versaoNovaAceiteIniciaOInstaladorAssinado() {
    Programa p;
    // One text serves as both the signed digest's source and the published body, so the installer
    // passes its check and really runs.
    const std::string instalador = p.Script();
    p.servidor.Definir("iCorvaPag.ini", {p.chaves.Informacao(20130315, Sha256(instalador))});
    p.servidor.Definir("iCorvaPag.exe", {instalador});
    p.programa.interacao.respostas = {mbSim, mbOK};
    TFormActualizacao actualizacao(p.programa.janela(), p.chaves.publica);
    QCOMPARE(actualizacao.Mostrar(), -1);
    QVERIFY(Correu(p));
    QVERIFY(!actualizacao.descarregador().isVisible());
    QCOMPARE(actualizacao.descarregador().windowTitle(), QStringLiteral("A descarregar"));
    // The question and the closing notice, and no error message after them.
    QCOMPARE(p.programa.interacao.mensagens.size(), std::size_t{2});
  }

  void opcoesDoMenuUsamAChaveDoPrograma() {
    Programa p;
    // Signed by the tests' key, which the program does not know.
    p.servidor.Definir("iCorvaPag.ini", {p.chaves.Informacao(20130315, std::string(64, '0'))});
    // Goes through the menu, where no key can be handed in: the check must fall back on the
    // program's own key and so answer 905.
    p.programa.janela().ExecutarOpcao(620);
    QCOMPARE(p.Mensagens(), std::vector<std::string>{MensagemDoCodigo(905, "")});
    QVERIFY(!fs::exists(p.programa.pasta() / "System/Update/iCorvaPag.ini"));

    QString titulo;
    QString executar;
    // Set up before the option runs, because the dialog opens and closes within that call. The
    // texts are copied out, since QCOMPARE inside the lambda would leave only the lambda on
    // failure.
    EsperaDeDialogo espera([&](QWidget* dialogo) {
      titulo = dialogo->windowTitle();
      executar = Botao(dialogo, "BtnExec")->text();
      QCOMPARE(Botao(dialogo, "SpTBXButton1")->text(), QStringLiteral("&Cancelar"));
      QCOMPARE(dialogo->findChild<QLabel*>(QStringLiteral("LabelAppName"))->text(),
               QStringLiteral("CorvaPag"));
    });
    p.programa.janela().ExecutarOpcao(630);
    QCOMPARE(titulo, QStringLiteral(" Acesso remoto ..."));
    // No support program lies in the program folder, so the button offers the download first; the
    // next test shows its other text.
    QCOMPARE(executar, QStringLiteral("Fazer o download e &Executar o programa"));
  }

  void programaNaPastaDoProgramaCorreSemDownload() {
    Programa p;
    const std::string programa = p.Script();
    EscreverBytes(p.programa.pasta() / "CorvaTeamViewerQS.exe", programa);
    // Both files lie beside the program and match, so nothing needs to be fetched and the button
    // offers to run it at once.
    EscreverBytes(p.programa.pasta() / "CorvaTeamViewerQS.ini",
                  p.chaves.InformacaoSuporte(Sha256(programa)));
    TAcessoRemoto dialogo(p.programa.janela(), p.chaves.publica);
    dialogo.show();
    QCOMPARE(Botao(&dialogo, "BtnExec")->text(),
             QStringLiteral("&Executar o programa de suporte remoto"));
    Botao(&dialogo, "BtnExec")->click();
    QVERIFY(Correu(p));
    QVERIFY(!dialogo.isVisible());
    QVERIFY(!p.programa.janela().FormACalcular->isVisible());
    // Neither the program nor its information may be requested when the local pair is good.
    QCOMPARE(
        p.servidor.Pedidos("CorvaTeamViewerQS.exe") + p.servidor.Pedidos("CorvaTeamViewerQS.ini"),
        0);
    QVERIFY(p.programa.interacao.mensagens.empty());
  }

  void programaDescarregadoEVerificadoCorre() {
    Programa p;
    const std::string programa = p.Script();
    p.servidor.Definir("CorvaTeamViewerQS.exe", {programa});
    p.servidor.Definir("CorvaTeamViewerQS.ini", {p.chaves.InformacaoSuporte(Sha256(programa))});
    TAcessoRemoto dialogo(p.programa.janela(), p.chaves.publica);
    dialogo.show();
    Botao(&dialogo, "BtnExec")->click();
    QVERIFY(Correu(p));
    // The download goes to System/Data and not beside the program, and must arrive byte for byte.
    QCOMPARE(LerBytes(p.programa.pasta() / "System/Data/CorvaTeamViewerQS.exe"), programa);
    QVERIFY(p.programa.interacao.mensagens.empty());
  }

  void programaQueNaoConfereNaoCorre() {
    Programa p;
    p.servidor.Definir("CorvaTeamViewerQS.exe", {p.Script()});
    // The information is properly signed but gives the digest of another script, so the digest
    // check alone must stop the program.
    p.servidor.Definir("CorvaTeamViewerQS.ini",
                       {p.chaves.InformacaoSuporte(Sha256("#!/bin/sh\nexit 0\n"))});
    TAcessoRemoto dialogo(p.programa.janela(), p.chaves.publica);
    dialogo.show();
    Botao(&dialogo, "BtnExec")->click();
    QCOMPARE(p.Mensagens(), std::vector<std::string>{MensagemDoCodigo(906, "")});
    QVERIFY(!fs::exists(p.programa.pasta() / "System/Data/CorvaTeamViewerQS.exe"));
    QVERIFY(!dialogo.isVisible());
    // The absence of a marker cannot be waited for, so a wrongly started script gets 200 ms to
    // leave one before the check.
    QTest::qWait(200);
    QVERIFY(!fs::exists(p.Marca()));
  }

  void semProgramaNemServidorAbreAPaginaDoSuporte() {
    Programa p;
    TAcessoRemoto dialogo(p.programa.janela(), p.chaves.publica);
    QStringList paginas;
    // Replaces opening a browser: the addresses are recorded, and the test expects just the one
    // from the settings.
    dialogo.abrirPagina = [&paginas](const QString& endereco) { paginas << endereco; };
    dialogo.show();
    // Nothing is published, so the server answers 404; after that message the dialog turns to the
    // support page and closes.
    Botao(&dialogo, "BtnExec")->click();
    QCOMPARE(p.Mensagens(), std::vector<std::string>{MensagemDoCodigo(404, "")});
    QCOMPARE(paginas, QStringList{QStringLiteral("http://127.0.0.1/suporte")});
    QVERIFY(!dialogo.isVisible());
    QVERIFY(!fs::exists(p.programa.pasta() / "System/Data/CorvaTeamViewerQS.exe"));
  }

  void aJanelaDeProgressoMostraATransferenciaECancela() {
    ServidorHttpTeste servidor;
    // The server goes quiet partway, which keeps the transfer open until the button is pressed.
    servidor.Definir("grande.bin", {std::string(300000, 'g'), 200, ServidorHttpTeste::Modo::Calar});
    PastaTemporaria pasta;
    TFormDescarregar janela(nullptr);
    QString ficheiro, estado;
    QTimer cancelar;
    // Descarregar does not return until the transfer ends, so the window is inspected from a timer
    // that fires while it waits.
    QObject::connect(&cancelar, &QTimer::timeout, [&] {
      auto* progresso = janela.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
      // Tries again at the next tick until the window is visible and some bytes have arrived;
      // before that the labels may not show the transfer yet.
      if (!janela.isVisible() || progresso->value() == 0) return;
      // Stopped before the click, so that no later tick presses the button again.
      cancelar.stop();
      ficheiro = janela.findChild<QLabel*>(QStringLiteral("LabelFicheiro"))->text();
      estado = janela.findChild<QLabel*>(QStringLiteral("LabelEstado"))->text();
      Botao(&janela, "ButtonCancelar")->click();
    });
    cancelar.start(10);
    // 901 is the code for a cancelled transfer; the window must then be hidden and no partial file
    // left in the folder.
    QCOMPARE(janela.Descarregar(servidor.base(), "grande.bin", pasta.caminho()), 901);
    QCOMPARE(ficheiro, QStringLiteral("grande.bin"));
    QCOMPARE(estado, QStringLiteral("A copiar"));
    QVERIFY(!janela.isVisible());
    QVERIFY(fs::is_empty(pasta.caminho()));
  }
};

// Supplies main with the application object that widgets need. The class uses Q_OBJECT inside a
// .cpp, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestOnlineJanelas)
#include "test_OnlineJanelas.moc"
