// The payslip dialog as a clerk uses it, on the test firm processed for August 2012: its
// defaults, its refusals, and a print through the report frame to the preview, with every
// table it linked free again afterwards, whether the print showed something or failed.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "MapasDeTeste.h"
#include "reports/Mapas.h"
#include "reports/ui/TFormPreVisualizacao.h"
#include "reports/ui/TFormRecibos.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/TFormACalcular.h"

namespace {

// The box must exist, as the result of the search is used without a check.
int Numero(QWidget* dialogo, const char* campo) {
  return Em<QSpinBox>(dialogo, campo)->value();
}

// Types texto over what the box holds and leaves it, as the user would.
void Escrever(QWidget* dialogo, const char* campo, const QString& texto) {
  auto* caixa = Em<QAbstractSpinBox>(dialogo, campo);
  caixa->setFocus();
  // With the old value selected the keys replace it: "3" typed over 2 gives 3, not 23.
  caixa->selectAll();
  QTest::keyClicks(caixa, texto);
  // Leaving the box makes it take in what was typed and bring it within its limits.
  Em(dialogo, "RzBitBtnImprimir")->setFocus();
}

// Returns when the button's handler has finished, so what the print left behind can be checked on
// the next line. A click on a disabled button does nothing.
void Imprimir(QWidget* dialogo) {
  Em<QPushButton>(dialogo, "RzBitBtnImprimir")->click();
}

// The tables a payslip print links.
std::vector<Tabela*> Ligaveis(TDM& dm) {
  // TableFuncionarios stays first, because the preview test reads the number of employees from the
  // front of Registos.
  return {&dm.TableFuncionarios, &dm.TableCategorias, &dm.TableCRSS,
          &dm.TableSituacoes,    &dm.TableEstabel,    &dm.TableCCusto,
          &dm.TableSeguros,      &dm.TableAbonos,     &dm.TableObserv};
}

// Counts follow the order of Ligaveis, so two snapshots can be compared table by table. Take the
// first one before printing.
std::vector<std::int64_t> Registos(TDM& dm) {
  std::vector<std::int64_t> registos;
  for (Tabela* tabela : Ligaveis(dm))
    registos.push_back(tabela->contar());
  return registos;
}

// Every table the print linked follows nothing and shows the records it showed before.
void VerificarTabelasLivres(TDM& dm, const std::vector<std::int64_t>& antes) {
  // No master means that the table is not linked. The name is given with the failure because the
  // loop runs over nine tables.
  for (Tabela* tabela : Ligaveis(dm))
    QVERIFY2(!tabela->mestre(), tabela->nome().c_str());
  QCOMPARE(Registos(dm), antes);
}

}  // namespace

// Each test opens a program of its own and processes August 2012 before it opens the dialog, so
// that changed files, modes and boxes are tried from a known start. The checks on the dialog run
// in callbacks while it is open. A failed check there leaves the callback only, which is why
// results needed later are carried out in variables and checked again outside.
class TestTFormRecibos : public QObject {
  Q_OBJECT

 private:
  // Runs fazer in the payslip dialog, opened as the menu "Emitir recibos" opens it.
  static bool NoDialogo(ProgramaAberto& programa, const std::function<void(QWidget*)>& fazer) {
    // False when no window opened, so callers wrap it in QVERIFY; otherwise the checks in fazer
    // could be skipped unnoticed.
    return NaJanelaQueAbre([&] { programa.janela().ExecutarOpcao(350); }, fazer);
  }

