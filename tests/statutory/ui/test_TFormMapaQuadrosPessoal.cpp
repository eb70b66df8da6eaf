// The personnel tables dialog as a clerk opens it from the map menu (option 309), on the test
// firm processed for October 2012: its defaults, the copy folder that follows the year, the
// help topic, and "&Executar" writing the file (and its copy) or saying why it wrote nothing.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <filesystem>

#include "payroll/Processamento.h"
#include "payroll/ui/DialogosDeTeste.h"
#include "reports/Mapas.h"
#include "shell/ui/ProgramaAberto.h"
#include "statutory/QuadrosPessoal.h"
#include "statutory/ui/TFormMapaQuadrosPessoal.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

// Drives the dialog of menu option 309 through its widgets, on a program whose Windows drive is a
// temporary folder. Each test builds its own Programa, calls Processar so that October 2012 has
// data, and hands NoDialogo a function that works on the open dialog. Messages gather in
// programa.interacao and are checked, with the files on disk, after NoDialogo returns. A QVERIFY
// or QCOMPARE that fails inside that function leaves only the function, so the rest of the test
// still runs.
class TestTFormMapaQuadrosPessoal : public QObject {
  Q_OBJECT

 private:
  // The program with the Windows drive in a temporary folder, on the test firm with October
  // 2012 processed.
  struct Programa {
    PastaTemporaria unidade;
    // Must stay declared after unidade, whose path the lambda reads: members are built in
    // declaration order and destroyed in reverse, so the folder outlives the program.
    ProgramaAberto programa{
        [this](ProgramaDeTeste&, TID& id) { id.UnidadeWindows = unidade.caminho().string(); }};
    // Enters the firm before processing, since the run uses the open firm's data and the window's
    // Estado. True means the run came back without erro.
    bool Processar() {
      programa.EntrarNaFirma();
      return !ProcessamentoAutomatico(programa.dm(), programa.janela().Estado,
                                      {D(31, 10, 2012), 30, 22, 1, 9999}, [](const std::string&) {})
                  .erro;
    }
    // The closing "" makes the path end in a separator. The check box caption is compared as text,
    // so without it Legenda would give a different string for the same folder.
    fs::path Copia(int ano) const {
      return unidade / ("QP" + std::to_string(ano)) / "Empresas" / "";
    }
    // Runs fazer in the dialog of option 309.
    bool NoDialogo(const std::function<void(QWidget*)>& fazer) {
      return NaJanelaQueAbre([&] { programa.janela().ExecutarOpcao(309); }, fazer);
    }
  };

  static QString Legenda(const fs::path& pasta) { return QString::fromStdString(pasta.string()); }

 private slots:
  void abreComOAnoDoProcessamentoEAPastaDaCopia() {
    Programa p;
    QVERIFY(p.Processar());
    QVERIFY(p.NoDialogo([&](QWidget* d) {
      QCOMPARE(d->objectName(), QStringLiteral("FormMapaQuadrosPessoal"));
      QCOMPARE(Em<QLabel>(d, "RzPanelTitulo")->text(), QStringLiteral("Quadros de Pessoal"));
      QCOMPARE(d->property("HelpContext").toInt(), 3010);
      auto* ano = Em<QSpinBox>(d, "AnoEdit");
      QCOMPARE(ano->value(), 2012);
      QCOMPARE(ano->minimum(), 1900);
      QCOMPARE(ano->maximum(), 2100);
      auto* mes = Em<QComboBox>(d, "MesEdit");
      // The month is locked but still filled in: it shows October, the month processed, and the
      // clerk can change only the year.
      QVERIFY(!mes->isEnabled());
      QCOMPARE(mes->currentText(), QStringLiteral("Outubro"));
      auto* estabel = Em<QComboBox>(d, "EstabelEdit");
      QVERIFY(!estabel->isEnabled());
      QCOMPARE(estabel->count(), 3);
      QCOMPARE(estabel->itemText(0), QStringLiteral("* TODOS *"));
      QCOMPARE(Em<QGroupBox>(d, "TipoMapaEdit")->title(), QStringLiteral(" Destino do Mapa "));
      const auto escolhas = Em<QGroupBox>(d, "TipoMapaEdit")->findChildren<QRadioButton*>();
      QCOMPARE(escolhas.size(), 2);
      QCOMPARE(escolhas[0]->text(), QStringLiteral("Ficheiro"));
      QVERIFY(escolhas[0]->isChecked());
      QCOMPARE(escolhas[1]->text(), QStringLiteral("---"));
      QVERIFY(!escolhas[1]->isEnabled());
      auto* copiar = Em<QCheckBox>(d, "RzCheckBoxCopiar");
      QVERIFY(copiar->isChecked());
      QVERIFY(copiar->isVisible());
      QCOMPARE(copiar->text(), Legenda(p.Copia(2012)));
      // Changing the year alone must rewrite the caption at once, from the QP2012 folder to
      // QP2011.
      ano->setValue(2011);
      QCOMPARE(copiar->text(), Legenda(p.Copia(2011)));
      QCOMPARE(Em<QPushButton>(d, "RzBitBtnExecutar")->text(), QStringLiteral("&Executar"));
      QCOMPARE(Em<QPushButton>(d, "RzBitBtnInformacao")->text(), QStringLiteral("Informação"));
      QCOMPARE(Em<QPushButton>(d, "RzBitBtnCancelar")->text(), QStringLiteral("&Sair"));

      std::string topico;
      // Replaces the help opener with one that keeps the topic, so the click can be checked
      // without opening any help.
      qobject_cast<TFormMapaQuadrosPessoal*>(d)->AbrirAjuda = [&](const std::string& t) {
        topico = t;
      };
      Em<QPushButton>(d, "RzBitBtnInformacao")->click();
      QCOMPARE(topico, std::string("Quadros_de_Pessoal"));
    }));
  }

