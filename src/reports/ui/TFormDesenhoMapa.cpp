/*
 * Edits a template as text beside a preview painted by the same Relatorio that prints it. Each
 * edit restarts a timer; when it runs out, the text is loaded into the report, checked and laid
 * out, and the preview widget asks for its pages through paintRequested. The flag valido_ links
 * these steps: it decides whether pages are painted or the error is shown, and whether saving
 * needs a confirmation. Saving refreshes the preview first, and leaving passes through reject,
 * which looks at the document's modified flag.
 */
#include "reports/ui/TFormDesenhoMapa.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "reports/ui/JanelasDeMapas.h"
#include "reports/ui/ModeloNovo.h"
#include "reports/ui/Relatorio.h"
#include "shell/AlteracoesPorGravar.h"
#include "shell/Ficheiros.h"
#include "shell/Interacao.h"

namespace {

// Long enough for a few keystrokes to make one layout, short enough to feel live.
constexpr int EsperaAposEdicaoMs = 400;

}  // namespace

// The report is held by reference and must outlive the dialog. It is the caller's own object:
// after each refresh it holds the editor's text, saved or not.
TFormDesenhoMapa::TFormDesenhoMapa(Relatorio& relatorio, std::filesystem::path ficheiro,
                                   QWidget* dono)
    : QDialog(dono),
      relatorio_(relatorio),
      ficheiro_(std::move(ficheiro)),
      editor_(new QPlainTextEdit(this)),
      preVisualizacao_(new QPrintPreviewWidget(this)),
      estado_(new QLabel(this)) {
  setObjectName(QStringLiteral("FormDesenhoMapa"));
  setWindowTitle(QStringLiteral("Desenho do Mapa - ") +
                 QString::fromStdString(ficheiro_.filename().string()));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  editor_->setObjectName(QStringLiteral("EditorModelo"));
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setTabChangesFocus(false);
  preVisualizacao_->setObjectName(QStringLiteral("PreVisualizacao"));
  estado_->setObjectName(QStringLiteral("RotuloEstado"));
  // Messages can quote pieces of the template, and plain text shows any markup in them as typed.
  estado_->setTextFormat(Qt::PlainText);
  estado_->setWordWrap(true);
  estado_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  estado_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* gravar = new QPushButton(QStringLiteral("&Gravar"), this);
  gravar->setObjectName(QStringLiteral("RzBitBtnGravar"));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
  // one by accident.
  gravar->setAutoDefault(false);
  auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
  sair->setObjectName(QStringLiteral("RzBitBtnSair"));
  sair->setAutoDefault(false);

  auto* resultado = new QWidget(this);
  auto* colunaDoResultado = new QVBoxLayout(resultado);
  colunaDoResultado->setContentsMargins(0, 0, 0, 0);
  colunaDoResultado->addWidget(preVisualizacao_, 1);
  colunaDoResultado->addWidget(estado_);
  auto* divisao = new QSplitter(Qt::Horizontal, this);
  divisao->addWidget(editor_);
  divisao->addWidget(resultado);
  divisao->setStretchFactor(0, 1);
  divisao->setStretchFactor(1, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar);
  botoes->addWidget(sair);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(divisao, 1);
  disposicao->addLayout(botoes);

  // A file that does not load is still shown as it is, so that it can be mended; only a
  // template that does not exist yet starts from the skeleton.
  const auto texto = LerFicheiro(ficheiro_);
  editor_->setPlainText(QString::fromStdString(texto ? *texto : std::string(ModeloNovo)));
  // The starting text, from the file or the skeleton, is no edit: reject passes this flag on to
  // decide about unsaved changes.
  editor_->document()->setModified(false);

  espera_.setSingleShot(true);
  espera_.setInterval(EsperaAposEdicaoMs);
  connect(&espera_, &QTimer::timeout, this, &TFormDesenhoMapa::ActualizarPreVisualizacao);
  // Connected after the editor is filled, so the initial text does not start the timer. Calling
  // start on a running timer begins the wait again: edits at 0, 300 and 350 ms give one layout at
  // 750 ms.
  connect(editor_, &QPlainTextEdit::textChanged, &espera_, qOverload<>(&QTimer::start));
  connect(preVisualizacao_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* impressora) {
            // The widget can ask for a painting on its own, also while the text is refused;
            // nothing is painted then.
            if (valido_) relatorio_.imprimir(*impressora);
          });
  connect(gravar, &QPushButton::clicked, this, &TFormDesenhoMapa::Gravar);
  connect(sair, &QPushButton::clicked, this, &TFormDesenhoMapa::reject);
  ActualizarPreVisualizacao();
}

void TFormDesenhoMapa::ActualizarPreVisualizacao() {
  // Gravar calls this directly, and a wait still running would only repeat the same layout.
  espera_.stop();
  std::string erro;
  // The datasets and fields are checked only once the text parses, so erro holds the message of
  // the first check that failed.
  valido_ = relatorio_.carregarTexto(editor_->toPlainText().toStdString(),
                                     ficheiro_.filename().string(), erro) &&
            relatorio_.verificar(erro);
  if (valido_) {
    // The layout made here is the one imprimir uses when updatePreview asks for the pages, so it
    // is not worked out twice.
    const int paginas = relatorio_.preparar();
    estado_->setText(paginas == 1 ? QStringLiteral("1 página")
                                  : QStringLiteral("%1 páginas").arg(paginas));
    preVisualizacao_->updatePreview();
  } else {
    estado_->setText(QString::fromStdString(erro));
  }
  preVisualizacao_->setVisible(valido_);
}

// The text is written whole or not at all; a text the renderer refuses is written only when
// the developer says so, since the map will then print nothing until it is mended.
bool TFormDesenhoMapa::Gravar() {
  // An edit may still be waiting for the timer; refreshing now makes valido_ and the message
  // belong to the text about to be written.
  ActualizarPreVisualizacao();
  if (!valido_ && MostrarMensagem("O modelo tem erros:\n\n" + estado_->text().toStdString() +
                                      "\n\nDeseja gravá-lo assim mesmo?",
                                  mtConfirmacao, mbSim | mbNao, {}, mbNao) != mbSim) {
    return false;
  }
  // On failure the modified flag stays set, so the text still counts as unsaved.
  if (!EscreverFicheiroAtomicamente(ficheiro_, editor_->toPlainText().toStdString())) {
    MostrarMensagem("Não foi possível gravar o ficheiro " + ficheiro_.string() + ".", mtErro, mbOK);
    return false;
  }
  editor_->document()->setModified(false);
  return true;
}

// Escape, the Sair button and the window's close button all arrive here. PodeFechar gets Gravar as
// a callback, and the dialog stays open unless it answers true.
void TFormDesenhoMapa::reject() {
  if (PodeFechar(editor_->document()->isModified(), [this] { return Gravar(); })) QDialog::reject();
}

void TFormDesenhoMapa::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // A dialog can be shown more than once; placing it again would undo the size and zoom chosen
  // since. The page is fitted after the window takes its size, since the fit depends on the width
  // available.
  if (colocada_) return;
  colocada_ = true;
  OcuparEcra(*this);
  preVisualizacao_->fitToWidth();
}
