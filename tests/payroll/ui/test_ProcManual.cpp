/*
 * Drives the manual-processing editor through its widgets and checks both what the screen shows
 * and what ends up in the proc and obse tables. Each test opens its own program, has Preparar run
 * the automatic processing for one month, and then works inside the editor through callbacks that
 * run while the modal dialog is open. Dialogs opened from the editor nest the same way, one
 * callback inside another. A failing QVERIFY or QCOMPARE in a callback returns from that callback
 * only, so the code around it still runs. Stored rows are read straight from the database, during
 * or after the editing, to tell when something was written.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <optional>
#include <vector>

#include "payroll/Processamento.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/ProgramaAberto.h"

namespace {

// The one date shared by the automatic run in Preparar and by the queries on proc and obse; if
// they differed, the queries would find nothing.
Data Mes() {
  return *Data::DeDiaMesAno(31, 8, 2012);
}

// One stored movement of employee 1 on the month's date.
struct Guardado {
  qint64 linha;  // rowid: a row written again gets a new one
  int abono;
  double quantidade;
  double total;
  Data referencia;
};

// Reads past the program's own tables, straight from proc, in rowid order so that two readings can
// be compared element by element.
std::vector<Guardado> Guardados(TDM& dm, int funcionario = 1) {
  std::vector<Guardado> linhas;
  Instrucao leitura = dm.DatabaseFirma.preparar(
      "SELECT rowid, C_ABON, QUAN, TOTA, MREF FROM proc WHERE C_FUNC = ? AND DATA = ? "
      "ORDER BY rowid");
  leitura.ligar({Valor(funcionario), Valor(Mes())});
  while (leitura.passo()) {
    linhas.push_back(
        {leitura.coluna(0).comoInteiro(), static_cast<int>(leitura.coluna(1).comoInteiro()),
         leitura.coluna(2).comoReal(), leitura.coluna(3).comoReal(), leitura.coluna(4).comoData()});
  }
  return linhas;
}

// Comparing two of these lists shows whether rows were written again, even when their contents
// came out identical.
std::vector<qint64> Linhas(TDM& dm) {
  std::vector<qint64> linhas;
  for (const Guardado& g : Guardados(dm))
    linhas.push_back(g.linha);
  return linhas;
}

// Searches all descendants by object name and gives null when the name is absent or the widget is
// not a T. Callers dereference the result at once, so a renamed widget crashes the test instead of
// failing a check. The default QWidget is enough for checks such as isEnabled.
template <class T = QWidget>
T* Em(QWidget* janela, const char* nome) {
  return janela->findChild<T*>(QString::fromLatin1(nome));
}

QString Texto(QWidget* janela, const char* campo) {
  return Em<QLineEdit>(janela, campo)->text();
}

// Types texto over what the field holds, as the user would.
void Escrever(QWidget* janela, const char* campo, const QString& texto) {
  auto* linha = Em<QLineEdit>(janela, campo);
  linha->selectAll();
  // Key events, unlike setText, pass through the validator and emit textEdited, so the dialog
  // reacts as it does to typing. With an empty texto no key is sent and the old content stays.
  QTest::keyClicks(linha, texto);
}

// Runs fazer in the modal dialog that accao opens.
bool NoDialogo(const std::function<void()>& accao, std::function<void(QWidget*)> fazer) {
  // The wait must exist before accao runs: a modal dialog keeps accao from returning until it
  // closes, so fazer could not be arranged afterwards.
  EsperaDeDialogo espera(std::move(fazer));
  accao();
  // False when no dialog appeared. Callers verify it, since otherwise the checks inside fazer
  // would be skipped without a failure.
  return espera.abriu();
}

bool PeloBotao(QWidget* janela, const char* botao, std::function<void(QWidget*)> fazer) {
  return NoDialogo([=] { Em<QPushButton>(janela, botao)->click(); }, std::move(fazer));
}

// In the movement dialog: the code chosen by its description, the quantity (and the value,
// when given) typed, and "&Gravar" pressed.
void Movimento(QWidget* dialogo, int codigo, const QString& quantidade, const QString& valor = {}) {
  auto* descricao = Em<QComboBox>(dialogo, "DescEdit");
  // The code is the item's data, not its position. This has to come before the typing, because the
  // quantity field stays disabled until a movement is chosen.
  descricao->setCurrentIndex(descricao->findData(codigo));
  Escrever(dialogo, "QuanEdit", quantidade);
  // Left out for codes such as 32, whose value the dialog fills in by itself and keeps disabled.
  if (!valor.isEmpty()) Escrever(dialogo, "ValoEdit", valor);
  Em<QPushButton>(dialogo, "RzBitBtnGravar")->click();
}

// True means only that the dialog opened, not that the movement was accepted; tests look at the
// grid or the totals for that.
bool Inserir(QWidget* editor, int codigo, const QString& quantidade, const QString& valor = {}) {
  return PeloBotao(editor, "RzBitBtnInserir",
                   [=](QWidget* dialogo) { Movimento(dialogo, codigo, quantidade, valor); });
}

QAbstractItemModel* Modelo(QWidget* editor) {
  return Em<QTableView>(editor, "DBGridEhProcManual")->model();
}

}  // namespace

class TestProcManual : public QObject {
  Q_OBJECT

 private:
  // The test firm processed for the month by the automatic run, its employee 1 earning 900.00
  // of salary and nothing else (regime 3 %), on the processing page with employee 1 current.
  static void Preparar(ProgramaAberto& programa) {
    programa.EntrarNaFirma();
    TDM& dm = programa.dm();
    // executar gives something that tests true on error, hence the negation.
    QVERIFY(!dm.DatabaseFirma.executar("UPDATE func SET VENC = 900 WHERE CODI = 1"));
    // Leaves only code 1 in auto for this employee, so the editor's grid starts with a single row,
    // the salary. The row counts in the tests below rest on this.
    QVERIFY(!dm.DatabaseFirma.executar("DELETE FROM auto WHERE C_FUNC = 1 AND C_ABON <> 1"));
    // The SQL above bypasses TableFuncionarios, so the table is refreshed before dm goes to the
    // run.
    dm.TableFuncionarios.refrescar();
    const ResultadoProcessamento r = ProcessamentoAutomatico(
        dm, programa.janela().Estado, {Mes(), 30, 22, 1, 9999}, [](const std::string&) {});
    QVERIFY2(!r.erro, r.erro.mensagem.c_str());
    // The editor opens on the current employee, so the position is set explicitly after the run.
    QVERIFY(dm.TableFuncionarios.localizar("CODI", Valor(1)));
    programa.controlo<Grelha>("DBGridEhProcessamentos")->recarregar();
  }

  static bool NoEditor(ProgramaAberto& programa, std::function<void(QWidget*)> fazer) {
    return PeloBotao(&programa.janela(), "RzBitBtnProcManual", std::move(fazer));
  }

 private slots:
  // Follows one absence through all the figures: 3 % of 900,00 is 27,00; a day is worth 900 / 30 =
  // 30,00, so two days make 60,00; the salary drops to 840,00 and its 3 % to 25,20.
  void faltaDoExemploBaixaOVencimentoERecalculaOsDescontos() {
    ProgramaAberto programa;
    Preparar(programa);
    QVERIFY(NoEditor(programa, [](QWidget* editor) {
      QCOMPARE(editor->objectName(), QStringLiteral("FormProcManual"));
      QCOMPARE(Em<QLabel>(editor, "RzLabelSegSoc")->text(), QStringLiteral("INSS"));
      QCOMPARE(Em<QLabel>(editor, "RzLabelIRS")->text(), QStringLiteral("IRT"));
      QCOMPARE(Em<QLabel>(editor, "RzLabelFuncionario")->text(),
               QStringLiteral("1  -  António Manuel Francisco"));
      QCOMPARE(Texto(editor, "VencimentoEdit"), QStringLiteral("900,00"));
      QCOMPARE(Texto(editor, "SegSocEdit"), QStringLiteral("27,00"));

      QVERIFY(PeloBotao(editor, "RzBitBtnInserir", [](QWidget* dialogo) {
        QVERIFY(!Em(dialogo, "QuanEdit")->isEnabled());
        QVERIFY(!Em(dialogo, "ValoEdit")->isEnabled());
        auto* descricao = Em<QComboBox>(dialogo, "DescEdit");
        QCOMPARE(descricao->currentIndex(), -1);
        descricao->setCurrentIndex(descricao->findData(32));
        QCOMPARE(Texto(dialogo, "CodiEdit"), QStringLiteral("32"));
        QVERIFY(Em(dialogo, "QuanEdit")->isEnabled());
        QVERIFY(!Em(dialogo, "ValoEdit")->isEnabled());
        QCOMPARE(Texto(dialogo, "ValoEdit"), QStringLiteral("30,00"));
        Escrever(dialogo, "QuanEdit", QStringLiteral("2"));
        QCOMPARE(Texto(dialogo, "TotaEdit"), QStringLiteral("60,00"));
        Em<QPushButton>(dialogo, "RzBitBtnGravar")->click();
        // A closed dialog means the movement was accepted; a refused one stays open, as the zero
        // quantity test shows.
        QVERIFY(!dialogo->isVisible());
      }));
      QCOMPARE(Modelo(editor)->rowCount(), 2);
      QCOMPARE(Modelo(editor)->index(1, 1).data().toString(),
               QStringLiteral("Falta (dias vencimento)"));
      QCOMPARE(Texto(editor, "VencimentoEdit"), QStringLiteral("840,00"));
      QCOMPARE(Texto(editor, "SegSocEdit"), QStringLiteral("25,20"));
      Em<QPushButton>(editor, "RzBitBtnSair")->click();
      QVERIFY(!editor->isVisible());
    }));
    bool falta = false;
    for (const Guardado& g : Guardados(programa.dm())) {
      // The total is stored as a positive 60 although it lowers the salary.
      if (g.abono == 32) falta = g.total == 60 && g.referencia == Mes();
    }
    QVERIFY(falta);
  }

  void quantidadeZeroRecusadaESairSemAlteracoesNaoEscreve() {
    ProgramaAberto programa;
    Preparar(programa);
    // Taken after Preparar and before the editor opens, so that a difference at the end can only
    // come from the editor.
    const std::vector<qint64> antes = Linhas(programa.dm());
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      QVERIFY(PeloBotao(editor, "RzBitBtnInserir", [&](QWidget* dialogo) {
        Movimento(dialogo, 32, QStringLiteral("0"));
        QVERIFY(dialogo->isVisible());
        QCOMPARE(QString::fromStdString(programa.interacao.mensagens.back().texto),
                 QStringLiteral("O campo QUANTIDADE tem de ser preenchido !"));
        QCOMPARE(dialogo->focusWidget(), Em(dialogo, "QuanEdit"));
        Em<QPushButton>(dialogo, "RzBitBtnCancelar")->click();
      }));
      QCOMPARE(Modelo(editor)->rowCount(), 1);
      Em<QPushButton>(editor, "RzBitBtnSair")->click();
    }));
    QCOMPARE(Linhas(programa.dm()), antes);
  }

  // A tax typed by hand lasts only until the next movement is inserted, which recalculates the
  // deductions and brings the IRT back to 0,00.
  void impostoAlteradoPerdeSeAoInserir() {
    ProgramaAberto programa;
    Preparar(programa);
    QVERIFY(NoEditor(programa, [](QWidget* editor) {
      QCOMPARE(Em<QPushButton>(editor, "RzBitBtnAlterarIRS")->text(),
               QStringLiteral("Alterar &Valor de  IRT"));
      QVERIFY(PeloBotao(editor, "RzBitBtnAlterarIRS", [](QWidget* dialogo) {
        // The tax of this configuration is the IRT, in the title and the note as well.
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("   Alteração Manual do Valor de IRT"));
        QCOMPARE(Em<QLabel>(dialogo, "RzLabelIRS")->text(), QStringLiteral("IRT :"));
        QVERIFY(Em<QLabel>(dialogo, "RzLabelNota")
                    ->text()
                    .startsWith(QStringLiteral("A alteração manual do IRT deve ser")));
        QVERIFY(!Em<QLabel>(dialogo, "RzLabelNota")->text().contains(QStringLiteral("IRS")));
        QCOMPARE(Texto(dialogo, "OldIrsEdit"), QStringLiteral("0,00"));
        Escrever(dialogo, "NewIrsEdit", QStringLiteral("123"));
        Em<QPushButton>(dialogo, "RzBitBtnGravar")->click();
      }));
      QCOMPARE(Texto(editor, "IRSEdit"), QStringLiteral("123,00"));
      // 900,00 less 27,00 of INSS and the 123,00 just typed.
      QCOMPARE(Texto(editor, "AReceberEdit"), QStringLiteral("750,00"));
      QVERIFY(Inserir(editor, 32, QStringLiteral("1")));
      QCOMPARE(Texto(editor, "IRSEdit"), QStringLiteral("0,00"));
      Em<QPushButton>(editor, "RzBitBtnSair")->click();
    }));
  }

  // Two movements with the same code, quantity and value cannot be told apart, so a change asked
  // for on the second lands on the first. Once their quantities differ, the deletion takes the row
  // with 1,00 and keeps the edited one.
  void doisMovimentosIguaisEmendaEApagaOPrimeiro() {
    ProgramaAberto programa;
    Preparar(programa);
    // The answer to the deletion's question, set beforehand because the question comes up inside
    // the click on the delete button.
    programa.interacao.respostas = {mbSim};
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      QVERIFY(Inserir(editor, 13, QStringLiteral("1"), QStringLiteral("10")));
      QVERIFY(Inserir(editor, 13, QStringLiteral("1"), QStringLiteral("10")));
      auto* grelha = Em<QTableView>(editor, "DBGridEhProcManual");
      // The salary in row 0 and the two equal movements in rows 1 and 2.
      QCOMPARE(grelha->model()->rowCount(), 3);

      // Enter on the second of the two changes the first.
      grelha->setCurrentIndex(grelha->model()->index(2, 0));
      QVERIFY(NoDialogo([&] { QTest::keyClick(grelha, Qt::Key_Return); },
                        [](QWidget* dialogo) {
                          QCOMPARE(Texto(dialogo, "QuanEdit"), QStringLiteral("1,00"));
                          Escrever(dialogo, "QuanEdit", QStringLiteral("3"));
                          Em<QPushButton>(dialogo, "RzBitBtnGravar")->click();
                        }));
      QCOMPARE(grelha->model()->index(1, 2).data().toString(), QStringLiteral("3,00"));
      QCOMPARE(grelha->model()->index(2, 2).data().toString(), QStringLiteral("1,00"));

      Em<QPushButton>(editor, "RzBitBtnApagar")->click();
      QCOMPARE(QString::fromStdString(programa.interacao.mensagens.back().titulo),
               QStringLiteral("Apagar registo"));
      QCOMPARE(grelha->model()->rowCount(), 2);
      QCOMPARE(grelha->model()->index(1, 2).data().toString(), QStringLiteral("3,00"));
      Em<QPushButton>(editor, "RzBitBtnSair")->click();
    }));
    int ajudas = 0;
    for (const Guardado& g : Guardados(programa.dm()))
      ajudas += g.abono == 13 && g.quantidade == 3;
    // Exactly one stored row has the edited quantity, so the change was saved once and survived
    // the deletion.
    QCOMPARE(ajudas, 1);
  }

  void enterNaGrelhaAbreEONavegadorGuardaAoMudar() {
    ProgramaAberto programa;
    Preparar(programa);
    auto* paginaGrelha = programa.controlo<Grelha>("DBGridEhProcessamentos");
    QVERIFY(NoDialogo([&] { QTest::keyClick(paginaGrelha, Qt::Key_Return); },
                      [&](QWidget* editor) {
                        QVERIFY(!Em(editor, "nbFirst")->isEnabled());
                        QVERIFY(!Em(editor, "nbPrior")->isEnabled());
                        QVERIFY(Em(editor, "nbNext")->isEnabled());
                        QVERIFY(Inserir(editor, 32, QStringLiteral("1")));
                        Em<QToolButton>(editor, "nbNext")->click();
                        QVERIFY(Em<QLabel>(editor, "RzLabelFuncionario")
                                    ->text()
                                    .startsWith(QStringLiteral("2  -  ")));
                        QVERIFY(Em(editor, "nbPrior")->isEnabled());
                        // Read while the editor is still open, so it was moving to the next
                        // employee that saved, not leaving. Employee 1 has more rows in proc than
                        // the editor's grid lists.
                        QCOMPARE(Guardados(programa.dm()).size(), std::size_t{10});
                        Em<QPushButton>(editor, "RzBitBtnSair")->click();
                      }));
    // The page's grid follows the navigator and is left on the second employee.
    QCOMPARE(paginaGrelha->currentIndex().row(), 1);
  }

  void observacoesGravadasLogoEReciboGravaAntes() {
    ProgramaAberto programa;
    Preparar(programa);
    // Empty until the receipt dialog is asked for, which tells "never opened" apart from "opened
    // with no rows stored".
    std::optional<std::size_t> guardadosAoImprimir;
    // Stands in for the receipts dialog and counts the stored rows at the moment it would open.
    programa.janela().RegistarDialogo("TFormRecibos", [&] {
      guardadosAoImprimir = Guardados(programa.dm()).size();
      return 1;
    });
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      QVERIFY(PeloBotao(editor, "RzBitBtnEditarObs", [](QWidget* dialogo) {
        QTest::keyClicks(Em<QPlainTextEdit>(dialogo, "RzDBMemoObs"), QStringLiteral("Faltou."));
        Em<QPushButton>(dialogo, "RzBitBtnGravar")->click();
      }));
      // Queried before leaving the editor: the observation is written by its own dialog's save
      // button and does not wait for the editor to be saved.
      Instrucao obs = programa.dm().DatabaseFirma.preparar(
          "SELECT OBSS FROM obse WHERE C_FUNC = 1 AND DATA = ?");
      obs.ligar({Valor(Mes())});
      QVERIFY(obs.passo());
      QCOMPARE(QString::fromStdString(obs.coluna(0).comoTexto()), QStringLiteral("Faltou."));

      QVERIFY(Inserir(editor, 32, QStringLiteral("1")));
      Em<QPushButton>(editor, "RzBitBtnRecibo")->click();
      // The same 10 rows as when the navigator saves after one insertion, so the pending movement
      // was already written when printing began.
      QCOMPARE(guardadosAoImprimir, std::optional<std::size_t>(10));
      QVERIFY(editor->isVisible());
      Em<QPushButton>(editor, "RzBitBtnSair")->click();
    }));
  }

  // Closing the window with typed text asks whether to save: cancelling keeps the dialog open, yes
  // saves, and no drops the text. Closing with nothing typed asks nothing.
  void aCruzDeFecharDasObservacoesPerguntaSeGrava() {
    ProgramaAberto programa;
    Preparar(programa);
    // Reads the stored text afresh on each call; a missing row and an empty text both give an
    // empty string.
    const auto observacao = [&] {
      Instrucao obs = programa.dm().DatabaseFirma.preparar(
          "SELECT OBSS FROM obse WHERE C_FUNC = 1 AND DATA = ?");
      obs.ligar({Valor(Mes())});
      return obs.passo() ? QString::fromStdString(obs.coluna(0).comoTexto()) : QString();
    };
    bool depoisDeCancelar = false;
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      QVERIFY(PeloBotao(editor, "RzBitBtnEditarObs", [&](QWidget* dialogo) {
        // Nothing typed: no question.
        dialogo->close();
      }));
      QVERIFY(PeloBotao(editor, "RzBitBtnEditarObs", [&](QWidget* dialogo) {
        QTest::keyClicks(Em<QPlainTextEdit>(dialogo, "RzDBMemoObs"), QStringLiteral("Faltou."));
        // Used in order: the first close is cancelled and leaves the dialog open, the second saves
        // and closes it.
        programa.interacao.respostas = {mbCancelar, mbSim};
        dialogo->close();
        depoisDeCancelar = dialogo->isVisible();
        dialogo->close();
      }));
      QCOMPARE(observacao(), QStringLiteral("Faltou."));
      QVERIFY(PeloBotao(editor, "RzBitBtnEditarObs", [&](QWidget* dialogo) {
        QTest::keyClicks(Em<QPlainTextEdit>(dialogo, "RzDBMemoObs"), QStringLiteral(" Outra."));
        programa.interacao.respostas = {mbNao};
        dialogo->close();
      }));
      Em<QPushButton>(editor, "RzBitBtnSair")->click();
    }));
    QVERIFY(depoisDeCancelar);
    // Still without " Outra.", which was refused in the last dialog.
    QCOMPARE(observacao(), QStringLiteral("Faltou."));
    std::size_t perguntas = 0;
    for (const auto& mensagem : programa.interacao.mensagens)
      perguntas += mensagem.texto == "Gravar as alterações?";
    // One for each close after typing (cancel, yes and no); the first dialog, closed untouched,
    // adds none.
    QCOMPARE(perguntas, std::size_t{3});
  }
};

// Supplies main with a QApplication and runs the private slots as tests. As the Q_OBJECT class
// lives in a .cpp, its moc output has to be included after it.
QTEST_MAIN(TestProcManual)
#include "test_ProcManual.moc"
