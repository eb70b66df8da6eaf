#include <QCalendarWidget>
#include <QDialog>
#include <QFormLayout>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "ProgramaAberto.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"

namespace {

Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

}  // namespace

// The date and number fields as a clerk types into them: a dialog of the program, whose working
// date is 15/08/2012, with a date, a field of days (one decimal, 0 to 99, never empty), an
// amount of money and a plain field to leave to.
class TestCampos : public QObject {
  Q_OBJECT

 private:
  const Data Trabalho = D(15, 8, 2012);

  std::unique_ptr<ProgramaAberto> programa_;
  QDialog* dialogo_ = nullptr;
  CampoData* data_ = nullptr;
  CampoNumero* dias_ = nullptr;
  CampoNumero* quantia_ = nullptr;
  QLineEdit* seguinte_ = nullptr;
  QPushButton* botao_ = nullptr;

  // The messages shown since the last call.
  QStringList Mensagens() const {
    QStringList textos;
    for (const auto& mensagem : programa_->interacao.mensagens)
      textos << QString::fromStdString(mensagem.texto);
    programa_->interacao.mensagens.clear();
    return textos;
  }

  // Selects what the field holds, types texto over it (nothing: deletes it) and leaves the
  // field with Tab.
  static void EscreverESair(QLineEdit* campo, const QString& texto) {
    campo->setFocus();
    campo->selectAll();
    if (texto.isEmpty()) QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Tab);
  }

  QCalendarWidget* Grelha() const { return data_->calendario()->findChild<QCalendarWidget*>(); }

 private slots:
  void init() {
    programa_ = std::make_unique<ProgramaAberto>();
    programa_->id().DataTrabalho = Trabalho;
    dialogo_ = new QDialog(&programa_->janela());
    data_ = new CampoData(dialogo_);
    dias_ = new CampoNumero(1, {}, dialogo_);
    dias_->definirLimites(0, 99, true);
    quantia_ = new CampoNumero(2, UnidadeMoeda(), dialogo_);
    seguinte_ = new QLineEdit(dialogo_);
    botao_ = new QPushButton(QStringLiteral("&Processar"), dialogo_);
    auto* campos = new QFormLayout(dialogo_);
    for (QWidget* campo : {static_cast<QWidget*>(data_), static_cast<QWidget*>(dias_),
                           static_cast<QWidget*>(quantia_), static_cast<QWidget*>(seguinte_),
                           static_cast<QWidget*>(botao_)})
      campos->addRow(campo);
    dialogo_->show();
    QApplication::setActiveWindow(dialogo_);
    QVERIFY(QTest::qWaitForWindowActive(dialogo_));
  }

  void cleanup() {
    delete dialogo_;
    programa_.reset();
  }

  void umaDataEscritaDeCadaFormaFicaComoFoiEscrita() {
    const struct {
      const char* texto;
      Data data;
    } casos[] = {
        {"12041980", D(12, 4, 1980)},   {"12/04/1980", D(12, 4, 1980)},
        {"12-04-1980", D(12, 4, 1980)}, {"12/4/80", D(12, 4, 1980)},
        {"31/08/2012", D(31, 8, 2012)}, {"15/12/2012", D(15, 12, 2012)},
    };
    for (const auto& caso : casos) {
      for (const Data antes : {Data(), D(28, 8, 2012)}) {
        data_->definirData(antes);
        EscreverESair(data_, QString::fromLatin1(caso.texto));
        QCOMPARE(data_->data(), caso.data);
        QCOMPARE(data_->text(), QString::fromStdString(caso.data.texto()));
        QCOMPARE(QApplication::focusWidget(), dias_);
      }
    }
    QVERIFY(Mensagens().empty());
  }

  void umaDataRecusadaDizPorqueEFicaAAnterior() {
    std::vector<Data> vistas;
    connect(data_, &CampoData::dataAlterada, this, [&] { vistas.push_back(data_->data()); });
    const struct {
      const char* texto;
      const char* mensagem;
    } casos[] = {
        {"31/02/2012", "A data 31/02/2012 não existe."},
        {"12/04/2150", "A data 12/04/2150 está fora dos anos aceites (1900 a 2099)."},
        // "12/04/19" reads as a date on the way: the old date is put back all the same.
        {"12/04/198",
         "Data incompleta ou mal escrita: \"12/04/198\". Escreva o dia, o mês e o "
         "ano, por exemplo 12/04/1980."},
    };
    for (const auto& caso : casos) {
      data_->definirData(D(28, 8, 2012));
      vistas.clear();
      EscreverESair(data_, QString::fromLatin1(caso.texto));
      // What the field told its listeners last is the date it holds.
      QVERIFY(vistas.empty() || vistas.back() == D(28, 8, 2012));
      QCOMPARE(data_->data(), D(28, 8, 2012));
      QCOMPARE(data_->text(), QStringLiteral("28/08/2012"));
      QCOMPARE(Mensagens(), QStringList{QString::fromUtf8(caso.mensagem)});
    }
  }

  void enterLeADataAntesDeSeguir() {
    int enter = 0;
    data_->AoPremirEnter = [&enter] { ++enter; };
    data_->setFocus();
    QTest::keyClicks(data_, QStringLiteral("1/2/12"));
    QTest::keyClick(data_, Qt::Key_Return);
    QCOMPARE(enter, 1);
    QCOMPARE(data_->text(), QStringLiteral("01/02/2012"));

    data_->selectAll();
    QTest::keyClicks(data_, QStringLiteral("30/02/2012"));
    QTest::keyClick(data_, Qt::Key_Return);
    QCOMPARE(enter, 1);
    QCOMPARE(data_->data(), D(1, 2, 2012));
    QCOMPARE(Mensagens(), QStringList{QStringLiteral("A data 30/02/2012 não existe.")});
    QCOMPARE(QApplication::focusWidget(), data_);
  }

  void oCalendarioAbreNaDataDoCampoOuDeTrabalhoEmPortugues() {
    data_->abrirCalendario();
    QCalendarWidget* grelha = Grelha();
    QVERIFY(data_->calendario()->isVisible());
    QCOMPARE(grelha->selectedDate(), QDate(2012, 8, 15));
    QCOMPARE(grelha->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))->text(),
             QStringLiteral("agosto"));
    auto* dias = grelha->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QCOMPARE(dias->model()->index(0, 0).data().toString(), QStringLiteral("segunda"));
    // The six weeks of the month and the header row are all in sight.
    const int ultima = dias->model()->rowCount() - 1;
    QVERIFY(dias->rowViewportPosition(ultima) + dias->rowHeight(ultima) <=
            dias->viewport()->height());
    QTest::keyClick(grelha, Qt::Key_Escape);
    QVERIFY(!data_->calendario()->isVisible());

    data_->definirData(D(12, 4, 1980));
    data_->abrirCalendario();
    QCOMPARE(grelha->selectedDate(), QDate(1980, 4, 12));
    QCOMPARE(grelha->monthShown(), 4);
    QCOMPARE(grelha->yearShown(), 1980);
  }

  void osBotoesDoCalendarioDaoADataDeTrabalhoOuLimpam() {
    data_->definirData(D(1, 1, 2000));
    int alteracoes = 0;
    connect(data_, &CampoData::dataAlterada, this, [&alteracoes] { ++alteracoes; });
    data_->abrirCalendario();
    data_->calendario()->findChild<QPushButton*>(QStringLiteral("BotaoHoje"))->click();
    QCOMPARE(data_->data(), Trabalho);
    QCOMPARE(data_->text(), QStringLiteral("15/08/2012"));
    QVERIFY(!data_->calendario()->isVisible());

    data_->abrirCalendario();
    data_->calendario()->findChild<QPushButton*>(QStringLiteral("BotaoLimpar"))->click();
    QVERIFY(data_->vazio());
    QVERIFY(data_->text().isEmpty());

    data_->abrirCalendario();
    Grelha()->setSelectedDate(QDate(2012, 8, 20));
    QTest::keyClick(Grelha()->findChild<QTableView*>(), Qt::Key_Return);
    QCOMPARE(data_->data(), D(20, 8, 2012));
    QCOMPARE(alteracoes, 3);
  }

  void osNumerosLeemAVirgulaEFicamNosLimites() {
    const struct {
      const char* texto;
      double valor;
      const char* mostrado;
      const char* mensagem;
    } casos[] = {
        {"30,5", 30.5, "30,5", nullptr},
        {"30.5", 30.5, "30,5", nullptr},
        {"0", 0, "0,0", nullptr},
        {"-1", 22, "22,0", "O valor tem de estar entre 0,0 e 99,0."},
        {"100", 22, "22,0", "O valor tem de estar entre 0,0 e 99,0."},
        {"30,55", 22, "22,0", "Este campo aceita no máximo 1 casa decimal."},
        {"", 22, "22,0", "Indique um valor. O valor tem de estar entre 0,0 e 99,0."},
    };
    for (const auto& caso : casos) {
      dias_->definirValor(22);
      EscreverESair(dias_, QString::fromLatin1(caso.texto));
      QCOMPARE(dias_->valor(), std::optional(caso.valor));
      QCOMPARE(dias_->text(), QString::fromLatin1(caso.mostrado));
      const QStringList esperadas =
          caso.mensagem ? QStringList{QString::fromUtf8(caso.mensagem)} : QStringList{};
      QCOMPARE(Mensagens(), esperadas);
    }
  }

  // A click or an Alt shortcut that leaves a refused text does not act on the old value.
  void umBotaoNaoAgeSobreUmValorRecusado() {
    int cliques = 0;
    connect(botao_, &QPushButton::clicked, this, [&cliques] { ++cliques; });
    dias_->definirValor(22);
    dias_->setFocus();
    dias_->selectAll();
    QTest::keyClicks(dias_, QStringLiteral("150"));
    QTest::mouseClick(botao_, Qt::LeftButton);
    QCOMPARE(cliques, 0);
    QVERIFY(!botao_->isDown());
    QCOMPARE(dias_->valor(), std::optional(22.0));
    QCOMPARE(Mensagens(), QStringList{QStringLiteral("O valor tem de estar entre 0,0 e 99,0.")});

    dias_->setFocus();
    dias_->selectAll();
    QTest::keyClicks(dias_, QStringLiteral("150"));
    QTest::keyClick(dias_, Qt::Key_P, Qt::AltModifier);
    // A shortcut that acts holds its button down at once, and clicks it a moment later.
    QVERIFY(!botao_->isDown());
    QCOMPARE(dias_->text(), QStringLiteral("22,0"));
    QCOMPARE(Mensagens(), QStringList{QStringLiteral("O valor tem de estar entre 0,0 e 99,0.")});

    dias_->selectAll();
    QTest::keyClicks(dias_, QStringLiteral("30,5"));
    QTest::keyClick(dias_, Qt::Key_P, Qt::AltModifier);
    QVERIFY(botao_->isDown());
    QTRY_COMPARE(cliques, 1);
    QCOMPARE(dias_->valor(), std::optional(30.5));
    QVERIFY(Mensagens().empty());
  }

  void aQuantiaMostraKwanzasEEscreveSemMilhares() {
    quantia_->definirValor(1234567.5);
    QCOMPARE(quantia_->text(), QStringLiteral("1 234 567,50 Kz"));
    quantia_->setFocus();
    QCOMPARE(quantia_->text(), QStringLiteral("1234567,50"));
    EscreverESair(quantia_, QStringLiteral("1 234,5"));
    QCOMPARE(quantia_->valor(), std::optional(1234.5));
    QCOMPARE(quantia_->text(), QStringLiteral("1 234,50 Kz"));
  }
};

QTEST_MAIN(TestCampos)
#include "test_Campos.moc"