 private slots:
  void abreComOsValoresDoProcessamento() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    // The second round meets the dialog after the first has changed the date, copies, first
    // employee and format; one round could not tell whether those changes were kept.
    for (int vez = 0; vez < 2; ++vez) {
      QVERIFY(NoDialogo(programa, [&](QWidget* d) {
        QCOMPARE(d->objectName(), QStringLiteral("FormRecibos"));
        QCOMPARE(Em<QLabel>(d, "RzPanelTitulo")->text(), QStringLiteral("Emissão de Recibos"));
        // Searched for inside the title panel and not in the whole dialog, so its place is checked
        // too.
        auto* estilo = Em<QToolButton>(Em(d, "RzPanelTitulo"), "RzToolButtonEstilo");
        QVERIFY(estilo);
        QCOMPARE(estilo->defaultAction()->objectName(), QStringLiteral("ActionEscolherEstilo"));
        QCOMPARE(Em<CampoData>(d, "DataProcEdit")->data(), D(31, 8, 2012));
        auto* formato = Em<QComboBox>(d, "RecTipoEdit");
        QVERIFY(!formato->isEditable());
        QCOMPARE(formato->count(), 2);
        QCOMPARE(formato->currentText(), QStringLiteral("Normal A5 (Papel A4)"));
        QCOMPARE(formato->itemText(1), QStringLiteral("Normal A5 (Papel A5)"));
        // The number is made of the year's last two digits, the month and 0001: 31/08/2012 gives
        // 12 08 0001, and the change to 15/03/2012 further down gives 12 03 0001.
        QCOMPARE(Numero(d, "NRecEdit"), 12080001);
        QCOMPARE(Numero(d, "NViasEdit"), 2);
        QCOMPARE(Numero(d, "FuncIniEdit"), 1);
        QCOMPARE(Numero(d, "FuncFimEdit"), 9999);
        QVERIFY(Em(d, "RzBitBtnImprimir")->isEnabled());
        QCOMPARE(d->focusWidget(), Em(d, "RzBitBtnImprimir"));
        // What the clerk changes is forgotten at the next opening; the receipt number follows
        // the date.
        Em<CampoData>(d, "DataProcEdit")->definirData(D(15, 3, 2012));
        QCOMPARE(Numero(d, "NRecEdit"), 12030001);
        Escrever(d, "NViasEdit", QStringLiteral("3"));
        Escrever(d, "FuncIniEdit", QStringLiteral("5"));
        formato->setCurrentIndex(1);
        Em<QPushButton>(d, "RzBitBtnCancelar")->click();
        QVERIFY(!d->isVisible());
      }));
    }
  }

  void doEditorManualOIntervaloEOFuncionarioDoEditor() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    TDM& dm = programa.dm();
    // The employee the editor will work on; the range offered from there must be 2 to 2 and not 1
    // to 9999.
    QVERIFY(dm.TableFuncionarios.localizar("CODI", Valor(2)));
    programa.controlo<Grelha>("DBGridEhProcessamentos")->recarregar();
    // Carries the result of the inner opening out of the callback, where it is checked after both
    // windows have closed. It stays false if the editor's button opens nothing.
    bool abriu = false;
    QVERIFY(NaJanelaQueAbre([&] { programa.controlo<QPushButton>("RzBitBtnProcManual")->click(); },
                            [&](QWidget* editor) {
                              abriu = NaJanelaQueAbre(
                                  [&] { Em<QPushButton>(editor, "RzBitBtnRecibo")->click(); },
                                  [&](QWidget* d) {
                                    QCOMPARE(Numero(d, "FuncIniEdit"), 2);
                                    QCOMPARE(Numero(d, "FuncFimEdit"), 2);
                                  });
                              // Closes the editor, so that the opening below is made from the main
                              // window again.
                              Em<QPushButton>(editor, "RzBitBtnSair")->click();
                            }));
    QVERIFY(abriu);
    // Once the editor is closed, the whole range again.
    QVERIFY(NoDialogo(programa, [](QWidget* d) { QCOMPARE(Numero(d, "FuncFimEdit"), 9999); }));
  }

  void pedidoErradoRecusadoSemNadaFazer() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      // The boxes take no copies of 0 and no employee of 5 digits.
      Escrever(d, "NViasEdit", QStringLiteral("0"));
      // Checks the lower limit and not an exact number: which valid value the box falls back to is
      // left open.
      QVERIFY(Numero(d, "NViasEdit") >= 1);
      Escrever(d, "FuncFimEdit", QStringLiteral("12345"));
      // The fifth digit would pass 9999 and is refused as it is typed, so 1234 remains.
      QCOMPARE(Numero(d, "FuncFimEdit"), 1234);

      // The cases share one open dialog and run in this order, each on top of what the one before
      // left. The first leaves the range 20 to 10; the second sets the first employee to 1, which
      // makes 1 to 10 a valid range again, so the date is the one thing wrong.
      const struct {
        const char* caso;
        std::function<void()> preparar;
        const char* recusa;
      } casos[] = {
          {"reversed range",
           [&] {
             Escrever(d, "FuncIniEdit", QStringLiteral("20"));
             Escrever(d, "FuncFimEdit", QStringLiteral("10"));
           },
           "O primeiro funcionário não pode ser posterior ao último."},
          {"no date",
           [&] {
             Escrever(d, "FuncIniEdit", QStringLiteral("1"));
             // A default Data stands for an empty date box.
             Em<CampoData>(d, "DataProcEdit")->definirData(Data());
           },
           "Indique a data do processamento."},
      };
      for (const auto& caso : casos) {
        caso.preparar();
        // Emptied first, so that the count of one below belongs to this case alone.
        programa.interacao.mensagens.clear();
        // The callback is empty because no window should open; the refusal is recorded in
        // interacao instead.
        const bool abriu = NaJanelaQueAbre([&] { Imprimir(d); }, [](QWidget*) {});
        QVERIFY2(!abriu, caso.caso);
        QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
        QCOMPARE(programa.interacao.mensagens.back().texto, std::string(caso.recusa));
        QCOMPARE(programa.interacao.mensagens.back().titulo, std::string("Emissão de Recibos"));
        // A refusal must leave no progress window behind and the button ready for another try.
        QVERIFY2(!programa.janela().FormACalcular->isVisible(), caso.caso);
        QVERIFY(Em(d, "RzBitBtnImprimir")->isEnabled());
      }
    }));
  }

  void imprimeParaAPreVisualizacaoEDesfazAsLigacoes() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    TDM& dm = programa.dm();
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      // While the dialog is open the lists show every employee, active or not.
      QVERIFY(dm.TableFuncionarios.localizar("CODI", Valor(2)));
      const std::vector<std::int64_t> registos = Registos(dm);
      // The front is the employee table. With more than one record, a table left narrowed to a
      // single employee would show in the comparison of counts.
      QVERIFY(registos.front() > 1);
      // Starts false and is set while the preview is open, so it stays false if an earlier check
      // in that callback fails.
      bool durante = false;
      const bool abriu = NaJanelaQueAbre([&] { Imprimir(d); },
                                         [&](QWidget* pre) {
                                           auto* preVisualizacao =
                                               qobject_cast<TFormPreVisualizacao*>(pre);
                                           QVERIFY(preVisualizacao);
                                           QVERIFY(preVisualizacao->Paginas() > 0);
                                           // While the preview is up, a second print must be
                                           // impossible and the progress window must already be
                                           // gone.
                                           durante = !Em(d, "RzBitBtnImprimir")->isEnabled() &&
                                                     !programa.janela().FormACalcular->isVisible();
                                         });
      QVERIFY2(abriu, Mensagens(programa).c_str());
      QVERIFY(durante);
      QVERIFY(Em(d, "RzBitBtnImprimir")->isEnabled());
      QCOMPARE(d->focusWidget(), Em(d, "RzBitBtnImprimir"));
      QVERIFY(programa.interacao.mensagens.empty());
      VerificarTabelasLivres(dm, registos);
      // The lists go on from the employee they were on.
      QCOMPARE(dm.TableFuncionarios.inteiro("CODI"), 2);
    }));
    // The print must leave the process in the program's folder, as relative paths depend on it.
    QCOMPARE(std::filesystem::current_path(), programa.pasta().caminho());
  }

  void modeloEmFaltaNadaMostraENadaDiz() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    // The template of the first format, which the dialog offers by default, so the print below
    // needs no choice of format.
    std::filesystem::remove(programa.pasta() / "System/Reports/RecibosA4.FR3");
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      const std::vector<std::int64_t> registos = Registos(programa.dm());
      QVERIFY(!NaJanelaQueAbre([&] { Imprimir(d); }, [](QWidget*) {}));
      QVERIFY2(programa.interacao.mensagens.empty(), Mensagens(programa).c_str());
      // The dialog stays open and usable, with the tables released, just as after a print that
      // worked.
      QVERIFY(d->isVisible());
      QVERIFY(Em(d, "RzBitBtnImprimir")->isEnabled());
      QVERIFY(!programa.janela().FormACalcular->isVisible());
      VerificarTabelasLivres(programa.dm(), registos);
    }));
  }

  void scriptPartidoAvisaEODialogoContinua() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    // Replaces the script's content. The stream is a temporary, closed at the end of this
    // statement, so the broken text is on disk before the dialog opens.
    std::ofstream(programa.pasta() / "System/SQL/Recibos.SQL") << "SELEC isto nao e SQL;";
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      const std::vector<std::int64_t> registos = Registos(programa.dm());
      // Printed twice, because the first failure must leave nothing behind that would change how
      // the second attempt ends.
      for (int vez = 0; vez < 2; ++vez) {
        programa.interacao.mensagens.clear();
        QVERIFY(!NaJanelaQueAbre([&] { Imprimir(d); }, [](QWidget*) {}));
        QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
        const InteracaoGravada::Mensagem& aviso = programa.interacao.mensagens.back();
        QCOMPARE(aviso.texto, std::string(ErroDosRecibos));
        QCOMPARE(aviso.titulo, std::string(" ATENÇÃO !"));
        QCOMPARE(aviso.tipo, mtErro);
        QVERIFY(d->isVisible());
        QVERIFY(Em(d, "RzBitBtnImprimir")->isEnabled());
        QVERIFY(!programa.janela().FormACalcular->isVisible());
        VerificarTabelasLivres(programa.dm(), registos);
      }
    }));
  }

  void modosDoProgramador() {
    // The developer mode is set through the constructor, ahead of the processing and of the choice
    // of Modo below.
    ProgramaAberto programa([](ProgramaDeTeste&, TID& id) { id.ModoProgramador = true; });
    QVERIFY(ProcessarAgosto(programa));
    Mapas& mapas = programa.arranque().mapas();

    // The query's rows instead of the report, in a window left open beside the program.
    mapas.Modo = ModoMapas::Resultados;
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      // The grid window does not count as an opened one here, because it stays beside the program
      // and does not hold up the print; hence the search among the top-level windows.
      QVERIFY(!NaJanelaQueAbre([&] { Imprimir(d); }, [](QWidget*) {}));
      QWidget* grelha = nullptr;
      for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->objectName() == QStringLiteral("FormTestGrid")) grelha = janela;
      }
      QVERIFY(grelha && grelha->isVisible());
      QCOMPARE(grelha->windowTitle(), QStringLiteral("cs99 - RecibosA4.FR3"));
      // Closed here, so that it is not still on the screen in the designer part.
      grelha->close();
    }));

    // The designer, even on a template that does not exist yet.
    mapas.Modo = ModoMapas::Desenho;
    // The same removal makes an ordinary print show nothing; in design mode a window must still
    // open.
    std::filesystem::remove(programa.pasta() / "System/Reports/RecibosA4.FR3");
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      const std::vector<std::int64_t> registos = Registos(programa.dm());
      QString aberta;
      // The name is copied while the window is open, since the pointer is not to be used after the
      // callback.
      QVERIFY(NaJanelaQueAbre([&] { Imprimir(d); },
                              [&](QWidget* desenho) { aberta = desenho->objectName(); }));
      QCOMPARE(aberta, QStringLiteral("FormDesenhoMapa"));
      VerificarTabelasLivres(programa.dm(), registos);
    }));
  }
};

QTEST_MAIN(TestTFormRecibos)
#include "test_TFormRecibos.moc"
