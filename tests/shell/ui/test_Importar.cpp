/*
 * Runs the import dialog through option 599 of the main window, first as an ordinary user, who
 * only gets a message, and then as the supervisor, who cancels once and imports once. Each
 * EsperaDeDialogo is set up before ExecutarOpcao is called, and the callback given to it does the
 * ticking, clicking and checking inside the dialog. The old data are small DBF files written to a
 * temporary folder, so the figures and the table counts at the end can be worked out from them.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/ui/TFormImportar.h"
#include "storage/FicheirosDBF.h"
#include "storage/TDM.h"
#include "support/PastaTemporaria.h"

// The import dialog: reserved to the supervisor, its two pages and their boxes, the strip while
// it imports and the figures at the end.
class TestImportar : public QObject {
  Q_OBJECT

 private:
  // T defaults to QWidget so that a control can be looked up just to ask whether it is enabled, as
  // with the group boxes. findChild matches both the object name and the type and gives null
  // otherwise, so these names must follow those of the dialog.
  template <class T = QWidget>
  static T* Controlo(QWidget* dialogo, const char* nome) {
    return dialogo->findChild<T*>(QString::fromLatin1(nome));
  }

 private slots:
  void soOSupervisorImporta() {
    ProgramaAberto programa;
    programa.Entrar(QStringLiteral("normal"));
    EsperaDeDialogo espera;
    programa.janela().ExecutarOpcao(599);
    QVERIFY(!espera.abriu());
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
    QCOMPARE(programa.interacao.mensagens[0].titulo, std::string(" Acesso restrito"));
    QCOMPARE(programa.interacao.mensagens[0].texto,
             std::string("Esta opção está reservada ao Supervisor."));
  }

  void importaPelasDuasPaginas() {
    ProgramaAberto programa;
    PastaTemporaria antigos;
    const auto p = programa.pasta().caminho();
    // One firm with code 3 and an employee table without records. The employee table lies in a
    // subfolder named after the code padded to three digits, 003, which is also the number in the
    // file name Firma003.abs checked at the end.
    EscreverDBF(p, antigos.caminho(), "firm", {{{"CODI", "3"}, {"NOME", "Firma antiga"}}});
    EscreverDBF(p, antigos / "003", "func", {});
    programa.Entrar(QStringLiteral("supervisor"));
    const int paginaAntes = programa.janela().PaginaActual();

    // Cancelled from the first page: the main window shows what it showed before.
    EsperaDeDialogo cancelar([&](QWidget* dialogo) {
      // The main window is on the empty page while the dialog is up, which is why paginaAntes is
      // read beforehand.
      QCOMPARE(programa.janela().PaginaActual(), pagina::Vazia);
      Controlo<QPushButton>(dialogo, "BtnCancelarInformacao")->click();
    });
    programa.janela().ExecutarOpcao(599);
    QVERIFY(cancelar.abriu());
    QCOMPARE(programa.janela().PaginaActual(), paginaAntes);

    // Declared outside the callback because the timer sets it during the import and it is checked
    // after the option has returned.
    bool tira = false;
    QTimer vigia;
    EsperaDeDialogo espera([&](QWidget* dialogo) {
      auto* paginas = Controlo<QTabWidget>(dialogo, "PageControl");
      QCOMPARE(paginas->currentIndex(), 0);
      QVERIFY(!paginas->isTabEnabled(1));
      auto* continuar = Controlo<QPushButton>(dialogo, "BtnContinuar");
      QVERIFY(!continuar->isEnabled());
      Controlo<QCheckBox>(dialogo, "CheckBoxContinuar")->setChecked(true);
      continuar->click();
      QCOMPARE(paginas->currentIndex(), 1);

      auto* importar = Controlo<QPushButton>(dialogo, "BtnImportar");
      QVERIFY(!importar->isEnabled());
      QVERIFY(!Controlo(dialogo, "GroupBoxComuns")->isEnabled());
      // Unticking this box is what opens the choice of single files. The loop then leaves just
      // firm and func ticked; the underscore in its pattern keeps CheckBoxTodos, CheckBoxContinuar
      // and CheckBoxConfirmar out of it.
      Controlo<QCheckBox>(dialogo, "CheckBoxTodos")->setChecked(false);
      QVERIFY(Controlo(dialogo, "GroupBoxFirma")->isEnabled());
      for (QCheckBox* caixa :
           dialogo->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^CheckBox_"))))
        caixa->setChecked(caixa->objectName() == QStringLiteral("CheckBox_firm") ||
                          caixa->objectName() == QStringLiteral("CheckBox_func"));
      Controlo<QLineEdit>(dialogo, "EditPasta")->setText(QString::fromStdString(antigos.caminho()));
      Controlo<QCheckBox>(dialogo, "CheckBoxConfirmar")->setChecked(true);

      // While it imports, the dialog is a strip showing the file at work.
      QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* progresso = Controlo<QLabel>(dialogo, "LabelProgresso");
        if (progresso->isVisible() && dialogo->height() < 120 &&
            progresso->text().contains(QStringLiteral(" A importar o ficheiro ")))
          tira = true;
      });
      // A timer of zero fires on every pass of the event loop, so it sees the strip only if the
      // import lets events through while it works.
      vigia.start(0);
      const bool abriu = NaJanelaQueAbre(
          [&] { importar->click(); },
          [&](QWidget* estatisticas) {
            auto* grelha = Controlo<QTableWidget>(estatisticas, "GrelhaEstatisticas");
            // One row for each file chosen: the 1 matches the single record written to firm, and
            // the second row carries the subfolder of func.
            QCOMPARE(grelha->rowCount(), 2);
            QCOMPARE(grelha->item(0, 0)->text(), QStringLiteral("FIRM.dbf"));
            QCOMPARE(grelha->item(0, 3)->text(), QStringLiteral("1"));
            QCOMPARE(grelha->item(1, 1)->text(), QStringLiteral("003"));
            QVERIFY(Controlo<QLabel>(estatisticas, "LabelArquivo")
                        ->text()
                        .contains("QVL_Completo.zip"));
          });
      // The timer outlives this callback but its lambda refers to dialogo, a parameter of it, so
      // it must be stopped before the callback returns.
      vigia.stop();
      QVERIFY(abriu);
      QVERIFY(!dialogo->isVisible());
    });
    programa.janela().ExecutarOpcao(599);
    QVERIFY(espera.abriu());
    QVERIFY(tira);
    QCOMPARE(programa.janela().PaginaActual(), pagina::Firmas);
    QCOMPARE(programa.dm().TableFirmas.contar(), std::int64_t{2});  // 003 and the test firm
    QVERIFY(programa.dm().FirmaAberta());
    QCOMPARE(programa.dm().DatabaseFirma.ficheiro().filename().string(),
             std::string("Firma003.abs"));
    // The messages: firm 999 was not in the old list, but nothing was missing.
    QVERIFY(programa.interacao.mensagens.empty());
  }
};

// QTEST_MAIN makes the QApplication and runs the private slots as tests, while Controlo, outside
// the slots section, stays a helper. The moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(TestImportar)
#include "test_Importar.moc"
