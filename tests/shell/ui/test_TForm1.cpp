#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "shell/TID.h"
#include "shell/ui/InteracaoQt.h"
#include "shell/ui/TForm1.h"

class TestTForm1 : public QObject {
  Q_OBJECT

 private:
  // Presses the button with this caption on the message box once it is up.
  static void Premir(const QString& rotulo, QString* titulo) {
    QTimer::singleShot(0, [rotulo, titulo] {
      for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        if (!caixa || !caixa->isVisible()) continue;
        *titulo = caixa->windowTitle();
        for (QAbstractButton* botao : caixa->buttons()) {
          if (botao->text() == rotulo) botao->click();
        }
      }
    });
  }

 private slots:
  void janelaPrincipalTemOTituloDeAngolaEAConfiguracao() {
    QTemporaryDir programa;
    TID id("CorvaPag", 20120812, "3.3.00", programa.path().toStdString(),
           Plataforma{.tipoUnidade = 3, .pastaTempSistema = QDir::tempPath().toStdString()});
    id.Ini().gravarTexto("Configuração", "Salario minimo Nacional......", "50000");
    TForm1 janela(id);
    janela.show();
    QCOMPARE(janela.objectName(), QStringLiteral("Form1"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Gestão de Pessoal CorvaPag (Angola)"));
    QCOMPARE(janela.Estado.FirmaCorrente, std::string("999"));
    QCOMPARE(janela.Estado.MinimoNacional, 500.0);
    QVERIFY(id.Ini().existe("Configuração", "Arredondamento do IRS........"));
  }

  void mensagemDevolveOBotaoPremido() {
    InteracaoQt interacao;
    QString titulo;
    Premir(QStringLiteral("&Não"), &titulo);
    QCOMPARE(interacao.mensagem("Apagar a firma?\r\nNão há volta.", mtConfirmacao, mbSim | mbNao,
                                " Apagar firma"),
             mbNao);
    QCOMPARE(titulo, QStringLiteral(" Apagar firma"));

    Premir(QStringLiteral("&Repetir"), &titulo);
    QCOMPARE(interacao.mensagem("Registo bloqueado.", mtErro, mbRepetir | mbCancelar, ""),
             mbRepetir);
    QCOMPARE(titulo, QStringLiteral("Erro"));
  }
};

QTEST_MAIN(TestTForm1)
#include "test_TForm1.moc"
