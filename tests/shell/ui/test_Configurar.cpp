#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/TFormConfigurar.h"

// The configuration dialog: what it proposes on a fresh installation and what saving keeps.
class TestConfigurar : public QObject {
  Q_OBJECT

 private slots:
  void propoeETabelaDe2012EGrava() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    auto* dialogo = programa.janela().findChild<TFormConfigurar*>();
    dialogo->show();
    QVERIFY(dialogo->findChild<QRadioButton*>(QStringLiteral("RzRadioGroupTabIRS8"))->isChecked());
    QVERIFY(dialogo->findChild<QRadioButton*>(QStringLiteral("RzRadioGroupIRS0"))->isChecked());
    auto* minimo = dialogo->findChild<CampoNumero*>(QStringLiteral("SpinEditSalMinimo"));
    QCOMPARE(minimo->valor().value_or(0), 485.0);
    minimo->definirValor(512.35);
    dialogo->findChild<QRadioButton*>(QStringLiteral("RzRadioGroupIRS1"))->click();
    dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnGravar"))->click();
    QVERIFY(!dialogo->isVisible());
    QVERIFY(programa.interacao.mensagens.empty());
    FicheiroIni& ini = programa.id().Ini();
    QCOMPARE(ini.lerInteiro(secao::Configuracao, chave::VersaoTabelaIRS, 0), 3102);
    QCOMPARE(ini.lerInteiro(secao::Configuracao, chave::TabelaActualIRS, 0), 8);
    QCOMPARE(ini.lerInteiro(secao::Configuracao, chave::SalarioMinimo, 0), 51235);
    QCOMPARE(programa.janela().Estado.ArredondamentoIRS, 2);
    QCOMPARE(programa.janela().Estado.MinimoNacional, 512.35);
    QVERIFY(!programa.dm().TableIRS.vazia());
  }
};

QTEST_MAIN(TestConfigurar)
#include "test_Configurar.moc"
