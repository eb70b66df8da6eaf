/*
 * Gathers the choices for the collective yearly declaration and either exports it to a file or
 * prints it. Each showing resets the boxes to their defaults and loads the stored folder. Both
 * actions start from LerPedido, which reads and checks the choices and yields nothing when they
 * are refused; the export then also checks the folder. Every way of ending the dialog goes through
 * done, which closes the map and stores a changed folder. The map engine is the one held by the
 * printing object, so both parts share it.
 */
#include "statutory/ui/TFormMapaDecAnualColectiva.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "reports/Mapas.h"
#include "reports/ui/EstilosMapas.h"
#include "reports/ui/ImpressaoMapa.h"
#include "shell/Definicoes.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormACalcular.h"
#include "statutory/RegistoFixo.h"
#include "statutory/ui/CamposDecAnual.h"

namespace {

QPushButton* NovoBotao(const char* nome, const QString& legenda, QWidget* parent) {
  auto* botao = new QPushButton(legenda, parent);
  botao->setObjectName(QString::fromLatin1(nome));
  return botao;
}

// The row is returned without a parent; the addLayout call that receives it takes ownership. The
// stretch in front pushes both buttons to the right.
QHBoxLayout* LinhaDeBotoes(QPushButton* accao, QPushButton* sair) {
  auto* linha = new QHBoxLayout;
  linha->addStretch();
  linha->addWidget(accao);
  linha->addWidget(sair);
  return linha;
}

}  // namespace

