#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "DialogosDeTeste.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/ProgramaAberto.h"

namespace {

const std::vector<Data> Datas = {D(31, 7, 2012), D(31, 8, 2012), D(15, 9, 2012), D(30, 9, 2012)};

}  // namespace

// The processing history over the test firm with processings on four dates (two employees
// each, an observation on each date), the firm's last processing on the most recent.
class TestProcEfectuados : public QObject {
  Q_OBJECT

 private:
  static void Preparar(ProgramaAberto& programa, const std::vector<Data>& datas) {
    TDM& dm = programa.dm();
    Sql(dm.DatabaseComum, "UPDATE firm SET DAT_PROC = ? WHERE CODI = '999'",
        {Valor(datas.empty() ? Data() : datas.back())});
    Sql(dm.DatabaseFirma, "DELETE FROM proc");
    Sql(dm.DatabaseFirma, "DELETE FROM obse");
    for (const Data data : datas) {
      for (int funcionario : {1, 2}) {
        Sql(dm.DatabaseFirma,
            "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_GRUP, C_TIPO, QUAN, VALO, TOTA) "
            "VALUES (?, ?, 1, 1, 'A', 30, 30, 900)",
            {Valor(funcionario), Valor(data)});
      }
      Sql(dm.DatabaseFirma, "INSERT INTO obse (C_FUNC, DATA, OBSS) VALUES (1, ?, 'nota')",
          {Valor(data)});
    }
    dm.TableFirmas.refrescar();
    programa.EntrarNaFirma();
  }

  static QStringList Lista(QWidget* dialogo) {
    auto* grelha = Em<QTableView>(dialogo, "DBGridEhProcFeitos");
    QStringList datas;
    for (int linha = 0; linha < grelha->model()->rowCount(); ++linha)
      datas << grelha->model()->index(linha, 0).data().toString();
    return datas;
  }

  static QString Corrente(QWidget* dialogo) {
    return Em<QTableView>(dialogo, "DBGridEhProcFeitos")->currentIndex().data().toString();
  }

  static void IrPara(QWidget* dialogo, const QString& data) {
    auto* grelha = Em<QTableView>(dialogo, "DBGridEhProcFeitos");
    const int linha = static_cast<int>(Lista(dialogo).indexOf(data));
    QVERIFY(linha >= 0);
    grelha->setCurrentIndex(grelha->model()->index(linha, 0));
  }

  static std::vector<Data> Observacoes(ProgramaAberto& programa) {
    std::vector<Data> datas;
    Instrucao leitura = programa.dm().DatabaseFirma.preparar("SELECT DATA FROM obse ORDER BY DATA");
    while (leitura.passo())
      datas.push_back(leitura.coluna(0).comoData());
    return datas;
  }

  // Presses "Apagar" in the history and, in the confirmation, sets the dates (when given),
  // ticks the box and presses "&Apagar". What the confirmation showed comes back.
  struct Confirmacao {
    Data desde, ate;
    bool apagarActivo = true;
    bool focoEmCancelar = false;
  };
  static Confirmacao Apagar(QWidget* historia, Data desde = {}, Data ate = {}) {
    Confirmacao vista;
    EsperaDeDialogo espera([&](QWidget* d) {
      vista.desde = Em<CampoData>(d, "DataIniEdit")->data();
      vista.ate = Em<CampoData>(d, "DataFimEdit")->data();
      vista.apagarActivo = Em<QPushButton>(d, "RzBitBtnApagar")->isEnabled();
      vista.focoEmCancelar = d->focusWidget() == Em<QPushButton>(d, "RzBitBtnCancelar");
      if (!desde.vazia()) Em<CampoData>(d, "DataIniEdit")->definirData(desde);
      if (!ate.vazia()) Em<CampoData>(d, "DataFimEdit")->definirData(ate);
      Em<QCheckBox>(d, "RzCheckBoxConfirm")->click();
      Em<QPushButton>(d, "RzBitBtnApagar")->click();
    });
    Em<QPushButton>(historia, "RzBitBtnApagar")->click();
    return vista;
  }

