/*
 * Checks the login page: who gets in, with what password and work date, and which page, status bar
 * texts and focus follow. Each test builds its own ProgramaAberto, so neither users, settings nor
 * recorded messages pass from one to the next. Most log in through Entrar and then read the page
 * index, the visible controls and the messages gathered in interacao. The later tests come back to
 * the login page from an open firm, to change the date or the user, and expect to return to where
 * they were.
 */
#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/ChaveAcesso.h"
#include "shell/Definicoes.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/PainelLateral.h"

class TestLogin : public QObject {
  Q_OBJECT

 private:
  // The indexes met in these tests are 22 for the login page, 1 for the firm list and 20 for the
  // page shown once a firm is open.
  static int Pagina(ProgramaAberto& programa) {
    return programa.controlo<QStackedWidget>("MAIN_PAGE")->currentIndex();
  }
  // isVisibleTo asks whether the control would show if the main window did, so the answer does not
  // depend on the window itself being on screen.
  static bool Visivel(ProgramaAberto& programa, const char* nome) {
    return programa.controlo(nome)->isVisibleTo(&programa.janela());
  }
  static QString Utilizador(ProgramaAberto& programa) {
    return programa.controlo<QToolButton>("SpStatusUser")->text();
  }

 private slots:
  void utilizadorDesconhecidoOuChaveErradaFicamNoLogin() {
    ProgramaAberto programa;
    TForm1& janela = programa.janela();
    // The order matters for the checks on mensagens below: the unknown user leaves message 0 and
    // the wrong password message 1. The focus goes to the field to be corrected, here the
    // password.
    programa.Entrar(QStringLiteral("ninguem"));
    programa.Entrar(QStringLiteral("supervisor"), QStringLiteral("ERRADA"));
    QCOMPARE(janela.focusWidget(), programa.controlo("RzUserPass"));

    const auto& mensagens = programa.interacao.mensagens;
    QCOMPARE(mensagens.size(), 2u);
    QCOMPARE(mensagens[0].texto, std::string("Esse Utilizador não existe."));
    QCOMPARE(mensagens[1].texto, std::string("A Chave de Acesso está errada."));
    for (const auto& mensagem : mensagens) {
      QCOMPARE(mensagem.titulo, std::string(" Inicio de Sessão"));
      QCOMPARE(mensagem.tipo, mtErro);
    }
    QCOMPARE(Pagina(programa), 22);
    QVERIFY(programa.id().UtilizadorNome.empty());
    QVERIFY(Utilizador(programa).isEmpty());

    // Tried again only after the messages were counted, since it adds a third one. This time the
    // name is wrong, so the focus goes to the name.
    programa.Entrar(QStringLiteral("ninguem"));
    QCOMPARE(janela.focusWidget(), programa.controlo("RzUserName"));
  }

  void nomeVazioEntraComoNormalNaListaDeFirmas() {
    ProgramaAberto programa;
    programa.Entrar(QString());
    QVERIFY(programa.interacao.mensagens.empty());
    QCOMPARE(programa.id().UtilizadorNome, std::string("NORMAL"));
    // The number after U differs by user, 2 for NORMAL and 1 for the supervisor, and the one after
    // P is the Posto number of the tooltip.
    QCOMPARE(Utilizador(programa), QStringLiteral("U:2 P:1"));
    QCOMPARE(
        programa.controlo<QToolButton>("SpStatusUser")->toolTip(),
        QString::fromStdString("Utilizador = NORMAL\nPosto # 1 = " + programa.id().NomeComputador));

    // The firm list, in firm selection mode.
    QCOMPARE(Pagina(programa), 1);
    QCOMPARE(programa.janela().PaginaAnterior, 1);
    // The toolbar and the side panel stay hidden until a firm is open.
    QVERIFY(!Visivel(programa, "MAIN_TOOLBAR"));
    QVERIFY(!Visivel(programa, "MAIN_DockPanel"));
    QVERIFY(Visivel(programa, "SpStatusOutlookBar"));
    QCOMPARE(programa.controlo<GrupoRadioLateral>("RzRadioGroupGeral1")->itemSeleccionado(), 0);
    QCOMPARE(programa.controlo<QDockWidget>("MAIN_DockPanel")->windowTitle(),
             QStringLiteral("Menu Principal"));
  }

  void oSupervisorTemAsteriscoNaBarraDeEstado() {
    ProgramaAberto programa;
    // Written in mixed case, while other tests use lower case: the name is accepted either way.
    programa.Entrar(QStringLiteral("Supervisor"));
    QCOMPARE(Utilizador(programa), QStringLiteral("U:1 P:1 *"));
    QVERIFY(programa.id().UtilizadorSupervisor);
  }

  void umaChaveEmClaroPassaAProtegida() {
    ProgramaAberto programa;
    Tabela& users = programa.dm().TableUsers;
    // The password is put into the record as plain text, past the program's own screens. The
    // search has to come first, because editar works on the current record.
    QVERIFY(users.procurarChave({Valor("NORMAL")}));
    QVERIFY(users.editar());
    users.definir("UserPass", Valor("SEGREDO"));
    QVERIFY(users.gravar());

    programa.Entrar(QStringLiteral("normal"), QStringLiteral("SEGREDO"));
    QCOMPARE(Pagina(programa), 1);
    // Looked up again so that the checks read the record as the login left it: protected now, and
    // still matching the password, even typed in lower case.
    QVERIFY(users.procurarChave({Valor("NORMAL")}));
    QVERIFY(ChaveProtegida(users.texto("UserPass")));
    QVERIFY(ConferirChave(users.texto("UserPass"), "segredo"));
  }