// The window is frameless, so the system draws no title bar and the panel built below shows the
// title instead. The three references are kept for the dialog's whole life, while the widgets
// belong to Qt's parent tree and are not deleted by hand.
TFormMapaDecAnualColectiva::TFormMapaDecAnualColectiva(TForm1& principal, ImpressaoMapa& impressao,
                                                       EstilosMapas& estilos)
    : QDialog(&principal, Qt::Dialog | Qt::FramelessWindowHint),
      principal_(principal),
      impressao_(impressao),
      mapas_(impressao.mapas()),
      ano_(CampoInteiroDecAnual("AnoRefEdit", this)),
      data_(new CampoData(this)),
      desde_(CampoInteiroDecAnual("FuncIEdit", this)),
      ate_(CampoInteiroDecAnual("FuncFEdit", this)),
      partes_(new QTabWidget(this)),
      pasta_(new QLineEdit(this)),
      soTemp_(new QCheckBox(QStringLiteral("Usar a pasta TEMP do programa"), this)),
      ficheiro_(new QLabel(this)),
      rosto_(new QCheckBox(QStringLiteral("Folha de rosto"), this)),
      intercalares_(new QCheckBox(QStringLiteral("Folhas intercalares"), this)),
      gravar_(NovoBotao("RzBitBtnGravar", QStringLiteral("&Gravar"), this)),
      imprimir_(NovoBotao("RzBitBtnImprimir", QStringLiteral("&Imprimir"), this)) {
  setObjectName(QStringLiteral("FormMapaDecAnualColectiva"));
  const QString titulo = QStringLiteral("Declaração de Rendimentos - Colectiva");
  setWindowTitle(titulo);
  setModal(true);
  setProperty("HelpContext", 2990);

  QLabel* painelTitulo = CriarTitulo(titulo, this);
  painelTitulo->setMinimumHeight(28);
  auto* linhaTitulo = new QHBoxLayout(painelTitulo);
  linhaTitulo->setContentsMargins(2, 2, 2, 2);
  linhaTitulo->addWidget(estilos.NovoBotao(painelTitulo));
  linhaTitulo->addStretch();

  data_->setObjectName(QStringLiteral("DatDecEdit"));
  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  campos->setContentsMargins(12, 8, 12, 8);
  campos->addRow(QStringLiteral("Ano de referência :"), ano_);
  campos->addRow(QStringLiteral("Data da declaração :"), data_);
  auto* intervalo = new QHBoxLayout;
  intervalo->addWidget(desde_);
  intervalo->addWidget(new QLabel(QStringLiteral("até ao"), this));
  intervalo->addWidget(ate_);
  intervalo->addStretch();
  campos->addRow(QStringLiteral("Desde o Funcionário"), intervalo);

  // The export part.
  auto* exportar = new QWidget(partes_);
  exportar->setObjectName(QStringLiteral("TabExportar"));
  pasta_->setObjectName(QStringLiteral("FolderEdit"));
  pasta_->setMinimumWidth(300);
  auto* procurar = new QToolButton(exportar);
  procurar->setObjectName(QStringLiteral("RzButtonFolder"));
  procurar->setText(QStringLiteral("..."));
  procurar->setToolTip(QStringLiteral("Escolher a pasta"));
  soTemp_->setObjectName(QStringLiteral("RzCheckBoxOnlyTemp"));
  auto* nome = new QGroupBox(QStringLiteral(" Nome do ficheiro exportado "), exportar);
  nome->setObjectName(QStringLiteral("GroupBoxFileName"));
  ficheiro_->setObjectName(QStringLiteral("LabelFileName"));
  // By default a label guesses from its text whether it is rich text; plain text makes the file
  // name appear exactly as it is. The mouse selection allows it to be copied.
  ficheiro_->setTextFormat(Qt::PlainText);
  ficheiro_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  (new QVBoxLayout(nome))->addWidget(ficheiro_);
  auto* linhaPasta = new QHBoxLayout;
  linhaPasta->addWidget(pasta_, 1);
  linhaPasta->addWidget(procurar);
  auto* disposicaoExportar = new QVBoxLayout(exportar);
  disposicaoExportar->addWidget(
      new QLabel(QStringLiteral("Pasta de destino do ficheiro:"), exportar));
  disposicaoExportar->addLayout(linhaPasta);
  disposicaoExportar->addWidget(soTemp_);
  disposicaoExportar->addWidget(nome);
  disposicaoExportar->addStretch();
  // Each part has its own exit button, as only one page is visible at a time; both are connected
  // to reject further down.
  QPushButton* sairExportar = NovoBotao("RzBitBtnSairExportar", QStringLiteral("&Sair"), exportar);
  disposicaoExportar->addLayout(LinhaDeBotoes(gravar_, sairExportar));

  // The print part.
  auto* imprimir = new QWidget(partes_);
  imprimir->setObjectName(QStringLiteral("TabImprimir"));
  auto* pecas = new QGroupBox(QStringLiteral("Partes a imprimir"), imprimir);
  pecas->setObjectName(QStringLiteral("GroupBoxPartes"));
  rosto_->setObjectName(QStringLiteral("RostoCheck"));
  intercalares_->setObjectName(QStringLiteral("InterCheck"));
  auto* disposicaoPecas = new QVBoxLayout(pecas);
  disposicaoPecas->addWidget(rosto_);
  disposicaoPecas->addWidget(intercalares_);
  auto* nota = new QLabel(
      QStringLiteral("A Declaração de Rendimentos Colectiva deverá ser obrigatóriamente entregue "
                     "pela Internet. Este mapa é apenas indicativo e pode servir para conferência "
                     "ou como complemento."),
      imprimir);
  nota->setObjectName(QStringLiteral("LabelNota"));
  nota->setWordWrap(true);
  auto* disposicaoImprimir = new QVBoxLayout(imprimir);
  disposicaoImprimir->addWidget(pecas);
  disposicaoImprimir->addWidget(nota);
  disposicaoImprimir->addStretch();
  QPushButton* sair = NovoBotao("RzBitBtnSair", QStringLiteral("&Sair"), imprimir);
  disposicaoImprimir->addLayout(LinhaDeBotoes(imprimir_, sair));

  partes_->setObjectName(QStringLiteral("PageControl"));
  // The order of the pages matters: the handler of currentChanged takes index 0 for the export
  // part, and FormShow selects 0 to open on it.
  partes_->addTab(exportar, QStringLiteral("Exportar para ficheiro"));
  partes_->addTab(imprimir, QStringLiteral("Imprimir mapa"));

  QFrame* moldura = CriarMoldura(this);
  moldura->setObjectName(QStringLiteral("RzPanelFundo"));
  moldura->setStyleSheet(QStringLiteral(
      "#RzPanelFundo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, "
      "stop:1 #dde6f1); }"));
  auto* conteudo = new QVBoxLayout(moldura);
  conteudo->addWidget(painelTitulo);
  conteudo->addLayout(campos);
  conteudo->addWidget(partes_, 1);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(moldura);
  setMinimumWidth(480);

  connect(gravar_, &QPushButton::clicked, this, &TFormMapaDecAnualColectiva::RzBitBtnGravarClick);
  connect(imprimir_, &QPushButton::clicked, this,
          &TFormMapaDecAnualColectiva::RzBitBtnImprimirClick);
  // The clicked signal comes from the user's action and not from setChecked. With toggled,
  // FormShow and ProcurarPastaClick would overwrite the folder they have just put in the box when
  // they adjust the tick.
  connect(soTemp_, &QCheckBox::clicked, this, &TFormMapaDecAnualColectiva::RzCheckBoxOnlyTempClick);
  connect(procurar, &QToolButton::clicked, this, &TFormMapaDecAnualColectiva::ProcurarPastaClick);
  for (QPushButton* botao : {sairExportar, sair})
    connect(botao, &QPushButton::clicked, this, &QDialog::reject);
  // The default button follows the part shown.
  connect(partes_, &QTabWidget::currentChanged, this,
          [this](int parte) { (parte == 0 ? gravar_ : imprimir_)->setDefault(true); });
}

