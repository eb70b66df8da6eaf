/*
 * Triggers the theme actions of the main window and checks that the choice reaches the settings in
 * memory, the settings file, the menu's check marks and the application's style and style sheet.
 * Each test opens its own program, since the style belongs to the whole application.
 */
#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "shell/Temas.h"

// The theme menus: a choice repaints every window at once and is stored at once.
class TestTemas : public QObject {
  Q_OBJECT

  static QAction* Item(ProgramaAberto& programa, const QString& nome) {
    // Searches by object name and gives null when there is none, so callers must pass the name of
    // an existing action.
    return programa.janela().findChild<QAction*>(nome);
  }

 private slots:
  void temaGuardadoAcimaDe99AbreComOTema13() {
    ProgramaAberto programa([](ProgramaDeTeste&, TID& id) {
      // 150 is saved before the window opens. Start-up must replace it by TemaCorvanta both in
      // memory and in the file.
      id.TemaActivo = 150;
      id.GravarDefinicoes(gdInterface);
    });
    QCOMPARE(programa.id().TemaActivo, TemaCorvanta);
    QCOMPARE(programa.id().Ini().lerInteiro(secao::SistemaInterface, chave::TemaActivo, 0),
             TemaCorvanta);
    QVERIFY(Item(programa, QStringLiteral("ItemTema13"))->isChecked());
    QCOMPARE(qApp->property("estiloAplicado").toString(), QStringLiteral("Fusion"));
  }

  void escolherTemaNoMenuMudaTodasAsJanelas() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    // Item 99 stands for no theme: it stores SemTema and switches the style from "Fusion" to
    // "Windows".
    Item(programa, QStringLiteral("ItemTema99"))->trigger();
    QCOMPARE(programa.id().TemaActivo, SemTema);
    QCOMPARE(programa.id().Ini().lerInteiro(secao::SistemaInterface, chave::TemaActivo, 0),
             SemTema);
    QVERIFY(Item(programa, QStringLiteral("ItemTema99"))->isChecked());
    // The items exclude each other, so the earlier mark has to go.
    QVERIFY(!Item(programa, QStringLiteral("ItemTema13"))->isChecked());
    QCOMPARE(qApp->property("estiloAplicado").toString(), QStringLiteral("Windows"));
    // The login and blank pages, and the grids' fixed cells, in the colours of no theme.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("#TAB_LOGIN { background: #f4f2f2; }")));
    QVERIFY(
        qApp->styleSheet().contains(QStringLiteral("QHeaderView::section { background: #fbfbfb;")));
    QVERIFY(programa.controlo<QLabel>("AmostraCorFundo")
                ->styleSheet()
                .contains(QStringLiteral("#fbfbfb")));

    Item(programa, QStringLiteral("ItemTema9"))->trigger();
    QCOMPARE(programa.id().NomeTema, std::string("Office 2007 Blue"));
    QVERIFY(Item(programa, QStringLiteral("ItemTema9"))->isChecked());
    QVERIFY(!Item(programa, QStringLiteral("ItemTema99"))->isChecked());
  }

  void menuDasPaginasIniciaisOfereceOsDoisTemas() {
    ProgramaAberto programa;
    // No login comes first, as this menu serves the initial pages.
    Item(programa, QStringLiteral("ItemTemaInicial99"))->trigger();
    QCOMPARE(programa.id().TemaActivo, SemTema);
    Item(programa, QStringLiteral("ItemTemaInicial13"))->trigger();
    QCOMPARE(programa.id().TemaActivo, TemaCorvanta);
    QCOMPARE(programa.id().NomeTema, std::string("Corvanta"));
    QVERIFY(programa.interacao.mensagens.empty());
  }
};

QTEST_MAIN(TestTemas)
#include "test_Temas.moc"
