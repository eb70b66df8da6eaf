// Every window of the program on a 1280×720 screen, as a clerk opens them: each must fit, show
// its buttons and its whole title, look read-only where it cannot be typed in, list the
// allowances in code order, and open in the same place each time.

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "EcraDeTeste.h"
#include "ProgramaAberto.h"
#include "payroll/ui/TFormProcAuto22A.h"
#include "shell/Paginas.h"
#include "shell/ui/TFormACalcular.h"

namespace {

// Used both to set the screen up in main and to check it in Verificar, so the two cannot drift
// apart.
constexpr int LarguraDoEcra = 1280;
constexpr int AlturaDoEcra = 720;

// Gives null when the window has no such child; Verificar relies on this to pass over windows
// without an allowance list.
template <class T = QWidget>
T* Em(QWidget* janela, const char* nome) {
  return janela->findChild<T*>(QString::fromLatin1(nome));
}

// The button's name is the failure message. A failed QVERIFY2 returns from Premir only, so the
// caller carries on.
void Premir(QWidget* janela, const char* botao) {
  auto* b = Em<QPushButton>(janela, botao);
  QVERIFY2(b, botao);
  b->click();
}

}  // namespace

// Abrir opens one window and hands it to Verificar, and the Visitar methods string such openings
// together by area of the program. Faults in a window's look are gathered in falhas_ and judged at
// the very end, so one run lists them all instead of stopping at the first. The text given as caso
// names the window in those faults and is also the key of its remembered position, so two windows
// that may open in different places need different texts.
class TestJanelas : public QObject {
  Q_OBJECT

 private:
  // What a clerk sees of a window: it fits the screen, its buttons are whole and its title is
  // whole; its read-only fields look so; its allowance lists go by code.
  void Verificar(QWidget* janela, const QString& caso) {
    // Unlike QVERIFY, this notes the fault and lets the remaining checks of the window run.
    const auto exigir = [&](bool certo, const QString& falha) {
      if (!certo) falhas_ << caso + QStringLiteral(": ") + falha;
    };
    const QRect ecra = janela->screen()->availableGeometry();
    // A real stop, not a noted fault: on a screen of another size the checks below would prove
    // nothing.
    QCOMPARE(ecra.size(), QSize(LarguraDoEcra, AlturaDoEcra));
    exigir(janela->minimumWidth() <= ecra.width() && janela->minimumHeight() <= ecra.height(),
           QStringLiteral("its minimum size is %1×%2")
               .arg(janela->minimumWidth())
               .arg(janela->minimumHeight()));
    // The frame includes the title bar and borders, and it must lie wholly inside the screen: a
    // window 300 wide at x = 1000 reaches 1300 and is reported.
    const QRect moldura = janela->frameGeometry();
    exigir(ecra.contains(moldura), QStringLiteral("it goes off the screen (%1,%2 %3×%4)")
                                       .arg(moldura.x())
                                       .arg(moldura.y())
                                       .arg(moldura.width())
                                       .arg(moldura.height()));

    // The window's own controls, not those of the dialogs it owns.
    const auto seus = [janela](const QWidget* controlo) { return controlo->window() == janela; };
    for (QPushButton* botao : janela->findChildren<QPushButton*>()) {
      // Buttons on a tab that is not in front are not visible and are skipped, so a window with
      // several pages has to be checked once for each page.
      if (!seus(botao) || !botao->isVisible()) continue;
      // The visible region leaves out what a parent clips. A button 30 pixels high in a panel with
      // room for 20 of them gives a rectangle 20 high, which differs from its own.
      exigir(botao->visibleRegion().boundingRect() == botao->rect(),
             QStringLiteral("the button \"%1\" is cut").arg(botao->text()));
    }

    // A frameless window has no title bar to cut the text. For the others the title is measured in
    // bold with 100 pixels to spare, so a title 300 pixels wide asks for a frame of at least 400.
    if (!janela->windowFlags().testFlag(Qt::FramelessWindowHint)) {
      QFont negrito = janela->font();
      negrito.setBold(true);
      exigir(
          QFontMetrics(negrito).horizontalAdvance(janela->windowTitle()) + 100 <= moldura.width(),
          QStringLiteral("its title is cut"));
    }

    for (QWidget* campo : janela->findChildren<QWidget*>()) {
      // Each cast gives null for any other kind of control, so the test below lets through only
      // line edits and spin boxes that are read-only.
      const auto* linha = qobject_cast<QLineEdit*>(campo);
      const auto* numero = qobject_cast<QAbstractSpinBox*>(campo);
      if (!seus(campo)) continue;
      if (!(linha && linha->isReadOnly()) && !(numero && numero->isReadOnly())) continue;
      if (qobject_cast<QAbstractSpinBox*>(campo->parentWidget())) continue;  // its box's own
      // Looking read-only takes both things: the background of the window instead of that of an
      // input field, and no focus by mouse or keyboard.
      exigir(campo->palette().color(QPalette::Base) == campo->palette().color(QPalette::Window) &&
                 campo->focusPolicy() == Qt::NoFocus,
             campo->objectName() + QStringLiteral(" is read-only but looks editable"));
    }

    for (const char* lista : {"DescEdit", "RzDBLookupComboBoxC_ABON"}) {
      const auto* abonos = Em<QComboBox>(janela, lista);
      if (!abonos || !seus(abonos)) continue;
      // At least two entries are required, otherwise the loop below would have no pair to compare
      // and would pass without checking anything.
      exigir(abonos->count() > 1, QStringLiteral("no allowances listed"));
      for (int i = 1; i < abonos->count(); ++i) {
        // The codes are compared as numbers, so 9 comes before 10, which text order would reverse.
        // The comparison is strict, so a repeated code fails too.
        exigir(abonos->itemData(i - 1).toInt() < abonos->itemData(i).toInt(),
               QStringLiteral("the allowances are not in code order"));
      }
    }

    // Each window opens where it opened the first time.
    const auto lugar = lugares_.constFind(caso);
    // The first visit under this text only records the top left corner of the frame; each later
    // one is held to it. That is why the test goes round twice.
    if (lugar == lugares_.constEnd()) {
      lugares_.insert(caso, moldura.topLeft());
    } else {
      exigir(*lugar == moldura.topLeft(), QStringLiteral("it opened somewhere else this time"));
    }
  }