int TFormMapaDecAnualColectiva::Mostrar() {
  return exec();
}

void TFormMapaDecAnualColectiva::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  principal_.PosicionarFirmaCorrente();
  CentrarJanela(*this, principal_);
  FormShow();
}

void TFormMapaDecAnualColectiva::FormShow() {
  TID& id = principal_.Id;
  // The declaration covers the year before the one being processed: when AnoDoProcessamento gives
  // 2025, the box starts at 2024.
  ano_->definirValor(AnoDoProcessamento(principal_.Estado, id) - 1);
  data_->definirData(id.DataTrabalho);
  desde_->definirValor(0);
  ate_->definirValor(9999);
  rosto_->setChecked(true);
  intercalares_->setChecked(true);
  // Keeps the folder as first shown, with the documents folder handed over as the default for the
  // setting. FormClose compares the box with it to see whether there is anything to store.
  pastaMostrada_ =
      id.Ini().lerTexto(secao::MapaDeclaracaoAnual, chave::PastaDestino, id.PastaDocumentos);
  pasta_->setText(QString::fromStdString(pastaMostrada_));
  // The tick is not stored by itself; it is worked out from the folder, by an exact comparison of
  // the text.
  soTemp_->setChecked(pastaMostrada_ == id.PastaTemporaria);
  // A file name is shown only once an export has been started, so the one from an earlier showing
  // is removed.
  ficheiro_->clear();
  partes_->setCurrentIndex(0);
  gravar_->setEnabled(true);
  // Set here as well, because currentChanged is not emitted when the first page was already the
  // current one, and the default button would then not be set.
  gravar_->setDefault(true);
  imprimir_->setEnabled(true);
  ano_->setFocus();
}

// Accept, reject and the closing of the window all end here, so FormClose runs whichever way the
// user leaves. It goes before the base call, which hides the dialog and ends exec.
void TFormMapaDecAnualColectiva::done(int resultado) {
  FormClose();
  QDialog::done(resultado);
}

void TFormMapaDecAnualColectiva::FormClose() {
  mapas_.FecharMapa();
  const std::string pasta = pasta_->text().toStdString();
  // Leaving the box untouched writes nothing, so merely opening the dialog does not turn the
  // default folder into a stored setting. Once stored, the new folder becomes the one to compare
  // with.
  if (pasta != pastaMostrada_) {
    principal_.Id.Ini().gravarTexto(secao::MapaDeclaracaoAnual, chave::PastaDestino, pasta);
    pastaMostrada_ = pasta;
  }
}

void TFormMapaDecAnualColectiva::RzCheckBoxOnlyTempClick() {
  const TID& id = principal_.Id;
  // Removing the tick goes to the documents folder, not back to the folder that was in the box
  // before it was ticked.
  pasta_->setText(
      QString::fromStdString(soTemp_->isChecked() ? id.PastaTemporaria : id.PastaDocumentos));
}

