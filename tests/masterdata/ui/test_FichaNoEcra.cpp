// The employee record on a 1280×720 screen: the whole window on the screen, its buttons, its
// navigator and its status bar in view, the fields that do not fit scrolled.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include "shell/ui/EcraDeTeste.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/ProgramaAberto.h"

class TestFichaNoEcra : public QObject {
  Q_OBJECT

 private:
  // Wholly in view: shown, and not cut by the window or by a scrolled area.
  static bool EmVista(QWidget* controlo) {
    return controlo && controlo->isVisible() &&
           controlo->visibleRegion().boundingRect() == controlo->rect();
  }

 private slots:
  void aFichaDoFuncionarioCabeNoEcra() {
    const QRect ecra = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(ecra.size(), QSize(1280, 720));
    ProgramaAberto programa;
    programa.janela().showMaximized();
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(102);
    QVERIFY(programa.dm().TableFuncionarios.procurarChave({Valor(1)}));
    programa.controlo<Grelha>("DBGridEhFuncionarios")->sincronizar();

    QRect janela;
    QStringList foraDeVista;
    EsperaDeDialogo espera([&](QWidget* ficha) {
      QApplication::processEvents();
      janela = ficha->frameGeometry();
      for (const char* nome : {"RzBitBtnGravar", "RzBitBtnCancelar", "DBNavigator",
                               "StatusBarFicha", "nbNext", "nbPrior"}) {
        if (!EmVista(ficha->findChild<QWidget*>(QString::fromLatin1(nome))))
          foraDeVista << QString::fromLatin1(nome);
      }
      // What does not fit is reached by scrolling, down to the pages' buttons.
      auto* rolagem = ficha->findChild<QScrollArea*>(QStringLiteral("ScrollBoxFicha"));
      auto* apagarAbono = ficha->findChild<QWidget*>(QStringLiteral("RzBitBtnApagarAbono"));
      if (rolagem) rolagem->ensureWidgetVisible(apagarAbono);
      QApplication::processEvents();
      if (!EmVista(apagarAbono)) foraDeVista << QStringLiteral("RzBitBtnApagarAbono");
    });
    programa.controlo<QPushButton>("RzBitBtnEditarFunc")->click();
    QVERIFY(espera.abriu());
    QVERIFY2(ecra.contains(janela), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(janela.x())
                                                   .arg(janela.y())
                                                   .arg(janela.width())
                                                   .arg(janela.height())));
    QVERIFY2(foraDeVista.isEmpty(), qPrintable(foraDeVista.join(QStringLiteral(", "))));
  }
};

int main(int argc, char** argv) {
  DefinirEcraDeTeste(1280, 720);
  QApplication aplicacao(argc, argv);
  TestFichaNoEcra teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "test_FichaNoEcra.moc"