  // Opens a window with accao, checks it and runs dentro in it.
  void Abrir(const QString& caso, const std::function<void()>& accao,
             const std::function<void(QWidget*)>& dentro = {}) {
    // The window is checked as it opened, before dentro presses buttons or changes pages in it.
    const bool abriu = NaJanelaQueAbre(accao, [&](QWidget* janela) {
      Verificar(janela, caso);
      if (dentro) dentro(janela);
    });
    QVERIFY2(abriu, caso.toUtf8() + ": did not open");
  }

  // Abrir with a button press as the action. It can be called again from within dentro, with the
  // window just opened as janela, to reach the dialogs that this window opens in turn.
  void PeloBotao(QWidget* janela, const char* botao, const QString& caso,
                 const std::function<void(QWidget*)>& dentro = {}) {
    Abrir(
        caso, [=] { Premir(janela, botao); }, dentro);
  }

  // A deletion's confirmation: "&Apagar", then "&Cancelar", which refuses.
  void VerificarConfirmacao(QWidget* dialogo, const char* recusa) {
    // The object name of the refusing button varies from dialog to dialog, so the caller passes it
    // in recusa. Neither button is pressed here.
    auto* apagar = Em<QPushButton>(dialogo, "RzBitBtnApagar");
    auto* cancelar = Em<QPushButton>(dialogo, recusa);
    QVERIFY(apagar && cancelar);
    QCOMPARE(cancelar->text(), QStringLiteral("&Cancelar"));
    // Both positions are mapped to the dialog because the buttons may sit in different parents,
    // whose own coordinates could not be compared.
    QVERIFY(apagar->mapTo(dialogo, QPoint()).x() < cancelar->mapTo(dialogo, QPoint()).x());
    // The focus starts on the refusal, so a key pressed by habit does not confirm the deletion.
    QCOMPARE(dialogo->focusWidget(), cancelar);
  }

  void VisitarPaginas(ProgramaAberto& programa) {
    TForm1& janela = programa.janela();
    for (int pagina = 1; pagina < NumeroDePaginas; ++pagina) {
      if (pagina == 9) continue;  // there is no page 9
      janela.MostrarPagina(pagina);
      Verificar(&janela, QStringLiteral("main window, page %1").arg(pagina));
    }
    // The page methods all leave the main window on this page, and VisitarProcessamentos counts on
    // it: it presses its buttons without choosing a page first.
    janela.MostrarPagina(pagina::Processamentos);
  }

