/*
 * Checks what the grids show and how they keep in step with their tables: cell text, greyed rows,
 * footers, sorting by title, filters, and the row reader LinhasDaTabela. Data goes in through the
 * table objects and comes back through the grid's model as formatted text, while ExecutarOpcao
 * moves between pages by option number. A grid and its table share the current record, so several
 * checks move one and look at the other. A page may filter or reorder a table only while it is
 * shown, which is why tests leave a page and then look at the table again.
 */
#include <QCheckBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/Definicoes.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/LinhasDaTabela.h"

class TestGrelhas : public QObject {
  Q_OBJECT

 private:
  // Reads the display text, so the comparisons cover number formats as well as values.
  static QString Texto(Grelha* grelha, int linha, int coluna) {
    return grelha->model()->index(linha, coluna).data().toString();
  }
  // Takes column 1 as the sample for its row and asks for both the grey and the italics. A row
  // with no colour of its own gives a default brush, which is black, so it counts as not grey.
  static bool Cinzenta(Grelha* grelha, int linha) {
    const QModelIndex indice = grelha->model()->index(linha, 1);
    const QColor cor = indice.data(Qt::ForegroundRole).value<QBrush>().color();
    return cor == QColor(0xA0A0A0) && indice.data(Qt::FontRole).value<QFont>().italic();
  }
  static void InserirFirma(Tabela& firmas, const char* codigo, const char* nome, bool activa) {
    QVERIFY(firmas.inserir());
    firmas.definir("CODI", Valor(codigo));
    firmas.definir("NOME", Valor(nome));
    firmas.definir("FirmaAtiva", Valor(activa));
    QVERIFY(firmas.gravar());
  }

 private slots:
  void asLinhasLemSeDaTabelaSemMudarORegistoCorrente() {
    ProgramaAberto programa;
    Tabela& escaloes = programa.dm().TableIRT_AO;
    // Enough rows for several blocks, read out of order.
    for (int i = 0; i < 300; ++i) {
      QVERIFY(escaloes.inserir());
      // The new codes run from 100 to 399, and the maxima start at 1e9, above the 14 brackets
      // already there. In order of maximum, the new rows therefore fill positions 14 to 313.
      escaloes.definir("Codigo", Valor(100 + i));
      escaloes.definir("Maximo", Valor(1e9 + i));
      QVERIFY(escaloes.gravar());
    }
    escaloes.primeiro();
    // Maximum 1e9 + 7 belongs to code 107, at position 14 + 7 = 21. The table is left there so
    // that the reads below can be seen not to move it.
    QVERIFY(escaloes.procurarChave({Valor(1e9 + 7)}));
    LinhasDaTabela linhas(escaloes);
    QCOMPARE(linhas.contar(), 314);
    QCOMPARE(linhas.posicaoCorrente(), 14 + 7);

    const int colunaCodigo = 0;
    for (int posicao : {250, 3, 313, 0, 100, 299, 14, 180}) {
      const auto* linha = linhas.linha(posicao);
      QVERIFY(linha);
      // The first 14 codes are 1 to 14. After them the code is 100 + (position - 14), so position
      // 250 holds code 336.
      QCOMPARE((*linha)[colunaCodigo].comoInteiro(), posicao < 14 ? posicao + 1 : 86 + posicao);
      QCOMPARE(escaloes.inteiro("Codigo"), 107);  // the cursor stays where it was
    }
    // Unlike linha(), this moves the table: position 200 is code 286. The last valid position is
    // 313, so 314 is refused.
    QVERIFY(linhas.irPara(200));
    QCOMPARE(escaloes.inteiro("Codigo"), 286);
    QVERIFY(!linhas.irPara(314));

    // A move made elsewhere is found again.
    QVERIFY(escaloes.procurarChave({Valor(25000.0)}));
    QCOMPARE(linhas.posicaoCorrente(), 0);
    QVERIFY(escaloes.ultimo());
    QCOMPARE(linhas.posicaoCorrente(), 313);
  }

