// The annual declaration page as a clerk uses it, on the test firm with a few accumulation rows:
// the editor's navigator and sums, its maintenance dialog in its three modes, deleting a row,
// the dialogs that recalculate and clear a year, and the collective declaration's file and
// folder setting.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "payroll/Processamento.h"
#include "payroll/ui/DialogosDeTeste.h"
#include "reports/ui/TFormPreVisualizacao.h"
#include "shell/Definicoes.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/ProgramaAberto.h"
#include "statutory/AcumuladosAnuais.h"
#include "statutory/DeclaracaoAnual.h"

namespace fs = std::filesystem;

namespace {

// One accumulation row, as stored.
struct Rendimento {
  // The order of the fields matters, because rows are built by position, as in {1, 2012, 1, 50,
  // 500, 2, 2013, 7.5}: there 2 is alteracao, 2013 is reporte and 7.5 is descontos.
  int funcionario;
  int ano;
  int tipo;
  double retido;
  double sujeito;
  // From here on the fields have defaults, so a plain row can stop after sujeito and still equal
  // what is read back when the database holds zeros in these columns.
  int alteracao = 0;
  int reporte = 0;
  double descontos = 0;
  // Compares field by field and the amounts without tolerance, so a value that changed by the
  // smallest fraction on its way through the database makes whole lists differ.
  friend bool operator==(const Rendimento&, const Rendimento&) = default;
};

// Inserts the rows through SQL, one statement each, past the program's own table object. Nothing
// is cleared first, so rows already stored remain.
void Gravar(TDM& dm, const std::vector<Rendimento>& linhas) {
  for (const Rendimento& r : linhas) {
    // The values follow the column list of the statement, not the struct: REPO comes before
    // C_REND, so reporte is passed ahead of tipo. Change both lists together.
    Sql(dm.DatabaseFirma,
        "INSERT INTO rend (C_FUNC, ANO, REPO, C_REND, VRET, VSUJ, ALTE, Descontos) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {r.funcionario, r.ano, r.reporte, r.tipo, r.retido, r.sujeito, r.alteracao, r.descontos});
  }
  // The table object did not make these insertions itself, so it is refreshed before a page reads
  // from it.
  dm.TableRendimentos.refrescar();
}

// Every row, in key order (rows of one key in the order they were written).
std::vector<Rendimento> Lidos(TDM& dm) {
  // Reads the database directly instead of TableRendimentos, so a range set on that table by an
  // open editor cannot hide rows. This is why the tests can compare all stored rows while a window
  // is still open.
  std::vector<Rendimento> linhas;
  // The order is fixed so that lists can be compared as a whole; rowid settles rows that share
  // employee, year and type.
  Instrucao leitura = dm.DatabaseFirma.preparar(
      "SELECT C_FUNC, ANO, C_REND, VRET, VSUJ, ALTE, REPO, Descontos FROM rend "
      "ORDER BY C_FUNC, ANO, C_REND, rowid");
  while (leitura.passo()) {
    // The columns were selected in the order of the struct's fields, with ALTE before REPO, since
    // this initialisation goes by position.
    linhas.push_back(
        {static_cast<int>(leitura.coluna(0).comoInteiro()),
         static_cast<int>(leitura.coluna(1).comoInteiro()),
         static_cast<int>(leitura.coluna(2).comoInteiro()), leitura.coluna(3).comoReal(),
         leitura.coluna(4).comoReal(), static_cast<int>(leitura.coluna(5).comoInteiro()),
         static_cast<int>(leitura.coluna(6).comoInteiro()), leitura.coluna(7).comoReal()});
  }
  return linhas;
}

// Returns the text as displayed, so amounts come with decimal comma and currency, as in "50,00
// Kz".
QString Texto(QWidget* janela, const char* campo) {
  return Em<QLineEdit>(janela, campo)->text();
}

// Types texto over what the field holds, as the user would.
void Escrever(QWidget* janela, const char* campo, const QString& texto) {
  // Key events take the path of real typing: validators apply and the field counts as modified,
  // which setText would not achieve.
  auto* linha = Em<QLineEdit>(janela, campo);
  linha->setFocus();
  // With everything selected the first key replaces the old text, suffix included. An empty texto
  // sends no key and would leave the old content standing.
  linha->selectAll();
  QTest::keyClicks(linha, texto);
}

// Runs the button's handlers before returning; if they open a modal dialog, the call comes back
// after that dialog has closed. Qt ignores click() on a disabled button, so a wrong state shows up
// in the checks that follow.
void Clicar(QWidget* janela, const char* botao) {
  Em<QPushButton>(janela, botao)->click();
}

// Clicks the button and runs fazer on the window this opens. The result is false when no window
// appeared, which the tests also use to prove that a button opened nothing.
bool PeloBotao(QWidget* janela, const char* botao, const std::function<void(QWidget*)>& fazer) {
  return NaJanelaQueAbre([=] { Clicar(janela, botao); }, fazer);
}

// The underscore keeps the function apart from the class Grelha, which Preparar uses.
QTableView* Grelha_(QWidget* editor) {
  return Em<QTableView>(editor, "DBGridEhRendimentos");
}

// Takes the display text from the model, so the test sees what the grid shows, such as the
// description of an income type instead of its number. A cell outside the model gives an empty
// string.
QString Celula(QWidget* editor, int linha, int coluna) {
  return Grelha_(editor)->model()->index(linha, coluna).data().toString();
}

// What the program told the user, for a failure's report.
std::string Mensagens(ProgramaAberto& programa) {
  std::string todas;
  for (const InteracaoGravada::Mensagem& mensagem : programa.interacao.mensagens)
    todas += mensagem.titulo + ": " + mensagem.texto + "\n";
  return todas;
}

// The sums stand in labels below the grid, so qual is a label's name: "RodapeVRET" for the
// withheld amounts, "RodapeVSUJ" for the taxable ones.
QString Soma(QWidget* editor, const char* qual) {
  return Em<QLabel>(editor, qual)->text();
}

// Employee 1: two rows of 2011 and one of 2012; employee 2: one row; employee 3: none.
const std::vector<Rendimento> Exemplo = {
    {1, 2011, 1, 100.25, 1000},
    {1, 2011, 13, 0, 80},
    {1, 2012, 1, 50, 500, 2, 2013, 7.5},
    {2, 2011, 1, 10, 200},
};

}  // namespace

// Each slot opens its own ProgramaAberto, so no test depends on rows or settings left by another.
// A failing QVERIFY or QCOMPARE returns just from the function or lambda it stands in: the failure
// is recorded, but the slot around it carries on, so later messages may be consequences of the
// first one.
class TestDecAnual : public QObject {
  Q_OBJECT

