/*
 * Starts the program in a test folder and drives its main window as a user would, by option
 * numbers, menu actions, clicks and keys, then reads back the page index, title, visibility,
 * settings and recorded messages. Each test but the last builds its own ProgramaAberto, so nothing
 * carries over between them. A lambda given to its constructor changes the folder or settings
 * before the window opens. The last test uses InteracaoQt directly, and there a timer must be
 * armed before each call that blocks on a message box.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "ProgramaAberto.h"
#include "shell/Definicoes.h"
#include "shell/ui/BarraTitulo.h"
#include "shell/ui/InteracaoQt.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TFormACalcular.h"
#include "shell/ui/TSplashScreen.h"

namespace fs = std::filesystem;

// Qt Test runs the private slots as tests, so the helpers stay in the plain private section; moved
// among the slots, one without arguments would be run as a test.
class TestTForm1 : public QObject {
  Q_OBJECT

 private:
  // Presses the button with this caption on the message box once it is up.
  static void Premir(const QString& rotulo, QString* titulo) {
    // A zero timer fires once an event loop runs, here the one inside the message box. Premir must
    // therefore be called before the box is opened, and titulo must outlive that call.
    QTimer::singleShot(0, [rotulo, titulo] {
      for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        // Top-level widgets include other windows and boxes that are hidden, so both are passed
        // over.
        if (!caixa || !caixa->isVisible()) continue;
        *titulo = caixa->windowTitle();
        for (QAbstractButton* botao : caixa->buttons()) {
          // The caption is compared with its ampersand, as in "&Não". A caption that matches no
          // button presses nothing and leaves the box waiting.
          if (botao->text() == rotulo) botao->click();
        }
      }
    });
  }

  // Gives the index in the page stack. The tests rely on 0 for the blank page, 20 for processing,
  // 22 for login and 23 for the IRT table.
  static int Pagina(ProgramaAberto& programa) {
    return programa.controlo<QStackedWidget>("MAIN_PAGE")->currentIndex();
  }
  static QString Titulo(ProgramaAberto& programa) {
    return programa.controlo<QLabel>("RzLabelTitle")->text();
  }

 private slots:
  void arrancaNumaPastaNovaAtePaginaDeLogin() {
    ProgramaAberto programa;
    TForm1& janela = programa.janela();
    QCOMPARE(janela.objectName(), QStringLiteral("Form1"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Gestão de Pessoal CorvaPag (Angola)"));
    QVERIFY(fs::exists(programa.pasta() / "UserQvl/DbFirmas.abs"));
    QVERIFY(fs::exists(programa.pasta() / "UserQvl/Firma999.abs"));
    QVERIFY(programa.dm().FirmaAberta());
    QVERIFY(programa.interacao.mensagens.empty());

    QCOMPARE(Pagina(programa), 22);
    QCOMPARE(programa.controlo<QStackedWidget>("MAIN_PAGE")->currentWidget()->objectName(),
             QStringLiteral("TAB_LOGIN"));
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // depend on the window itself being on screen.
    QVERIFY(programa.controlo("SpTBXDockPanelLogin")->isVisibleTo(&janela));
    QCOMPARE(janela.focusWidget(), programa.controlo("RzUserName"));
    QVERIFY(!programa.controlo("MAIN_TOOLBAR")->isVisibleTo(&janela));
    QVERIFY(!programa.controlo("MAIN_DockPanel")->isVisibleTo(&janela));
    QVERIFY(!programa.controlo("MAIN_TabControl")->isVisibleTo(&janela));
    QVERIFY(!programa.controlo("SpStatusOutlookBar")->isVisibleTo(&janela));
    // -1 is no valid page index: nothing has been shown before the login page.
    QCOMPARE(janela.PaginaAnterior, -1);

    QCOMPARE(programa.controlo<QToolButton>("SpStatusNet")->text(),
             QStringLiteral("CorvaPag 3.3.00 - Rede"));
    QCOMPARE(programa.controlo<QToolButton>("SpStatusNet")->toolTip(),
             QStringLiteral("Versão de rede"));
    QCOMPARE(programa.controlo<QToolButton>("SpStatusData")->text(),
             QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The splash closes on its own shortly after.
    QTRY_VERIFY(!programa.arranque().splash().isVisible());
  }

  void asLegendasDeAngolaSubstituemAsDePortugal() {
    ProgramaAberto programa;
    const auto accao = [&](const char* nome) { return programa.controlo<QAction>(nome); };
    QCOMPARE(accao("IRS1")->text(), QStringLiteral("IRT"));
    QCOMPARE(accao("CentrosdeSegSocial1")->text(), QStringLiteral("Centros de INSS"));
    QCOMPARE(accao("MapadeliquidaodoIRS1")->text(), QStringLiteral("Mapa de liquidação do IRT"));
    QCOMPARE(accao("Mapaparaaseguranasocial1")->text(), QStringLiteral("Mapa para o INSS"));
    QVERIFY(!accao("SpTBXItemTaxEspNat")->isVisible());
    QVERIFY(!accao("Configurarprograma1")->isVisible());
    QVERIFY(accao("Folhadevencimentos1")->isVisible());

    const auto grupo = [&](const char* nome) { return programa.controlo<GrupoRadioLateral>(nome); };
    // Items count from 0, so botao(3) is the fourth of the group.
    QCOMPARE(grupo("RzRadioGroupTabelas1")->botao(3)->text(), QStringLiteral("IRT"));
    QCOMPARE(grupo("RzRadioGroupTabelas2")->botao(2)->text(), QStringLiteral("Centros de INSS"));
    QCOMPARE(grupo("RzRadioGroupMapas1")->botao(1)->text(),
             QStringLiteral("Mapa de liquidação do IRT"));
    QCOMPARE(grupo("RzRadioGroupMapas1")->botao(3)->text(), QStringLiteral("Mapa para o INSS"));
    QCOMPARE(grupo("RzRadioGroupMapas4")->itens(), 3);
  }

  void modelosEmFaltaSaoAvisadosEOArranqueContinua() {
    // The models are removed before start-up, when the program would copy them to make its own
    // files.
    ProgramaAberto programa([](ProgramaDeTeste& pasta, TID&) {
      fs::remove(pasta / "System/Data/Std_DbFirmas.abs");
      fs::remove(pasta / "System/Data/Std_Firma999.abs");
    });
    const auto& mensagens = programa.interacao.mensagens;
    // Start-up may give further messages after these two, so the count is a lower bound and the
    // loop checks the first two by position.
    QVERIFY(mensagens.size() >= 2);
    for (const char* modelo : {"Std_DbFirmas.abs", "Std_Firma999.abs"}) {
      // The fifth character tells the models apart: 'D' in Std_DbFirmas.abs gives message 0, 'F'
      // in Std_Firma999.abs gives message 1. The firm list is thus reported before the firm.
      const auto& mensagem = mensagens[modelo[4] == 'D' ? 0 : 1];
      QCOMPARE(mensagem.titulo, std::string("Erro de Acesso à Pasta do Sistema do Programa"));
      QCOMPARE(mensagem.texto,
               "Não foi possível encontrar o ficheiro de referência\r\npara criar a nova firma."
               "\r\n\r\nFicheiro não encontrado:  " +
                   std::string(modelo));
      QCOMPARE(mensagem.tipo, mtErro);
    }
    QCOMPARE(Pagina(programa), 22);
  }

  void janelaPrincipalLeAConfiguracao() {
    ProgramaAberto programa([](ProgramaDeTeste&, TID& id) {
      // The key must match to the last dot. The amount is written without a decimal separator and
      // read as hundredths: "50000" becomes 500.0 in Estado.
      id.Ini().gravarTexto("Configuração", "Salario minimo Nacional......", "50000");
    });
    QCOMPARE(programa.janela().Estado.FirmaCorrente, std::string("999"));
    QCOMPARE(programa.janela().Estado.MinimoNacional, 500.0);
    // The lambda above does not write this key, so it has to be there from the program's own
    // settings.
    QVERIFY(programa.id().Ini().existe("Configuração", "Arredondamento do IRS........"));
  }

  void opcao109MostraATabelaDeIRT() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(109);
    QCOMPARE(Pagina(programa), 23);
    QCOMPARE(Titulo(programa), QStringLiteral("Tabela de IRT"));
    // Compares addresses: the page must point at the data module's own table, not at a copy or at
    // the table of another country.
    QCOMPARE(programa.janela().TabelaPagina, &programa.dm().TableIRT_AO);
    QCOMPARE(programa.janela().CampoCodigoPagina, std::string("Codigo"));
    QCOMPARE(programa.janela().TituloImpressao, std::string("Tabela de IRT"));
    QCOMPARE(programa.janela().MargemEsquerdaImpressao, 7);
  }

  void opcoesDasVistas() {
    ProgramaAberto programa([](ProgramaDeTeste&, TID& id) {
      for (const auto chave :
           {chave::MostrarMenuLateral, chave::MostrarAbas, chave::MostrarBarraFerramentas}) {
        // All three flags start false, so the true values found after option 549 can only come
        // from that option.
        id.Ini().gravarBooleano(secao::SistemaInterface, chave, false);
      }
      // Reloads the interface group so that the settings in memory agree with what was just
      // written to the file.
      id.CarregarDefinicoes(gdInterface);
    });
    TForm1& janela = programa.janela();
    // 549 stores the three flags; the window keeps its look until the next login.
    janela.ExecutarOpcao(549);
    for (const auto chave :
         {chave::MostrarMenuLateral, chave::MostrarAbas, chave::MostrarBarraFerramentas}) {
      // The default is the opposite of the expected value, so a missing key fails the test. The
      // check after option 541 passes true for the same reason.
      QVERIFY(programa.id().Ini().lerBooleano(secao::SistemaInterface, chave, false));
    }
    QVERIFY(!programa.controlo("MAIN_DockPanel")->isVisibleTo(&janela));

    programa.EntrarNaFirma();
    QCOMPARE(Pagina(programa), 20);
    QVERIFY(programa.controlo("MAIN_DockPanel")->isVisibleTo(&janela));
    QVERIFY(programa.controlo("MAIN_TabControl")->isVisibleTo(&janela));
    // The minimum size follows the visible parts. Hiding the side menu takes the width from 990 to
    // 796, 194 less, and option 543 takes the height from 700 to 655, 45 less.
    QCOMPARE(janela.minimumWidth(), 990);
    QCOMPARE(janela.minimumHeight(), 700);

    janela.ExecutarOpcao(541);
    QVERIFY(!programa.controlo("MAIN_DockPanel")->isVisibleTo(&janela));
    QCOMPARE(janela.minimumWidth(), 796);
    QVERIFY(
        !programa.id().Ini().lerBooleano(secao::SistemaInterface, chave::MostrarMenuLateral, true));
    // The two controls read in opposite senses: with the menu hidden, the status bar button is
    // down while the menu action is unchecked.
    QVERIFY(programa.controlo<QToolButton>("SpStatusOutlookBar")->isChecked());
    QVERIFY(!programa.controlo<QAction>("VerMenuLateral")->isChecked());

    // The same option number toggles, so a second 541 brings the menu and its width back.
    janela.ExecutarOpcao(541);
    QCOMPARE(janela.minimumWidth(), 990);
    janela.ExecutarOpcao(543);
    QCOMPARE(janela.minimumHeight(), 655);
  }

  void opcoesSemAccaoEAsQueNaoMudamAsPaginasIniciais() {
    ProgramaAberto programa;
    programa.janela().ExecutarOpcao(4242);
    // A count of exactly one also shows that start-up itself gave no message.
    QCOMPARE(programa.interacao.mensagens.size(), 1u);
    QCOMPARE(programa.interacao.mensagens[0].texto, std::string("Opção não disponível"));
    QCOMPARE(programa.interacao.mensagens[0].titulo, std::string("Opcao: 4242"));

    // Empties the record so that the two sounds compared below belong to the two options that
    // follow.
    programa.interacao.sons.clear();
    // Before login these options answer with a warning sound each, and neither the page nor the
    // side menu changes.
    programa.janela().ExecutarOpcao(2194);
    programa.janela().ExecutarOpcao(2191);
    QCOMPARE(programa.interacao.sons, (std::vector<Som>{Som::Aviso, Som::Aviso}));
    QCOMPARE(Pagina(programa), 22);
    QVERIFY(!programa.controlo("MAIN_DockPanel")->isVisibleTo(&programa.janela()));
  }

  void menuLateralEDialogosEmbrulhados() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    auto* tabelas = programa.controlo<GrupoRadioLateral>("RzRadioGroupTabelas1");
    tabelas->botao(3)->click();  // "IRT"
    QCOMPARE(Pagina(programa), 23);
    QCOMPARE(tabelas->itemSeleccionado(), 3);

    // A map of the side menu: the blank page while its dialog shows, then back, the item
    // cleared and the other groups of its page too.
    auto* mapas = programa.controlo<GrupoRadioLateral>("RzRadioGroupMapas1");
    auto* anuais = programa.controlo<GrupoRadioLateral>("RzRadioGroupMapas3");
    // Marks an item in a neighbouring group, so that finding -1 there later proves it was cleared
    // and not merely never set.
    anuais->seleccionar(0);
    // -1 stands until the dialog callback runs; if it never does, the comparison with 0 fails.
    int paginaDoDialogo = -1;
    // The first lambda opens the dialog and the second runs while it is up, the one moment when
    // the blank page can be observed. A failed QCOMPARE inside it leaves the lambda, not the test.
    QVERIFY(NaJanelaQueAbre([&] { mapas->botao(0)->click(); },
                            [&](QWidget* dialogo) {
                              QCOMPARE(dialogo->objectName(), QStringLiteral("FormMapaFolhaVenc"));
                              paginaDoDialogo = Pagina(programa);
                            }));
    QCOMPARE(paginaDoDialogo, 0);
    QCOMPARE(Pagina(programa), 23);
    QCOMPARE(Titulo(programa), QStringLiteral("Tabela de IRT"));
    QCOMPARE(mapas->itemSeleccionado(), -1);
    QCOMPARE(anuais->itemSeleccionado(), -1);

    // The side menu follows the page in view, however it was reached: a menu, the toolbar or
    // a key.
    auto* geral = programa.controlo<GrupoRadioLateral>("RzRadioGroupGeral1");
    auto* maisUsadas = programa.controlo<GrupoRadioLateral>("RzRadioGroupGeral2");
    programa.controlo<QAction>("Profisses1")->trigger();
    QCOMPARE(Pagina(programa), 4);
    // One page can be marked in two groups at once: page 4 is item 4 of the tables and item 3 of
    // the second general group, while a group without it shows -1.
    QCOMPARE(tabelas->itemSeleccionado(), 4);
    QCOMPARE(maisUsadas->itemSeleccionado(), 3);
    QCOMPARE(geral->itemSeleccionado(), -1);
    programa.controlo<QAction>("SpTBXItemProcessamentos")->trigger();
    QCOMPARE(Pagina(programa), 20);
    QCOMPARE(geral->itemSeleccionado(), 1);
    QCOMPARE(tabelas->itemSeleccionado(), -1);
    QCOMPARE(maisUsadas->itemSeleccionado(), -1);
    // Qt matches shortcuts against the active window, so Ctrl+F would go unanswered if the window
    // were not made active first.
    QApplication::setActiveWindow(&programa.janela());
    QTest::keyClick(&programa.janela(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(Pagina(programa), 2);
    QCOMPARE(geral->itemSeleccionado(), 2);

    // The special processing (cancelled here) ends on the processing page, titled by the
    // processing date.
    EsperaDeDialogo espera;
    // The dialog opens within this call, so espera has to exist beforehand to catch it.
    programa.controlo<QAction>("Processamentoespecial1")->trigger();
    QVERIFY(espera.abriu());
    QCOMPARE(Pagina(programa), 20);
    QCOMPARE(Titulo(programa), QStringLiteral("Processamentos - (nenhum seleccionado)"));
  }

  void dialogoRegistadoEMostradoEntreEntrarESairDeOpcao() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    // Puts page 3 in view first, so the return from the dialog has a page and a title of its own
    // to restore.
    programa.janela().ExecutarOpcao(103);
    int paginaDurante = -1;
    QString tituloDurante;
    // Registers the function under the form's name, and option 510 then runs it in place of a real
    // dialog. It records the page and title in force during the call: blank page 0 and the
    // option's own title.
    programa.janela().RegistarDialogo("TfmBackupsTBX", [&] {
      paginaDurante = Pagina(programa);
      tituloDurante = Titulo(programa);
      return 1;
    });
    programa.janela().ExecutarOpcao(510);
    QCOMPARE(paginaDurante, 0);
    QCOMPARE(tituloDurante, QStringLiteral("Seguranças"));
    QCOMPARE(Pagina(programa), 3);
    QCOMPARE(Titulo(programa), QStringLiteral("Tabela de Abonos e Faltas"));
  }

  void aoFecharGuardaAUltimaFirmaQuandoMudou() {
    ProgramaAberto programa;
    // The window starts with firm "999", so "012" counts as a change and close() stores it. The
    // code is text, which keeps the leading zero.
    programa.janela().Estado.FirmaCorrente = "012";
    programa.janela().close();
    QCOMPARE(programa.id().Ini().lerTexto(secao::SistemaInterface, chave::UltimaFirma, ""),
             std::string("012"));
  }

  void janelaACalcularMostraEVoltaAoInicial() {
    ProgramaAberto programa;
    TFormACalcular& aCalcular = *programa.janela().FormACalcular;
    aCalcular.Mostrar(QStringLiteral("A Carregar o CorvaTeamViewerQS"), 400);
    QVERIFY(aCalcular.isVisible());
    QCOMPARE(aCalcular.texto(), QStringLiteral("A Carregar o CorvaTeamViewerQS"));
    QCOMPARE(aCalcular.width(), 400);
    // Closing also resets the form: the text returns to "A Calcular" and the width from 400 to
    // 172, so the next use does not inherit them.
    aCalcular.Fechar();
    QVERIFY(!aCalcular.isVisible());
    QCOMPARE(aCalcular.texto(), QStringLiteral("A Calcular"));
    QCOMPARE(aCalcular.width(), 172);
  }

  void mensagemDevolveOBotaoPremido() {
    InteracaoQt interacao;
    QString titulo;
    // Armed before mensagem, which does not return until a button is pressed.
    Premir(QStringLiteral("&Não"), &titulo);
    QCOMPARE(interacao.mensagem("Apagar a firma?\r\nNão há volta.", mtConfirmacao, mbSim | mbNao,
                                " Apagar firma", mbNenhum),
             mbNao);
    QCOMPARE(titulo, QStringLiteral(" Apagar firma"));

    Premir(QStringLiteral("&Repetir"), &titulo);
    QCOMPARE(interacao.mensagem("Registo bloqueado.", mtErro, mbRepetir | mbCancelar, "", mbNenhum),
             mbRepetir);
    // An empty title is replaced by one taken from the message type, "Erro" for mtErro, whereas
    // the title given earlier is kept with its leading space.
    QCOMPARE(titulo, QStringLiteral("Erro"));

    // Enter presses the default button.
    QTimer::singleShot(0, [] {
      for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        // The key goes to the box and not to a button, so the default button is what answers it.
        if (caixa && caixa->isVisible()) QTest::keyClick(caixa, Qt::Key_Return);
      }
    });
    // mbNao is the default here although mbSim is offered too, so getting mbNao back shows that
    // the argument decides what Enter does.
    QCOMPARE(interacao.mensagem("Criar o ficheiro?", mtErro, mbSim | mbNao, "", mbNao), mbNao);
  }
};

// Supplies main with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestTForm1)
#include "test_TForm1.moc"