 private slots:
  void semProcessamentosNadaSePodeEscolher() {
    ProgramaAberto programa;
    Preparar(programa, {});
    bool grelha = true, seleccionar = true, apagar = true;
    QWidget* foco = nullptr;
    QWidget* sair = nullptr;
    EsperaDeDialogo espera([&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Processamentos Efectuados"));
      QVERIFY(Lista(d).isEmpty());
      grelha = Em<QTableView>(d, "DBGridEhProcFeitos")->isEnabled();
      seleccionar = Em<QPushButton>(d, "RzBitBtnSeleccionar")->isEnabled();
      apagar = Em<QPushButton>(d, "RzBitBtnApagar")->isEnabled();
      foco = d->focusWidget();
      sair = Em<QPushButton>(d, "RzBitBtnSair");
      Em<QPushButton>(d, "RzBitBtnSair")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcEfectuados")->click();
    QVERIFY(espera.abriu());
    QVERIFY(!grelha);
    QVERIFY(!seleccionar);
    QVERIFY(!apagar);
    QCOMPARE(foco, sair);
  }

  void escolherUmaDataMudaSoADataDoProcessamento() {
    ProgramaAberto programa;
    Preparar(programa, Datas);
    TForm1& janela = programa.janela();

    // The main window's date when it is in the list; the most recent date when it is not.
    janela.Estado.DataProcessamento = Datas[1];
    QString corrente;
    EsperaDeDialogo naData([&](QWidget* d) {
      corrente = Corrente(d);
      QCOMPARE(d->focusWidget(), Em<QWidget>(d, "DBGridEhProcFeitos"));
    });
    programa.controlo<QPushButton>("RzBitBtnProcEfectuados")->click();
    QCOMPARE(corrente, QStringLiteral("31/08/2012"));

    janela.Estado.DataProcessamento = D(1, 1, 2012);
    QStringList lista;
    EsperaDeDialogo escolha([&](QWidget* d) {
      lista = Lista(d);
      corrente = Corrente(d);
      IrPara(d, QStringLiteral("31/07/2012"));
      QTest::keyClick(Em<QWidget>(d, "DBGridEhProcFeitos"), Qt::Key_Return);
    });
    // Opened from the processing-date menu of the toolbar.
    auto* menu = programa.controlo<QAction>("SpTBXItemSeleccionarProc");
    QVERIFY(menu->isEnabled());
    menu->trigger();
    QVERIFY(escolha.abriu());
    QCOMPARE(lista, QStringList({QStringLiteral("31/07/2012"), QStringLiteral("31/08/2012"),
                                 QStringLiteral("15/09/2012"), QStringLiteral("30/09/2012")}));
    QCOMPARE(corrente, QStringLiteral("30/09/2012"));

    QCOMPARE(janela.Estado.DataProcessamento, Datas[0]);
    programa.dm().TableFirmas.localizar("CODI", Valor("999"));
    QCOMPARE(programa.dm().TableFirmas.data("DAT_PROC"), Datas[3]);
    QCOMPARE(programa.controlo<QToolButton>("SpTBXSubmenuProc")->text(),
             QStringLiteral("Processamento: 31/07/2012"));
    QCOMPARE(programa.controlo<QLabel>("RzLabelTitle")->text(),
             QStringLiteral("Processamentos - Data: 31/07/2012"));
    QVERIFY(programa.interacao.mensagens.empty());
  }

  void apagarUmaDataEDepoisUmIntervalo() {
    ProgramaAberto programa;
    Preparar(programa, Datas);
    programa.janela().Estado.DataProcessamento = Datas[1];
    programa.interacao.sons.clear();

    Confirmacao umaData, intervalo, invertido;
    QStringList depoisDeUma, depoisDoIntervalo, depoisDoInvertido;
    QString correnteDepoisDeUma, correnteDepoisDoIntervalo;
    bool cancelado = false;
    EsperaDeDialogo espera([&](QWidget* d) {
      // Cancelled, or left without ticking the box: nothing happens.
      EsperaDeDialogo cancelar([](QWidget* c) { Em<QPushButton>(c, "RzBitBtnCancelar")->click(); });
      Em<QPushButton>(d, "RzBitBtnApagar")->click();
      cancelado = cancelar.abriu() && Lista(d).size() == 4;

      umaData = Apagar(d);
      depoisDeUma = Lista(d);
      correnteDepoisDeUma = Corrente(d);

      intervalo = Apagar(d, {}, Datas[3]);
      depoisDoIntervalo = Lista(d);
      correnteDepoisDoIntervalo = Corrente(d);

      invertido = Apagar(d, D(31, 12, 2012), Datas[0]);
      depoisDoInvertido = Lista(d);
      Em<QPushButton>(d, "RzBitBtnSair")->click();
    });
    programa.controlo<QPushButton>("RzBitBtnProcEfectuados")->click();
    QVERIFY(espera.abriu());
    QVERIFY(cancelado);

    // One date: both dates proposed are the chosen one; the cursor moves on to the next date.
    QCOMPARE(umaData.desde, Datas[1]);
    QCOMPARE(umaData.ate, Datas[1]);
    QVERIFY(!umaData.apagarActivo);
    QVERIFY(umaData.focoEmCancelar);
    QCOMPARE(depoisDeUma, QStringList({QStringLiteral("31/07/2012"), QStringLiteral("15/09/2012"),
                                       QStringLiteral("30/09/2012")}));
    QCOMPARE(correnteDepoisDeUma, QStringLiteral("15/09/2012"));

    // A range from there to the last date, observations included; none is later, so the
    // cursor lands on the last date left.
    QCOMPARE(intervalo.desde, Datas[2]);
    QCOMPARE(depoisDoIntervalo, QStringList({QStringLiteral("31/07/2012")}));
    QCOMPARE(correnteDepoisDoIntervalo, QStringLiteral("31/07/2012"));
    QCOMPARE(Observacoes(programa), std::vector<Data>{Datas[0]});

    // A first date after the second deletes nothing.
    QCOMPARE(depoisDoInvertido, QStringList({QStringLiteral("31/07/2012")}));
    QVERIFY(programa.interacao.mensagens.empty());

    // Each confirmation opens with the error sound; each deletion ends with the warning.
    QCOMPARE(programa.interacao.sons, (std::vector<Som>{Som::Erro, Som::Erro, Som::Aviso, Som::Erro,
                                                        Som::Aviso, Som::Erro, Som::Aviso}));
    // The main window's date (31/08) and the firm's (30/09), once deleted, move to the latest
    // date left, and the menu shows it.
    QCOMPARE(programa.janela().Estado.DataProcessamento, Datas[0]);
    QVERIFY(programa.dm().TableFirmas.localizar("CODI", Valor("999")));
    QCOMPARE(programa.dm().TableFirmas.data("DAT_PROC"), Datas[0]);
    QCOMPARE(programa.controlo<QToolButton>("SpTBXSubmenuProc")->text(),
             QStringLiteral("Processamento: 31/07/2012"));
  }
};

QTEST_MAIN(TestProcEfectuados)
#include "test_ProcEfectuados.moc"
