/*
 * Drives the grid tools through the menu items, keys and buttons a user has, then reads back what
 * reached the clipboard, the disk, the prepared listing or the ini file. The menu cases add two
 * firms to the table, log in and give the grid the focus before they trigger an item. Dialogs open
 * inside the click or trigger that asks for them, so an EsperaDeDialogo with the code to run in
 * the dialog has to exist before that call; abriu() then proves that the dialog came up. What the
 * handler sees is carried out in captured locals and compared after the dialog has closed.
 */
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "ProgramaAberto.h"
#include "reports/ui/TFormPreVisualizacao.h"
#include "shell/Definicoes.h"
#include "shell/ExportarGrelha.h"
#include "shell/FicheiroIni.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/ListagemGrelha.h"
#include "shell/ui/MenuDaGrelha.h"
#include "shell/ui/TFormMapasMargensLIB.h"
#include "shell/ui/TraducoesQt.h"
#include "support/PastaTemporaria.h"

// The grids' tools: the context menu, copying, the exports, the printed listing, and the
// report margins dialog.
class TestFerramentasGrelha : public QObject {
  Q_OBJECT

 private:
  // Delivers the context menu event straight to the widget and returns once it is handled, so the
  // menu's state can be checked on the next line. The event carries the point in both widget and
  // screen coordinates, which have to describe the same spot.
  static void BotaoDireito(QWidget* alvo) {
    const QPoint ponto = alvo->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &evento);
  }

  static QMenu* Menu(ProgramaAberto& programa) { return programa.controlo<QMenu>("PopupMenu1"); }

  // The name must be the object name of an action under the menu: an unknown one gives null, and
  // the callers dereference the result at once.
  static QAction* Item(ProgramaAberto& programa, const char* nome) {
    return Menu(programa)->findChild<QAction*>(QString::fromLatin1(nome));
  }

  // The firm list after the login, with the test firm and two more.
  static Grelha* ListaDeFirmas(ProgramaAberto& programa) {
    // The names hold a comma and double quotes, as in Firma 002, "Lda", so that the copying and
    // CSV checks have something to quote. In code order the two firms come before the test firm,
    // which makes row 1 of the grid firm 002.
    Tabela& firmas = programa.dm().TableFirmas;
    for (const char* codigo : {"001", "002"}) {
      firmas.inserir();
      firmas.definir("CODI", Valor(codigo));
      firmas.definir("NOME", Valor(std::string("Firma ") + codigo + ", \"Lda\""));
      firmas.definir("FirmaAtiva", Valor(true));
      firmas.gravar();
    }
    programa.Entrar(QStringLiteral("supervisor"));
    auto* grelha = programa.controlo<Grelha>("DBGridEhFirmas");
    // The rows went in through the table and not through the grid, so the grid reads them again
    // before a test counts or selects any.
    grelha->recarregar();
    Activar(programa, grelha);
    return grelha;
  }

  // The actions work on the grid that has the focus, in the active window; offscreen nothing
  // gives the main window its activation back when a dialog closes.
  static void Activar(ProgramaAberto& programa, Grelha* grelha) {
    programa.janela().activateWindow();
    // The wait's result is dropped on purpose: running out of time here fails nothing by itself,
    // and shows only in the checks that follow.
    static_cast<void>(QTest::qWaitForWindowActive(&programa.janela()));
    grelha->setFocus();
  }

 private slots:
  // Exports to HTML and parses the file back with QTextDocument, so the checks are on what a
  // reader would see and not on the exact markup. The first cell holds both tags and a ready-made
  // entity: if the ampersand were left unescaped, &amp; would come back as a lone &.
  void htmlTemUmaTabelaComAsCelulasEscapadas() {
    GrelhaExportada grelha;
    grelha.titulos = {"Código", "Nome"};
    grelha.linhas = {
        {CelulaGrelha::DeTexto("<b>&amp;</b>"), CelulaGrelha::DeTexto("Conceição\nLda")},
        {CelulaGrelha::DeNumero(1234.5, 2), CelulaGrelha::DeTexto("'aspas' \"duplas\"")}};
    PastaTemporaria pasta;
    std::string erro;
    QVERIFY(ExportarGrelha(grelha, FormatoGrelha::Html, pasta / "lista.htm", erro));
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(QByteArray::fromStdString(LerBytes(pasta / "lista.htm"))));
    QTextCursor cursor(&documento);
    // The document starts with an empty block ahead of the table. currentTable() answers null
    // outside a table, so the cursor has to step into the first cell first.
    cursor.movePosition(QTextCursor::NextBlock);
    QTextTable* tabela = cursor.currentTable();
    QVERIFY(tabela);
    // One row of titles and the two data rows.
    QCOMPARE(tabela->rows(), 3);
    QCOMPARE(tabela->columns(), 2);
    // Reads a cell by selecting from its first to its last position. Qt gives a line break within
    // a paragraph as a line separator, which becomes \n here; a cell split into two paragraphs
    // would hold another character and fail the comparison.
    const auto celula = [tabela](int l, int c) {
      const QTextTableCell cel = tabela->cellAt(l, c);
      QTextCursor inicio = cel.firstCursorPosition();
      inicio.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      return inicio.selectedText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    };
    QCOMPARE(celula(0, 0), QStringLiteral("Código"));
    QCOMPARE(celula(1, 0), QStringLiteral("<b>&amp;</b>"));
    QCOMPARE(celula(1, 1), QStringLiteral("Conceição\nLda"));
    // The number 1234.5 was given 2 decimals, so it is padded to 50, with a decimal comma and the
    // thousands set apart.
    QCOMPARE(celula(2, 0), QStringLiteral("1 234,50"));
    QCOMPARE(celula(2, 1), QStringLiteral("'aspas' \"duplas\""));
  }

  void oMenuAbreSoSobreUmaGrelha() {
    ProgramaAberto programa;
    Grelha* grelha = ListaDeFirmas(programa);
    BotaoDireito(programa.controlo<QWidget>("RzBitBtnSeleccionar"));
    QVERIFY(!Menu(programa)->isVisible());
    BotaoDireito(programa.controlo<QWidget>("CheckBoxSoFirmasAtivas"));
    QVERIFY(!Menu(programa)->isVisible());

    // A grid's rows are drawn on its viewport, which is the widget a real right click lands on.
    // The test selects nothing first, so the copy and save-selection checks below rely on the grid
    // having a selected row once ListaDeFirmas returns.
    BotaoDireito(grelha->viewport());
    QVERIFY(Menu(programa)->isVisible());
    for (const char* visivel : {"ppmCopy", "ppmSelectAll", "ppmSaveSelection", "ppmSaveAll"}) {
      QVERIFY2(Item(programa, visivel)->isVisible(), visivel);
      QVERIFY2(Item(programa, visivel)->isEnabled(), visivel);
    }
    for (const char* oculto : {"ppmCut", "ppmPaste", "ppmDelete", "ppmPreview"})
      QVERIFY2(!Item(programa, oculto)->isVisible(), oculto);
    Menu(programa)->close();

    // With nothing selected, copying and saving the selection are off.
    grelha->clearSelection();
    BotaoDireito(grelha->viewport());
    QVERIFY(!Item(programa, "ppmCopy")->isEnabled());
    QVERIFY(!Item(programa, "ppmSaveSelection")->isEnabled());
    QVERIFY(Item(programa, "ppmSaveAll")->isEnabled());
    Menu(programa)->close();
  }

  // Covers both ways in: the menu item selects all the rows, then Ctrl+C on the grid copies a
  // single one. The selection is cleared in between so that the clipboard holds firm 002 alone.
  void copiarPoeAsLinhasSeleccionadasSeparadasPorTabulacoes() {
    ProgramaAberto programa;
    Grelha* grelha = ListaDeFirmas(programa);
    QCOMPARE(grelha->model()->rowCount(), 3);
    Item(programa, "ppmSelectAll")->trigger();
    QCOMPARE(LinhasSeleccionadas(*grelha), (std::vector<int>{0, 1, 2}));
    grelha->clearSelection();
    grelha->selectRow(1);
    QTest::keyClick(grelha, Qt::Key_C, Qt::ControlModifier);
    const QStringList linhas = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(linhas.size(), 3);  // the titles, one row, the last line's end
    const QStringList titulos = linhas[0].split(QLatin1Char('\t'));
    // Hidden columns are left out of the copy, so the number of titles is the model's column count
    // less the columns marked as not visible.
    QCOMPARE(titulos.size(),
             grelha->model()->columnCount() -
                 static_cast<int>(std::count_if(grelha->modelo().colunas().begin(),
                                                grelha->modelo().colunas().end(),
                                                [](const ColunaGrelha& c) { return !c.visivel; })));
    QVERIFY(linhas[1].startsWith(QStringLiteral("002\t")));
    // A value with quotes in it is wrapped in quotes and its own are doubled: Firma 002, "Lda"
    // becomes "Firma 002, ""Lda""".
    QVERIFY(linhas[1].contains(QStringLiteral("\"Firma 002, \"\"Lda\"\"\"")));
  }

  // Saving everything works by selecting all the rows while the dialog is up. Row 0 is selected
  // beforehand to show that cancelling clears the selection and does not bring the earlier one
  // back.
  void gravarTudoECancelarNaoDeixaLinhasSeleccionadas() {
    ProgramaAberto programa;
    Grelha* grelha = ListaDeFirmas(programa);
    grelha->selectRow(0);
    bool tudoSeleccionado = false;
    // The handler chooses nothing in the dialog, so the save ends as a cancelled one.
    EsperaDeDialogo cancelar([&](QWidget* dialogo) {
      QCOMPARE(dialogo->objectName(), QStringLiteral("SaveDialog1"));
      tudoSeleccionado = LinhasSeleccionadas(*grelha).size() == 3;
    });
    Item(programa, "ppmSaveAll")->trigger();
    QVERIFY(cancelar.abriu());
    QVERIFY(tudoSeleccionado);
    QVERIFY(!grelha->selectionModel()->hasSelection());
  }

  void gravarSeleccaoNoFormatoDoFiltro() {
    ProgramaAberto programa;
    Grelha* grelha = ListaDeFirmas(programa);
    PastaTemporaria pasta;
    // One save for each filter, with a name of its own, so that no turn meets a file left by an
    // earlier one. The same index picks the filter in the dialog and the entry in
    // FiltrosDaGrelha(), so the two lists must keep the same order.
    for (int filtro = 0; filtro < 5; ++filtro) {
      Activar(programa, grelha);
      grelha->clearSelection();
      grelha->selectRow(1);
      const QString nome = QStringLiteral("lista%1").arg(filtro);
      QString preposto;
      EsperaDeDialogo gravar([&](QWidget* janela) {
        auto* dialogo = qobject_cast<QFileDialog*>(janela);
        QVERIFY(dialogo);
        QCOMPARE(dialogo->nameFilters().size(), 5);
        // The suggested name has to be read before selectFile replaces it.
        preposto = dialogo->selectedFiles().value(0);
        dialogo->selectNameFilter(dialogo->nameFilters()[filtro]);
        // The name is given without an extension, which must come from the chosen filter: with
        // filter 1, lista1 is written as lista1.csv.
        dialogo->selectFile(QString::fromStdString((pasta / nome.toStdString()).string()));
        // QFileDialog declares accept() as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialogo, "accept");
      });
      Item(programa, "ppmSaveSelection")->trigger();
      QVERIFY(gravar.abriu());
      QVERIFY(preposto.endsWith(QStringLiteral("/Ficheiro1")));
      const std::string extensao(FiltrosDaGrelha()[static_cast<std::size_t>(filtro)].extensao);
      const auto ficheiro = pasta / (nome.toStdString() + "." + extensao);
      QVERIFY2(std::filesystem::exists(ficheiro), ficheiro.c_str());
      // Unlike saving everything, saving the selection leaves it as it was.
      QVERIFY(grelha->selectionModel()->isRowSelected(1));
      if (extensao == "csv") {
        QVERIFY(LerBytes(ficheiro).find("Firma 002, \"\"Lda\"\"") != std::string::npos);
      }
    }
    QVERIFY(programa.interacao.mensagens.empty());

    // A name whose extension names a file that exists is written only when the user agrees.
    EscreverBytes(pasta / "lista1.csv", "antigo");
    // The refusal has to come first: it leaves the old contents for the second turn, where
    // agreeing replaces them. One comparison at the end of the loop covers both outcomes.
    for (const Botao resposta : {mbNao, mbSim}) {
      Activar(programa, grelha);
      // The question comes up during the trigger, so its answer has to be queued before it.
      programa.interacao.respostas = {resposta};
      EsperaDeDialogo gravar([&](QWidget* janela) {
        auto* dialogo = qobject_cast<QFileDialog*>(janela);
        dialogo->selectNameFilter(dialogo->nameFilters()[1]);
        dialogo->selectFile(QString::fromStdString((pasta / "lista1").string()));
        QMetaObject::invokeMethod(dialogo, "accept");
      });
      Item(programa, "ppmSaveSelection")->trigger();
      QCOMPARE(LerBytes(pasta / "lista1.csv") == "antigo", resposta == mbNao);
    }
    // The list was empty before the loop, so two messages mean one question for each turn.
    QCOMPARE(programa.interacao.mensagens.size(), std::size_t{2});
  }

  // With Qt's translations installed, as the program installs them, the save dialog has no
  // English left: its labels, buttons, tool tips and the file list's column titles.
  void oDialogoDeGravarFalaPortugues() {
    // The translations go on the application object and this test does not take them off again, so
    // the tests that run after it have them too.
    QVERIFY(InstalarTraducoesQt(*qApp));
    ProgramaAberto programa;
    Grelha* grelha = ListaDeFirmas(programa);
    grelha->selectRow(0);
    QStringList textos;
    EsperaDeDialogo ver([&](QWidget* dialogo) {
      for (const QLabel* l : dialogo->findChildren<QLabel*>())
        textos << l->text();
      for (const QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
        textos << b->text() << b->toolTip();
      // The file list's column titles belong to its model and are not widgets, so they are asked
      // of each header's model.
      for (const QHeaderView* h : dialogo->findChildren<QHeaderView*>())
        for (int c = 0; c < h->model()->columnCount(); ++c)
          textos << h->model()->headerData(c, Qt::Horizontal).toString();
    });
    Item(programa, "ppmSaveSelection")->trigger();
    QVERIFY(ver.abriu());
    for (const char* ingles : {"Look in:", "File name:", "Files of type:", "Save", "Cancel", "Back",
                               "Forward", "Parent Directory", "Create New Folder", "List View",
                               "Detail View", "Name", "Size", "Type", "Date Modified"}) {
      // contains() compares whole entries, so a text that merely has one of these words inside it
      // does not count. The message names the English text that was found.
      QVERIFY2(!textos.contains(QString::fromLatin1(ingles)), ingles);
    }
  }

  void aListagemDasFirmasTemOTituloEAsMargensDaPagina() {
    ProgramaAberto programa;
    Grelha* grelha = ListaDeFirmas(programa);
    TForm1& janela = programa.janela();
    QCOMPARE(janela.GrelhaPagina, grelha);
    QCOMPARE(janela.TituloImpressao, std::string("Lista de Firmas"));
    QCOMPARE(janela.MargemEsquerdaImpressao, 3);
    QCOMPARE(janela.MargemDireitaImpressao, 2);

    // Takes the same title and margins that the page has just been shown to hold. The long name
    // put in below has its only space at index 9, which fixes where its first printed line ends.
    Listagem listagem = ListagemDaGrelha(*grelha, QStringLiteral("Lista de Firmas"), 3, 2);
    QCOMPARE(listagem.linhas.size(), std::size_t{3});
    // A name too long for its column makes its row taller.
    listagem.linhas[1][1] = QString(400, QLatin1Char('x')).replace(9, 1, QLatin1Char(' '));
    // Day 5 of month 3 tells the two apart in the footer, where the day must come first.
    const ListagemPreparada preparada = PrepararListagem(listagem, *Data::DeDiaMesAno(5, 3, 2012));
    // The prepared model is JSON text. A missing key or index reads as an empty value here, so a
    // change of structure shows up as a failed comparison and not as a crash.
    const QJsonObject modelo =
        QJsonDocument::fromJson(QByteArray::fromStdString(preparada.modelo)).object();
    const QJsonObject margens = modelo["pagina"]["margens"].toObject();
    QCOMPARE(margens["esquerda"].toInt(), 3);
    QCOMPARE(margens["direita"].toInt(), 2);
    const QJsonArray bandas = modelo["bandas"].toArray();
    const QJsonObject cabecalho = bandas[0].toObject();
    QCOMPARE(cabecalho["tipo"].toString(), QStringLiteral("CabecalhoPagina"));
    QCOMPARE(cabecalho["itens"][0]["texto"].toString(), QStringLiteral("Lista de Firmas"));
    QCOMPARE(cabecalho["itens"][0]["alinhamento"].toString(), QStringLiteral("centro"));
    QVERIFY(modelo["estilos"]["Titulo"]["italico"].toBool());
    const QJsonArray rodape = bandas[bandas.size() - 1]["itens"].toArray();
    QCOMPARE(rodape[0]["texto"].toString(), QStringLiteral("05/03/2012"));
    // The page numbers are still bracketed fields at this stage.
    QCOMPARE(rodape[1]["texto"].toString(), QStringLiteral("Página [Pagina] de [TotalPaginas]"));
    // The columns fill the width between the margins.
    double largura = 0;
    for (const QJsonValue item : bandas[1]["itens"].toArray())
      largura += item["largura"].toDouble();
    // 210 less the margins of 3 and 2 leaves 205. The tolerance takes up the rounding of the added
    // widths.
    QVERIFY(std::abs(largura - (210 - 3 - 2)) < 0.01);
    // The long name takes several lines, the last marked to close the row.
    const auto& linhas = preparada.linhas->linhas();
    QVERIFY(linhas.size() > 4);
    QCOMPARE(linhas.front().back().comoInteiro(), 1);
    QCOMPARE(linhas[1].back().comoInteiro(), 0);
    QCOMPARE(linhas[1][1].comoTexto(), std::string("xxxxxxxxx"));

    // "&Imprimir" shows it in the print preview, and the grid has the focus after.
    int paginas = 0;
    // If some other dialog opened, the cast gives null, the count stays 0 and the page check below
    // fails.
    EsperaDeDialogo preVisualizar([&](QWidget* dialogo) {
      if (auto* pre = qobject_cast<TFormPreVisualizacao*>(dialogo)) paginas = pre->Paginas();
    });
    programa.controlo<QPushButton>("RzBitBtnImprimirFirmas")->click();
    QVERIFY(preVisualizar.abriu());
    QCOMPARE(paginas, 1);
    QVERIFY(programa.interacao.mensagens.empty());
    QCOMPARE(programa.janela().focusWidget(), grelha);
  }

  void asMargensGravamSoQuandoMudamEDentroDosLimites() {
    ProgramaAberto programa;
    programa.Entrar(QStringLiteral("supervisor"));
    programa.controlo<QPushButton>("RzBitBtnSeleccionar")->click();
    FicheiroIni& ini = programa.id().Ini();
    // The file says 33; the program holds 10: a write would put 10 back.
    ini.gravarInteiro(secao::Mapas, chave::MargemSuperior, 33);
    auto* accao = programa.controlo<QAction>("Configurarmargens1");
    QVERIFY(accao && accao->isEnabled());

    const auto campo = [](QWidget* dialogo, const char* nome) {
      return dialogo->findChild<QSpinBox*>(QString::fromLatin1(nome));
    };
    // The field shows the 10 the program holds, not the 33 in the file. Saving with nothing
    // changed closes the dialog and writes nothing, so the 33 is still there afterwards.
    EsperaDeDialogo semMudar([&](QWidget* dialogo) {
      QCOMPARE(dialogo->windowTitle(), QStringLiteral(" Mapas"));
      QCOMPARE(campo(dialogo, "MargemSup")->value(), 10);
      dialogo->findChild<QPushButton*>(QStringLiteral("btnGravar"))->click();
      QVERIFY(!dialogo->isVisible());
    });
    accao->trigger();
    QVERIFY(semMudar.abriu());
    QCOMPARE(ini.lerInteiro(secao::Mapas, chave::MargemSuperior, 0), 33);

    struct Limite {
      const char* campo;
      int maximo;
    };
    const Limite limites[] = {
        {"MargemSup", 50}, {"MargemEsq", 20}, {"MargemDir", 20}, {"MargemInf", 50}};
    EsperaDeDialogo mudar([&](QWidget* dialogo) {
      for (const Limite& limite : limites) {
        QSpinBox* c = campo(dialogo, limite.campo);
        QCOMPARE(c->maximum(), limite.maximo);
        QCOMPARE(c->minimum(), 0);
        c->setFocus();
        // The old value is selected so that the typed digits replace it. 99 is over both limits,
        // 20 and 50, so it must not get through whole.
        c->selectAll();
        QTest::keyClicks(c, QStringLiteral("99"));
        QVERIFY2(c->value() <= limite.maximo, limite.campo);
        c->setValue(-4);
        QCOMPARE(c->value(), 0);
      }
      // Set after the loop, because the loop leaves the four fields at 0. The top margin has then
      // gone from 10 to 0, a real change, so this save does replace the 33 in the file.
      campo(dialogo, "MargemEsq")->setValue(15);
      dialogo->findChild<QPushButton*>(QStringLiteral("btnGravar"))->click();
    });
    // The second visit comes from another menu, which has to lead to the same dialog.
    programa.controlo<QMenu>("PopupFRStyles")
        ->findChild<QAction*>(QStringLiteral("PopupMargens"))
        ->trigger();
    QVERIFY(mudar.abriu());
    QCOMPARE(ini.lerInteiro(secao::Mapas, chave::MargemEsquerda, 0), 15);
    QCOMPARE(ini.lerInteiro(secao::Mapas, chave::MargemSuperior, 0), 0);
    // The new margin has to reach the running program as well as the file.
    QCOMPARE(programa.id().MargemEsquerda, 15);
  }
};

// Supplies main() for this test program. The class is declared in a .cpp file, so the moc output
// it needs is included right after.
QTEST_MAIN(TestFerramentasGrelha)
#include "test_FerramentasGrelha.moc"