  void enterPassaDeCampoEmCampoEAChaveEmMaiusculas() {
    ProgramaAberto programa;
    TForm1& janela = programa.janela();
    auto* nome = programa.controlo<QLineEdit>("RzUserName");
    auto* chave = programa.controlo<QLineEdit>("RzUserPass");
    QTest::keyClicks(chave, QStringLiteral("abc"));
    QCOMPARE(chave->text(), QStringLiteral("ABC"));
    QCOMPARE(chave->echoMode(), QLineEdit::Password);
    QCOMPARE(chave->maxLength(), 20);
    QCOMPARE(nome->maxLength(), 20);
    // Emptied because the supervisor is about to log in without a password, and ABC would be
    // refused.
    chave->clear();

    QTest::keyClicks(nome, QStringLiteral("supervisor"));
    QTest::keyClick(nome, Qt::Key_Return);
    QCOMPARE(janela.focusWidget(), chave);
    QTest::keyClick(chave, Qt::Key_Return);
    QCOMPARE(janela.focusWidget(), programa.controlo("RzDataTrab"));
    QTest::keyClick(programa.controlo("RzDataTrab"), Qt::Key_Return);
    QCOMPARE(janela.focusWidget(), programa.controlo("ButtonLogin"));
    QTest::keyClick(programa.controlo("ButtonLogin"), Qt::Key_Return);
    QCOMPARE(Pagina(programa), 1);
  }

  void mudarADataDeTrabalhoVoltaAPaginaEmQueSeEstava() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    QCOMPARE(Pagina(programa), 20);
    // The click leads to the login page with the focus on the date, not on the name, since only
    // the date is to change.
    programa.controlo<QToolButton>("SpStatusData")->click();
    QCOMPARE(Pagina(programa), 22);
    QVERIFY(!Visivel(programa, "MAIN_TOOLBAR"));
    QVERIFY(!Visivel(programa, "MAIN_DockPanel"));
    QCOMPARE(programa.janela().focusWidget(), programa.controlo("RzDataTrab"));
    // The user's name stays for a change of date.
    QCOMPARE(programa.controlo<QLineEdit>("RzUserName")->text(), QStringLiteral("supervisor"));

    programa.controlo<CampoData>("RzDataTrab")->definirData(*Data::DeDiaMesAno(31, 1, 2012));
    programa.controlo<QPushButton>("ButtonLogin")->click();
    // Back to page 20 and not to the firm list, because the firm was never closed.
    QCOMPARE(Pagina(programa), 20);
    QVERIFY(Visivel(programa, "MAIN_TOOLBAR"));
    QVERIFY(Visivel(programa, "MAIN_DockPanel"));
    QCOMPARE(programa.controlo<QToolButton>("SpStatusData")->text(), QStringLiteral("31/01/2012"));
    QCOMPARE(programa.id().DataTrabalho, *Data::DeDiaMesAno(31, 1, 2012));
  }

  // Typing over the whole date gives the date typed, and Enter still moves on.
  void aDataEscritaPorCimaEAQueFica() {
    ProgramaAberto programa;
    auto* data = programa.controlo<CampoData>("RzDataTrab");
    // The starting date differs from the typed one only in the day, 28 against 31, so a date that
    // was not replaced would show up in the last comparison.
    data->definirData(*Data::DeDiaMesAno(28, 8, 2012));
    data->setFocus();
    data->selectAll();
    QTest::keyClicks(data, QStringLiteral("31/08/2012"));
    QTest::keyClick(data, Qt::Key_Return);
    QCOMPARE(programa.janela().focusWidget(), programa.controlo("ButtonLogin"));
    // Entrar is given only a name here, so the date that counts is the one typed into the field.
    programa.Entrar(QStringLiteral("supervisor"));
    QCOMPARE(programa.id().DataTrabalho, *Data::DeDiaMesAno(31, 8, 2012));
    QVERIFY(programa.interacao.mensagens.empty());
  }

  void mudarDeUtilizadorLimpaNomeEChave() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    // A change of user empties both fields, unlike a change of date, which keeps the name.
    programa.janela().ExecutarOpcao(560);
    QCOMPARE(Pagina(programa), 22);
    QVERIFY(programa.controlo<QLineEdit>("RzUserName")->text().isEmpty());
    QVERIFY(programa.controlo<QLineEdit>("RzUserPass")->text().isEmpty());
    QCOMPARE(programa.janela().focusWidget(), programa.controlo("RzUserName"));

    programa.Entrar(QStringLiteral("normal"));
    // The firm stays open for the new user, and the asterisk of the supervisor is gone from the
    // status bar.
    QCOMPARE(Pagina(programa), 20);
    QCOMPARE(Utilizador(programa), QStringLiteral("U:2 P:1"));
  }

  void soAsFirmasAtivasSegueADefinicaoGuardada() {
    // The setting is written by the callback given to the constructor, so it is already stored
    // when the login below happens.
    ProgramaAberto programa([](ProgramaDeTeste&, TID& id) {
      id.Ini().gravarBooleano(secao::Configuracao, chave::SoFirmasAtivas, true);
    });
    programa.Entrar(QStringLiteral("supervisor"));
    QVERIFY(programa.controlo<QCheckBox>("CheckBoxSoFirmasAtivas")->isChecked());
    QVERIFY(programa.dm().TableFirmas.filtrada());
    // With the filter on, the table stands on firm 999, the test firm.
    QCOMPARE(programa.dm().TableFirmas.texto("CODI"), std::string("999"));
  }
};

QTEST_MAIN(TestLogin)
#include "test_Login.moc"
