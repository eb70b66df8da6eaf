// The social security map's dialog as a clerk opens it from the menus (option 303) on the test
// firm processed for August 2012: its defaults, the destination folder setting, the files it
// writes and a period refused before anything runs.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>

#include "reports/ui/MapasDeTeste.h"
#include "shell/Definicoes.h"
#include "shell/ui/CampoData.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

bool NoDialogo(ProgramaAberto& programa, const std::function<void(QWidget*)>& fazer) {
  return NaJanelaQueAbre([&] { programa.janela().ExecutarOpcao(303); }, fazer);
}

QRadioButton* Tipo(QWidget* dialogo, int indice) {
  return Em<QGroupBox>(dialogo, "TipoMapaEdit")->findChildren<QRadioButton*>().at(indice);
}

std::string PastaGuardada(ProgramaAberto& programa) {
  return programa.id().Ini().lerTexto(secao::MapaSegurancaSocial, chave::PastaDestino, "?");
}

}  // namespace

class TestTFormMapaSegSocial : public QObject {
  Q_OBJECT

 private slots:
  void abreComOsValoresDoProcessamento() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    const bool abriu = NoDialogo(programa, [&](QWidget* d) {
      QCOMPARE(d->objectName(), QStringLiteral("TFormMapaSegSocial"));
      QCOMPARE(d->property("HelpContext").toInt(), 2940);
      QCOMPARE(Em<QLabel>(d, "RzPanelTitulo")->text(), QStringLiteral("Mapa para o INSS"));
      QCOMPARE(Em<CampoData>(d, "DataIniEdit")->data(), D(1, 8, 2012));
      QCOMPARE(Em<CampoData>(d, "DataFimEdit")->data(), D(31, 8, 2012));
      const QStringList tipos = {QStringLiteral("Ficheiro"), QStringLiteral("Listagem (Papel)"),
                                 QStringLiteral("Ficheiro INSS (Folha de Remunerações)")};
      for (int i = 0; i < tipos.size(); ++i) {
        QCOMPARE(Tipo(d, i)->text(), tipos[i]);
        QCOMPARE(Tipo(d, i)->isChecked(), i == 0);
      }
      QCOMPARE(Em<QGroupBox>(d, "TipoMapaEdit")->title(), QStringLiteral(" Destino do Mapa "));
      QCOMPARE(Em<QLineEdit>(d, "FolderEdit")->text().toStdString(), programa.id().PastaDocumentos);
      QVERIFY(!Em<QCheckBox>(d, "RzCheckBoxOnlyTemp")->isChecked());
      QCOMPARE(Em<QLabel>(d, "LabelFileName")->text(), QString());
      QCOMPARE(Em<QGroupBox>(d, "RzGroupBoxFileName")->title(),
               QStringLiteral(" Nome do ficheiro exportado "));
      auto* botao = Em<QPushButton>(d, "RzBitBtnImprimir");
      QCOMPARE(botao->text(), QStringLiteral("&Gravar"));

      // Paper: the folder is not asked for and no file name is shown.
      Tipo(d, 1)->click();
      QCOMPARE(botao->text(), QStringLiteral("&Imprimir"));
      QVERIFY(!Em<QLineEdit>(d, "FolderEdit")->isEnabled());
      QVERIFY(!Em<QCheckBox>(d, "RzCheckBoxOnlyTemp")->isEnabled());
      QVERIFY(!Em<QGroupBox>(d, "RzGroupBoxFileName")->isVisible());
      Tipo(d, 2)->click();
      QCOMPARE(botao->text(), QStringLiteral("&Gravar"));
      QVERIFY(Em<QLineEdit>(d, "FolderEdit")->isEnabled());
    });
    QVERIFY(abriu);
    // Closed without a change: the setting is not written.
    QCOMPARE(PastaGuardada(programa), std::string("?"));
  }

  // Ticking the box puts the program's temporary folder in the box; closing stores it, and the
  // next opening shows it ticked. Clearing it goes back to the documents folder.
  void pastaTemporariaGuardadaAoFechar() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    const std::string temporaria = programa.id().PastaTemporaria;
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      Em<QCheckBox>(d, "RzCheckBoxOnlyTemp")->click();
      QCOMPARE(Em<QLineEdit>(d, "FolderEdit")->text().toStdString(), temporaria);
    }));
    QCOMPARE(PastaGuardada(programa), temporaria);
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      QVERIFY(Em<QCheckBox>(d, "RzCheckBoxOnlyTemp")->isChecked());
      Em<QCheckBox>(d, "RzCheckBoxOnlyTemp")->click();
      QCOMPARE(Em<QLineEdit>(d, "FolderEdit")->text().toStdString(), programa.id().PastaDocumentos);
    }));
    QCOMPARE(PastaGuardada(programa), programa.id().PastaDocumentos);
  }

  // "&Gravar" writes the declaration and shows its name; the third destination writes INSS's
  // file of the last date's month; each ends with "Exportação terminada.".
  void gravaOsFicheirosEMostraONome() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    // The declaration has room for a tax number of 9 digits.
    programa.janela().Estado.NifFirmaCorrente = "541712345";
    PastaTemporaria destino;
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      Em<QLineEdit>(d, "FolderEdit")->setText(QString::fromStdString(destino.caminho().string()));
      const std::size_t antes = programa.interacao.mensagens.size();
      Em<QPushButton>(d, "RzBitBtnImprimir")->click();
      QCOMPARE(programa.interacao.mensagens.size(), antes + 1);
      QCOMPARE(Em<QLabel>(d, "LabelFileName")->text(), QStringLiteral("DRI_541712345_999_08.txt"));
      QVERIFY(fs::exists(destino / "DRI_541712345_999_08.txt"));
      QCOMPARE(programa.interacao.mensagens.back().texto, std::string("Exportação terminada."));
      QCOMPARE(programa.interacao.mensagens.back().titulo, std::string("Mapa para o C.R.S.S."));
      QCOMPARE(programa.interacao.mensagens.back().tipo, mtInformacao);

      Tipo(d, 2)->click();
      Em<QPushButton>(d, "RzBitBtnImprimir")->click();
      QCOMPARE(Em<QLabel>(d, "LabelFileName")->text(), QStringLiteral("0010023452012080.txt"));
      QVERIFY(fs::exists(destino / "0010023452012080.txt"));
      QCOMPARE(programa.interacao.mensagens.back().texto, std::string("Exportação terminada."));
    }));
    QCOMPARE(PastaGuardada(programa), destino.caminho().string());
  }

  // A reversed period and a failed file are told with the map's caption; nothing is written.
  void recusasNaoGravamNada() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    PastaTemporaria destino;
    QVERIFY(NoDialogo(programa, [&](QWidget* d) {
      Em<QLineEdit>(d, "FolderEdit")->setText(QString::fromStdString(destino.caminho().string()));
      Em<CampoData>(d, "DataIniEdit")->definirData(D(1, 9, 2012));
      Em<QPushButton>(d, "RzBitBtnImprimir")->click();
      QCOMPARE(programa.interacao.mensagens.back().texto,
               std::string("A primeira data não pode ser posterior à última."));
      QCOMPARE(programa.interacao.mensagens.back().tipo, mtAviso);

      // A folder that is not there.
      Em<CampoData>(d, "DataIniEdit")->definirData(D(1, 8, 2012));
      Em<QLineEdit>(d, "FolderEdit")
          ->setText(QString::fromStdString((destino / "nao-existe").string()));
      Em<QPushButton>(d, "RzBitBtnImprimir")->click();
      const InteracaoGravada::Mensagem& falha = programa.interacao.mensagens.back();
      QVERIFY(falha.texto.starts_with("ERRO NA EXPORTAÇÃO\n\nNão use este ficheiro !!!\n\n"));
      QVERIFY(falha.texto.find("A pasta de destino não existe") != std::string::npos);
      QCOMPARE(falha.titulo, std::string("Mapa para o C.R.S.S."));
      QCOMPARE(falha.tipo, mtErro);
      QCOMPARE(Em<QLabel>(d, "LabelFileName")->text(), QString());
    }));
    QVERIFY(fs::is_empty(destino.caminho()));
  }
};

QTEST_MAIN(TestTFormMapaSegSocial)
#include "test_TFormMapaSegSocial.moc"
