/*
 * Exercises the maintenance dialog on the program with a firm open, checking its starting choices,
 * a run with nothing chosen and a run with both repair and compression. The dialog is a child of
 * the main window and is shown without blocking, so each test drives it directly and hides it at
 * the end. After each run the firm must be open again, with no message recorded.
 */
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/ui/TFormIndexar.h"
#include "storage/TDM.h"

// The maintenance dialog: its choices, and the databases open again after every run.
class TestManutencao : public QObject {
  Q_OBJECT

 private:
  // The dialog already exists under the main window and still belongs to it; this only finds and
  // shows it, so the pointer is good as long as programa lives.
  static TFormIndexar* Abrir(ProgramaAberto& programa) {
    auto* dialogo = programa.janela().findChild<TFormIndexar*>();
    dialogo->show();
    return dialogo;
  }
  template <class T>
  static T* Controlo(QWidget* dialogo, const char* nome) {
    return dialogo->findChild<T*>(QString::fromLatin1(nome));
  }

 private slots:
  void escolhasDaAberturaEAsBarras() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    TFormIndexar* dialogo = Abrir(programa);
    QVERIFY(Controlo<QCheckBox>(dialogo, "CheckBoxReparar")->isChecked());
    QVERIFY(!Controlo<QCheckBox>(dialogo, "CheckBoxComprimir")->isChecked());
    // The height tells which steps are chosen: 22 pixels with text for a ticked one, 6 without
    // text for the other. Ticking the box must change its bar at once.
    QCOMPARE(Controlo<QProgressBar>(dialogo, "ProgressBarReparaFirma")->height(), 22);
    QCOMPARE(Controlo<QProgressBar>(dialogo, "ProgressBarCompactaFirma")->height(), 6);
    QVERIFY(!Controlo<QProgressBar>(dialogo, "ProgressBarCompactaFirma")->isTextVisible());
    Controlo<QCheckBox>(dialogo, "CheckBoxComprimir")->setChecked(true);
    QCOMPARE(Controlo<QProgressBar>(dialogo, "ProgressBarCompactaFirma")->height(), 22);
    QVERIFY(Controlo<QProgressBar>(dialogo, "ProgressBarCompactaFirma")->isTextVisible());
    dialogo->hide();
  }

  void semEscolhasSoFechaEReabre() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    TFormIndexar* dialogo = Abrir(programa);
    // Repair starts ticked and compression does not, so unticking this one leaves nothing chosen.
    Controlo<QCheckBox>(dialogo, "CheckBoxReparar")->setChecked(false);
    // Earlier sounds are dropped so that the count of one below belongs to the run alone.
    programa.interacao.sons.clear();
    Controlo<QPushButton>(dialogo, "BtnExecutar")->click();
    QVERIFY(programa.dm().DatabaseComum.aberta());
    QVERIFY(programa.dm().FirmaAberta());
    QVERIFY(programa.interacao.mensagens.empty());
    QCOMPARE(programa.interacao.sons.size(), std::size_t{1});
    QVERIFY(programa.interacao.sons[0] == Som::Informacao);
    dialogo->hide();
  }

  void reparaEComprimeOsDoisFicheiros() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    TFormIndexar* dialogo = Abrir(programa);
    // Repair is ticked already, so the run does both and the four bars must reach 100.
    Controlo<QCheckBox>(dialogo, "CheckBoxComprimir")->setChecked(true);
    Controlo<QPushButton>(dialogo, "BtnExecutar")->click();
    for (const char* barra : {"ProgressBarReparaComum", "ProgressBarReparaFirma",
                              "ProgressBarCompactaComum", "ProgressBarCompactaFirma"})
      QCOMPARE(Controlo<QProgressBar>(dialogo, barra)->value(), 100);
    QVERIFY(programa.interacao.mensagens.empty());
    QVERIFY(programa.dm().FirmaAberta());
    // The employees can still be read, so the data came through the repair and the compression.
    QVERIFY(!programa.dm().TableFuncionarios.vazia());
    dialogo->hide();
  }
};

QTEST_MAIN(TestManutencao)
#include "test_Manutencao.moc"
