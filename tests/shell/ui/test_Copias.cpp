#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "ProgramaAberto.h"
#include "shell/ui/TfmBackupsTBX.h"
#include "storage/TDM.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

// The backup dialog as a clerk uses it: choices, the archive written, the restore confirmed.
class TestCopias : public QObject {
  Q_OBJECT

 private:
  static TfmBackupsTBX* Abrir(ProgramaAberto& programa) {
    auto* dialogo = programa.janela().findChild<TfmBackupsTBX*>();
    dialogo->show();
    return dialogo;
  }
  template <class T = QRadioButton>
  static T* Controlo(QWidget* dialogo, const char* nome) {
    return dialogo->findChild<T*>(QString::fromLatin1(nome));
  }

 private slots:
  void abreSemDestinoEPedeAEscolha() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    TfmBackupsTBX* dialogo = Abrir(programa);
    QCOMPARE(dialogo->windowTitle().endsWith(QStringLiteral(" - Seguranças")), true);
    QCOMPARE(Controlo<QLabel>(dialogo, "NxGroupHeaderSegurancas")->text(),
             QStringLiteral("Fazer cópias de segurança"));
    QVERIFY(!Controlo(dialogo, "RadioGroupCopyTo0")->isChecked());
    QVERIFY(!Controlo(dialogo, "RadioGroupCopyTo1")->isChecked());
    QVERIFY(Controlo(dialogo, "RadioGroupCopyWhat0")->isChecked());
    QVERIFY(!Controlo<QComboBox>(dialogo, "ComboBoxCopiarDrive")->isEnabled());

    Controlo<QPushButton>(dialogo, "Copiar")->click();
    QCOMPARE(programa.interacao.mensagens.back().texto,
             std::string("Por favor selecione o \"Destino da cópia\" e os \"Ficheiros a "
                         "copiar\"."));
    QVERIFY(!fs::exists(programa.pasta() / "Backups"));
    QVERIFY(dialogo->isVisible());

    Controlo(dialogo, "RadioGroupCopyTo1")->click();
    QVERIFY(Controlo<QComboBox>(dialogo, "ComboBoxCopiarDrive")->isEnabled());
    dialogo->hide();
  }

  void copiaParaUmaPastaERepoeDepoisDeConfirmar() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    PastaTemporaria disco;
    TfmBackupsTBX* dialogo = Abrir(programa);
    Controlo(dialogo, "RadioGroupCopyTo1")->click();
    dialogo->AcrescentarPasta(QString::fromStdString(disco.caminho().string()));
    Controlo(dialogo, "RadioGroupCopyWhat1")->click();
    Controlo<QPushButton>(dialogo, "Copiar")->click();
    QCOMPARE(programa.interacao.mensagens.back().texto,
             std::string("Copia de segurança completa."));
    const fs::path arquivo = disco / "Corva/Backups/QVL_DbFirmas.zip";
    QVERIFY(fs::exists(arquivo));
    QVERIFY(!dialogo->isVisible());
    QVERIFY(programa.dm().DatabaseComum.aberta());
    QVERIFY(programa.dm().FirmaAberta());

    // The restore page, with the archive's folder; "No" restores nothing.
    const fs::path comum = programa.pasta() / "UserQvl/DbFirmas.abs";
    Abrir(programa);
    Controlo<QTabWidget>(dialogo, "NxPageControl1")->setCurrentIndex(1);
    QCOMPARE(Controlo<QLabel>(dialogo, "NxGroupHeaderSegurancas")->text(),
             QStringLiteral("Repor cópias de segurança"));
    Controlo(dialogo, "RadioGroupRestoreFrom1")->click();
    dialogo->AcrescentarPasta(QString::fromStdString(disco.caminho().string()));
    Controlo(dialogo, "RadioGroupRestoreWhat1")->click();
    programa.interacao.respostas = {mbNao};
    Controlo<QPushButton>(dialogo, "Repor")->click();
    const auto pergunta = programa.interacao.mensagens.back();
    QCOMPARE(pergunta.titulo, std::string("Reposição de Copias"));
    QCOMPARE(pergunta.omissao, mbNao);
    QVERIFY(!fs::exists(programa.pasta() / "Backups/Substituidos"));

    programa.interacao.respostas = {mbSim};
    Controlo<QPushButton>(dialogo, "Repor")->click();
    QVERIFY(programa.interacao.mensagens.back().texto.starts_with(
        "Reposição de copias completa.\r\n\r\nOs ficheiros substituídos foram guardados em "));
    QVERIFY(fs::exists(comum));
    QVERIFY(programa.dm().DatabaseComum.aberta());
    QVERIFY(programa.dm().FirmaAberta());
  }

  void reposicaoSemArquivoDizQualProcurou() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    TfmBackupsTBX* dialogo = Abrir(programa);
    Controlo<QTabWidget>(dialogo, "NxPageControl1")->setCurrentIndex(1);
    Controlo(dialogo, "RadioGroupRestoreFrom0")->click();
    Controlo<QPushButton>(dialogo, "Repor")->click();
    const std::string esperado =
        "O ficheiro " +
        QString::fromStdString((programa.pasta() / "Backups/QVL_Firma999.zip").string())
            .toUpper()
            .toStdString() +
        " não foi encontrado";
    QCOMPARE(programa.interacao.mensagens.back().texto, esperado);
    QVERIFY(programa.dm().FirmaAberta());
    dialogo->hide();
  }
};

QTEST_MAIN(TestCopias)
#include "test_Copias.moc"