  void VisitarFirmas(ProgramaAberto& programa) {
    TForm1& janela = programa.janela();
    janela.MostrarPagina(pagina::Firmas);
    PeloBotao(&janela, "RzBitBtnEditarFirma", QStringLiteral("firm record"), [&](QWidget* ficha) {
      auto* paginas = Em<QTabWidget>(ficha, "RzPageControl1");
      QVERIFY(paginas);
      // Abrir has already checked the first page, so the loop begins at index 1, which the text
      // calls page 2.
      for (int p = 1; p < paginas->count(); ++p) {
        paginas->setCurrentIndex(p);
        Verificar(ficha, QStringLiteral("firm record, page %1").arg(p + 1));
      }
    });
    PeloBotao(&janela, "RzBitBtnNovaFirma", QStringLiteral("new firm"));
    PeloBotao(&janela, "RzBitBtnApagarFirma", QStringLiteral("firm deletion"),
              [&](QWidget* d) { VerificarConfirmacao(d, "RzBitBtnSair"); });
    janela.MostrarPagina(pagina::Processamentos);
  }

  void VisitarFuncionarios(ProgramaAberto& programa) {
    TForm1& janela = programa.janela();
    janela.MostrarPagina(pagina::Funcionarios);
    // Known to fail until the employee record is made to fit (its own branch).
    PeloBotao(&janela, "RzBitBtnEditarFunc", QStringLiteral("employee record"),
              [&](QWidget* ficha) {
                PeloBotao(ficha, "RzBitBtnInserirAbono", QStringLiteral("automatic allowance"));
                PeloBotao(ficha, "RzBitBtnApagarAbono", QStringLiteral("allowance deletion"),
                          [&](QWidget* d) { VerificarConfirmacao(d, "RzBitBtnSair"); });
                // The second page is brought to the front before its button is pressed.
                Em<QTabWidget>(ficha, "RzPageControl")->setCurrentIndex(1);
                PeloBotao(ficha, "RzBitBtnInserirFerias", QStringLiteral("holiday period"));
              });
    PeloBotao(&janela, "RzBitBtnNovoFunc", QStringLiteral("new employee"));
    PeloBotao(&janela, "RzBitBtnApagarFunc", QStringLiteral("employee deletion"),
              [&](QWidget* d) { VerificarConfirmacao(d, "RzBitBtnSair"); });
    janela.MostrarPagina(pagina::Processamentos);
  }

  void VisitarTabelas(ProgramaAberto& programa) {
    TForm1& janela = programa.janela();
    janela.MostrarPagina(pagina::Abonos);
    PeloBotao(&janela, "RzBitBtnEditar3", QStringLiteral("allowance code"));
    PeloBotao(&janela, "RzBitBtnInserir3", QStringLiteral("new allowance code"));
    PeloBotao(&janela, "RzBitBtnApagar3", QStringLiteral("allowance code deletion"),
              [&](QWidget* d) { VerificarConfirmacao(d, "RzBitBtnSair"); });
    janela.MostrarPagina(pagina::Grupos);
    PeloBotao(&janela, "RzBitBtnEditar18", QStringLiteral("allowance group"));
    janela.MostrarPagina(pagina::Utilizadores);
    PeloBotao(&janela, "RzBitBtnUserEdit", QStringLiteral("user"));
    PeloBotao(&janela, "RzBitBtnUserInsert", QStringLiteral("new user"));
    janela.MostrarPagina(pagina::Processamentos);
  }