 private:
  // The test firm open, processing date 31/08/2012, the example rows stored and the annual
  // declaration page shown on employee 1.
  static void Preparar(ProgramaAberto& programa, const std::vector<Rendimento>& linhas = Exemplo) {
    // The firm has to be open before its data module can take rows, and the rows have to be stored
    // before the page is shown.
    programa.EntrarNaFirma();
    // The year 2012 that the tests expect in a new row and in the recalculate and clear dialogs
    // goes with this date.
    programa.janela().Estado.DataProcessamento = D(31, 8, 2012);
    Gravar(programa.dm(), linhas);
    programa.janela().ExecutarOpcao(121);
    QCOMPARE(programa.janela().PaginaActual(), int(pagina::DeclaracaoAnual));
    // Moves the table and not the grid, so the grid is brought into line on the next line. The
    // buttons of the page then start from employee 1.
    QVERIFY(programa.dm().TbFichRend.primeiro());
    programa.controlo<Grelha>("DBGridEhFichRend")->sincronizar();
  }

  // Opens the editor from the page and runs fazer inside it. The lambdas given here end by
  // clicking "RzBitBtnSair", which closes the editor and lets the test go on.
  static bool NoEditor(ProgramaAberto& programa, const std::function<void(QWidget*)>& fazer) {
    return PeloBotao(&programa.janela(), "RzBitBtnVerDecAnual", fazer);
  }

  // Needs at least one recorded message. The reference points into the list, so it must not be
  // used after another message is added or the list is cleared.
  static const InteracaoGravada::Mensagem& Ultima(ProgramaAberto& programa) {
    return programa.interacao.mensagens.back();
  }