  void tabelaDeIRTComTaxasEmPercentagem() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    // Opening the page must also make its grid the one that the window holds as the page's grid.
    programa.janela().ExecutarOpcao(109);
    auto* grelha = programa.controlo<Grelha>("DBGridEhTabIRT_AO");
    QCOMPARE(programa.janela().GrelhaPagina, grelha);
    QCOMPARE(grelha->model()->rowCount(), 14);
    QStringList titulos;
    for (int c = 0; c < grelha->model()->columnCount(); ++c)
      titulos << grelha->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titulos, (QStringList{"Código", "Mínimo", "Máximo", "Valor mínimo", "Taxa"}));
    // The rate is shown as a percentage with one decimal and a comma, even when it is zero.
    QCOMPARE(Texto(grelha, 0, 4), QStringLiteral("0,0 %"));
    QCOMPARE(Texto(grelha, 1, 4), QStringLiteral("5,0 %"));
    QCOMPARE(Texto(grelha, 1, 1), QStringLiteral("25 001,00"));
    QCOMPARE(Texto(grelha, 13, 2), QStringLiteral("999 999 999,00"));
    // The brackets change in their own editor, behind "Editar".
    for (const char* botao : {"RzBitBtnInserir23", "RzBitBtnApagar23"})
      QVERIFY(!programa.controlo<QPushButton>(botao)->isEnabled());
    for (const char* botao : {"RzBitBtnEditar23", "RzBitBtnImprimir23"})
      QVERIFY(programa.controlo<QPushButton>(botao)->isEnabled());
  }

  void firmasInactivasACinzentoOrdemPeloTituloEFiltro() {
    ProgramaAberto programa;
    Tabela& firmas = programa.dm().TableFirmas;
    // Inserted as 002 and then 001, so the grid has to put them in code order itself: 001
    // inactive, 002, and the test firm at row 2.
    InserirFirma(firmas, "002", "Alfa Comércio", true);
    InserirFirma(firmas, "001", "Zeta Serviços", false);
    programa.Entrar(QStringLiteral("supervisor"));

    auto* grelha = programa.controlo<Grelha>("DBGridEhFirmas");
    QCOMPARE(grelha->model()->rowCount(), 3);
    QCOMPARE(grelha->textoDoRodape(), QStringLiteral("3"));
    QCOMPARE(grelha->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("#"));
    QCOMPARE(grelha->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Nome da Firma"));
    QVERIFY(grelha->isColumnHidden(4));
    QCOMPARE(Texto(grelha, 0, 0), QStringLiteral("001"));
    QVERIFY(Cinzenta(grelha, 0));
    QVERIFY(!Cinzenta(grelha, 1));
    // The current row is the current firm.
    QCOMPARE(grelha->currentIndex().row(), 2);

    // Emitting the header's signal stands in for a mouse click on the title. By name, the asterisk
    // of the test firm sorts ahead of the letters, so that firm comes first and Alfa second.
    emit grelha->horizontalHeader()->sectionClicked(1);
    QCOMPARE(firmas.ordem(), std::string("NOME"));
    QCOMPARE(Texto(grelha, 0, 1), QStringLiteral("* Firma de Testes *"));
    QCOMPARE(Texto(grelha, 1, 1), QStringLiteral("Alfa Comércio"));
    emit grelha->horizontalHeader()->sectionClicked(3);  // an untagged title does nothing
    QCOMPARE(firmas.ordem(), std::string("NOME"));

    // Choosing a row moves the firm list to it; leaving the page puts the list back in code
    // order on the current firm.
    grelha->setCurrentIndex(grelha->model()->index(1, 0));
    QCOMPARE(firmas.texto("CODI"), std::string("002"));
    programa.janela().ExecutarOpcao(103);
    QCOMPARE(firmas.ordem(), std::string("CODI"));
    QCOMPARE(firmas.texto("CODI"), std::string("999"));

    programa.janela().ExecutarOpcao(101);
    programa.janela().PrimeiraActivacao = false;
    programa.controlo<QCheckBox>("CheckBoxSoFirmasAtivas")->click();
    // Zeta is the only inactive firm, so two of the three remain. The choice is also written to
    // the ini file, where a later run can read it.
    QCOMPARE(grelha->model()->rowCount(), 2);
    QVERIFY(programa.id().Ini().lerBooleano(secao::Configuracao, chave::SoFirmasAtivas, false));

    QCOMPARE(grelha->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grelha->selectionMode(), QAbstractItemView::ExtendedSelection);
  }

  void funcionariosActivosNaPaginaDeProcessamentos() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    Tabela& funcionarios = programa.dm().TableFuncionarios;
    // Makes employee 3 inactive before any page is opened. Together with the one who had already
    // left, that is 2 of 12, so the processing page must list 10.
    QVERIFY(funcionarios.procurarChave({Valor(3)}));
    QVERIFY(funcionarios.editar());
    funcionarios.definir("ACTIVO", Valor("N"));
    QVERIFY(funcionarios.gravar());

    programa.janela().ExecutarOpcao(102);
    auto* todos = programa.controlo<Grelha>("DBGridEhFuncionarios");
    QCOMPARE(todos->model()->rowCount(), 12);  // one of them left the firm already
    QVERIFY(Cinzenta(todos, 2));
    QVERIFY(!Cinzenta(todos, 1));

    programa.janela().ExecutarOpcao(120);
    auto* activos = programa.controlo<Grelha>("DBGridEhProcessamentos");
    QCOMPARE(activos->model()->rowCount(), 10);
    QCOMPARE(activos->textoDoRodape(), QStringLiteral("10"));
    // With 3 filtered out, row 2 holds employee 4, whereas on the full list it was the grey row of
    // employee 3.
    QCOMPARE(Texto(activos, 2, 0), QStringLiteral("4"));

    programa.janela().ExecutarOpcao(102);
    // The filter belongs to the processing page. Going back to the employees has to lift it, or
    // the table would still count 10.
    QVERIFY(!funcionarios.filtrada());
    QCOMPARE(funcionarios.contar(), 12);
  }

  void gruposSoDe31a99EnquantoAPaginaSeVe() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    Tabela& grupos = programa.dm().TableGrupos;
    // Counted before the page is opened, as the full number that leaving the page has to bring
    // back.
    const auto todos = grupos.contar();
    programa.janela().ExecutarOpcao(118);
    auto* grelha = programa.controlo<Grelha>("DBGridEhTabGrupos");
    // A filter that hid everything would pass the range check below with no rows to test, so the
    // grid must hold some rows, but fewer than the table.
    QVERIFY(grelha->model()->rowCount() > 0);
    QVERIFY(grelha->model()->rowCount() < todos);
    for (int linha = 0; linha < grelha->model()->rowCount(); ++linha) {
      const int codigo = Texto(grelha, linha, 0).toInt();
      QVERIFY2(codigo >= 31 && codigo <= 99, qPrintable(Texto(grelha, linha, 0)));
    }
    // This page has no insert button, so the lookup has to come back null.
    QVERIFY(!programa.controlo<QPushButton>("RzBitBtnInserir18"));
    programa.janela().ExecutarOpcao(103);
    QCOMPARE(grupos.contar(), todos);
  }
};

QTEST_MAIN(TestGrelhas)
#include "test_Grelhas.moc"
