/*
 * Shows a query's rows and text in the developer's grid window, then shows the same window again
 * over other rows. Both datasets come from RelatorioDeTeste, with three rows and with one, and the
 * checks read what the window's own controls hold.
 */
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

#include "RelatorioDeTeste.h"
#include "reports/ui/TFormTestGrid.h"

// The developer's view of a query's rows.
class TestTestGrid : public QObject {
  Q_OBJECT

 private slots:
  void mostraAsLinhasEOTextoDaConsulta() {
    RelatorioDeTeste mapa(3);
    TFormTestGrid janela;
    janela.Mostrar(mapa.fonte(), QStringLiteral("SELECT * FROM cs99"),
                   QStringLiteral("cs99 - Teste.FR3"));
    QVERIFY(janela.isVisible());
    QCOMPARE(janela.windowTitle(), QStringLiteral("cs99 - Teste.FR3"));
    QCOMPARE(janela.frameGeometry().topLeft(), QPoint(1, 1));
    // Frame sizes include the title bar and borders, unlike the plain geometry of the window.
    QCOMPARE(janela.frameGeometry().width(), 1278);

    const QAbstractItemModel* linhas =
        janela.findChild<QTableView*>(QStringLiteral("DBGrid1"))->model();
    QCOMPARE(linhas->rowCount(), 3);
    QCOMPARE(linhas->headerData(1, Qt::Horizontal).toString(), QStringLiteral("TEXTO"));
    // Model rows count from 0, so index 2 is the third row, with "3" in column 0 and "Linha 3" in
    // column 1.
    QCOMPARE(linhas->index(2, 0).data().toString(), QStringLiteral("3"));
    QCOMPARE(linhas->index(2, 1).data().toString(), QStringLiteral("Linha 3"));
    QCOMPARE(janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(),
             QStringLiteral("SELECT * FROM cs99"));

    // Shown again over other rows, it replaces them.
    RelatorioDeTeste outro(1);
    janela.Mostrar(outro.fonte(), QStringLiteral("SELECT 1"), QStringLiteral("cs99 - Outro.FR3"));
    // The model is asked for again instead of reusing linhas, which was taken at the first
    // showing.
    QCOMPARE(janela.findChild<QTableView*>(QStringLiteral("DBGrid1"))->model()->rowCount(), 1);
    QCOMPARE(janela.windowTitle(), QStringLiteral("cs99 - Outro.FR3"));
  }
};

QTEST_MAIN(TestTestGrid)
#include "test_TestGrid.moc"