void TFormMapaDecAnualColectiva::ProcurarPastaClick() {
  const QString escolhida = QFileDialog::getExistingDirectory(
      this, QStringLiteral("Pasta de destino do ficheiro"), pasta_->text());
  // An empty result means the folder choice was cancelled, and the box keeps its text.
  if (escolhida.isEmpty()) return;
  pasta_->setText(escolhida);
  // Keeps the tick in step with the folder chosen, as the user may have picked the temporary one
  // by hand.
  soTemp_->setChecked(escolhida.toStdString() == principal_.Id.PastaTemporaria);
}

// Shared by both actions. The boxes are confirmed before they are read, and the user has already
// been told the reason when RecusaDaDeclaracaoAnual turns the request down, so callers just return
// on nullopt.
std::optional<PedidoDeclaracaoAnual> TFormMapaDecAnualColectiva::LerPedido() {
  if (!ConfirmarCampos({ano_, data_, desde_, ate_})) return std::nullopt;
  PedidoDeclaracaoAnual pedido;
  pedido.ano = InteiroDe(*ano_);
  pedido.dataDeclaracao = data_->data();
  pedido.desde = InteiroDe(*desde_);
  pedido.ate = InteiroDe(*ate_);
  // The folder travels with the request in both cases, but only the export checks it; printing
  // writes no file there and is not held up by a bad folder.
  pedido.pasta = pasta_->text().toStdString();
  if (const std::string recusa = RecusaDaDeclaracaoAnual(pedido); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, Legenda);
    return std::nullopt;
  }
  return pedido;
}

void TFormMapaDecAnualColectiva::RzBitBtnGravarClick() {
  const std::optional<PedidoDeclaracaoAnual> pedido = LerPedido();
  if (!pedido) return;
  if (const std::string recusa = RecusaDaPasta(pedido->pasta); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, Legenda);
    pasta_->setFocus();
    return;
  }
  const std::string& firma = principal_.Estado.FirmaCorrente;
  // Shown before the export runs, so the name stays on view after a failure too.
  ficheiro_->setText(QString::fromStdString(NomeFicheiroDeclaracaoAnual(firma, pedido->ano)));
  // Keeps the export from being started a second time while this one is running.
  gravar_->setEnabled(false);
  principal_.FormACalcular->Mostrar();
  ResultadoExportacao resultado;
  try {
    resultado = ExportarDeclaracaoAnual(mapas_, firma, *pedido);
  } catch (const std::exception& erro) {
    // An exception ends up in the same field as an error the export returns. The steps below
    // therefore run in both cases: the progress window closes, the button comes back and one test
    // picks the message.
    resultado.erro = erro.what();
  }
  // Closed before any message box opens, so that the two are not on the screen together.
  principal_.FormACalcular->Fechar();
  gravar_->setEnabled(true);
  gravar_->setFocus();
  if (resultado.erro.empty()) {
    MostrarMensagem(std::string(ExportacaoTerminada), mtInformacao, mbOK, Legenda);
  } else {
    // A failed export leaves no file under the name (an older one is as it was): the message
    // says why instead of warning against a half-written file.
    MostrarMensagem("ERRO NA EXPORTAÇÃO\n\n" + resultado.erro, mtErro, mbOK, Legenda);
  }
}

void TFormMapaDecAnualColectiva::RzBitBtnImprimirClick() {
  const std::optional<PedidoDeclaracaoAnual> pedido = LerPedido();
  if (!pedido) return;
  DescricaoMapa mapa;
  try {
    // The try covers only the building of the description. If that throws, the message is shown
    // and nothing is sent to the printing object.
    mapa = DescreverDeclaracaoColectiva(mapas_, *pedido, rosto_->isChecked(),
                                        intercalares_->isChecked());
  } catch (const std::exception& erro) {
    MostrarMensagem(erro.what(), mtErro, mbOK);
    return;
  }
  // The button is handed over along with the map, so the printing object has access to it during
  // the job.
  impressao_.Imprimir(mapa, *imprimir_);
}