 private slots:
  void navegadorRenovaTituloLinhasESomas() {
    ProgramaAberto programa;
    Preparar(programa);
    programa.interacao.sons.clear();
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      QCOMPARE(editor->windowTitle(), QStringLiteral("Rendimentos de António Manuel Francisco"));
      QCOMPARE(Grelha_(editor)->model()->rowCount(), 3);
      // The editor opens on the last row, here the one of 2012. The view, edit and delete tests
      // rely on this to know that they act on the third row of the example.
      QCOMPARE(Grelha_(editor)->currentIndex().row(), 2);
      QCOMPARE(Celula(editor, 1, 1),
               QStringLiteral("Contribuições obrigatórias regime prot. social"));
      QCOMPARE(Grelha_(editor)->model()->headerData(4, Qt::Horizontal).toString(),
               QStringLiteral("Alt."));
      // The sums cover the employee's rows of both years: 100.25 + 0 + 50 = 150.25 withheld and
      // 1000 + 80 + 500 = 1580 taxable.
      QCOMPARE(Soma(editor, "RodapeVRET"), QStringLiteral("150,25"));
      QCOMPARE(Soma(editor, "RodapeVSUJ"), QStringLiteral("1 580,00"));
      QVERIFY(!Em(editor, "nbPrior")->isEnabled());

      // The steps pass through an employee without rows and come back, so title, grid and sums
      // have to be renewed each time: stale sums would show at the third employee instead of 0,00,
      // and a grid stuck on empty would show at the return to the first.
      const struct {
        const char* botao;
        const char* nome;
        int linhas;
        const char* retido;
        const char* sujeito;
      } passos[] = {
          {"nbNext", "Maria da Conceição Neto", 1, "10,00", "200,00"},
          {"nbNext", "João Baptista Kiala", 0, "0,00", "0,00"},
          {"nbFirst", "António Manuel Francisco", 3, "150,25", "1 580,00"},
          {"nbNext", "Maria da Conceição Neto", 1, "10,00", "200,00"},
          {"nbPrior", "António Manuel Francisco", 3, "150,25", "1 580,00"},
      };
      for (const auto& passo : passos) {
        Em<QToolButton>(editor, passo.botao)->click();
        QCOMPARE(editor->windowTitle(),
                 QStringLiteral("Rendimentos de ") + QString::fromUtf8(passo.nome));
        QCOMPARE(Grelha_(editor)->model()->rowCount(), passo.linhas);
        QCOMPARE(Soma(editor, "RodapeVRET"), QString::fromUtf8(passo.retido));
        QCOMPARE(Soma(editor, "RodapeVSUJ"), QString::fromUtf8(passo.sujeito));
      }
      // The last employee has no rows in the example either, which sets up the checks on an empty
      // grid below.
      Em<QToolButton>(editor, "nbLast")->click();
      QVERIFY(!Em(editor, "nbNext")->isEnabled());
      QCOMPARE(Grelha_(editor)->model()->rowCount(), 0);
      // Nothing to show, edit or delete: the warning sound, and no dialog.
      for (const char* botao : {"RzBitBtnVer", "RzBitBtnEditar", "RzBitBtnApagar"}) {
        // Cleared for each button, so the comparison proves exactly one warning per click and no
        // sound left from the button before.
        programa.interacao.sons.clear();
        QVERIFY(!PeloBotao(editor, botao, [](QWidget*) {}));
        QCOMPARE(programa.interacao.sons, std::vector<Som>{Som::Aviso});
      }
      Clicar(editor, "RzBitBtnSair");
    }));
    // The range went with the editor; the page's list stands where the navigator left it.
    QCOMPARE(programa.dm().TableRendimentos.contar(), 4);
    QCOMPARE(programa.dm().TbFichRend.posicao(),
             std::optional<std::size_t>(programa.dm().TbFichRend.contar() - 1));
  }

  // The stored rows are compared before and after, since a dialog that looks read-only could still
  // write when it closes.
  void verNaoEscreveNadaMesmoComCamposAlterados() {
    ProgramaAberto programa;
    Preparar(programa);
    const std::vector<Rendimento> antes = Lidos(programa.dm());
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      // A double click on the grid views the current row: the last, of 2012.
      QVERIFY(NaJanelaQueAbre(
          [&] {
            QTableView* grelha = Grelha_(editor);
            // The signal is emitted with the current index instead of simulating the mouse, so the
            // test does not depend on where the row is painted.
            emit grelha->doubleClicked(grelha->currentIndex());
          },
          [&](QWidget* dialogo) {
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Manutenção de Rendimentos"));
            // The editor is dimmed to 32/255, about 0.13, while the dialog is open; the check
            // after the dialog expects full opacity again.
            QCOMPARE(editor->windowOpacity(), 32.0 / 255.0);
            QCOMPARE(Texto(dialogo, "CodiEdit"), QStringLiteral("1"));
            QCOMPARE(Texto(dialogo, "AnoImpEdit"), QStringLiteral("2012"));
            // The row does hold a reporte, 2013, yet its box stays hidden. The edit test below
            // checks that saving leaves this unseen value as it was.
            QVERIFY(!Em(dialogo, "AnoRepEdit")->isVisible());
            QCOMPARE(Texto(dialogo, "ValRetEdit"), QStringLiteral("50,00 Kz"));
            QCOMPARE(Texto(dialogo, "ValDescEdit"), QStringLiteral("7,50 Kz"));
            // The list position equals the stored alteracao, here 2. For TipRenEdit the stored
            // type is one more than the position.
            QCOMPARE(Em<QComboBox>(dialogo, "AlteraEdit")->currentIndex(), 2);
            // Text boxes are made read-only while lists are disabled, so the two kinds need
            // different checks.
            QVERIFY(Em<QLineEdit>(dialogo, "ValRetEdit")->isReadOnly());
            QVERIFY(!Em(dialogo, "TipRenEdit")->isEnabled());
            QVERIFY(!Em(dialogo, "RzBitBtnCancelar")->isVisible());
            QCOMPARE(Em<QPushButton>(dialogo, "RzBitBtnGravar")->text(), QStringLiteral("&Fechar"));
            // Whatever reaches the boxes, closing writes nothing.
            auto* retido = Em<QLineEdit>(dialogo, "ValRetEdit");
            // setText works on a read-only box but resets its modified flag. The flag is set by
            // hand afterwards, so that the box looks edited by the user and a save that checks it
            // would have something to write.
            retido->setText(QStringLiteral("999"));
            retido->setModified(true);
            Em<QComboBox>(dialogo, "TipRenEdit")->setCurrentIndex(5);
            // The button that saves in the other modes is the one labelled "&Fechar" here, so this
            // click closes the dialog.
            Clicar(dialogo, "RzBitBtnGravar");
            QVERIFY(!dialogo->isVisible());
          }));
      QCOMPARE(editor->windowOpacity(), 1.0);
      Clicar(editor, "RzBitBtnSair");
    }));
    QCOMPARE(Lidos(programa.dm()), antes);
  }

  // The single stored row is of another year than the processing date, so the test can tell which
  // of the two the new row takes its year from.
  void inserirTomaOAnoDoProcessamento() {
    ProgramaAberto programa;
    // The rows shown are of 2011; the processing date is of 2012.
    Preparar(programa, {{1, 2011, 1, 100.25, 1000}});
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      QVERIFY(PeloBotao(editor, "RzBitBtnInserir", [&](QWidget* dialogo) {
        QCOMPARE(Texto(dialogo, "AnoImpEdit"), QStringLiteral("2012"));
        QCOMPARE(Em<QComboBox>(dialogo, "TipRenEdit")->currentIndex(), 0);
        // Fourteen types and four alteration codes are offered; position 0 of each is the starting
        // choice, stored as type 1 and alteration 0.
        QCOMPARE(Em<QComboBox>(dialogo, "TipRenEdit")->count(), 14);
        QCOMPARE(Em<QComboBox>(dialogo, "AlteraEdit")->currentIndex(), 0);
        QCOMPARE(Em<QComboBox>(dialogo, "AlteraEdit")->count(), 4);
        QCOMPARE(Texto(dialogo, "ValSujEdit"), QStringLiteral("0,00 Kz"));
        Escrever(dialogo, "ValRetEdit", QStringLiteral("123,45"));
        // Typed with a space between the thousands, as the program itself displays amounts; it has
        // to be read as 1000 and not be refused or cut at the space.
        Escrever(dialogo, "ValSujEdit", QStringLiteral("1 000"));
        Clicar(dialogo, "RzBitBtnGravar");
        QVERIFY(!dialogo->isVisible());
      }));
      QCOMPARE(Grelha_(editor)->model()->rowCount(), 2);
      // 100.25 of the existing row plus 123.45 of the new one: the footer is renewed after the
      // insertion without reopening the editor.
      QCOMPARE(Soma(editor, "RodapeVRET"), QStringLiteral("223,70"));
      Clicar(editor, "RzBitBtnSair");
    }));
    // The employee is not typed anywhere: the new row belongs to the one the editor shows. Nothing
    // entered for the last three fields gives zeros.
    const std::vector<Rendimento> esperados = {{1, 2011, 1, 100.25, 1000},
                                               {1, 2012, 1, 123.45, 1000, 0, 0, 0}};
    QCOMPARE(Lidos(programa.dm()), esperados);
  }

  void editarRecusaOQueNaoSeGravaEGravaOResto() {
    ProgramaAberto programa;
    Preparar(programa);
    const std::vector<Rendimento> antes = Lidos(programa.dm());
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      QVERIFY(PeloBotao(editor, "RzBitBtnEditar", [&](QWidget* dialogo) {
        // The refused values lie just past the limits: 1899 and 3000 around the years 1900 to
        // 2999, a third decimal where two are allowed, and an amount one cent above 99 999 999
        // 999,99.
        const struct {
          const char* campo;
          const char* texto;
          const char* mensagem;
        } recusas[] = {
            {"AnoImpEdit", "1899", "O ano do imposto tem de estar entre 1900 e 2999."},
            {"AnoImpEdit", "3000", "O ano do imposto tem de estar entre 1900 e 2999."},
            {"ValRetEdit", "12,345", "Este campo aceita no máximo 2 casas decimais."},
            {"ValSujEdit", "100000000000",
             "O valor tem de estar entre -99 999 999 999,99 e 99 999 999 999,99."},
        };
        for (const auto& recusa : recusas) {
          Escrever(dialogo, recusa.campo, QString::fromUtf8(recusa.texto));
          Clicar(dialogo, "RzBitBtnGravar");
          QVERIFY2(dialogo->isVisible(), recusa.texto);
          QCOMPARE(QString::fromStdString(Ultima(programa).texto),
                   QString::fromUtf8(recusa.mensagem));
          QCOMPARE(Lidos(programa.dm()), antes);
          // "2012" is valid both as a year and as an amount, so one line repairs whichever box was
          // refused, and the next refusal has a single cause. It also leaves the year at 2012 for
          // the final save; the amounts are typed anew below.
          Escrever(dialogo, recusa.campo, QStringLiteral("2012"));
        }
        Escrever(dialogo, "ValRetEdit", QStringLiteral("60"));
        Escrever(dialogo, "ValSujEdit", QStringLiteral("2 500,5"));
        // Position 6 in the list is stored as type 7, which the grid then shows as "H - Pensões".
        Em<QComboBox>(dialogo, "TipRenEdit")->setCurrentIndex(6);
        Em<QComboBox>(dialogo, "AlteraEdit")->setCurrentIndex(3);
        Clicar(dialogo, "RzBitBtnGravar");
        QVERIFY(!dialogo->isVisible());
      }));
      QCOMPARE(Celula(editor, 2, 1), QStringLiteral("H - Pensões"));
      // 1000 + 80 + 2500.50 = 3580.50, so the footer follows the edited row.
      QCOMPARE(Soma(editor, "RodapeVSUJ"), QStringLiteral("3 580,50"));
      Clicar(editor, "RzBitBtnSair");
    }));
    std::vector<Rendimento> esperados = antes;
    // The edited row keeps its place in key order, since the year is still 2012 and it is the
    // employee's only row of that year. The last two values, 2013 and 7.5, were not touched in the
    // dialog and must survive the save.
    esperados[2] = {1, 2012, 7, 60, 2500.5, 3, 2013, 7.5};
    QCOMPARE(Lidos(programa.dm()), esperados);
  }

  void apagarPerguntaEApagaSoComSim() {
    ProgramaAberto programa;
    Preparar(programa);
    const std::vector<Rendimento> antes = Lidos(programa.dm());
    QVERIFY(NoEditor(programa, [&](QWidget* editor) {
      // The answer is queued before the click, because the question is asked and answered while
      // the click is still running.
      programa.interacao.respostas = {mbNao};
      Clicar(editor, "RzBitBtnApagar");
      // This reference is used up before the second click, which records another question and may
      // move the list's contents.
      const InteracaoGravada::Mensagem& pergunta = Ultima(programa);
      QCOMPARE(QString::fromStdString(pergunta.texto),
               QStringLiteral("Confirma a anulação deste rendimento ?"));
      QCOMPARE(QString::fromStdString(pergunta.titulo), QStringLiteral(" Atenção"));
      QCOMPARE(pergunta.tipo, mtErro);
      QCOMPARE(pergunta.botoes, Botoes(mbSim | mbNao));
      // No is the default button, so confirming by habit does not delete the row.
      QCOMPARE(pergunta.omissao, mbNao);
      QCOMPARE(Lidos(programa.dm()), antes);

      programa.interacao.respostas = {mbSim};
      Clicar(editor, "RzBitBtnApagar");
      QCOMPARE(Grelha_(editor)->model()->rowCount(), 2);
      // The row of 2012 with its 50 is gone, which leaves 100.25 + 0.
      QCOMPARE(Soma(editor, "RodapeVRET"), QStringLiteral("100,25"));
      Clicar(editor, "RzBitBtnSair");
    }));
    // Index 2 is missing: it was the current row when the editor opened, and the refused deletion
    // did not move it.
    const std::vector<Rendimento> esperados = {antes[0], antes[1], antes[3]};
    QCOMPARE(Lidos(programa.dm()), esperados);
  }

  void acumuladosAbremComOsValoresERecusamIntervalosErrados() {
    ProgramaAberto programa;
    Preparar(programa);
    const std::vector<Rendimento> antes = Lidos(programa.dm());
    // Both dialogs have the same fields and refusals, so one loop serves them. The third name is
    // the button inside the dialog; for recalculating it is the same as the page's button, and the
    // window passed in decides which one is found.
    const struct {
      const char* botao;
      const char* titulo;
      const char* accao;
      bool sinalErro;
    } dialogos[] = {
        {"RzBitBtnRecalcular", "Calcular Acumulados Anuais", "RzBitBtnRecalcular", false},
        {"RzBitBtnLimparDecAnual", "Limpar Acumulados Anuais", "RzBitBtnLimpar", true},
    };
    for (const auto& d : dialogos) {
      // Emptied before the dialog opens, because the check inside looks for an error sound made by
      // the opening itself: expected when clearing, not when recalculating.
      programa.interacao.sons.clear();
      QVERIFY(PeloBotao(&programa.janela(), d.botao, [&](QWidget* dialogo) {
        QCOMPARE(dialogo->windowTitle(), QString::fromUtf8(d.titulo));
        QCOMPARE(Texto(dialogo, "AnoRefEdit"), QStringLiteral("2012"));
        QCOMPARE(Texto(dialogo, "FuncIEdit"), QStringLiteral("0"));
        QCOMPARE(Texto(dialogo, "FuncFEdit"), QStringLiteral("9999"));
        // The focus starts on the cancel button, so a key pressed too soon does not start the
        // action.
        QCOMPARE(dialogo->focusWidget(), Em(dialogo, "RzBitBtnCancelar"));
        QCOMPARE(std::count(programa.interacao.sons.begin(), programa.interacao.sons.end(),
                            Som::Erro) > 0,
                 d.sinalErro);
        // One reversed range, 8 to 5, with a valid year, then two years just outside 1900 to 2999
        // with a valid range, so each refusal has one cause.
        const struct {
          const char* ano;
          const char* desde;
          const char* ate;
        } recusas[] = {{"2012", "8", "5"}, {"1899", "0", "9999"}, {"3000", "0", "9999"}};
        for (const auto& r : recusas) {
          // With the list emptied for each case, a size of 1 proves that the refusal is told once
          // and that a second faulty check does not add to it.
          programa.interacao.mensagens.clear();
          Escrever(dialogo, "AnoRefEdit", QString::fromLatin1(r.ano));
          Escrever(dialogo, "FuncIEdit", QString::fromLatin1(r.desde));
          Escrever(dialogo, "FuncFEdit", QString::fromLatin1(r.ate));
          Clicar(dialogo, d.accao);
          QVERIFY2(dialogo->isVisible(), r.ano);
          QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
          QCOMPARE(QString::fromStdString(Ultima(programa).titulo), QString::fromUtf8(d.titulo));
          QCOMPARE(Lidos(programa.dm()), antes);
        }
        Clicar(dialogo, "RzBitBtnCancelar");
      }));
    }
  }

  void limparApagaSoOAnoEOIntervalo() {
    ProgramaAberto programa;
    std::vector<Rendimento> linhas;
    // Employees 4 to 8 each get a row of 2011 and one of 2012, so there is a neighbour on either
    // side of the range 5 to 7 and a row of another year inside it. Of the ten rows three must go.
    for (int funcionario = 4; funcionario <= 8; ++funcionario) {
      linhas.push_back({funcionario, 2011, 1, 1, 10});
      linhas.push_back({funcionario, 2012, 1, 2, 20});
    }
    Preparar(programa, linhas);
    QVERIFY(PeloBotao(&programa.janela(), "RzBitBtnLimparDecAnual", [&](QWidget* dialogo) {
      // The year is left as the dialog proposes it, 2012.
      Escrever(dialogo, "FuncIEdit", QStringLiteral("5"));
      Escrever(dialogo, "FuncFEdit", QStringLiteral("7"));
      Clicar(dialogo, "RzBitBtnLimpar");
      QVERIFY(!dialogo->isVisible());
    }));
    QCOMPARE(QString::fromStdString(Ultima(programa).texto),
             QStringLiteral("Os acumulados do ano 2012 foram anulados."));
    QCOMPARE(QString::fromStdString(Ultima(programa).titulo), QStringLiteral("Informação"));
    QCOMPARE(Ultima(programa).tipo, mtAviso);
    std::vector<Rendimento> esperados;
    for (const Rendimento& r : linhas) {
      // Both ends of the range are cleared too: 4 and 8 keep their 2012 rows, 5 and 7 lose them.
      // The rows were added in key order, so the filtered list is already in the order Lidos
      // returns.
      if (r.ano == 2011 || r.funcionario < 5 || r.funcionario > 7) esperados.push_back(r);
    }
    QCOMPARE(Lidos(programa.dm()), esperados);
  }

  void recalcularGuardaOsValoresDoAnoEMostraAFalhaDoScript() {
    ProgramaAberto programa;
    Preparar(programa, {});
    // Starts without accumulation rows and runs the payroll for August first, so that the
    // recalculation has processed values to work on and whatever rows appear come from it.
    const ResultadoProcessamento agosto =
        ProcessamentoAutomatico(programa.dm(), programa.janela().Estado,
                                {D(31, 8, 2012), 30, 22, 1, 9999}, [](const std::string&) {});
    QVERIFY(!agosto.erro);
    QVERIFY(PeloBotao(&programa.janela(), "RzBitBtnRecalcular", [&](QWidget* dialogo) {
      Clicar(dialogo, "RzBitBtnRecalcular");
      QVERIFY(!dialogo->isVisible());
    }));
    QCOMPARE(QString::fromStdString(Ultima(programa).texto),
             QStringLiteral("Os acumulados do ano 2012 foram recalculados."));
    QCOMPARE(QString::fromStdString(Ultima(programa).titulo), QStringLiteral("Informação"));
    const std::vector<Rendimento> recalculados = Lidos(programa.dm());
    // Checked separately, because all_of is true for an empty list and would pass if the
    // recalculation wrote nothing.
    QVERIFY(!recalculados.empty());
    QVERIFY(std::all_of(recalculados.begin(), recalculados.end(),
                        [](const Rendimento& r) { return r.ano == 2012; }));

    // A script that fails is told, the dialog stays open and the rows are as they were.
    std::ofstream(programa.pasta() / "System/SQL/DecAnualCalcAcum.SQL")
        << "SELECT * FROM tabela_que_nao_existe;\n";
    // The script was replaced by a temporary stream that is closed at the end of its statement, so
    // the new text is on disk before the dialog opens.
    QVERIFY(PeloBotao(&programa.janela(), "RzBitBtnRecalcular", [&](QWidget* dialogo) {
      programa.interacao.mensagens.clear();
      Clicar(dialogo, "RzBitBtnRecalcular");
      QVERIFY(dialogo->isVisible());
      QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
      QCOMPARE(Ultima(programa).tipo, mtErro);
      Clicar(dialogo, "RzBitBtnCancelar");
    }));
    // The comparison is with the rows of the successful run: a failure must not leave the year
    // emptied or half rewritten.
    QCOMPARE(Lidos(programa.dm()), recalculados);
  }

  void colectivaGravaOFicheiroEMostraONome() {
    ProgramaAberto programa;
    Preparar(programa);
    const fs::path destino = programa.pasta() / "Entregas";
    fs::create_directories(destino);
    QVERIFY(PeloBotao(&programa.janela(), "RzBitBtnColectiva", [&](QWidget* dialogo) {
      QCOMPARE(dialogo->windowTitle(), QStringLiteral("Declaração de Rendimentos - Colectiva"));
      QCOMPARE(dialogo->property("HelpContext").toInt(), 2990);
      // The declaration opens on 2011, unlike the recalculate and clear dialogs, which open on
      // 2012.
      QCOMPARE(Texto(dialogo, "AnoRefEdit"), QStringLiteral("2011"));
      QCOMPARE(Em<CampoData>(dialogo, "DatDecEdit")->data(), programa.id().DataTrabalho);
      QCOMPARE(Texto(dialogo, "FuncIEdit"), QStringLiteral("0"));
      QCOMPARE(Texto(dialogo, "FuncFEdit"), QStringLiteral("9999"));
      QCOMPARE(Em<QTabWidget>(dialogo, "PageControl")->currentIndex(), 0);
      QVERIFY(Em<QCheckBox>(dialogo, "RostoCheck")->isChecked());
      QVERIFY(Em<QCheckBox>(dialogo, "InterCheck")->isChecked());
      // The label stays empty until a file has been written, so the name found in it later comes
      // from this export.
      QCOMPARE(Em<QLabel>(dialogo, "LabelFileName")->text(), QString());

      // A folder that does not exist is refused before anything is written.
      Em<QLineEdit>(dialogo, "FolderEdit")
          ->setText(QString::fromStdString((destino / "nao-existe").string()));
      programa.interacao.mensagens.clear();
      Clicar(dialogo, "RzBitBtnGravar");
      QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
      // The missing folder must not be created on the way to the refusal either.
      QVERIFY(!fs::exists(destino / "nao-existe"));

      Em<QLineEdit>(dialogo, "FolderEdit")->setText(QString::fromStdString(destino.string()));
      Clicar(dialogo, "RzBitBtnGravar");
      QCOMPARE(Em<QLabel>(dialogo, "LabelFileName")->text(), QStringLiteral("DARC_999_2011.asc"));
      Clicar(dialogo, "RzBitBtnSairExportar");
    }));
    QCOMPARE(QString::fromStdString(Ultima(programa).texto),
             QStringLiteral("Exportação terminada."));
    QCOMPARE(QString::fromStdString(Ultima(programa).titulo), QStringLiteral("Declaração Anual"));
    QCOMPARE(Ultima(programa).tipo, mtInformacao);
    const fs::path ficheiro = destino / "DARC_999_2011.asc";
    QVERIFY(fs::exists(ficheiro));
    // The year's three rows between the nine records around them.
    std::ifstream lido(ficheiro, std::ios::binary);
    // The inner parentheses are needed: without them the line would declare a function. The empty
    // braces stand for the end-of-stream iterator.
    const std::string conteudo((std::istreambuf_iterator<char>(lido)), {});
    // The three rows are the two of employee 1 and the one of employee 2 for 2011; the row of 2012
    // stays out. With the nine others that makes 12 line ends.
    QCOMPARE(std::count(conteudo.begin(), conteudo.end(), '\n'), 12);
    QVERIFY(conteudo.starts_with("001ASCII10"));
    // The folder typed is the destination from now on.
    QCOMPARE(programa.id().Ini().lerTexto(secao::MapaDeclaracaoAnual, chave::PastaDestino, ""),
             destino.string());
  }

  // Nothing is exported here: leaving the dialog is enough to store the folder. The second opening
  // checks that the stored temporary folder brings the tick back, and that removing it returns to
  // the documents folder.
  void pastaTempGuardadaAoFechar() {
    ProgramaAberto programa;
    Preparar(programa);
    const TID& id = programa.id();
    QVERIFY(PeloBotao(&programa.janela(), "RzBitBtnColectiva", [&](QWidget* dialogo) {
      QCOMPARE(Texto(dialogo, "FolderEdit"), QString::fromStdString(id.PastaDocumentos));
      QVERIFY(!Em<QCheckBox>(dialogo, "RzCheckBoxOnlyTemp")->isChecked());
      Em<QCheckBox>(dialogo, "RzCheckBoxOnlyTemp")->click();
      // The tick replaces the folder in the box at once, before anything is stored.
      QCOMPARE(Texto(dialogo, "FolderEdit"), QString::fromStdString(id.PastaTemporaria));
      Clicar(dialogo, "RzBitBtnSair");
    }));
    QCOMPARE(programa.id().Ini().lerTexto(secao::MapaDeclaracaoAnual, chave::PastaDestino, ""),
             id.PastaTemporaria);
    QVERIFY(PeloBotao(&programa.janela(), "RzBitBtnColectiva", [&](QWidget* dialogo) {
      QVERIFY(Em<QCheckBox>(dialogo, "RzCheckBoxOnlyTemp")->isChecked());
      Em<QCheckBox>(dialogo, "RzCheckBoxOnlyTemp")->click();
      QCOMPARE(Texto(dialogo, "FolderEdit"), QString::fromStdString(id.PastaDocumentos));
      Clicar(dialogo, "RzBitBtnSair");
    }));
    QCOMPARE(programa.id().Ini().lerTexto(secao::MapaDeclaracaoAnual, chave::PastaDestino, ""),
             id.PastaDocumentos);
  }

  void individualAbreComALocalidadeDaFirma() {
    ProgramaAberto programa;
    Preparar(programa);
    QVERIFY(PeloBotao(&programa.janela(), "RzBitBtnIndividual", [&](QWidget* dialogo) {
      QCOMPARE(dialogo->windowTitle(), QStringLiteral("Declaração de Rendimentos - Individual"));
      QCOMPARE(dialogo->property("HelpContext").toInt(), 2990);
      QCOMPARE(Texto(dialogo, "AnoRefEdit"), QStringLiteral("2011"));
      // The expected text comes from the program's own function applied to the test firm's address
      // line, so this checks where the value is taken from, not how the function shortens it.
      QCOMPARE(Texto(dialogo, "LocalEdit"),
               QString::fromStdString(LocalidadePorOmissao("Caixa Postal 5012")));
      QCOMPARE(Em<QLineEdit>(dialogo, "LocalEdit")->maxLength(), 30);
      // A reversed range is refused before anything runs.
      Escrever(dialogo, "FuncIEdit", QStringLiteral("9"));
      // 9 to 2 is refused with one message and the dialog stays open for correction.
      Escrever(dialogo, "FuncFEdit", QStringLiteral("2"));
      programa.interacao.mensagens.clear();
      Clicar(dialogo, "RzBitBtnImprimir");
      QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
      QVERIFY(dialogo->isVisible());
      Clicar(dialogo, "RzBitBtnCancelar");
    }));
  }

  void imprimirAbreAPreVisualizacaoEDesfazAsLigacoes() {
    ProgramaAberto programa;
    Preparar(programa);
    // The two dialogs differ in the name of their closing button and in what must be set before
    // printing, hence a function per case.
    const struct {
      const char* botao;
      const char* sair;
      std::function<void(QWidget*)> escolher;
    } casos[] = {
        // Both parts unticked: the template still prints its detail pages.
        {"RzBitBtnColectiva", "RzBitBtnSair",
         [](QWidget* dialogo) {
           // The dialog opens on the first tab, so this case switches to the second one before it
           // changes the two boxes.
           Em<QTabWidget>(dialogo, "PageControl")->setCurrentIndex(1);
           Em<QCheckBox>(dialogo, "RostoCheck")->setChecked(false);
           Em<QCheckBox>(dialogo, "InterCheck")->setChecked(false);
         }},
        {"RzBitBtnIndividual", "RzBitBtnCancelar", [](QWidget*) {}},
    };
    for (const auto& caso : casos) {
      QVERIFY(PeloBotao(&programa.janela(), caso.botao, [&](QWidget* dialogo) {
        caso.escolher(dialogo);
        // A window opened from within a dialog: the inner call watches for the preview while the
        // outer one is still working on the dialog. If none opens, the recorded messages say why.
        QVERIFY2(PeloBotao(
                     dialogo, "RzBitBtnImprimir",
                     [](QWidget* janela) { QVERIFY(qobject_cast<TFormPreVisualizacao*>(janela)); }),
                 Mensagens(programa).c_str());
        // Printing must leave the button usable, so that the user can print again without
        // reopening the dialog.
        QVERIFY(Em(dialogo, "RzBitBtnImprimir")->isEnabled());
        Clicar(dialogo, caso.sair);
      }));
      // The employees table is shared with the rest of the program. A master left on it, or a
      // range, would narrow what later pages show; all 12 employees must be visible again after
      // each of the two dialogs.
      QCOMPARE(programa.dm().TableFuncionarios.mestre(), nullptr);
      QCOMPARE(programa.dm().TableFuncionarios.contar(), 12);
    }
  }
};

// Supplies main with a QApplication and runs the private slots. The class with Q_OBJECT is defined
// in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestDecAnual)
#include "test_DecAnual.moc"
