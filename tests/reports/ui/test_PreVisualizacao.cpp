/*
 * Drives the preview window over a three-page report: moving between pages, exporting to PDF and
 * closing. Before each test init prepares the report and opens the window on it, and cleanup takes
 * both down in the reverse order. The tests reach actions and controls by object name, as the
 * window's own buttons are wired to them. In the export test the file dialog is answered by a
 * waiting handler and the replace question by a recorded reply, so nobody has to be at the screen.
 */
#include <QAction>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QtTest>

#include "RelatorioDeTeste.h"
#include "reports/ui/TFormPreVisualizacao.h"
#include "shell/ui/ProgramaAberto.h"
#include "support/InteracaoGravada.h"
#include "support/PastaTemporaria.h"

namespace {

// Finds a descendant by object name and type; null when there is none, so the name and T must both
// fit.
template <class T = QObject>
T* Em(QWidget& janela, const char* nome) {
  return janela.findChild<T*>(QString::fromLatin1(nome));
}

// QVERIFY2 leaves this helper and not the calling test, which goes on to its next line with the
// failure already recorded.
void Accionar(QWidget& janela, const char* accao) {
  auto* a = Em<QAction>(janela, accao);
  QVERIFY2(a, accao);
  a->trigger();
}

}  // namespace

// The preview over a three-page map, shown as the report frame shows it.
class TestPreVisualizacao : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    mapa_ = std::make_unique<RelatorioDeTeste>(3);
    std::string erro;
    QVERIFY2(mapa_->Preparar(erro), erro.c_str());
    janela_ = std::make_unique<TFormPreVisualizacao>(mapa_->relatorio,
                                                     QStringLiteral("Mapa de Teste"), nullptr);
    janela_->show();
    // The size checks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(janela_.get()));
  }

  void cleanup() {
    // The window goes first because it was built over mapa_->relatorio.
    janela_.reset();
    mapa_.reset();
  }

  void abreNaPrimeiraDasPaginasDoMapa() {
    QCOMPARE(janela_->windowTitle(), QStringLiteral("Mapa de Teste"));
    QCOMPARE(janela_->Paginas(), 3);
    QCOMPARE(janela_->PaginaCorrente(), 1);
    QCOMPARE(Em<QSpinBox>(*janela_, "PaginaEdit")->text(), QStringLiteral("Página 1 de 3"));
    QVERIFY(!Em<QAction>(*janela_, "AccaoAnterior")->isEnabled());
    // The limit is the free screen area, but no more than 1280 by 720: a free area of 1920 by 1040
    // still allows just 1280 by 720, while one of 1024 by 700 allows 1024 by 700.
    const QSize ecra = janela_->screen()->availableGeometry().size().boundedTo({1280, 720});
    QVERIFY(janela_->frameGeometry().width() <= ecra.width());
    QVERIFY(janela_->frameGeometry().height() <= ecra.height());
  }

  // The arrows, the page box and the arrows' states follow one another.
  void navegaPelasPaginas() {
    auto* pagina = Em<QSpinBox>(*janela_, "PaginaEdit");
    struct Passo {
      const char* accao;
      int pagina;
    };
    // The steps build on one another from page 1: 3, 2, 3, 3, 1, 2. The second AccaoSeguinte in a
    // row is asked for on the last page and must leave it at 3.
    for (const Passo passo :
         {Passo{"AccaoUltima", 3}, Passo{"AccaoAnterior", 2}, Passo{"AccaoSeguinte", 3},
          Passo{"AccaoSeguinte", 3}, Passo{"AccaoPrimeira", 1}, Passo{"AccaoSeguinte", 2}}) {
      Accionar(*janela_, passo.accao);
      QCOMPARE(janela_->PaginaCorrente(), passo.pagina);
      QCOMPARE(pagina->value(), passo.pagina);
      QCOMPARE(Em<QAction>(*janela_, "AccaoSeguinte")->isEnabled(), passo.pagina < 3);
      QCOMPARE(Em<QAction>(*janela_, "AccaoPrimeira")->isEnabled(), passo.pagina > 1);
    }
    // The other direction: a number put in the box moves the preview.
    pagina->setValue(3);
    QCOMPARE(janela_->PaginaCorrente(), 3);
    QCOMPARE(pagina->text(), QStringLiteral("Página 3 de 3"));
  }

  // A new file is written without a question; an existing one only when the user says Sim.
  void exportaPdfPerguntandoAntesDeSubstituir() {
    // One export: whether the file is there beforehand, the recorded answer, and whether a PDF
    // must stand there afterwards. The first case has mbNenhum because no question is expected.
    struct Caso {
      bool existe;
      Botao resposta;
      bool substituido;
    };
    for (const Caso caso :
         {Caso{false, mbNenhum, true}, Caso{true, mbNao, false}, Caso{true, mbSim, true}}) {
      PastaTemporaria pasta;
      const std::filesystem::path ficheiro = pasta / "Mapa de Teste.pdf";
      if (caso.existe) EscreverBytes(ficheiro, "anterior");
      InteracaoGravada interacao;
      interacao.respostas = {caso.resposta};
      // Set up before the action is triggered, since it has to answer the file dialog while that
      // is open. A failed check inside leaves the handler alone, not the test.
      EsperaDeDialogo espera([&](QWidget* dialogo) {
        auto* ficheiros = qobject_cast<QFileDialog*>(dialogo);
        QVERIFY(ficheiros);
        QCOMPARE(ficheiros->windowTitle(), QStringLiteral("Exportar para PDF"));
        ficheiros->selectFile(QString::fromStdString(ficheiro.string()));
        ficheiros->accept();
      });
      Accionar(*janela_, "AccaoExportarPdf");
      QVERIFY(espera.abriu());

      const std::string bytes = LerBytes(ficheiro);
      // A PDF file begins with these four characters, which tells the export from the old content
      // "anterior".
      QCOMPARE(bytes.starts_with("%PDF"), caso.substituido);
      if (!caso.substituido) QCOMPARE(bytes, std::string("anterior"));
      QCOMPARE(interacao.mensagens.size(), caso.existe ? 1u : 0u);
      if (caso.existe) {
        QCOMPARE(interacao.mensagens[0].texto,
                 "O ficheiro " + ficheiro.string() + " já existe.\nDeseja substituí-lo?");
        QCOMPARE(interacao.mensagens[0].botoes, Botoes{mbSim | mbNao});
      }
      // Nothing is left beside the file.
      QCOMPARE(std::distance(std::filesystem::directory_iterator(pasta.caminho()),
                             std::filesystem::directory_iterator()),
               1);
    }
  }

  void sairFechaAJanela() {
    Em<QPushButton>(*janela_, "RzBitBtnSair")->click();
    QVERIFY(!janela_->isVisible());
  }

 private:
  // Declared before janela_, so it is also destroyed after it.
  std::unique_ptr<RelatorioDeTeste> mapa_;
  std::unique_ptr<TFormPreVisualizacao> janela_;
};

QTEST_MAIN(TestPreVisualizacao)
#include "test_PreVisualizacao.moc"