  // The runs (the automatic one run for real, so that the month has processings), the
  // history and the manual editor with its dialogs.
  void VisitarProcessamentos(ProgramaAberto& programa) {
    TForm1& janela = programa.janela();
    // One window in three states: each press moves it on, and each state is checked under a text
    // of its own. This run must come first, since the history below needs a processing to offer
    // for deletion.
    PeloBotao(&janela, "RzBitBtnProcAuto", QStringLiteral("automatic run"), [&](QWidget* d) {
      Premir(d, "RzBitBtnContinuar");
      Verificar(d, QStringLiteral("automatic run, data"));
      Premir(d, "RzBitBtnProcessar");
      Verificar(d, QStringLiteral("automatic run, log"));
      Premir(d, "RzBitBtnFechar");
    });
    Abrir(
        QStringLiteral("special run"),
        [&] { programa.controlo<QAction>("Processamentoespecial1")->trigger(); },
        [&](QWidget* d) {
          // The special run is taken only as far as its data page and is never started.
          Premir(d, "RzBitBtnContinuar");
          Verificar(d, QStringLiteral("special run, data"));
        });
    PeloBotao(&janela, "RzBitBtnProcEfectuados", QStringLiteral("processing history"),
              [&](QWidget* historia) {
                PeloBotao(historia, "RzBitBtnApagar", QStringLiteral("processing deletion"),
                          [&](QWidget* d) { VerificarConfirmacao(d, "RzBitBtnCancelar"); });
              });
    PeloBotao(&janela, "RzBitBtnProcManual", QStringLiteral("manual editor"), [&](QWidget* e) {
      PeloBotao(e, "RzBitBtnInserir", QStringLiteral("movement"));
      // The first row is the base salary, whose total is computed.
      PeloBotao(e, "RzBitBtnEmendar", QStringLiteral("movement, amended"));
      PeloBotao(e, "RzBitBtnAlterarIRS", QStringLiteral("tax override"));
      PeloBotao(e, "RzBitBtnEditarObs", QStringLiteral("observations"));
      Premir(e, "RzBitBtnSair");
    });
    // The same text as in VisitarFuncionarios, so the record opened from here must appear in the
    // same place as the one opened from the employee list.
    PeloBotao(&janela, "RzBitBtnFichaFunc", QStringLiteral("employee record"));
    Abrir(
        QStringLiteral("payslips"), [&] { janela.ExecutarOpcao(350); },
        [&](QWidget* d) { PeloBotao(d, "RzBitBtnImprimir", QStringLiteral("payslip preview")); });
    // The maps of the map menu.
    for (int opcao : {301, 302, 304, 305, 306, 307, 308, 310, 311, 312, 313, 360}) {
      // The option number is part of the text, so each map has its own remembered position and can
      // be told apart in the faults.
      Abrir(QStringLiteral("map of option %1").arg(opcao), [&] { janela.ExecutarOpcao(opcao); });
    }
  }

  // The windows shown without blocking: the busy window and the month's accumulations.
  void VisitarAvisos(ProgramaAberto& programa) {
    TForm1& janela = programa.janela();
    // Mostrar returns with the window still up, so it is checked directly, without Abrir, and
    // closed by hand.
    janela.FormACalcular->Mostrar();
    Verificar(janela.FormACalcular.get(), QStringLiteral("busy window"));
    janela.FormACalcular->Fechar();
    // A local object with the main window as parent: it is destroyed at the end of this method and
    // takes itself off the parent's list of children, so it is not deleted twice.
    TFormProcAuto22A acumulados(&janela);
    Abrir(QStringLiteral("month's accumulations"), [&] {
      acumulados.ConsultarAcumulados({1, "António Manuel Francisco", 1, 2, 3, 4, 5, 6, 7});
    });
  }

  // The top left corner of each window's frame at its first visit, keyed by the text of the case.
  QHash<QString, QPoint> lugares_;
  // The faults found so far, each beginning with the text of its case.
  QStringList falhas_;

 private slots:
  void cadaJanelaCabeNumEcraDe1280Por720() {
    ProgramaAberto programa;
    TForm1& janela = programa.janela();
    // Checked before logging in, while the window still has its own size and not that of the
    // screen.
    Verificar(&janela, QStringLiteral("login page"));
    programa.EntrarNaFirma();
    janela.showMaximized();
    // Maximising may take effect only after some events have been handled, so this waits until the
    // frame fills the screen. Without it the first positions recorded could be those of a window
    // still changing size.
    QTRY_COMPARE(janela.frameGeometry().size(), janela.screen()->availableGeometry().size());
    // Twice over: the second time round, every window opens where it did the first.
    for (int volta = 0; volta < 2; ++volta) {
      VisitarPaginas(programa);
      VisitarFirmas(programa);
      VisitarFuncionarios(programa);
      VisitarTabelas(programa);
      VisitarProcessamentos(programa);
      VisitarAvisos(programa);
    }
    // A fault that shows in both rounds gives the same text twice and is listed once.
    falhas_.removeDuplicates();
    QVERIFY2(falhas_.isEmpty(), qPrintable(falhas_.join(QLatin1Char('\n'))));
  }
};

// The offscreen screen is made 1280×720, a small laptop's.
int main(int argc, char** argv) {
  // The screen has to be settled before QApplication is constructed, because that is when Qt loads
  // its platform plugin. This is why the file has its own main instead of QTEST_MAIN.
  DefinirEcraDeTeste(LarguraDoEcra, AlturaDoEcra);
  QApplication aplicacao(argc, argv);
  TestJanelas teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "test_Janelas.moc"
