/*
 * Exercises the users page and its edit and delete dialogs, as a normal user and as a supervisor.
 * The usual path is to log in, open page 19 with option 570, pick a row, arm an EsperaDeDialogo
 * and only then press the button, because the dialog is handled while that press is still running.
 * Results are read from the grid, from TableUsers and from the recorded messages and sounds.
 */
#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/ChaveAcesso.h"
#include "shell/ui/Grelha.h"

class TestUtilizadores : public QObject {
  Q_OBJECT

 private:
  // The users page, for a user logged in on the firm list.
  static Grelha* PaginaDeUtilizadores(ProgramaAberto& programa, const QString& utilizador) {
    // Login comes first because the rights of this user decide what the page enables.
    programa.Entrar(utilizador);
    programa.janela().ExecutarOpcao(570);
    auto* grelha = programa.controlo<Grelha>("DBGridEhTabUsers");
    return grelha;
  }
  static QPushButton* Botao(ProgramaAberto& programa, const char* nome) {
    return programa.controlo<QPushButton>(nome);
  }
  static void IrPara(Grelha* grelha, const QString& nome) {
    // Looks for the name in column 0 and makes its row current, which the edit and delete buttons
    // then act on. Names are stored in capitals, so callers pass "ANA", not "ana".
    for (int linha = 0; linha < grelha->model()->rowCount(); ++linha) {
      if (grelha->model()->index(linha, 0).data().toString() == nome) {
        grelha->setCurrentIndex(grelha->model()->index(linha, 0));
        return;
      }
    }
    // QFAIL marks the test as failed but returns from this helper alone; the caller goes on.
    QFAIL(qPrintable(nome));
  }
  // A double click on a row, as the mouse makes it (a click, then the double click).
  static void DuploClique(Grelha* grelha, int linha) {
    // visualRect is in viewport coordinates, so the mouse events go to the viewport and not to the
    // grid.
    const QPoint ponto = grelha->visualRect(grelha->model()->index(linha, 0)).center();
    QTest::mouseClick(grelha->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(grelha->viewport(), Qt::LeftButton, {}, ponto);
  }
  // Finds a dialog's control by type and object name; null if either does not match.
  template <class T>
  static T* Em(QWidget* dialogo, const char* nome) {
    return dialogo->findChild<T*>(QString::fromLatin1(nome));
  }
  // Presses botao and, in the user dialog it opens, fills the fields and presses "&Gravar".
  static void Preencher(QPushButton* botao, const QString& nome, const QString& chave,
                        bool supervisor) {
    EsperaDeDialogo espera([=](QWidget* dialogo) {
      // The name field is disabled for a protected user, and the name is then left as it is.
      if (Em<QLineEdit>(dialogo, "UserEdit")->isEnabled()) {
        Em<QLineEdit>(dialogo, "UserEdit")->setText(nome);
      }
      Em<QLineEdit>(dialogo, "PassEdit")->setText(chave);
      Em<QCheckBox>(dialogo, "SupervisorCheckBox")->setChecked(supervisor);
      Em<QPushButton>(dialogo, "RzBitBtnInserir")->click();
    });
    botao->click();
    // Checked after the click, since the dialog has opened and closed by the time click() returns.
    QVERIFY(espera.abriu());
  }

 private slots:
  void umUtilizadorNormalSoVeAPagina() {
    ProgramaAberto programa;
    Grelha* grelha = PaginaDeUtilizadores(programa, QStringLiteral("normal"));
    QCOMPARE(programa.controlo<QStackedWidget>("MAIN_PAGE")->currentIndex(), 19);
    QCOMPARE(programa.controlo<QLabel>("RzLabelTitle")->text(),
             QStringLiteral("Tabela de Utilizadores"));
    QCOMPARE(grelha->model()->rowCount(), 2);
    // The footer shows the row count as text and must follow it after each insertion.
    QCOMPARE(grelha->textoDoRodape(), QStringLiteral("2"));
    for (const char* botao : {"RzBitBtnUserEdit", "RzBitBtnUserInsert", "RzBitBtnUserDelete"})
      QVERIFY(!Botao(programa, botao)->isEnabled());

    // One watcher covers both the double click and Enter: neither may open the dialog for a normal
    // user.
    EsperaDeDialogo espera;
    DuploClique(grelha, 0);
    QTest::keyClick(grelha, Qt::Key_Return);
    QVERIFY(!espera.abriu());
  }

  void oSupervisorInsereUtilizadores() {
    ProgramaAberto programa;
    Grelha* grelha = PaginaDeUtilizadores(programa, QStringLiteral("supervisor"));
    for (const char* botao : {"RzBitBtnUserEdit", "RzBitBtnUserInsert", "RzBitBtnUserDelete"})
      QVERIFY(Botao(programa, botao)->isEnabled());

    QWidget* dialogo = nullptr;
    bool novoVisivel = false;
    // Held by pointer so that it can be dropped after one dialog and a new one armed for the next.
    auto espera = std::make_unique<EsperaDeDialogo>([&](QWidget* d) {
      dialogo = d;
      novoVisivel = Em<QLabel>(d, "RzLabelNovo")->isVisible();
      QVERIFY(Em<QLineEdit>(d, "UserEdit")->text().isEmpty());
      QVERIFY(Em<QLineEdit>(d, "UserEdit")->isEnabled());
      QCOMPARE(Em<QLabel>(d, "RzPanelTitulo")->text(), QStringLiteral("Tabela de Utilizadores"));
      QTest::keyClicks(Em<QLineEdit>(d, "UserEdit"), QStringLiteral("ana"));
      Em<QLineEdit>(d, "PassEdit")->setText(QStringLiteral("CHAVE"));
      Em<QCheckBox>(d, "SupervisorCheckBox")->setChecked(true);
      Em<QPushButton>(d, "RzBitBtnInserir")->click();
    });
    Botao(programa, "RzBitBtnUserInsert")->click();
    espera.reset();
    QVERIFY(dialogo);
    QVERIFY(novoVisivel);
    QVERIFY(!dialogo->isVisible());
    QCOMPARE(grelha->model()->rowCount(), 3);
    QCOMPARE(grelha->textoDoRodape(), QStringLiteral("3"));

    Tabela& users = programa.dm().TableUsers;
    // "ana" was typed and "ANA" is found: the name is put in capitals on the way to the table.
    QVERIFY(users.procurarChave({Valor("ANA")}));
    QVERIFY(users.booleano("IsSupervisor"));
    // The key is checked through ConferirChave, not by comparing text. "CHAVE" was entered and
    // "chave" passes, so case does not count.
    QVERIFY(ConferirChave(users.texto("UserPass"), "chave"));

    // A name in use is refused and the dialog stays open for another.
    bool aberto = false;
    espera = std::make_unique<EsperaDeDialogo>([&](QWidget* d) {
      Em<QLineEdit>(d, "UserEdit")->setText(QStringLiteral("Normal"));
      Em<QPushButton>(d, "RzBitBtnInserir")->click();
      // Read after the refused save and before Cancel, the one point that shows whether the dialog
      // stayed open. "Normal" clashes with NORMAL despite the different case.
      aberto = d->isVisible();
      // The refused name is left selected, so typing replaces it.
      QCOMPARE(Em<QLineEdit>(d, "UserEdit")->selectedText(), QStringLiteral("Normal"));
      Em<QPushButton>(d, "RzBitBtnCancelar")->click();
    });
    Botao(programa, "RzBitBtnUserInsert")->click();
    espera.reset();
    QVERIFY(aberto);
    QCOMPARE(programa.interacao.mensagens.back().texto,
             std::string("Já existe um utilizador com o nome NORMAL"));
    QCOMPARE(grelha->model()->rowCount(), 3);
  }

  void oUtilizadorNormalProtegidoSoMudaDeChave() {
    ProgramaAberto programa;
    Grelha* grelha = PaginaDeUtilizadores(programa, QStringLiteral("supervisor"));
    IrPara(grelha, QStringLiteral("NORMAL"));
    // Both flags start opposite to the expected value, so a dialog that never opens makes the test
    // fail.
    bool nomeActivo = true;
    bool supervisorActivo = true;
    QString nome;
    auto espera = std::make_unique<EsperaDeDialogo>([&](QWidget* d) {
      nome = Em<QLineEdit>(d, "UserEdit")->text();
      nomeActivo = Em<QLineEdit>(d, "UserEdit")->isEnabled();
      supervisorActivo = Em<QCheckBox>(d, "SupervisorCheckBox")->isEnabled();
      QVERIFY(!Em<QLabel>(d, "RzLabelNovo")->isVisible());
      // With the name locked, focus starts on the key, the one field left to change.
      QCOMPARE(d->focusWidget(), Em<QLineEdit>(d, "PassEdit"));
      Em<QLineEdit>(d, "PassEdit")->setText(QStringLiteral("NOVA"));
      Em<QPushButton>(d, "RzBitBtnInserir")->click();
    });
    // A double click edits, for a supervisor.
    DuploClique(grelha, grelha->currentIndex().row());
    espera.reset();
    QCOMPARE(nome, QStringLiteral("NORMAL"));
    QVERIFY(!nomeActivo);
    QVERIFY(!supervisorActivo);

    Tabela& users = programa.dm().TableUsers;
    QVERIFY(users.procurarChave({Valor("NORMAL")}));
    QVERIFY(!users.booleano("IsSupervisor"));
    QVERIFY(ConferirChave(users.texto("UserPass"), "nova"));

    // An unprotected user changes name and rights; an empty key keeps the old one.
    Preencher(Botao(programa, "RzBitBtnUserInsert"), QStringLiteral("ana"), QStringLiteral("UM"),
              false);
    IrPara(grelha, QStringLiteral("ANA"));
    // An empty key means no change: "UM", set on insertion, still passes as "um" under the new
    // name.
    Preencher(Botao(programa, "RzBitBtnUserEdit"), QStringLiteral("BEATRIZ"), QString(), true);
    QVERIFY(users.procurarChave({Valor("BEATRIZ")}));
    QVERIFY(users.booleano("IsSupervisor"));
    QVERIFY(ConferirChave(users.texto("UserPass"), "um"));
  }

  void apagarPedeConfirmacaoENaoApagaOsProtegidos() {
    ProgramaAberto programa;
    Grelha* grelha = PaginaDeUtilizadores(programa, QStringLiteral("supervisor"));
    IrPara(grelha, QStringLiteral("SUPERVISOR"));
    {
      // The inner block ends this watcher before the next dialog is awaited.
      EsperaDeDialogo espera;
      Botao(programa, "RzBitBtnUserDelete")->click();
      // A protected user is refused by a message before the confirmation dialog would open.
      QVERIFY(!espera.abriu());
    }
    QCOMPARE(programa.interacao.mensagens.back().titulo, std::string(" Registo protegido"));

    Preencher(Botao(programa, "RzBitBtnUserInsert"), QStringLiteral("ana"), QString(), false);
    IrPara(grelha, QStringLiteral("ANA"));

    {
      // "&Cancelar" keeps the user.
      EsperaDeDialogo espera([](QWidget* d) { Em<QPushButton>(d, "RzBitBtnSair")->click(); });
      Botao(programa, "RzBitBtnUserDelete")->click();
      QVERIFY(espera.abriu());
      QCOMPARE(grelha->model()->rowCount(), 3);
    }

    // Drops the sounds of the earlier steps, so the list compared below belongs to this deletion.
    programa.interacao.sons.clear();
    bool apagarAntes = true;
    QString item, descricao;
    auto espera = std::make_unique<EsperaDeDialogo>([&](QWidget* d) {
      // The delete button starts disabled and is enabled by ticking the confirmation box, so the
      // order of the clicks below matters.
      apagarAntes = Em<QPushButton>(d, "RzBitBtnApagar")->isEnabled();
      item = Em<QLabel>(d, "RzLabelItem")->text();
      descricao = Em<QLabel>(d, "RzLabelDescricao")->text();
      QCOMPARE(Em<QLabel>(d, "RzLabelPergunta")->text(),
               QStringLiteral("Deseja apagar este registo ?"));
      // Focus starts on the button that keeps the record, so a hasty Enter does not delete.
      QCOMPARE(d->focusWidget(), Em<QPushButton>(d, "RzBitBtnSair"));
      Em<QCheckBox>(d, "RzCheckBoxConfirm")->click();
      QVERIFY(Em<QPushButton>(d, "RzBitBtnApagar")->isEnabled());
      Em<QPushButton>(d, "RzBitBtnApagar")->click();
    });
    Botao(programa, "RzBitBtnUserDelete")->click();
    espera.reset();
    QVERIFY(!apagarAntes);
    QCOMPARE(item, QStringLiteral("Utilizador:"));
    QCOMPARE(descricao, QStringLiteral("ANA"));
    QCOMPARE(programa.interacao.sons, (std::vector<Som>{Som::Erro, Som::Aviso}));
    // Two users at the start, three with ANA, and two again now; the search below confirms that
    // ANA is the one gone.
    QCOMPARE(grelha->model()->rowCount(), 2);
    QVERIFY(!programa.dm().TableUsers.procurarChave({Valor("ANA")}));
  }
};

QTEST_MAIN(TestUtilizadores)
#include "test_Utilizadores.moc"
