/*
 * Drives the automatic and special payroll runs through their dialogs and checks what is left in
 * the database, the run's log, the messages shown and the main window. Each test opens its own
 * ProgramaAberto, and all but the last have Preparar write the same firm, allowances and employees
 * into it. A test then sets up an EsperaDeDialogo, whose callback works the dialog's controls by
 * object name, and only after that opens the dialog by button or option number. What the callback
 * sees is copied into locals and compared once the opening call has returned. The last test needs
 * no payroll data: it gives InteracaoQt fixed amounts and reads the panel that shows them.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "DialogosDeTeste.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/InteracaoQt.h"
#include "shell/ui/ProgramaAberto.h"

namespace {

// A stored movement: code, quantity, unit value and total.
struct Movimento {
  int abono;
  double quantidade, valor, total;
  // Lets QCOMPARE compare whole vectors of movements. The doubles are compared exactly, which
  // suits the expected values here (30, 15, 450, 900), as binary floating point holds them without
  // rounding.
  friend bool operator==(const Movimento&, const Movimento&) = default;
};

}  // namespace

// The automatic and special runs as the user goes through their dialogs, on the test firm
// holding three employees: Ana (active, salary 900.00 as an automatic allowance), Bento
// (inactive) and Carlos (active, no automatic allowances).
class TestProcAuto : public QObject {
  Q_OBJECT

 private:
  // The firm's data, then the firm opened on the processing page.
  static void Preparar(ProgramaAberto& programa, Data ultimoProcessamento = {}) {
    TDM& dm = programa.dm();
    Sql(dm.DatabaseComum, "DELETE FROM abon");
    // The types matter to the special run's list: it is expected to offer 1, 70 and 71, so the
    // lower-case 'a' of 71 counts as 'A', while 20, of type 'B', stays out.
    Sql(dm.DatabaseComum,
        "INSERT INTO abon (CODI, C_GRUP, C_TIPO, DESC, PERC, Q_FORM, V_FORM, I_FORM, SEGS, IRS) "
        "VALUES (1, 1, 'A', 'Vencimento', 100, 3, 2, 1, 1, 1),"
        "(20, 20, 'B', 'Faltas', 100, 1, 2, 1, 1, 1),"
        "(70, 5, 'A', 'Subsídio de Natal', 100, 1, 2, 1, 1, 1),"
        "(71, 4, 'a', 'Subsídio de Férias', 100, 1, 2, 1, 1, 1)");
    // These values come back in the tests as the dialog's proposals: 30 and 22 for the days,
    // DAT_PROC for the date. With no second argument the date is empty, and the automatic dialog
    // then proposes the end of the working month.
    Sql(dm.DatabaseComum,
        "UPDATE firm SET DIA_VENC = 30, DIA_ALIM = 22, DAT_PROC = ? WHERE CODI = '999'",
        {Valor(ultimoProcessamento)});
    // The three tables are emptied so that the exact row counts and logs expected later depend
    // only on what is inserted below.
    Sql(dm.DatabaseFirma, "DELETE FROM func");
    Sql(dm.DatabaseFirma, "DELETE FROM auto");
    Sql(dm.DatabaseFirma, "DELETE FROM proc");
    // The three flags separate two readings of ACTIVO: the runs take both "S" and "s", whereas the
    // processing page lists only Ana.
    const struct {
      int codigo;
      const char* nome;
      const char* activo;
    } funcionarios[] = {{1, "Ana", "S"}, {2, "Bento", "N"}, {3, "Carlos", "s"}};
    for (const auto& f : funcionarios) {
      Sql(dm.DatabaseFirma,
          "INSERT INTO func (CODI, NOME, ACTIVO, VENC, VMED, CASA, TITU, DEFI) "
          "VALUES (?, ?, ?, 900, 900, 'N', 0, 'N')",
          {Valor(f.codigo), Valor(f.nome), Valor(f.activo)});
    }
    // Quantity and value are stored as 0, yet the automatic run is expected to write 30 x 30.00 =
    // 900.00. The amounts therefore come from the days in the dialog and the employee's salary,
    // not from this row.
    Sql(dm.DatabaseFirma, "INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (1, 1, 0, 0)");
    // Bento gets the allowance too, so that only his inactive flag can explain why a run skips
    // him.
    Sql(dm.DatabaseFirma, "INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (2, 1, 0, 0)");
    // The firm's row was changed by direct SQL, behind the table object, so the table is refreshed
    // before the program enters the firm and relies on it.
    dm.TableFirmas.refrescar();
    programa.EntrarNaFirma();
    QCOMPARE(programa.janela().PaginaActual(), 20);
  }

  // An old processing of an employee, to see whether a run replaces it.
  static void ProcessamentoAntigo(ProgramaAberto& programa, int funcionario, Data data) {
    // Code 9 is not among the allowances of Preparar, so no run can produce this row. It is of
    // type 'A', so Abonos would return it as {9, 1, 1, 1} if a run failed to replace it.
    Sql(programa.dm().DatabaseFirma,
        "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_GRUP, C_TIPO, QUAN, VALO, TOTA) "
        "VALUES (?, ?, 9, 1, 'A', 1, 1, 1)",
        {Valor(funcionario), Valor(data)});
  }

  // Reads back an employee's type 'A' movements of one date, in rowid order so that the result can
  // be compared as a list. Rows of other types are left out; use Linhas to count everything.
  static std::vector<Movimento> Abonos(ProgramaAberto& programa, int funcionario, Data data) {
    std::vector<Movimento> movimentos;
    Instrucao leitura = programa.dm().DatabaseFirma.preparar(
        "SELECT C_ABON, QUAN, VALO, TOTA FROM proc WHERE C_FUNC = ? AND DATA = ? "
        "AND C_TIPO = 'A' ORDER BY rowid");
    leitura.ligar({Valor(funcionario), Valor(data)});
    while (leitura.passo()) {
      movimentos.push_back({static_cast<int>(leitura.coluna(0).comoInteiro()),
                            leitura.coluna(1).comoReal(), leitura.coluna(2).comoReal(),
                            leitura.coluna(3).comoReal()});
    }
    return movimentos;
  }

  // Counts an employee's rows of one date whatever their type, so 0 means that nothing at all is
  // stored for that date.
  static int Linhas(ProgramaAberto& programa, int funcionario, Data data) {
    Instrucao contagem = programa.dm().DatabaseFirma.preparar(
        "SELECT count(*) FROM proc WHERE C_FUNC = ? AND DATA = ?");
    contagem.ligar({Valor(funcionario), Valor(data)});
    // One step is enough: count(*) without GROUP BY gives exactly one row, holding 0 when nothing
    // matches.
    contagem.passo();
    return static_cast<int>(contagem.coluna(0).comoInteiro());
  }

  // Places the program's own firms table on the test firm and returns a reference to it, not a
  // copy. The row is located again on each call, so a check does not depend on where the program
  // left the table.
  static Tabela& Firma(ProgramaAberto& programa) {
    Tabela& firmas = programa.dm().TableFirmas;
    firmas.localizar("CODI", Valor("999"));
    return firmas;
  }

  // Gives the object name of the page showing, which tells whether a click on the process button
  // started the run (TabSheetProcessamento) or was turned down (TabSheetDados).
  static QString PaginaActual(QWidget* dialogo) {
    return Em<QTabWidget>(dialogo, "RzPageControl1")->currentWidget()->objectName();
  }

  // Splits the run's log into lines. An empty log gives a list with one empty string, not an empty
  // list, and a line break at the end would add an empty last entry.
  static QStringList Registo(QWidget* dialogo) {
    return Em<QPlainTextEdit>(dialogo, "RzRichEdit2")->toPlainText().split(QLatin1Char('\n'));
  }

  // The closing lines of a run's log.
  static QStringList Fecho(int processados) {
    // The closing is four entries: a rule of 29 underscores, an empty line, the count and the same
    // rule. For Fecho(2) the third is "   Processados 2 funcionários.".
    const QString traco(29, QLatin1Char('_'));
    return {traco, QString(), QStringLiteral("   Processados %1 funcionários.").arg(processados),
            traco};
  }

 private slots:
  // Follows a complete automatic run from the information page to the closed dialog. Old rows for
  // Bento and Carlos show the two outcomes for existing data: untouched for someone the run skips,
  // removed for someone it takes.
  void oAutomaticoProcessaOsActivosDoIntervalo() {
    ProgramaAberto programa;
    Preparar(programa);
    const Data data = D(31, 8, 2012);
    ProcessamentoAntigo(programa, 2, data);
    ProcessamentoAntigo(programa, 3, data);

    QStringList registo;
    // Starts as true, the opposite of what is expected, so the check after the dialog fails if the
    // callback never gets as far as reading the button.
    bool terminarAntes = true;
    // Must exist before the click that opens the dialog: the checks straight after that click
    // already use what this callback stored.
    EsperaDeDialogo espera([&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Processamento Automatico"));
      // With the tab bar hidden, the user moves between pages only through the buttons, so the
      // order of the pages is the dialog's to decide.
      QVERIFY(!Em<QTabWidget>(d, "RzPageControl1")->tabBar()->isVisible());
      QCOMPARE(PaginaActual(d), QStringLiteral("TabSheetInformacao"));

      // The help text: three paragraphs, the second in red, the two runs named in bold italics.
      QTextDocument* ajuda = Em<QTextEdit>(d, "RzRichEdit1")->document();
      QCOMPARE(ajuda->blockCount(), 3);
      for (const char* destaque : {"processamento automatico", "processamento manual"}) {
        const QTextCharFormat formato = ajuda->find(QString::fromLatin1(destaque)).charFormat();
        QVERIFY(formato.fontItalic());
        QCOMPARE(formato.fontWeight(), int(QFont::Bold));
      }
      // Gives the text colour of a paragraph, counted from 0, so cor(1) is the second. A cursor's
      // format is that of the character before it, hence the step over the first character.
      const auto cor = [ajuda](int paragrafo) {
        QTextCursor cursor(ajuda->findBlockByNumber(paragrafo));
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().foreground().color();
      };
      QCOMPARE(cor(1), QColor(Qt::red));
      QVERIFY(cor(0) != QColor(Qt::red));
      QVERIFY(ajuda->toPlainText().startsWith(QStringLiteral("O processamento automatico vai")));

      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      QCOMPARE(PaginaActual(d), QStringLiteral("TabSheetDados"));
      terminarAntes = Em<QPushButton>(d, "RzBitBtnFechar")->isEnabled();
      // Nothing set yet: the end of the working date's month, the firm's days, everyone.
      QCOMPARE(Em<CampoData>(d, "DataProcEdit")->data(), FimDoMes(programa.id().DataTrabalho));
      QCOMPARE(*Em<CampoNumero>(d, "DiasVencEdit")->valor(), 30.0);
      QCOMPARE(*Em<CampoNumero>(d, "DiasAlimEdit")->valor(), 22.0);
      QCOMPARE(Em<QSpinBox>(d, "FuncIniEdit")->value(), 1);
      QCOMPARE(Em<QSpinBox>(d, "FuncFimEdit")->value(), 9999);

      // Replaces the proposed date, which follows the working date, by the date of the old rows,
      // so that the run meets them.
      Em<CampoData>(d, "DataProcEdit")->definirData(data);
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      QCOMPARE(PaginaActual(d), QStringLiteral("TabSheetProcessamento"));
      registo = Registo(d);
      QVERIFY(Em<QPushButton>(d, "RzBitBtnFechar")->isEnabled());
      QCOMPARE(d->focusWidget(), Em<QPushButton>(d, "RzBitBtnFechar"));
      Em<QPushButton>(d, "RzBitBtnFechar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcAuto")->click();
    QVERIFY(espera.abriu());
    QVERIFY(!terminarAntes);

    // Bento is missing from the log, and Carlos is listed and counted although the run writes
    // nothing for him: the count is of employees taken, not of those who received movements.
    QCOMPARE(registo,
             QStringList({QStringLiteral("   1  -  Ana"), QStringLiteral("   3  -  Carlos")}) +
                 Fecho(2));
    // Ana's salary of 900.00 over 30 days gives a unit value of 30.00, and 30 days of it make the
    // total of 900.00.
    QCOMPARE(Abonos(programa, 1, data), (std::vector<Movimento>{{1, 30, 30, 900}}));
    // The inactive employee keeps his processing; one without automatic allowances is listed
    // and counted, and his processing of the date is gone with nothing in its place.
    QCOMPARE(Linhas(programa, 2, data), 1);
    QCOMPARE(Linhas(programa, 3, data), 0);
    // The automatic run removed Carlos's old rows without asking. The special run, tested further
    // down, asks before it replaces or deletes.
    QVERIFY(programa.interacao.mensagens.empty());
    // Carlos's flag is "s": the processing page does not list him, the run does; the page
    // keeps its list and its row.
    Tabela& funcionarios = programa.dm().TableFuncionarios;
    QVERIFY(funcionarios.filtrada());
    QCOMPARE(funcionarios.contar(), std::int64_t{1});
    QCOMPARE(funcionarios.inteiro("CODI"), std::int64_t{1});

    // The run's date has to reach four places: the window's state, the firm's record, the page
    // title and the text of the submenu button.
    QCOMPARE(programa.janela().Estado.DataProcessamento, data);
    QCOMPARE(Firma(programa).data("DAT_PROC"), data);
    QCOMPARE(programa.controlo<QLabel>("RzLabelTitle")->text(),
             QStringLiteral("Processamentos - Data: 31/08/2012"));
    QCOMPARE(programa.controlo<QToolButton>("SpTBXSubmenuProc")->text(),
             QStringLiteral("Processamento: 31/08/2012"));
  }

  // Opens the dialog twice on the same program: a cancelled change of DIA_ALIM to 18 must leave no
  // trace, and the same change followed by a run must be stored in the firm.
  void soOsDiasDeAlimentacaoMudamAFirma() {
    ProgramaAberto programa;
    const Data data = D(31, 7, 2012);
    Preparar(programa, data);

    // Cancelled: nothing changes, and the next showing starts afresh.
    EsperaDeDialogo cancelada([](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      Em<CampoNumero>(d, "DiasAlimEdit")->definirValor(18);
      Em<QPushButton>(d, "RzBitBtnCancelar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcAuto")->click();
    QVERIFY(cancelada.abriu());
    QCOMPARE(Firma(programa).real("DIA_ALIM"), 22.0);
    QCOMPARE(Linhas(programa, 1, data), 0);

    Data proposta;
    double diasAlimentacao = 0;
    EsperaDeDialogo espera([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      // The proposals are read before anything is changed; a 22 here shows that the 18 typed into
      // the cancelled dialog was not kept.
      proposta = Em<CampoData>(d, "DataProcEdit")->data();
      diasAlimentacao = *Em<CampoNumero>(d, "DiasAlimEdit")->valor();
      Em<CampoNumero>(d, "DiasAlimEdit")->definirValor(18);
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      Em<QPushButton>(d, "RzBitBtnFechar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcAuto")->click();
    QCOMPARE(proposta, data);  // the firm's last processing date
    QCOMPARE(diasAlimentacao, 22.0);
    QCOMPARE(Firma(programa).real("DIA_ALIM"), 18.0);
    // DIA_VENC is still 30 because its field was left alone, not because the run ignores it: the
    // next test changes it and finds the new value in the firm.
    QCOMPARE(Firma(programa).real("DIA_VENC"), 30.0);
    QCOMPARE(Firma(programa).data("DAT_PROC"), data);
    QCOMPARE(Abonos(programa, 1, data), (std::vector<Movimento>{{1, 30, 30, 900}}));
  }

  // What is typed over the date and the days is what the run takes, a point read as the comma.
  void aDataEOsDiasEscritosSaoOsDoProcessamento() {
    ProgramaAberto programa;
    Preparar(programa, D(28, 8, 2012));
    QString diasMostrados;
    EsperaDeDialogo espera([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      diasMostrados = Em<QLineEdit>(d, "DiasVencEdit")->text();
      // The two day fields get different decimal signs, "30,5" and "21.5", and both must be read
      // as decimals: 30.5 and 21.5.
      for (const auto& [campo, texto] :
           {std::pair("DataProcEdit", "31/08/2012"), std::pair("DiasVencEdit", "30,5"),
            std::pair("DiasAlimEdit", "21.5")}) {
        auto* linha = Em<QLineEdit>(d, campo);
        // Selecting the whole text first makes the keystrokes replace the proposed value instead
        // of being added to it.
        linha->setFocus();
        linha->selectAll();
        QTest::keyClicks(linha, QString::fromLatin1(texto));
      }
      // click() does not move the focus, so the last field typed into is still being edited when
      // the run starts, and its value must be taken all the same.
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      Em<QPushButton>(d, "RzBitBtnFechar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcAuto")->click();
    QVERIFY(espera.abriu());
    QCOMPARE(diasMostrados, QStringLiteral("30,0"));
    QCOMPARE(Firma(programa).data("DAT_PROC"), D(31, 8, 2012));
    QCOMPARE(Firma(programa).real("DIA_VENC"), 30.5);
    QCOMPARE(Firma(programa).real("DIA_ALIM"), 21.5);
  }

  // Makes the database refuse the first employee's movements. The run must stop there, report one
  // error naming the employee, and still let the user close the dialog.
  void umaFalhaParaOProcessamentoEDizPorque() {
    ProgramaAberto programa;
    Preparar(programa);
    // The trigger fires only for employee 1. Carlos, who comes later, would not be hindered by it,
    // so his absence from the log shows that the run stopped and did not merely skip Ana.
    Sql(programa.dm().DatabaseFirma,
        "CREATE TRIGGER falha BEFORE INSERT ON proc WHEN NEW.C_FUNC = 1 "
        "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    QStringList registo;
    bool terminar = false;
    EsperaDeDialogo espera([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      registo = Registo(d);
      terminar = Em<QPushButton>(d, "RzBitBtnFechar")->isEnabled();
      Em<QPushButton>(d, "RzBitBtnFechar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcAuto")->click();
    QVERIFY(espera.abriu());
    QVERIFY(terminar);
    QCOMPARE(registo, QStringList{QString()});  // nobody processed, no closing count
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
    const auto& mensagem = programa.interacao.mensagens[0];
    QCOMPARE(mensagem.tipo, mtErro);
    QVERIFY(mensagem.texto.find("funcionário 1") != std::string::npos);
  }

  // With the date cleared, the process button must give the message and stay on the data page.
  // DAT_PROC was left empty by Preparar, so finding it empty afterwards shows that no date was
  // stored.
  void semDataNaoProcessa() {
    ProgramaAberto programa;
    Preparar(programa);
    QString pagina;
    EsperaDeDialogo espera([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      Em<CampoData>(d, "DataProcEdit")->definirData(Data());
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      pagina = PaginaActual(d);
    });
    programa.controlo<QPushButton>("RzBitBtnProcAuto")->click();
    QCOMPARE(pagina, QStringLiteral("TabSheetDados"));
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
    QCOMPARE(programa.interacao.mensagens[0].texto,
             std::string("Indique a data do processamento."));
    QCOMPARE(Firma(programa).data("DAT_PROC"), Data());
  }

  void oEspecialProcessaOAbonoEscolhido() {
    const struct {
      // Only the quantity follows the days typed: the unit value stays at 30.00, so 30 days give
      // 900.00 and 15 days give 450.00.
      double dias;
      double total;
    } casos[] = {{30, 900}, {15, 450}};
    for (const auto& caso : casos) {
      // A new program for each case, so that the second also starts from the monthly date and the
      // firm's 30 days, not from what the first run left.
      ProgramaAberto programa;
      const Data mensal = D(31, 8, 2012);
      Preparar(programa, mensal);
      const Data natal = D(15, 12, 2012);

      QStringList abonos, registo;
      QString codigoAntes;
      double diasPropostos = 0;
      EsperaDeDialogo espera([&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Processamento Especial"));
        QVERIFY(Em<QTextEdit>(d, "RzRichEdit1")
                    ->toPlainText()
                    .startsWith(QStringLiteral("O processamento especial vai processar")));
        Em<QPushButton>(d, "RzBitBtnContinuar")->click();
        auto* lista = Em<QComboBox>(d, "DescEdit");
        for (int i = 0; i < lista->count(); ++i)
          abonos << lista->itemText(i);
        // Read before a choice is made: "0" stands for no allowance chosen, the state in which the
        // special run would only delete.
        codigoAntes = Em<QLineEdit>(d, "CodiEdit")->text();
        diasPropostos = *Em<CampoNumero>(d, "DiasVencEdit")->valor();
        QCOMPARE(Em<CampoData>(d, "DataProcEdit")->data(), mensal);

        lista->setCurrentIndex(lista->findText(QStringLiteral("Subsídio de Natal")));
        QCOMPARE(Em<QLineEdit>(d, "CodiEdit")->text(), QStringLiteral("70"));
        Em<CampoData>(d, "DataProcEdit")->definirData(natal);
        Em<CampoNumero>(d, "DiasVencEdit")->definirValor(caso.dias);
        Em<QPushButton>(d, "RzBitBtnProcessar")->click();
        registo = Registo(d);
        Em<QPushButton>(d, "RzBitBtnFechar")->click();
      });
      // The special run is opened through option 380 of the main window, not through a button of
      // the processing page.
      programa.janela().ExecutarOpcao(380);
      QVERIFY(espera.abriu());

      QCOMPARE(abonos,
               QStringList({QStringLiteral("Vencimento"), QStringLiteral("Subsídio de Natal"),
                            QStringLiteral("Subsídio de Férias")}));
      QCOMPARE(codigoAntes, QStringLiteral("0"));
      QCOMPARE(diasPropostos, 30.0);
      QCOMPARE(registo,
               QStringList({QStringLiteral("   1  -  Ana"), QStringLiteral("   3  -  Carlos")}) +
                   Fecho(2));
      QCOMPARE(Abonos(programa, 1, natal),
               (std::vector<Movimento>{{70, caso.dias, 30, caso.total}}));
      QCOMPARE(Linhas(programa, 2, natal), 0);

      // Back on the processing page, under the new date; the firm keeps its days.
      QCOMPARE(programa.janela().PaginaActual(), 20);
      QCOMPARE(programa.controlo<QLabel>("RzLabelTitle")->text(),
               QStringLiteral("Processamentos - Data: 15/12/2012"));
      QCOMPARE(Firma(programa).data("DAT_PROC"), natal);
      // In the second case 15 days were typed, so the 30 found here shows that the special run
      // does not store its days, whereas the automatic run does.
      QCOMPARE(Firma(programa).real("DIA_VENC"), 30.0);
    }
  }

  // A first employee above the last, 20 to 5, must be refused before the run starts. The fields
  // accept both values as typed, and the check comes with the process button.
  void oIntervaloInvertidoERecusadoSemGravarNada() {
    ProgramaAberto programa;
    Preparar(programa);
    const Data data = D(31, 8, 2012);
    QString pagina;
    EsperaDeDialogo espera([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      Em<CampoData>(d, "DataProcEdit")->definirData(data);
      Em<QSpinBox>(d, "FuncIniEdit")->setValue(20);
      Em<QSpinBox>(d, "FuncFimEdit")->setValue(5);
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      pagina = PaginaActual(d);
      Em<QPushButton>(d, "RzBitBtnCancelar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcAuto")->click();
    QVERIFY(espera.abriu());
    QCOMPARE(pagina, QStringLiteral("TabSheetDados"));
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
    QCOMPARE(programa.interacao.mensagens[0].texto,
             std::string("O primeiro funcionário (20) não pode ser maior do que o último (5)."));
    QCOMPARE(Firma(programa).data("DAT_PROC"), Data());
    // DAT_PROC can be compared with the empty date, as Preparar stored it. For the window's state
    // the test asks only that it did not take the refused date.
    QVERIFY(programa.janela().Estado.DataProcessamento != data);
  }

  // Presses the process button twice in one dialog, first without an allowance and then with 70.
  // Both would remove the old rows of Ana and Carlos, so both must ask first, with "Não" as the
  // default button.
  void oEspecialPerguntaAntesDeApagarOuSubstituir() {
    ProgramaAberto programa;
    const Data data = D(31, 8, 2012);
    Preparar(programa, data);
    ProcessamentoAntigo(programa, 1, data);
    ProcessamentoAntigo(programa, 3, data);
    // The answers are used in the order of the questions: "Não" to the run without an allowance,
    // "Sim" to the replacement.
    programa.interacao.respostas = {mbNao, mbSim};

    QString semAbono, comAbono;
    int linhasDepoisDoNao = 0;
    EsperaDeDialogo espera([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      // No code chosen: "Não" leaves everything as it was.
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      semAbono = PaginaActual(d);
      // Counted between the two clicks, since the second run replaces the row that the "Não" must
      // have spared.
      linhasDepoisDoNao = Linhas(programa, 1, data);
      auto* lista = Em<QComboBox>(d, "DescEdit");
      lista->setCurrentIndex(lista->findText(QStringLiteral("Subsídio de Natal")));
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      comAbono = PaginaActual(d);
      Em<QPushButton>(d, "RzBitBtnFechar")->click();
    });
    programa.janela().ExecutarOpcao(380);
    QVERIFY(espera.abriu());

    QCOMPARE(semAbono, QStringLiteral("TabSheetDados"));
    QCOMPARE(linhasDepoisDoNao, 1);
    QCOMPARE(comAbono, QStringLiteral("TabSheetProcessamento"));
    const auto& mensagens = programa.interacao.mensagens;
    QCOMPARE(mensagens.size(), std::size_t{2});
    for (const auto& m : mensagens) {
      QCOMPARE(m.botoes, Botoes{mbSim | mbNao});
      QCOMPARE(m.omissao, mbNao);
    }
    QCOMPARE(mensagens[0].texto,
             std::string("Não escolheu nenhum abono: o processamento não grava nada e apaga os "
                         "processamentos de 31/08/2012 de 2 funcionários.\r\n\r\n"
                         "Deseja continuar?"));
    QVERIFY(mensagens[1].texto.starts_with(
        "A data 31/08/2012 já tem processamentos de 2 funcionários, que serão substituídos"));
    // The old row with code 9 is gone and only the chosen allowance remains, at the 30 days the
    // dialog proposed: 30 x 30.00 = 900.00.
    QCOMPARE(Abonos(programa, 1, data), (std::vector<Movimento>{{70, 30, 30, 900}}));
  }

  // The allowance disappears after it has been chosen, so the list in the dialog still offers it.
  // The run has to look it up again and refuse before it touches the old rows, or Ana would lose
  // hers for nothing.
  void oEspecialRecusaUmAbonoQueDeixouDeExistir() {
    ProgramaAberto programa;
    const Data data = D(31, 8, 2012);
    Preparar(programa, data);
    ProcessamentoAntigo(programa, 1, data);
    QString pagina;
    EsperaDeDialogo espera([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
      auto* lista = Em<QComboBox>(d, "DescEdit");
      lista->setCurrentIndex(lista->findText(QStringLiteral("Subsídio de Natal")));
      Sql(programa.dm().DatabaseComum, "DELETE FROM abon WHERE CODI = 70");
      Em<QPushButton>(d, "RzBitBtnProcessar")->click();
      pagina = PaginaActual(d);
      Em<QPushButton>(d, "RzBitBtnCancelar")->click();
    });
    programa.janela().ExecutarOpcao(380);
    QCOMPARE(pagina, QStringLiteral("TabSheetDados"));
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
    QCOMPARE(programa.interacao.mensagens[0].texto, std::string("O abono 70 não existe."));
    QCOMPARE(Linhas(programa, 1, data), 1);
  }

  void oPainelDosAcumuladosMostraAsSeteQuantias() {
    ProgramaAberto programa;
    // The Qt interaction itself is used here, because programa.interacao gives prepared answers
    // and records messages for the tests.
    InteracaoQt interacao;
    QString titulo;
    bool semMoldura = false;
    // Keyed by control name, so that one comparison covers the seven fields and also notices a
    // missing one.
    std::map<std::string, QString> quantias;
    QString funcionario;
    EsperaDeDialogo espera([&](QWidget* d) {
      titulo = d->windowTitle();
      semMoldura = d->windowFlags().testFlag(Qt::FramelessWindowHint);
      funcionario = Em<QLabel>(d, "RzLabelFuncionario")->text();
      for (const char* nome : {"AcuAntSujEdit", "AcuAntRetEdit", "AcuMenSujEdit", "AcuMenRetEdit",
                               "AcuActSujEdit", "AcuActRetEdit", "TaxaEdit"}) {
        quantias[nome] = Em<QLineEdit>(d, nome)->text();
        QVERIFY(Em<QLineEdit>(d, nome)->isReadOnly());
      }
      Em<QPushButton>(d, "RzBitBtnContinuar")->click();
    });
    // The seven amounts all differ, so two fields swapped by mistake would show. They also agree
    // with each other: 35000 - 30000 = 5000 and 550 - 250 = 300.
    interacao.acumulados({7, "Ana", 30000, 250, 35000, 550, 5000, 300, 12.5});
    QVERIFY(espera.abriu());
    QCOMPARE(titulo, QStringLiteral("Funcionário com Acumulados Mensais"));
    QVERIFY(semMoldura);
    QCOMPARE(funcionario, QStringLiteral("7  -  Ana"));
    // Amounts are shown with a space between thousands, a decimal comma and two decimals: 30000
    // becomes "30 000,00" and 12.5 becomes "12,50".
    const std::map<std::string, QString> esperadas = {
        {"AcuAntSujEdit", "30 000,00"}, {"AcuAntRetEdit", "250,00"},
        {"AcuMenSujEdit", "35 000,00"}, {"AcuMenRetEdit", "550,00"},
        {"AcuActSujEdit", "5 000,00"},  {"AcuActRetEdit", "300,00"},
        {"TaxaEdit", "12,50"}};
    QCOMPARE(quantias, esperadas);
  }
};

// Supplies main() and runs the private slots as tests; the helpers above stay out because they are
// not slots. The .moc include is needed because the Q_OBJECT class is defined in a .cpp, and it
// comes last because it needs the complete class.
QTEST_MAIN(TestProcAuto)
#include "test_ProcAuto.moc"
