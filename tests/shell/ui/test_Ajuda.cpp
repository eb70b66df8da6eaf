#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/ui/AjudaContextual.h"
#include "shell/ui/JanelaAjuda.h"
#include "support/PastaTemporaria.h"

// The help window as the user meets it: F1 on the pages and in a dialog, the help buttons, the
// search, back and forward, and the about box.
class TestAjuda : public QObject {
  Q_OBJECT

 private:
  static QString PaginaDaAjuda(ProgramaAberto& programa) {
    JanelaAjuda* janela = programa.janela().Ajuda->Janela();
    return janela && janela->isVisible() ? janela->PaginaActual() : QString();
  }

 private slots:
  void f1AbreAPaginaDaPaginaEmVista() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    struct Caso {
      int opcao;
      const char* ficheiro;
    };
    for (const Caso& c : {Caso{120, "Processamentos.html"}, Caso{102, "Funcionarios.html"},
                          Caso{112, "Centros_INSS.html"}, Caso{101, "Firmas.html"}}) {
      programa.janela().ExecutarOpcao(c.opcao);
      QWidget* foco = programa.janela().focusWidget();
      QTest::keyClick(foco ? foco : &programa.janela(), Qt::Key_F1);
      QCOMPARE(PaginaDaAjuda(programa), QString::fromLatin1(c.ficheiro));
      // The title bar is the page's title, and the contents list shows where the page is.
      JanelaAjuda* ajuda = programa.janela().Ajuda->Janela();
      QVERIFY(ajuda->windowTitle().contains(QStringLiteral(" - ")));
      QCOMPARE(ajuda->findChild<QListWidget*>(QStringLiteral("ListaConteudo"))
                   ->currentItem()
                   ->data(Qt::UserRole)
                   .toString(),
               QString::fromLatin1(c.ficheiro));
    }
  }

  void f1NumDialogoAbreASuaPaginaPorCimaDele() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    QWidget* dono = nullptr;
    const bool abriu = NaJanelaQueAbre([&] { programa.janela().ExecutarOpcao(520); },
                                       [&](QWidget* dialogo) {
                                         QTest::keyClick(dialogo, Qt::Key_F1);
                                         dono = programa.janela().Ajuda->Janela()->parentWidget();
                                         QCOMPARE(dono, dialogo);
                                       });
    QVERIFY(abriu);
    QCOMPARE(PaginaDaAjuda(programa), QStringLiteral("Manutencao.html"));
  }

  void botoesDeAjudaAbremOsSeusTopicos() {
    ProgramaAberto programa;
    programa.controlo<QToolButton>("SpeedButtonAjuda")->click();
    QCOMPARE(PaginaDaAjuda(programa), QStringLiteral("Entrar_no_programa.html"));
    programa.EntrarNaFirma();
    programa.controlo<QPushButton>("RzBitBtnAjudaProc")->click();
    QCOMPARE(PaginaDaAjuda(programa), QStringLiteral("Processamento_Normal.html"));
    programa.controlo<QPushButton>("RzBitBtnAjudaDecAnual")->click();
    QCOMPARE(PaginaDaAjuda(programa), QStringLiteral("Declaracao_Anual_de_Rendimento.html"));
    programa.janela().ExecutarOpcao(610);
    QCOMPARE(PaginaDaAjuda(programa), QStringLiteral("Apresentacao.html"));
    // One window for the whole program.
    QCOMPARE(programa.janela().findChildren<JanelaAjuda*>().size(), qsizetype(1));
  }

  void conteudoAnteriorESeguinte() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(610);
    JanelaAjuda* ajuda = programa.janela().Ajuda->Janela();
    auto* conteudo = ajuda->findChild<QListWidget*>(QStringLiteral("ListaConteudo"));
    QVERIFY(conteudo->count() > 20);
    ajuda->findChild<QToolButton*>(QStringLiteral("BotaoInicio"))->click();
    QCOMPARE(ajuda->PaginaActual(), QStringLiteral("index.html"));
    // A link of the contents page, followed as a click would.
    ajuda->texto()->setSource(QUrl(QStringLiteral("Firmas.html")));
    QCOMPARE(ajuda->PaginaActual(), QStringLiteral("Firmas.html"));
    ajuda->findChild<QToolButton*>(QStringLiteral("BotaoAnterior"))->click();
    QCOMPARE(ajuda->PaginaActual(), QStringLiteral("index.html"));
    ajuda->findChild<QToolButton*>(QStringLiteral("BotaoSeguinte"))->click();
    QCOMPARE(ajuda->PaginaActual(), QStringLiteral("Firmas.html"));
    QCOMPARE(conteudo->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("Firmas.html"));
  }

  // Every word must be on the page; case and accents do not count.
  void pesquisaEncontraPaginasComTodasAsPalavras() {
    PastaTemporaria pasta;
    EscreverBytes(pasta / "a.html",
                  "<html><head><title>Subsídio</title></head><body>O subsídio de Natal é "
                  "pago em Dezembro. Subsídio de férias.</body></html>");
    EscreverBytes(pasta / "b.html",
                  "<html><head><title>Férias</title></head><body>Mapa de <b>férias</b> e "
                  "SUBSIDIO</body></html>");
    EscreverBytes(pasta / "c.txt", "subsidio ferias");
    struct Caso {
      const char* texto;
      QStringList paginas;
    };
    for (const Caso& c : {Caso{"subsidio", {"a.html", "b.html"}}, Caso{"FÉRIAS mapa", {"b.html"}},
                          Caso{"natal", {"a.html"}}, Caso{"title", {}}, Caso{"  ,  ", {}},
                          Caso{"ferias", {"a.html", "b.html"}}}) {
      QStringList achadas;
      for (const PaginaEncontrada& p : ProcurarNasPaginas(
               QString::fromStdString(pasta.caminho().string()), QString::fromUtf8(c.texto))) {
        achadas.append(p.ficheiro);
      }
      QCOMPARE(achadas, c.paginas);
    }

    ProgramaAberto programa;
    programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(610);
    JanelaAjuda* ajuda = programa.janela().Ajuda->Janela();
    ajuda->findChild<QLineEdit*>(QStringLiteral("EditPesquisa"))
        ->setText(QStringLiteral("Outubro"));
    ajuda->findChild<QPushButton*>(QStringLiteral("BotaoProcurar"))->click();
    auto* resultados = ajuda->findChild<QListWidget*>(QStringLiteral("ListaResultados"));
    QVERIFY(resultados->count() > 0);
    QStringList achadas;
    for (int i = 0; i < resultados->count(); ++i) {
      achadas.append(resultados->item(i)->data(Qt::UserRole).toString());
    }
    QVERIFY(achadas.contains(QStringLiteral("Quadros_de_Pessoal.html")));
    QTest::mouseClick(resultados->viewport(), Qt::LeftButton, {},
                      resultados->visualItemRect(resultados->item(0)).center());
    QCOMPARE(ajuda->PaginaActual(), achadas.first());
  }

  void acercaMostraVersaoEBuild() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    const bool abriu = NaJanelaQueAbre(
        [&] { programa.janela().ExecutarOpcao(660); },
        [](QWidget* acerca) {
          QCOMPARE(acerca->windowTitle(), QStringLiteral("Acerca do CorvaPag . . ."));
          const auto texto = [acerca](const char* nome) {
            return acerca->findChild<QLabel*>(QString::fromLatin1(nome))->text();
          };
          QCOMPARE(texto("LabelVersao"), QStringLiteral("Versão 3.3.00"));
          QCOMPARE(texto("LabelBuild"), QStringLiteral("Build 20120812"));
          QCOMPARE(texto("LabelData"), QStringLiteral("12/08/2012"));
          const QString licencas =
              acerca->findChild<QTextBrowser*>(QStringLiteral("MemoLicencas"))->toPlainText();
          QVERIFY(licencas.contains(QString::fromLatin1(qVersion())));
          QVERIFY(licencas.contains(QStringLiteral("SQLite")));
          // F1 in the box: the presentation.
          QTest::keyClick(acerca, Qt::Key_F1);
        });
    QVERIFY(abriu);
    QCOMPARE(PaginaDaAjuda(programa), QStringLiteral("Apresentacao.html"));
  }
};

QTEST_MAIN(TestAjuda)
#include "test_Ajuda.moc"
