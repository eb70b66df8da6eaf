#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "ProgramaAberto.h"
#include "masterdata/TabelasImposto.h"
#include "masterdata/ui/TFormEscaloesIRT.h"
#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "storage/TDM.h"

// The bracket editor of the IRT page: a supervisor installs a template table or edits the
// brackets; what fails its checks is refused and changes nothing.
class TestEscaloesIRT : public QObject {
  Q_OBJECT

 private:
  static std::vector<EscalaoIRT> EmUso(ProgramaAberto& programa) {
    TabelaIRT tabela;
    tabela.carregar(programa.dm().DatabaseComum);
    return tabela.escaloes();
  }
  // Runs fazer on the editor as the IRT page's edit button opens it.
  static void NoEditor(ProgramaAberto& programa, const std::function<void(QWidget*)>& fazer) {
    EsperaDeDialogo espera(fazer);
    programa.janela().findChild<TFormEscaloesIRT*>()->Mostrar();
    QVERIFY(espera.abriu());
  }

 private slots:
  void instalaATabelaDoModeloDepoisDeConfirmar() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    const auto antes = EmUso(programa);
    NoEditor(programa, [&](QWidget* editor) {
      auto* modelos = editor->findChild<QComboBox*>(QStringLiteral("ComboTabelasModelo"));
      modelos->setCurrentIndex(modelos->findData(QStringLiteral("IRT 2026")));
      programa.interacao.respostas = {mbNao};
      editor->findChild<QPushButton*>(QStringLiteral("BtnInstalar"))->click();
      QVERIFY(EmUso(programa) == antes);
      programa.interacao.respostas = {mbSim};
      editor->findChild<QPushButton*>(QStringLiteral("BtnInstalar"))->click();
      QCOMPARE(editor->findChild<QTableWidget*>(QStringLiteral("TableEscaloes"))->rowCount(), 11);
    });
    QCOMPARE(EmUso(programa).size(), std::size_t{11});
    QCOMPARE(programa.id().Ini().lerTexto(secao::Configuracao, chave::TabelaIRTInstalada, ""),
             std::string("IRT 2026"));
  }

  void escalaoComIntervaloERecusado() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    const auto antes = EmUso(programa);
    NoEditor(programa, [&](QWidget* editor) {
      auto* grelha = editor->findChild<QTableWidget*>(QStringLiteral("TableEscaloes"));
      grelha->item(2, 0)->setText(QStringLiteral("999 000"));  // a gap after the second bracket
      editor->findChild<QPushButton*>(QStringLiteral("BtnGravar"))->click();
      QVERIFY(programa.interacao.mensagens.back().texto.starts_with(
          "Os escalões não foram gravados. "));
      grelha->item(2, 0)->setText(QStringLiteral("nan"));
      editor->findChild<QPushButton*>(QStringLiteral("BtnGravar"))->click();
      QVERIFY(
          programa.interacao.mensagens.back().texto.starts_with("Escalão 3, coluna \"Mínimo\": "));
    });
    QVERIFY(EmUso(programa) == antes);
  }
};

QTEST_MAIN(TestEscaloesIRT)
#include "test_EscaloesIRT.moc"
