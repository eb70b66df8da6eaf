#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QtTest>

#include "RelatorioDeTeste.h"
#include "reports/ui/ModeloNovo.h"
#include "reports/ui/TFormDesenhoMapa.h"
#include "support/InteracaoGravada.h"
#include "support/PastaTemporaria.h"

namespace {

template <class T = QObject>
T* Em(QWidget& janela, const char* nome) {
  return janela.findChild<T*>(QString::fromLatin1(nome));
}

const std::string TextoPartido = R"({ "bandas": [ { "tipo": "Detalhe", )";

}  // namespace

// The designer over a template file in a temporary folder and the test map's rows.
class TestDesenhoMapa : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFormDesenhoMapa> Abrir() {
    auto janela = std::make_unique<TFormDesenhoMapa>(mapa_->relatorio, ficheiro_, nullptr);
    janela->show();
    return janela;
  }

  static void Escrever(TFormDesenhoMapa& janela, const std::string& texto) {
    Em<QPlainTextEdit>(janela, "EditorModelo")->setPlainText(QString::fromStdString(texto));
  }

  static QString Estado(TFormDesenhoMapa& janela) {
    return Em<QLabel>(janela, "RotuloEstado")->text();
  }

  static bool PreVisualizacaoVisivel(TFormDesenhoMapa& janela) {
    return Em<QPrintPreviewWidget>(janela, "PreVisualizacao")->isVisible();
  }

 private slots:
  void init() {
    pasta_ = std::make_unique<PastaTemporaria>();
    ficheiro_ = *pasta_ / "Teste.FR3";
    mapa_ = std::make_unique<RelatorioDeTeste>(3);
  }

  void cleanup() {
    mapa_.reset();
    pasta_.reset();
  }

  // A template that does not exist yet starts from the skeleton, which lays out.
  void modeloEmFaltaAbreNoEsqueleto() {
    auto janela = Abrir();
    QCOMPARE(Em<QPlainTextEdit>(*janela, "EditorModelo")->toPlainText().toStdString(),
             std::string(ModeloNovo));
    QVERIFY(PreVisualizacaoVisivel(*janela));
    QCOMPARE(Estado(*janela), QStringLiteral("1 página"));
  }

  // An edit is laid out a moment later; a broken text shows the renderer's message instead of
  // the preview, and a mended one brings the preview back.
  void preVisualizaAoEditar() {
    auto janela = Abrir();
    Escrever(*janela, ModeloDeTeste);
    QTRY_COMPARE(Estado(*janela), QStringLiteral("3 páginas"));
    QVERIFY(PreVisualizacaoVisivel(*janela));

    Escrever(*janela, TextoPartido);
    QTRY_VERIFY(!PreVisualizacaoVisivel(*janela));
    QVERIFY2(Estado(*janela).contains(QStringLiteral("Teste.FR3")), qPrintable(Estado(*janela)));

    Escrever(*janela, ModeloDeTeste);
    QTRY_VERIFY(PreVisualizacaoVisivel(*janela));
  }

  // "&Gravar" writes the text under the template's name, and nothing beside it; a broken text
  // is written only when the developer insists.
  void gravaSobONomeDoModelo() {
    InteracaoGravada interacao;
    EscreverBytes(ficheiro_, ModeloDeTeste);
    auto janela = Abrir();
    QCOMPARE(Estado(*janela), QStringLiteral("3 páginas"));
    const std::string novo = ModeloDeTeste + "\n";
    Escrever(*janela, novo);
    Em<QPushButton>(*janela, "RzBitBtnGravar")->click();
    QCOMPARE(LerBytes(ficheiro_), novo);
    QVERIFY(interacao.mensagens.empty());

    Escrever(*janela, TextoPartido);
    interacao.respostas = {mbNao};
    Em<QPushButton>(*janela, "RzBitBtnGravar")->click();
    QCOMPARE(LerBytes(ficheiro_), novo);
    QCOMPARE(interacao.mensagens.size(), 1u);
    QVERIFY(interacao.mensagens[0].texto.starts_with("O modelo tem erros:"));

    interacao.respostas = {mbSim};
    Em<QPushButton>(*janela, "RzBitBtnGravar")->click();
    QCOMPARE(LerBytes(ficheiro_), TextoPartido);
    QCOMPARE(std::distance(std::filesystem::directory_iterator(pasta_->caminho()),
                           std::filesystem::directory_iterator()),
             1);
  }

  // A file the renderer refuses opens as it is, to be mended, never as the skeleton.
  void modeloPartidoAbreComoEsta() {
    EscreverBytes(ficheiro_, TextoPartido);
    auto janela = Abrir();
    QCOMPARE(Em<QPlainTextEdit>(*janela, "EditorModelo")->toPlainText().toStdString(),
             TextoPartido);
    QVERIFY(!PreVisualizacaoVisivel(*janela));
  }

  // "&Sair" with edits not saved asks first: Cancelar stays, Não leaves the file as it was.
  void sairPerguntaAntesDePerderAlteracoes() {
    InteracaoGravada interacao;
    EscreverBytes(ficheiro_, ModeloDeTeste);
    auto janela = Abrir();
    Em<QPushButton>(*janela, "RzBitBtnSair")->click();
    QVERIFY(!janela->isVisible());
    QVERIFY(interacao.mensagens.empty());

    janela = Abrir();
    Escrever(*janela, ModeloDeTeste + " ");
    interacao.respostas = {mbCancelar, mbNao};
    Em<QPushButton>(*janela, "RzBitBtnSair")->click();
    QVERIFY(janela->isVisible());
    QCOMPARE(interacao.mensagens.back().texto, std::string("Gravar as alterações?"));
    Em<QPushButton>(*janela, "RzBitBtnSair")->click();
    QVERIFY(!janela->isVisible());
    QCOMPARE(LerBytes(ficheiro_), ModeloDeTeste);
  }

 private:
  std::unique_ptr<PastaTemporaria> pasta_;
  std::filesystem::path ficheiro_;
  std::unique_ptr<RelatorioDeTeste> mapa_;
};

QTEST_MAIN(TestDesenhoMapa)
#include "test_DesenhoMapa.moc"
