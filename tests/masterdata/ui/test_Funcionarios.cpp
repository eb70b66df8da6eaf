/*
 * Drives the employee pages through their real widgets and checks the result in the widgets, in
 * the messages the program gave and in the firm's database. Each test opens its own
 * ProgramaAberto, goes to the employee page and works in dialogs through callbacks handed to
 * EsperaDeDialogo. A wait has to exist before the click that opens its dialog, so the helpers
 * build it first and check abriu() after. Callbacks copy what they see into locals of the test,
 * which are mostly compared once the dialog is gone.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/ProgramaAberto.h"

// QtTest runs each private slot as one test. They share no state: one empties the employee table,
// and the next still expects number 13 to be proposed for a new employee.
class TestFuncionarios : public QObject {
  Q_OBJECT

 private:
  // T takes part in the search: a child with the right name but another type counts as missing.
  // The default QWidget serves calls that only ask about visibility or enabling.
  template <class T = QWidget>
  static T* Em(QWidget* dialogo, const char* nome) {
    T* controlo = dialogo->findChild<T*>(QString::fromLatin1(nome));
    // qFatal ends the whole run with the widget's name in the output, so callers use the result
    // without testing for null.
    if (!controlo) qFatal("%s", nome);
    return controlo;
  }
  // The employee page of the test firm.
  static void PaginaDeFuncionarios(ProgramaAberto& programa) {
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(102);
  }
  // Returns the first column of the first row as an int, so it also reads single values such as
  // VENC or C_PAGA. A query without rows gives -1, which stays distinct from a count of 0.
  static int Contar(ProgramaAberto& programa, const std::string& sql) {
    Instrucao contagem = programa.dm().DatabaseFirma.preparar(sql);
    return contagem.passo() ? static_cast<int>(contagem.coluna(0).comoInteiro()) : -1;
  }
  // Types into a field as the user does, then leaves it.
  static void Escrever(QWidget* ficha, const char* campo, const QString& texto) {
    auto* numero = Em<QLineEdit>(ficha, campo);
    // Select and delete come first because the field may already hold a formatted value; typing
    // alone would add to that text.
    numero->selectAll();
    QTest::keyClick(numero, Qt::Key_Delete);
    QTest::keyClicks(numero, texto);
    // keyClicks does not move the focus, so the leaving is sent by hand. Tests read derived fields
    // straight after this call, for example the hourly wage once the salary is typed.
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(numero, &saida);
  }
  // The required fields a new employee is left without: married, holders and four lists.
  static void PreencherObrigatorios(QWidget* ficha) {
    // The first entry of each list will do: the save only needs some value there, and no test
    // checks which one was stored.
    Em<QComboBox>(ficha, "RzDBComboBoxCASA")->setCurrentIndex(0);
    Escrever(ficha, "RzDBNumericEditTITU", QStringLiteral("1"));
    for (const char* lista : {"RzDBLookupComboBoxC_CATE", "RzDBLookupComboBoxC_HABI",
                              "RzDBLookupComboBoxC_PROF", "RzDBLookupComboBoxC_SITU"}) {
      Em<QComboBox>(ficha, lista)->setCurrentIndex(0);
    }
  }
  static void Escolher(QWidget* ficha, const char* lista, int codigo) {
    auto* campo = Em<QComboBox>(ficha, lista);
    // Finds the entry by the code stored with it, not by its position. For a code not in the list
    // findData gives -1, which leaves the combo box with nothing selected.
    campo->setCurrentIndex(campo->findData(codigo));
  }
  static QString Celula(QWidget* ficha, int linha, int coluna) {
    auto* grelha = Em<QTableView>(ficha, "DBGridAbonos");
    return grelha->model()->index(linha, coluna).data().toString();
  }
  // Opens the record of an employee of the list, runs fazer in it and leaves it.
  static void NaFicha(ProgramaAberto& programa, int numero,
                      const std::function<void(QWidget*)>& fazer) {
    // The key search picks the record and the grid is brought into step with it before the click,
    // so that the dialog opens on numero. A QVERIFY that fails here marks the test as failed but
    // returns only from this helper.
    QVERIFY(programa.dm().TableFuncionarios.procurarChave({Valor(numero)}));
    programa.controlo<Grelha>("DBGridEhFuncionarios")->sincronizar();
    EsperaDeDialogo espera(fazer);
    programa.controlo<QPushButton>("RzBitBtnEditarFunc")->click();
    QVERIFY(espera.abriu());
  }
  // "&Novo Funcionário": fazer runs in the dialog; naFicha in the record it opens, if any.
  static void Novo(ProgramaAberto& programa, const std::function<void(QWidget*)>& fazer,
                   const std::function<void(QWidget*)>& naFicha) {
    // Declared before dialogo because the callback fills it while the first dialog is open. It
    // stays null if that dialog never appears, hence the null test in the last check.
    std::unique_ptr<EsperaDeDialogo> ficha;
    EsperaDeDialogo dialogo([&](QWidget* d) {
      // The second wait must be in place before fazer runs, since fazer presses the button that
      // opens the record.
      ficha = std::make_unique<EsperaDeDialogo>(naFicha);
      fazer(d);
    });
    programa.controlo<QPushButton>("RzBitBtnNovoFunc")->click();
    QVERIFY(dialogo.abriu());
    QVERIFY(ficha && ficha->abriu());
  }

 private slots:
  void oPrimeiroFuncionarioCanceladoNaoDeixaAbonos() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    // executar gives a result that tests as true on failure, hence the negation. The three tables
    // are emptied together so that the later counts of 0 speak only of the new employee.
    QVERIFY(!programa.dm().DatabaseFirma.executar(
        "DELETE FROM func; DELETE FROM auto; DELETE FROM feri"));
    // The SQL went past the table object, which has to read again before the dialog works out the
    // number to propose.
    programa.dm().TableFuncionarios.refrescar();

    // The starting values are the opposite of what is expected, or impossible, so a callback that
    // never ran cannot pass the checks below.
    int proposto = -1, linhas = -1;
    QString codigo, titulo, gravar;
    bool navegador = true;
    Novo(
        programa,
        [&](QWidget* d) {
          proposto = Em<QSpinBox>(d, "RzSpinEditNumero")->value();
          QTest::keyClicks(Em<QLineEdit>(d, "RzEditNome"), QStringLiteral("Rosa Kiala"));
          QTest::keyClicks(Em<QLineEdit>(d, "RzNumericEditVencimento"), QStringLiteral("1000"));
          Em<QPushButton>(d, "RzBitBtnInserir")->click();
        },
        [&](QWidget* ficha) {
          titulo = ficha->windowTitle();
          gravar = Em<QPushButton>(ficha, "RzBitBtnGravar")->text();
          navegador = Em(ficha, "DBNavigator")->isVisible();
          // The salary typed in the first dialog already shows as one allowance, code 1, before
          // anything is saved.
          linhas = Em<QTableView>(ficha, "DBGridAbonos")->model()->rowCount();
          codigo = Celula(ficha, 0, 0);
          // Cancelling a record never saved must take its allowance along; otherwise auto would
          // keep a row for an employee that does not exist.
          Em<QPushButton>(ficha, "RzBitBtnCancelar")->click();
        });
    QCOMPARE(proposto, 1);
    QCOMPARE(titulo, QStringLiteral(" Ficha do Funcionário - Novo registo"));
    QCOMPARE(gravar, QStringLiteral("&Gravar"));
    QVERIFY(!navegador);
    QCOMPARE(linhas, 1);
    QCOMPARE(codigo, QStringLiteral("1"));
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM auto"), 0);
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM func"), 0);
  }

  void umNovoFuncionarioSoEGravadoComOsCamposObrigatorios() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    QString recusa;
    bool abertaAposRecusa = false;
    Novo(
        programa,
        [&](QWidget* d) {
          // The list starts with twelve employees, so 13 is proposed; on the emptied table of the
          // test before, it was 1.
          QCOMPARE(Em<QSpinBox>(d, "RzSpinEditNumero")->value(), 13);
          // A number in use is refused.
          Em<QSpinBox>(d, "RzSpinEditNumero")->setValue(5);
          Em<QPushButton>(d, "RzBitBtnInserir")->click();
          QVERIFY(d->isVisible());
          QCOMPARE(programa.interacao.mensagens.back().titulo, std::string(" Erro de duplicação"));
          QCOMPARE(programa.interacao.mensagens.back().texto,
                   std::string("Já existe um funcionário com o numero 5"));
          // The dialog stayed open after the refusal, so the same one goes on with a free number.
          // No name is typed, and the record can still be saved further on.
          Em<QSpinBox>(d, "RzSpinEditNumero")->setValue(20);
          QTest::keyClicks(Em<QLineEdit>(d, "RzNumericEditVencimento"), QStringLiteral("1000"));
          QTest::keyClicks(Em<QLineEdit>(d, "RzNumericEditAlimentacao"), QStringLiteral("500"));
          Em<QPushButton>(d, "RzBitBtnInserir")->click();
        },
        [&](QWidget* ficha) {
          // Saved too early on purpose: the refusal names the first field without a value and must
          // leave the record open for the rest of this callback.
          Em<QPushButton>(ficha, "RzBitBtnGravar")->click();
          abertaAposRecusa = ficha->isVisible();
          recusa = QString::fromStdString(programa.interacao.mensagens.back().texto);
          PreencherObrigatorios(ficha);
          Escrever(ficha, "RzDBNumericEditHORS", QStringLiteral("40"));
          // The hourly wage fits twelve salaries spread over 52 weeks: 1000 × 12 / (52 × 40) =
          // 5,769, shown and stored as 5,77.
          QCOMPARE(Em<QLineEdit>(ficha, "RzDBNumericEditHORA")->text(), QStringLiteral("5,77 Kz"));
          QCOMPARE(Em<QLineEdit>(ficha, "RzDBNumericEditVENC")->text(),
                   QStringLiteral("1 000,00 Kz"));
          Em<QPushButton>(ficha, "RzBitBtnGravar")->click();
        });
    QVERIFY(abertaAposRecusa);
    QCOMPARE(recusa, QStringLiteral("O campo 'Casado' tem de ter um valor"));
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM func WHERE CODI = 20 AND HORA = 5.77"), 1);
    // Salary and food allowance were both given in the first dialog, and each became a row. With
    // the salary alone there is one.
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM auto WHERE C_FUNC = 20"), 2);
    QCOMPARE(programa.controlo<Grelha>("DBGridEhFuncionarios")->model()->rowCount(), 13);
  }

  void oSalarioHoraSegueOVencimentoQuandoEDerivado() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    QString derivada, digitada, aviso, titulo, gravar, depoisDeCancelar;
    bool cancelar = false;
    // Employee 4: 120 000 for 44 hours, 629,37 an hour.
    NaFicha(programa, 4, [&](QWidget* ficha) {
      // A record opens for consultation: the save button reads "&Sair" and cancelling is disabled.
      // The first edit changes the title, that text and the enabling, which are read again below.
      QCOMPARE(ficha->windowTitle(), QStringLiteral(" Ficha do Funcionário - Consulta de registo"));
      QCOMPARE(Em<QPushButton>(ficha, "RzBitBtnGravar")->text(), QStringLiteral("&Sair"));
      QVERIFY(!Em<QPushButton>(ficha, "RzBitBtnCancelar")->isEnabled());
      Escrever(ficha, "RzDBNumericEditVENC", QStringLiteral("130000"));
      // 130 000 × 12 / (52 × 44) = 681,82. The status bar must announce the same figure.
      derivada = Em<QLineEdit>(ficha, "RzDBNumericEditHORA")->text();
      aviso = Em<QStatusBar>(ficha, "StatusBarFicha")->currentMessage();
      // A wage the user typed stays when the hours change.
      Escrever(ficha, "RzDBNumericEditHORA", QStringLiteral("700"));
      // Were the wage still derived, 40 hours would give 130 000 × 12 / (52 × 40) = 750,00. Only a
      // kept 700,00 shows that the typed value won.
      Escrever(ficha, "RzDBNumericEditHORS", QStringLiteral("40"));
      digitada = Em<QLineEdit>(ficha, "RzDBNumericEditHORA")->text();
      titulo = ficha->windowTitle();
      gravar = Em<QPushButton>(ficha, "RzBitBtnGravar")->text();
      cancelar = Em<QPushButton>(ficha, "RzBitBtnCancelar")->isEnabled();
      // Escape while editing cancels the changes and the record stays open.
      QTest::keyClick(ficha, Qt::Key_Escape);
      QVERIFY(ficha->isVisible());
      depoisDeCancelar = Em<QLineEdit>(ficha, "RzDBNumericEditHORA")->text();
      QCOMPARE(ficha->windowTitle(), QStringLiteral(" Ficha do Funcionário - Consulta de registo"));
    });
    QVERIFY(derivada.startsWith(QStringLiteral("681,82")));
    QCOMPARE(aviso,
             QStringLiteral("Salário Hora recalculado pelo vencimento e pelas horas: 681,82"));
    QVERIFY(digitada.startsWith(QStringLiteral("700,00")));
    QCOMPARE(titulo, QStringLiteral(" Ficha do Funcionário - Edição de registo"));
    QCOMPARE(gravar, QStringLiteral("&Gravar"));
    QVERIFY(cancelar);
    QCOMPARE(depoisDeCancelar, QStringLiteral("629,37 Kz"));
    // The edits never reached the database: the stored wage is still the one from before.
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM func WHERE CODI = 4 AND HORA = 629.37"), 1);
  }

  void aCruzDeFecharPerguntaSeGravaAsAlteracoes() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    Tabela& funcionarios = programa.dm().TableFuncionarios;
    // Each flag starts at the value that would fail its check, so a callback that does not run is
    // noticed.
    bool depoisDeCancelar = false, depoisDeNao = true;
    double vencimento = 0;
    NaFicha(programa, 4, [&](QWidget* ficha) {
      Escrever(ficha, "RzDBNumericEditVENC", QStringLiteral("130000"));
      // The answer is queued before close(), because the question is asked and answered inside
      // that call.
      programa.interacao.respostas = {mbCancelar};
      ficha->close();
      depoisDeCancelar = ficha->isVisible();
      // After Cancelar the table still holds the unsaved 130 000, while the database keeps 120
      // 000, as the count below shows.
      vencimento = funcionarios.real("VENC");
      programa.interacao.respostas = {mbNao};
      ficha->close();
      depoisDeNao = ficha->isVisible();
    });
    QVERIFY(depoisDeCancelar);
    QCOMPARE(vencimento, 130000.0);
    QVERIFY(!depoisDeNao);
    // One question for each close(). The first is answered with Cancelar and the second with Não,
    // so the messages of the next part start at index 2.
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{2});
    QCOMPARE(programa.interacao.mensagens[0].texto, std::string("Gravar as alterações?"));
    QCOMPARE(programa.interacao.mensagens[0].botoes, Botoes{mbSim | mbNao | mbCancelar});
    QCOMPARE(Contar(programa, "SELECT VENC FROM func WHERE CODI = 4"), 120000);

    // Sim saves; a save refused keeps the record open with what was typed.
    bool abertaAposRecusa = false;
    NaFicha(programa, 4, [&](QWidget* ficha) {
      Escrever(ficha, "RzDBEditNOME", QStringLiteral("Ana Paula Domingos Neto"));
      // Set in the table directly, past the field on the screen, so that the value is refused by
      // the save and not while typing.
      funcionarios.definir("HORS", -1.0);
      programa.interacao.respostas = {mbSim};
      ficha->close();
      abertaAposRecusa = ficha->isVisible();
      // Only the hours are put right. The name typed before the refusal must still be there, and
      // the query below looks for both.
      funcionarios.definir("HORS", 40.0);
      programa.interacao.respostas = {mbSim};
      ficha->close();
    });
    QVERIFY(abertaAposRecusa);
    // Index 2 is the question answered with Sim; index 3 is the refusal that followed it.
    QCOMPARE(programa.interacao.mensagens[3].texto,
             std::string("-1 não é um valor válido para o campo 'Horas por Semana'. Valores "
                         "válidos entre 0 e 999 999 999,99"));
    QCOMPARE(Contar(programa,
                    "SELECT COUNT(*) FROM func WHERE CODI = 4 AND HORS = 40 AND NOME = "
                    "'Ana Paula Domingos Neto'"),
             1);

    // A record without edits closes without a question.
    const std::size_t perguntas = programa.interacao.mensagens.size();
    // Compares with the count taken just before, so the messages of the earlier parts do not
    // matter.
    NaFicha(programa, 4, [&](QWidget* ficha) { ficha->close(); });
    QCOMPARE(programa.interacao.mensagens.size(), perguntas);
  }

  void umNovoFuncionarioPreenchidoGravadoPelaCruzDeFechar() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    Novo(
        programa,
        [&](QWidget* d) {
          Em<QSpinBox>(d, "RzSpinEditNumero")->setValue(20);
          QTest::keyClicks(Em<QLineEdit>(d, "RzEditNome"), QStringLiteral("Rosa Kiala"));
          QTest::keyClicks(Em<QLineEdit>(d, "RzNumericEditVencimento"), QStringLiteral("1000"));
          Em<QPushButton>(d, "RzBitBtnInserir")->click();
        },
        [&](QWidget* ficha) {
          PreencherObrigatorios(ficha);
          // The hours typed and the window closed at once: the wage comes with the save.
          auto* horas = Em<QLineEdit>(ficha, "RzDBNumericEditHORS");
          // Typed without Escrever, which would send the leaving of the field. Here the closing
          // itself has to take in the pending 40 and work out the wage before saving.
          horas->setFocus();
          QTest::keyClicks(horas, QStringLiteral("40"));
          programa.interacao.respostas = {mbSim};
          ficha->close();
        });
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM func WHERE CODI = 20 AND HORA = 5.77"), 1);
    // Only the salary was given in the first dialog, so there is a single allowance.
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM auto WHERE C_FUNC = 20"), 1);
  }

  void umPeriodoDeFeriasPrecisaDeDatasPorOrdem() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    QStringList recusas;
    bool abertoAposRecusa = false;
    NaFicha(programa, 4, [&](QWidget* ficha) {
      // This wait is built inside the record's callback because the period editor opens on top of
      // the record.
      EsperaDeDialogo editor([&](QWidget* d) {
        // With both dates empty, the missing start date is the one reported.
        Em<QPushButton>(d, "RzBitBtnGravar")->click();
        recusas << QString::fromStdString(programa.interacao.mensagens.back().texto);
        // The dates are swapped: 41289 is 15/01/2013 and 41275 is 01/01/2013, so the period would
        // end two weeks before it starts.
        Em<CampoData>(d, "RzDBDateTimeEditDATI")->definirData(Data::DaSerie(41289));
        Em<CampoData>(d, "RzDBDateTimeEditDATF")->definirData(Data::DaSerie(41275));
        Em<QPushButton>(d, "RzBitBtnGravar")->click();
        recusas << QString::fromStdString(programa.interacao.mensagens.back().texto);
        abertoAposRecusa = d->isVisible();
      });
      Em<QPushButton>(ficha, "RzBitBtnInserirFerias")->click();
      QVERIFY(editor.abriu());
    });
    QCOMPARE(recusas, QStringList({QStringLiteral("O campo 'Data Inicio' tem de ter um valor"),
                                   QStringLiteral("O campo 'Data Fim' não pode ser anterior ao "
                                                  "campo 'Data Inicio'")}));
    QVERIFY(abertoAposRecusa);
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM feri WHERE C_FUNC = 4"), 0);
  }

  void osCamposDoBancoSeguemOMeioDePagamento() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    NaFicha(programa, 1, [&](QWidget* ficha) {
      auto* banco = Em<QLineEdit>(ficha, "RzDBEditBANC");
      auto* nib = Em<QLineEdit>(ficha, "RzDBEditCONT");
      QVERIFY(banco->isEnabled());
      // Means of payment 1 and 2 disable the bank fields but must not clear them: the user may go
      // back to 3 and find the account as it was.
      for (int meio : {1, 2}) {
        Escolher(ficha, "RzDBLookupComboBoxC_PAGA", meio);
        QVERIFY(!banco->isEnabled());
        QVERIFY(!nib->isEnabled());
        QCOMPARE(banco->text(), QStringLiteral("BAI"));
        QCOMPARE(nib->text(), QStringLiteral("004000010234567890105"));
      }
      Escolher(ficha, "RzDBLookupComboBoxC_PAGA", 3);
      QVERIFY(banco->isEnabled());
      // Choosing 3 again restores the stored value, yet the record remains in editing.
      QCOMPARE(ficha->windowTitle(), QStringLiteral(" Ficha do Funcionário - Edição de registo"));
    });
    // Closed without saving: nothing changed.
    QCOMPARE(Contar(programa, "SELECT C_PAGA FROM func WHERE CODI = 1"), 3);
  }

  void aRegraDeQuantidade3MostraOsDiasDaFirma() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    TDM& dm = programa.dm();
    // The 7 is there to be ignored: the grid must show the firm's 24 days and not the quantity
    // stored with the allowance.
    QVERIFY(!dm.DatabaseFirma.executar("UPDATE auto SET QUAN = 7 WHERE C_FUNC = 1 AND C_ABON = 1"));
    QVERIFY(!dm.DatabaseComum.executar("UPDATE firm SET DIA_VENC = 24 WHERE CODI = '999'"));
    // The firm's days were changed by SQL in the common database, so the table of firms has to
    // read them again before the record uses them.
    dm.TableFirmas.refrescar();
    NaFicha(programa, 1, [&](QWidget* ficha) {
      QCOMPARE(Celula(ficha, 0, 0), QStringLiteral("1"));
      QCOMPARE(Celula(ficha, 0, 1), QStringLiteral("Vencimento Base"));
      QCOMPARE(Celula(ficha, 0, 2), QStringLiteral("24,00"));
      // The total is fixed and the unit value follows from the days: 600 000 / 24 = 25 000.
      QCOMPARE(Celula(ficha, 0, 3), QStringLiteral("25 000,00"));
      QCOMPARE(Celula(ficha, 0, 4), QStringLiteral("600 000,00"));
      // A user-given unit value beside it: code 6, one unit of 120 000.
      QCOMPARE(Celula(ficha, 2, 0), QStringLiteral("6"));
      QCOMPARE(Celula(ficha, 2, 4), QStringLiteral("120 000,00"));
      // The words on the screen are IRT and INSS, although the widget names say IRS and SegSoc.
      QCOMPARE(Em<QLabel>(ficha, "RzLabelTaxFixIRS")->text(), QStringLiteral("Taxa Fixa de IRT :"));
      QCOMPARE(Em<QLabel>(ficha, "RzLabelCenSegSoc")->text(), QStringLiteral("INSS de :"));
      // The navigator moves the record, its allowances with it.
      Em<QToolButton>(ficha, "nbNext")->click();
      QCOMPARE(Em<QLineEdit>(ficha, "RzDBEditNOME")->text(),
               QStringLiteral("Maria da Conceição Neto"));
      QCOMPARE(Celula(ficha, 2, 4), QStringLiteral("60 000,00"));
      // The same rule holds for the next employee: 14 583,33 is 350 000 / 24 rounded to cents.
      QCOMPARE(Celula(ficha, 0, 3), QStringLiteral("14 583,33"));
    });
  }

  void osAbonosEAsFeriasDaFicha() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    bool quantidade = true, valor = false, novo = false;
    int linhasDepoisDeInserir = 0, linhasDepoisDeApagar = 0, periodos = 0;
    QString total, pergunta, periodo;
    NaFicha(programa, 4, [&](QWidget* ficha) {
      {
        // Each wait lives in its own block, so it is gone before the next dialog of this record
        // opens.
        EsperaDeDialogo editor([&](QWidget* d) {
          novo = Em(d, "RzLabelNovo")->isVisible();
          // The code comes first, because it decides which fields can be filled: 9 enables the
          // value and locks the quantity.
          Escolher(d, "RzDBLookupComboBoxC_ABON", 9);
          quantidade = Em(d, "RzDBNumericEditQUAN")->isEnabled();
          valor = Em(d, "RzDBNumericEditVALO")->isEnabled();
          Escrever(d, "RzDBNumericEditVALO", QStringLiteral("2500"));
          Em<QPushButton>(d, "RzBitBtnGravar")->click();
        });
        Em<QPushButton>(ficha, "RzBitBtnInserirAbono")->click();
        QVERIFY(editor.abriu());
      }
      auto* grelha = Em<QTableView>(ficha, "DBGridAbonos");
      linhasDepoisDeInserir = grelha->model()->rowCount();
      // The employee had three allowances, so the new one is in the fourth row, index 3: one unit
      // of 2500 makes 2 500,00.
      total = Celula(ficha, 3, 4);
      // The delete button works on the selected row, so the new allowance is chosen before the
      // click.
      grelha->selectRow(3);
      {
        EsperaDeDialogo confirmar([&](QWidget* d) {
          pergunta = Em<QLabel>(d, "RzLabelPergunta")->text();
          // The box has to be ticked first: the delete button of the confirmation is disabled
          // until then, as the test of deleting an employee checks.
          Em<QCheckBox>(d, "RzCheckBoxConfirm")->setChecked(true);
          Em<QPushButton>(d, "RzBitBtnApagar")->click();
        });
        Em<QPushButton>(ficha, "RzBitBtnApagarAbono")->click();
        QVERIFY(confirmar.abriu());
      }
      linhasDepoisDeApagar = grelha->model()->rowCount();

      {
        EsperaDeDialogo editor([&](QWidget* d) {
          Em<CampoData>(d, "RzDBDateTimeEditDATI")->definirData(Data::DaSerie(41275));
          // The same two dates as in the refused period, now in order: 01/01/2013 to 15/01/2013.
          Em<CampoData>(d, "RzDBDateTimeEditDATF")->definirData(Data::DaSerie(41289));
          Em<QPushButton>(d, "RzBitBtnGravar")->click();
        });
        Em<QPushButton>(ficha, "RzBitBtnInserirFerias")->click();
        QVERIFY(editor.abriu());
      }
      periodos = Em<Grelha>(ficha, "DBGridFerias")->model()->rowCount();
      {
        EsperaDeDialogo confirmar([&](QWidget* d) {
          periodo = Em<QLabel>(d, "RzLabelDescricao")->text();
          Em<QCheckBox>(d, "RzCheckBoxConfirm")->setChecked(true);
          Em<QPushButton>(d, "RzBitBtnApagar")->click();
        });
        Em<QPushButton>(ficha, "RzBitBtnApagarFerias")->click();
        QVERIFY(confirmar.abriu());
      }
    });
    QVERIFY(novo);
    // Code 9: one unit of a value the user gives.
    QVERIFY(!quantidade);
    QVERIFY(valor);
    QCOMPARE(linhasDepoisDeInserir, 4);
    QCOMPARE(total, QStringLiteral("2 500,00"));
    QCOMPARE(pergunta, QStringLiteral("Deseja apagar este Abono ?"));
    QCOMPARE(linhasDepoisDeApagar, 3);
    QCOMPARE(periodos, 1);
    QCOMPARE(periodo, QStringLiteral("De 01/01/2013 até 15/01/2013"));
    // What was deleted in the record must be gone from the database too, not just from the grids.
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM auto WHERE C_FUNC = 4 AND C_ABON = 9"), 0);
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM feri WHERE C_FUNC = 4"), 0);
  }

  void apagarUmFuncionarioLevaSoOQueEDele() {
    ProgramaAberto programa;
    PaginaDeFuncionarios(programa);
    TDM& dm = programa.dm();
    // Employees 2 and 3 get the same rows in proc and rend. Number 2 is deleted; number 3 is there
    // to show that the deletion does not reach beyond its own employee.
    for (int funcionario : {2, 3}) {
      QVERIFY(!dm.DatabaseFirma.executar(
          "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_TIPO, TOTA) VALUES (?, 41121, 1, 'A', 9)",
          {Valor(funcionario)}));
      QVERIFY(!dm.DatabaseFirma.executar(
          "INSERT INTO rend (C_FUNC, ANO, C_REND) VALUES (?, 2012, 1)", {Valor(funcionario)}));
    }
    QVERIFY(dm.TableFuncionarios.procurarChave({Valor(2)}));
    programa.controlo<Grelha>("DBGridEhFuncionarios")->sincronizar();
    QString item, sair;
    EsperaDeDialogo espera([&](QWidget* d) {
      item = Em<QLabel>(d, "RzLabelItem")->text();
      sair = Em<QPushButton>(d, "RzBitBtnSair")->text();
      // Nothing can be deleted before the box is ticked.
      QVERIFY(!Em<QPushButton>(d, "RzBitBtnApagar")->isEnabled());
      Em<QCheckBox>(d, "RzCheckBoxConfirm")->setChecked(true);
      Em<QPushButton>(d, "RzBitBtnApagar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnApagarFunc")->click();
    QVERIFY(espera.abriu());
    QCOMPARE(item, QStringLiteral("Funcionário Nº 2"));
    QCOMPARE(sair, QStringLiteral("&Cancelar"));
    // These tables point to the employee through C_FUNC; a row left behind would belong to nobody.
    for (const char* tabela : {"auto", "feri", "proc", "rend"}) {
      QCOMPARE(
          Contar(programa, std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE C_FUNC = 2"), 0);
    }
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM proc WHERE C_FUNC = 3"), 1);
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM rend WHERE C_FUNC = 3"), 1);
    QCOMPARE(Contar(programa, "SELECT COUNT(*) FROM auto WHERE C_FUNC = 3"), 3);
    // One less than the twelve at the start, and the grid shows it without being refreshed by the
    // test.
    QCOMPARE(programa.controlo<Grelha>("DBGridEhFuncionarios")->model()->rowCount(), 11);
  }
};

// Supplies main() with the application object the widgets need. The .moc is included below because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestFuncionarios)
#include "test_Funcionarios.moc"