  void executarEscreveOFicheiroEACopia() {
    Programa p;
    QVERIFY(p.Processar());
    // The test makes the copy folder itself, so the comparison below does not depend on the dialog
    // creating it.
    fs::create_directories(p.Copia(2012));
    const fs::path ficheiro = fs::path(p.programa.id().PastaTemporaria) / "5417123456_2012.txt";
    // Clears any earlier file of that name, so the bytes read later can only come from this click.
    fs::remove(ficheiro);
    QVERIFY(p.NoDialogo([&](QWidget* d) {
      Em<QPushButton>(d, "RzBitBtnExecutar")->click();
      // Executing must not close the dialog.
      QVERIFY(d->isVisible());
    }));
    const auto& mensagens = p.programa.interacao.mensagens;
    QCOMPARE(mensagens.size(), std::size_t{1});
    QCOMPARE(mensagens[0].texto, std::string("Exportação terminada."));
    QCOMPARE(mensagens[0].titulo, std::string("Quadros de Pessoal"));
    QCOMPARE(mensagens[0].tipo, mtInformacao);
    const std::string bytes = LerBytes(ficheiro);
    QVERIFY(bytes.starts_with("00"));
    // The copy keeps the file's name and must match it byte for byte.
    QCOMPARE(LerBytes(p.Copia(2012) / ficheiro.filename()), bytes);
    // The query behind the map must be closed again once the export is over.
    QVERIFY(!p.programa.arranque().mapas().SQLMapas.aberta());
  }

  void semProcessamentosDizPorqueENaoEscreveNada() {
    Programa p;
    QVERIFY(p.Processar());
    QVERIFY(p.NoDialogo([&](QWidget* d) {
      // Only October 2012 was processed. The month stays locked on October, so choosing 2011 asks
      // for October 2011, the period the message names.
      Em<QSpinBox>(d, "AnoEdit")->setValue(2011);
      Em<QCheckBox>(d, "RzCheckBoxCopiar")->setChecked(false);
      Em<QPushButton>(d, "RzBitBtnExecutar")->click();
    }));
    const auto& mensagens = p.programa.interacao.mensagens;
    QCOMPARE(mensagens.size(), std::size_t{1});
    QVERIFY(mensagens[0].texto.starts_with("Não há processamentos em Outubro de 2011."));
    QCOMPARE(mensagens[0].tipo, mtErro);
    QCOMPARE(mensagens[0].titulo, std::string("Quadros de Pessoal"));
    // The year is part of the file name, so this looks for the 2011 file and not the one an
    // October 2012 export would write.
    QVERIFY(!fs::exists(fs::path(p.programa.id().PastaTemporaria) / "5417123456_2011.txt"));
  }
};

QTEST_MAIN(TestTFormMapaQuadrosPessoal)
#include "test_TFormMapaQuadrosPessoal.moc"
