/*
 * Drives the pages of allowance codes and groups through their real windows, finding controls by
 * object name and pressing buttons and keys. Each test opens its own ProgramaAberto, enters the
 * firm and runs a menu option; NoEditor then presses a page button and acts inside the dialog
 * while it is open. What the dialog showed is often collected in local variables and compared
 * after it closes, together with the rows in the data module's tables. Messages and sounds are
 * recorded by programa.interacao, which also supplies the answers to questions.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include "masterdata/Abonos.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/LinhaDaGrelha.h"
#include "shell/ui/ProgramaAberto.h"

// The allowance-code and group pages and their editors, driven as a user would.
class TestAbonos : public QObject {
  Q_OBJECT

 private:
  template <class T = QWidget>
  static T* Em(QWidget* dialogo, const char* nome) {
    T* controlo = dialogo->findChild<T*>(QString::fromLatin1(nome));
    if (!controlo) qFatal("no control %s", nome);
    return controlo;
  }
  // The codes page of the test firm, on the code given.
  static Grelha* PaginaDeAbonos(ProgramaAberto& programa, int codigo = 0) {
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(103);
    auto* grelha = programa.controlo<Grelha>("DBGridEhTabAbonos");
    if (codigo) IrPara(grelha, codigo);
    return grelha;
  }
  // Presses the page's button and runs fazer in the editor it opens, once the editor is the
  // active window (where leaving a field is heard).
  static void NoEditor(ProgramaAberto& programa, const char* botao,
                       const std::function<void(QWidget*)>& fazer) {
    // Has to exist before the click: the dialog opens inside click(), which returns after it has
    // closed, so fazer runs in the middle of that call.
    EsperaDeDialogo espera([&](QWidget* editor) {
      QApplication::setActiveWindow(editor);
      // A failed QVERIFY or QCOMPARE in a lambda leaves only the lambda. The test is marked as
      // failed, but the code after NoEditor still runs.
      QVERIFY(editor->isActiveWindow());
      fazer(editor);
    });
    programa.controlo<QPushButton>(botao)->click();
    QVERIFY(espera.abriu());
  }
  // Picks by the item's data, the stored code, and not by its text. Setting the index does not
  // move the focus, so the rules tied to leaving the field do not run yet.
  static void Escolher(QWidget* editor, const char* lista, int valor) {
    auto* combo = Em<QComboBox>(editor, lista);
    // findData gives -1 for a value that is not in the list; setting that index would silently
    // clear the choice.
    const int indice = combo->findData(valor);
    QVERIFY2(indice >= 0, lista);
    combo->setCurrentIndex(indice);
  }
  static void AcrescentarGrupos(Tabela& grupos, std::initializer_list<int> codigos) {
    for (int codigo : codigos) {
      QVERIFY(grupos.inserir());
      grupos.definir("CODI", codigo);
      grupos.definir("DESC", "Grupo " + std::to_string(codigo));
      QVERIFY(grupos.gravar());
    }
  }
  static void AcrescentarAbono(Tabela& abonos, int codigo) {
    QVERIFY(abonos.inserir());
    // The defaults come first, so that the code and description set next are not overwritten by
    // them.
    PreencherAbonoNovo(abonos);
    abonos.definir("CODI", codigo);
    abonos.definir("DESC", "Código " + std::to_string(codigo));
    QVERIFY(abonos.gravar());
  }
  // Gives nullopt when the code does not exist. When it does, the table is left on that row, and
  // the callers go on to read its other fields from there.
  static std::optional<std::string> TipoGravado(Tabela& abonos, int codigo) {
    if (!abonos.procurarChave({Valor(codigo)})) return std::nullopt;
    return abonos.texto("C_TIPO");
  }

 private slots:
  void oTipoSegueOGrupoQuandoSeSaiDoCampo() {
    ProgramaAberto programa;
    // Added before the page opens, so that the editor's group list includes them.
    AcrescentarGrupos(programa.dm().TableGrupos, {25, 45, 50});
    PaginaDeAbonos(programa, 14);  // "Horas Extra (50%)", group 10
    struct Caso {
      int grupo;
      const char* tipo;
    };
    QStringList antes, depois;
    NoEditor(programa, "RzBitBtnEditar3", [&](QWidget* editor) {
      QCOMPARE(Em<QSpinBox>(editor, "RzNumericEditCodigo")->value(), 14);
      auto* grupo = Em<QComboBox>(editor, "RzDBLookupComboBoxGrupo");
      auto* tipo = Em<QLineEdit>(editor, "RzDBEditTipo");
      QCOMPARE(grupo->currentData().toInt(), 10);
      // The groups are chosen in turn in the same editor, and each expected type differs from the
      // one before, so a rule that did not run would be noticed.
      for (const Caso caso : {Caso{25, "B"}, Caso{45, "D"}, Caso{50, "A"}, Caso{20, "B"}}) {
        grupo->setFocus();
        Escolher(editor, "RzDBLookupComboBoxGrupo", caso.grupo);
        // Read between the choice and the Tab key, to show that choosing alone does not change the
        // type.
        antes << tipo->text();
        QTest::keyClick(grupo, Qt::Key_Tab);
        QVERIFY(!grupo->hasFocus());
        depois << tipo->text();
        QCOMPARE(programa.dm().TableAbonos.texto("C_TIPO"), std::string(caso.tipo));
      }
      Em<QPushButton>(editor, "RzBitBtnGravar")->click();
      QVERIFY(!editor->isVisible());
    });
    // The type changes only when the field is left.
    QCOMPARE(antes, (QStringList{"A", "B", "D", "A"}));
    QCOMPARE(depois, (QStringList{"B", "D", "A", "B"}));
    Tabela& abonos = programa.dm().TableAbonos;
    QCOMPARE(TipoGravado(abonos, 14), std::optional<std::string>("B"));
    // TipoGravado has just placed the table on code 14, so this reads the same row.
    QCOMPARE(abonos.inteiro("C_GRUP"), 20);
  }

  void umCodigoNovoComAsOmissoesGuardaOTipoSeNaoSeSairDoGrupo() {
    ProgramaAberto programa;
    AcrescentarGrupos(programa.dm().TableGrupos, {25});
    Grelha* grelha = PaginaDeAbonos(programa);
    const int linhas = grelha->model()->rowCount();
    NoEditor(programa, "RzBitBtnInserir3", [&](QWidget* editor) {
      auto* codigo = Em<QSpinBox>(editor, "RzNumericEditCodigo");
      QVERIFY(Em<QLabel>(editor, "RzLabelNovo")->isVisible());
      QVERIFY(!Em(editor, "RzDBNavigator")->isVisible());
      QVERIFY(!codigo->isReadOnly());
      QCOMPARE(editor->focusWidget(), codigo);
      QCOMPARE(codigo->value(), 38);  // the template's highest code is 37
      QCOMPARE(Em<QComboBox>(editor, "RzDBLookupComboBoxGrupo")->currentData().toInt(), 1);
      QCOMPARE(Em<QComboBox>(editor, "RzDBComboBoxQuantidade")->currentText(),
               QStringLiteral("Definido pelo Utilizador"));
      QCOMPARE(Em<QComboBox>(editor, "RzDBComboBoxColuna")->currentText(),
               QStringLiteral("Não incluído"));
      QCOMPARE(Em<QComboBox>(editor, "RzDBComboBoxNatureza")->currentText(),
               QStringLiteral("P - Remuneração base"));
      QCOMPARE(Em<CampoNumero>(editor, "RzDBNumericEditPercentagem")->valor(), 100.0);
      QCOMPARE(Em<QLineEdit>(editor, "RzDBEditTipo")->text(), QStringLiteral("A"));
      for (const char* marca : {"RzDBCheckBoxCRSS", "RzDBCheckBoxIRS", "RzDBCheckBoxSIND"})
        QVERIFY(!Em<QCheckBox>(editor, marca)->isChecked());

      QTest::keyClicks(Em<QLineEdit>(editor, "RzDBEditDescricao"), QStringLiteral("Premio"));
      auto* grupo = Em<QComboBox>(editor, "RzDBLookupComboBoxGrupo");
      grupo->setFocus();
      Escolher(editor, "RzDBLookupComboBoxGrupo", 25);
      // Saved by the button's shortcut, with the focus still in the group field.
      Em<QPushButton>(editor, "RzBitBtnGravar")->click();
      QVERIFY(!editor->isVisible());
    });
    QCOMPARE(grelha->model()->rowCount(), linhas + 1);
    Tabela& abonos = programa.dm().TableAbonos;
    QCOMPARE(TipoGravado(abonos, 38), std::optional<std::string>("A"));
    QCOMPARE(abonos.inteiro("C_GRUP"), 25);
    QCOMPARE(abonos.texto("DESC"), std::string("Premio"));
    QCOMPARE(abonos.inteiro("PERC"), 100);
    QCOMPARE(abonos.inteiro("C_NATU"), 1);
    // The grid stands on the new code.
    QCOMPARE(grelha->model()->index(grelha->currentIndex().row(), 0).data().toInt(), 38);
  }

  void aPropostaDeCodigoAteAo99() {
    ProgramaAberto programa;
    Grelha* grelha = PaginaDeAbonos(programa);
    Tabela& abonos = programa.dm().TableAbonos;
    struct Caso {
      int maior;
      int proposta;
    };
    // The cases build on each other in one program: with 98 as the highest code 99 is proposed,
    // and once 99 exists nothing is left and the proposal is 0.
    for (const Caso caso : {Caso{98, 99}, Caso{99, 0}}) {
      AcrescentarAbono(abonos, caso.maior);
      // The code was added through the table and not through the page, so the grid must reload
      // before its rows are counted.
      grelha->recarregar();
      const int linhas = grelha->model()->rowCount();

      // Starts at -1 so that an editor that did not open cannot be taken for a proposal of 0.
      int proposta = -1;
      bool abertoComZero = false;
      programa.interacao.sons.clear();
      NoEditor(programa, "RzBitBtnInserir3", [&](QWidget* editor) {
        auto* codigo = Em<QSpinBox>(editor, "RzNumericEditCodigo");
        proposta = codigo->value();
        if (proposta != 0) return;
        // 0 is no code: the warning sound, and the field waits for one.
        Em<QLineEdit>(editor, "RzDBEditDescricao")->setFocus();
        Em<QPushButton>(editor, "RzBitBtnGravar")->click();
        abertoComZero = editor->isVisible() && editor->focusWidget() == codigo;
      });
      QCOMPARE(proposta, caso.proposta);
      QCOMPARE(grelha->model()->rowCount(), linhas);  // cancelled: nothing added
      if (caso.proposta == 0) {
        QVERIFY(abertoComZero);
        QCOMPARE(programa.interacao.sons, std::vector<Som>{Som::Aviso});
      }
    }
  }

  void oValorIsentoSoComARegraDefinidaPeloUtilizador() {
    ProgramaAberto programa;
    Tabela& abonos = programa.dm().TableAbonos;
    QVERIFY(abonos.procurarChave({Valor(2)}));
    QVERIFY(abonos.editar());
    // Gives code 2 a rule other than that of code 1, so moving between the two rows must switch
    // the exempt value field.
    abonos.definir("I_FORM", 3);
    QVERIFY(abonos.gravar());
    PaginaDeAbonos(programa, 1);
    QList<bool> porRegra;
    QList<bool> aoNavegar;
    NoEditor(programa, "RzBitBtnEditar3", [&](QWidget* editor) {
      auto* isento = Em<CampoNumero>(editor, "RzDBNumericEditIsento");
      aoNavegar << isento->isEnabled();
      for (int regra = 1; regra <= 6; ++regra) {
        Escolher(editor, "RzDBComboBoxIsencao", regra);
        porRegra << isento->isEnabled();
      }
      // Puts back the rule the row had. The loop ended on 6, and moving to the next row would save
      // that to code 1.
      Escolher(editor, "RzDBComboBoxIsencao", 1);
      // Moving saves the row and shows the next one, whose rule is 3.
      Em<QAbstractButton>(editor, "nbNext")->click();
      QCOMPARE(Em<QSpinBox>(editor, "RzNumericEditCodigo")->value(), 2);
      aoNavegar << isento->isEnabled();
      Em<QAbstractButton>(editor, "nbFirst")->click();
      QCOMPARE(Em<QSpinBox>(editor, "RzNumericEditCodigo")->value(), 1);
      aoNavegar << isento->isEnabled();
      // On the first row there is nothing before, so only moving forward is offered.
      QVERIFY(!Em<QAbstractButton>(editor, "nbPrior")->isEnabled());
      QVERIFY(Em<QAbstractButton>(editor, "nbLast")->isEnabled());
    });
    QCOMPARE(porRegra, (QList<bool>{true, false, false, false, false, false}));
    // The field follows the row shown: enabled for rule 1 of code 1, disabled for rule 3 of code
    // 2, and enabled again on the way back.
    QCOMPARE(aoNavegar, (QList<bool>{true, false, true}));
    QVERIFY(abonos.procurarChave({Valor(1)}));
    QCOMPARE(abonos.inteiro("I_FORM"), 1);
  }

  void umCodigoRepetidoOuSemDescricaoNaoSeGravaEOEditorFicaAberto() {
    ProgramaAberto programa;
    Grelha* grelha = PaginaDeAbonos(programa);
    const int linhas = grelha->model()->rowCount();
    QList<bool> abertoAposRecusa;
    QString seleccionado;
    NoEditor(programa, "RzBitBtnInserir3", [&](QWidget* editor) {
      auto* codigo = Em<QSpinBox>(editor, "RzNumericEditCodigo");
      auto* gravar = Em<QPushButton>(editor, "RzBitBtnGravar");
      gravar->click();  // no description yet
      abertoAposRecusa << editor->isVisible();
      // Code 3 already exists, so this save fails for the repeated code, the description now being
      // filled in.
      codigo->setValue(3);
      QTest::keyClicks(Em<QLineEdit>(editor, "RzDBEditDescricao"), QStringLiteral("Outro"));
      gravar->click();
      abertoAposRecusa << editor->isVisible();
      // The spin box's text is held by an inner QLineEdit. Its content is selected after the
      // refusal, so the next digits typed replace the code.
      seleccionado = codigo->findChild<QLineEdit*>()->selectedText();
      // Another code saves the same row.
      codigo->setValue(40);
      gravar->click();
      QVERIFY(!editor->isVisible());
    });
    QCOMPARE(abertoAposRecusa, (QList<bool>{true, true}));
    QCOMPARE(seleccionado, QStringLiteral("3"));
    const auto& mensagens = programa.interacao.mensagens;
    // One message for each refusal and none for the save that succeeded.
    QCOMPARE(mensagens.size(), std::size_t{2});
    QCOMPARE(mensagens[0].texto, std::string("O campo 'Descrição' tem de ter um valor"));
    QCOMPARE(mensagens[1].titulo, std::string(" Erro: Código repetido"));
    QCOMPARE(grelha->model()->rowCount(), linhas + 1);
    Tabela& abonos = programa.dm().TableAbonos;
    // The existing code 3 keeps its description: the refused save did not write over it.
    QVERIFY(abonos.procurarChave({Valor(3)}));
    QCOMPARE(abonos.texto("DESC"), std::string("Subsídio de Alimentação"));
    QVERIFY(abonos.procurarChave({Valor(40)}));
    QCOMPARE(abonos.texto("DESC"), std::string("Outro"));
  }

  void escapeNoGrupoNaoFechaNoutroCampoCancela() {
    ProgramaAberto programa;
    PaginaDeAbonos(programa, 4);
    // Both flags start at the opposite of what is expected, so the test fails if the steps in the
    // editor do not run.
    bool abertoDepoisDoEscapeNoGrupo = false;
    bool abertoDepoisDoEscape = true;
    NoEditor(programa, "RzBitBtnEditar3", [&](QWidget* editor) {
      QCOMPARE(editor->focusWidget(), Em(editor, "RzBitBtnCancelar"));
      // Leaves a real change pending, so that the cancel has something to undo.
      QTest::keyClicks(Em<QLineEdit>(editor, "RzDBEditDescricao"), QStringLiteral(" (mudado)"));
      auto* grupo = Em<QComboBox>(editor, "RzDBLookupComboBoxGrupo");
      grupo->setFocus();
      // In the group list Escape must not reach the dialog, or a user dismissing the list would
      // lose the whole edit.
      QTest::keyClick(grupo, Qt::Key_Escape);
      abertoDepoisDoEscapeNoGrupo = editor->isVisible();
      auto* descricao = Em<QLineEdit>(editor, "RzDBEditDescricao");
      descricao->setFocus();
      QTest::keyClick(descricao, Qt::Key_Escape);
      abertoDepoisDoEscape = editor->isVisible();
    });
    QVERIFY(abertoDepoisDoEscapeNoGrupo);
    QVERIFY(!abertoDepoisDoEscape);
    Tabela& abonos = programa.dm().TableAbonos;
    // Back in browse state, the row is no longer held in edit after the cancel.
    QCOMPARE(abonos.estado(), EstadoTabela::Navegar);
    QVERIFY(abonos.procurarChave({Valor(4)}));
    QCOMPARE(abonos.texto("DESC"), std::string("Subsídio de Transporte"));
  }

  void legendasDeAngola() {
    ProgramaAberto programa;
    PaginaDeAbonos(programa, 1);
    NoEditor(programa, "RzBitBtnEditar3", [&](QWidget* editor) {
      QCOMPARE(Em<QCheckBox>(editor, "RzDBCheckBoxCRSS")->text(), QStringLiteral("INSS"));
      QCOMPARE(Em<QCheckBox>(editor, "RzDBCheckBoxIRS")->text(), QStringLiteral("IRT"));
      QVERIFY(Em<QCheckBox>(editor, "RzDBCheckBoxCRSS")->isChecked());
      // isHidden looks at the control's own setting, so this holds because the box itself was
      // hidden and not because a parent is out of view.
      QVERIFY(Em<QCheckBox>(editor, "RzDBCheckBoxIRS2")->isHidden());
      QVERIFY(!Em(editor, "RzLabelNovo")->isVisible());
      QVERIFY(Em(editor, "RzDBNavigator")->isVisible());
      // The code is the row's key and can be typed only while the row is new.
      QVERIFY(Em<QSpinBox>(editor, "RzNumericEditCodigo")->isReadOnly());
    });
  }

  void apagarUmCodigoComConfirmacao() {
    ProgramaAberto programa;
    Grelha* grelha = PaginaDeAbonos(programa, 36);
    const int linhas = grelha->model()->rowCount();
    {
      // The first attempt leaves by the exit button, and the row count below shows that nothing
      // was deleted.
      EsperaDeDialogo espera([](QWidget* d) { Em<QPushButton>(d, "RzBitBtnSair")->click(); });
      programa.controlo<QPushButton>("RzBitBtnApagar3")->click();
      QVERIFY(espera.abriu());
      QCOMPARE(grelha->model()->rowCount(), linhas);
    }
    // Drops the sounds of the first attempt, so that the list checked later belongs to the
    // confirmed deletion alone.
    programa.interacao.sons.clear();
    QString item, descricao;
    EsperaDeDialogo espera([&](QWidget* d) {
      item = Em<QLabel>(d, "RzLabelItem")->text();
      descricao = Em<QLabel>(d, "RzLabelDescricao")->text();
      // The confirmation box is ticked before the delete button is pressed.
      Em<QCheckBox>(d, "RzCheckBoxConfirm")->click();
      Em<QPushButton>(d, "RzBitBtnApagar")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnApagar3")->click();
    QCOMPARE(item, QStringLiteral("Código 36"));
    QCOMPARE(descricao, QStringLiteral("Desconto Diverso"));
    QCOMPARE(programa.interacao.sons, (std::vector<Som>{Som::Erro, Som::Aviso}));
    QCOMPARE(grelha->model()->rowCount(), linhas - 1);
    QVERIFY(!programa.dm().TableAbonos.procurarChave({Valor(36)}));
    // The focus returns to the grid, so the keyboard can go on from the list.
    QCOMPARE(programa.janela().focusWidget(), grelha);
  }

  void osGruposDe31a99SoMudamAsContas() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(118);
    // The page lists the groups from 31 on, and stands on the first.
    auto* grelha = programa.controlo<Grelha>("DBGridEhTabGrupos");
    QCOMPARE(grelha->model()->index(0, 0).data().toInt(), 31);
    struct Caso {
      const char* botao;
      const char* debito;
    };
    // The accounts take 8 characters; "&Cancelar" keeps what was saved.
    for (const Caso caso : {Caso{"RzBitBtnGravar", "631100001"}, Caso{"RzBitBtnCancelar", "999"}}) {
      NoEditor(programa, "RzBitBtnEditar18", [&](QWidget* editor) {
        QCOMPARE(Em<QLineEdit>(editor, "RzDBEditCodigo")->text(), QStringLiteral("31"));
        QCOMPARE(Em<QLineEdit>(editor, "RzDBEditDescricao")->text(), QStringLiteral("IRT"));
        QVERIFY(Em<QLineEdit>(editor, "RzDBEditCodigo")->isReadOnly());
        QVERIFY(Em<QLineEdit>(editor, "RzDBEditDescricao")->isReadOnly());
        auto* debito = Em<QLineEdit>(editor, "RzDBEditDPOC");
        QCOMPARE(editor->focusWidget(), debito);
        // Selects the present account so that the keys replace it instead of adding to it.
        debito->selectAll();
        QTest::keyClicks(debito, QString::fromLatin1(caso.debito));
        QTest::keyClicks(Em<QLineEdit>(editor, "RzDBEditCPOC"), QStringLiteral("7221"));
        Em<QPushButton>(editor, caso.botao)->click();
        QVERIFY(!editor->isVisible());
      });
    }
    Tabela& grupos = programa.dm().TableGrupos;
    QVERIFY(grupos.procurarChave({Valor(31)}));
    QCOMPARE(grupos.texto("DPOC"), std::string("63110000"));
    QCOMPARE(grupos.texto("CPOC"), std::string("7221"));
  }

  void aCruzDeFecharDoGrupoPerguntaSeGrava() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(118);
    struct Caso {
      Botao resposta;
      const char* credito;
    };
    // Closing with the answer No drops 7333, and closing with Yes saves 7222, so the final value
    // shows which of the two was written.
    for (const Caso caso : {Caso{mbNao, "7333"}, Caso{mbSim, "7222"}}) {
      NoEditor(programa, "RzBitBtnEditar18", [&](QWidget* editor) {
        auto* credito = Em<QLineEdit>(editor, "RzDBEditCPOC");
        credito->selectAll();
        QTest::keyClicks(credito, QString::fromLatin1(caso.credito));
        // Queued before close(), because the question is asked and answered during that call.
        programa.interacao.respostas = {caso.resposta};
        editor->close();
        QVERIFY(!editor->isVisible());
      });
    }
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{2});
    QCOMPARE(programa.interacao.mensagens[0].texto, std::string("Gravar as alterações?"));
    Tabela& grupos = programa.dm().TableGrupos;
    QVERIFY(grupos.procurarChave({Valor(31)}));
    QCOMPARE(grupos.texto("CPOC"), std::string("7222"));
  }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
// As the Q_OBJECT class is defined in a .cpp, its .moc file has to be included after it.
QTEST_MAIN(TestAbonos)
#include "test_Abonos.moc"
