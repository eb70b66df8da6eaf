/*
 * Shows a report in a print preview window, with a toolbar to print, set up the page, export, zoom
 * and move between pages. The preview widget paints on a printer owned by the dialog and gets its
 * pages from Relatorio::imprimir through paintRequested, both on screen and when printing. Page
 * moves pass through IrPara, which limits the number, and MostrarPagina then brings the page box
 * and the arrows into line with the widget. Exports go directly to the report's own methods and do
 * not use the printer.
 */
#include "reports/ui/TFormPreVisualizacao.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/ui/FicheiroDeExportacao.h"
#include "reports/ui/JanelasDeMapas.h"
#include "reports/ui/Relatorio.h"
#include "shell/Interacao.h"

namespace {

// Dots per inch of the exported images: an A4 page of 210 x 297 mm becomes 1240 x 1754 pixels.
constexpr int PontosPorPolegadaPng = 150;
// Each zoom step multiplies or divides by this factor, so one step in and one step out cancel.
constexpr double PassoDoZoom = 1.25;

}  // namespace

// The report is held by reference and must outlive the dialog. The printer has to be initialised
// before the preview widget, which receives its pointer.
TFormPreVisualizacao::TFormPreVisualizacao(Relatorio& relatorio, const QString& titulo,
                                           QWidget* dono)
    : QDialog(dono),
      relatorio_(relatorio),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      preVisualizacao_(new QPrintPreviewWidget(impressora_.get(), this)),
      pagina_(new QSpinBox(this)) {
  setObjectName(QStringLiteral("FormPreVisualizacao"));
  setWindowTitle(titulo);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  impressora_->setDocName(titulo);
  preVisualizacao_->setObjectName(QStringLiteral("PreVisualizacao"));
  connect(preVisualizacao_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* impressora) { relatorio_.imprimir(*impressora); });
  // The widget reports here after a new layout or a scroll, which keeps the page box right without
  // the toolbar being used.
  connect(preVisualizacao_, &QPrintPreviewWidget::previewChanged, this,
          &TFormPreVisualizacao::MostrarPagina);

  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  // The bar adds itself to the layout, so calling this before the widget is added puts it on top.
  CriarBarra(*disposicao);
  disposicao->addWidget(preVisualizacao_, 1);
  // Sized before it is first shown: a window system maps it at the size it has then, which the
  // preview's own wish (the page at full size) would otherwise make larger than the screen.
  OcuparEcra(*this);
}

// The preview widget paints on the printer as long as it lives: it goes first.
TFormPreVisualizacao::~TFormPreVisualizacao() {
  delete preVisualizacao_;
}

// Builds the bar in two steps: first the actions, created with their object names, then the
// connections, several of which look the action up by that name.
void TFormPreVisualizacao::CriarBarra(QLayout& disposicao) {
  auto* barra = new QToolBar(this);
  barra->setObjectName(QStringLiteral("BarraPreVisualizacao"));
  barra->setToolButtonStyle(Qt::ToolButtonTextOnly);

  barra->addAction(NovaAccao("AccaoImprimir", QStringLiteral("&Imprimir..."), QKeySequence::Print));
  barra->addAction(NovaAccao("AccaoConfigurarPagina", QStringLiteral("Configurar &página...")));
  auto* exportar = new QToolButton(barra);
  exportar->setObjectName(QStringLiteral("BotaoExportar"));
  exportar->setText(QStringLiteral("&Exportar"));
  // The button has no action of its own, so a click opens the menu at once.
  exportar->setPopupMode(QToolButton::InstantPopup);
  auto* formatos = new QMenu(exportar);
  formatos->setObjectName(QStringLiteral("MenuExportar"));
  const auto formato = [&](const char* nome, const QString& texto, Formato f) {
    QAction* accao = formatos->addAction(texto);
    accao->setObjectName(QString::fromLatin1(nome));
    // The format is captured by value, because the connection outlives this function and its
    // parameters.
    connect(accao, &QAction::triggered, this, [this, f] { Exportar(f); });
  };
  formato("AccaoExportarPdf", QStringLiteral("Documento &PDF..."), Formato::Pdf);
  formato("AccaoExportarPng", QStringLiteral("&Imagens PNG..."), Formato::Png);
  formato("AccaoExportarCsv", QStringLiteral("Folha &CSV..."), Formato::Csv);
  exportar->setMenu(formatos);
  barra->addWidget(exportar);
  barra->addSeparator();

  barra->addAction(NovaAccao("AccaoAumentar", QStringLiteral("&Aumentar"), QKeySequence::ZoomIn));
  barra->addAction(NovaAccao("AccaoDiminuir", QStringLiteral("&Diminuir"), QKeySequence::ZoomOut));
  barra->addAction(NovaAccao("AccaoLargura", QStringLiteral("&Largura da página")));
  barra->addAction(NovaAccao("AccaoPaginaInteira", QStringLiteral("Página i&nteira")));
  barra->addSeparator();

  primeira_ = NovaAccao("AccaoPrimeira", QStringLiteral("|<"), Qt::Key_Home);
  anterior_ = NovaAccao("AccaoAnterior", QStringLiteral("<"), Qt::Key_PageUp);
  seguinte_ = NovaAccao("AccaoSeguinte", QStringLiteral(">"), Qt::Key_PageDown);
  ultima_ = NovaAccao("AccaoUltima", QStringLiteral(">|"), Qt::Key_End);
  primeira_->setToolTip(QStringLiteral("Primeira página"));
  anterior_->setToolTip(QStringLiteral("Página anterior"));
  seguinte_->setToolTip(QStringLiteral("Página seguinte"));
  ultima_->setToolTip(QStringLiteral("Última página"));
  pagina_->setObjectName(QStringLiteral("PaginaEdit"));
  pagina_->setPrefix(QStringLiteral("Página "));
  // With tracking off, typing 12 does not first jump to page 1: the value is reported when Enter
  // is pressed or the box loses focus.
  pagina_->setKeyboardTracking(false);
  barra->addAction(primeira_);
  barra->addAction(anterior_);
  barra->addWidget(pagina_);
  barra->addAction(seguinte_);
  barra->addAction(ultima_);

  auto* espaco = new QWidget(barra);
  // The empty widget takes up the free width and pushes the Sair button to the far end.
  espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  barra->addWidget(espaco);
  auto* sair = new QPushButton(QStringLiteral("&Sair"), barra);
  sair->setObjectName(QStringLiteral("RzBitBtnSair"));
  sair->setAutoDefault(false);
  barra->addWidget(sair);
  disposicao.addWidget(barra);

  // Finds the action among the dialog's children, so the name must match the one given to
  // NovaAccao exactly; otherwise the search gives null and nothing is connected. The parameter is
  // auto because every lambda has its own type.
  const auto ligar = [this](const char* nome, auto accao) {
    connect(findChild<QAction*>(QString::fromLatin1(nome)), &QAction::triggered, this, accao);
  };
  ligar("AccaoImprimir", [this] { Imprimir(); });
  ligar("AccaoConfigurarPagina", [this] { ConfigurarPagina(); });
  ligar("AccaoAumentar", [this] { preVisualizacao_->zoomIn(PassoDoZoom); });
  ligar("AccaoDiminuir", [this] { preVisualizacao_->zoomOut(PassoDoZoom); });
  ligar("AccaoLargura", [this] { preVisualizacao_->fitToWidth(); });
  ligar("AccaoPaginaInteira", [this] { preVisualizacao_->fitInView(); });
  connect(primeira_, &QAction::triggered, this, [this] { IrPara(1); });
  // No limit is needed here or in the next line, since IrPara brings page 0 or one past the end
  // back into range.
  connect(anterior_, &QAction::triggered, this, [this] { IrPara(PaginaCorrente() - 1); });
  connect(seguinte_, &QAction::triggered, this, [this] { IrPara(PaginaCorrente() + 1); });
  connect(ultima_, &QAction::triggered, this, [this] { IrPara(Paginas()); });
  connect(pagina_, &QSpinBox::valueChanged, this, &TFormPreVisualizacao::IrPara);
  connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog is the parent: it owns the action, and findChild in CriarBarra can reach it.
QAction* TFormPreVisualizacao::NovaAccao(const char* nome, const QString& texto,
                                         const QKeySequence& atalho) {
  auto* accao = new QAction(texto, this);
  accao->setObjectName(QString::fromLatin1(nome));
  accao->setShortcut(atalho);
  return accao;
}

int TFormPreVisualizacao::Paginas() const {
  return preVisualizacao_->pageCount();
}

int TFormPreVisualizacao::PaginaCorrente() const {
  return preVisualizacao_->currentPage();
}

void TFormPreVisualizacao::IrPara(int pagina) {
  // Of 5 pages, 7 becomes 5 and 0 becomes 1. The inner max keeps the upper bound at 1 or more
  // while there are no pages yet, as clamp requires bounds in order.
  pagina = std::clamp(pagina, 1, std::max(1, Paginas()));
  if (pagina != PaginaCorrente()) preVisualizacao_->setCurrentPage(pagina);
  // Called even if the page did not change, so the box goes back to the page really in view.
  MostrarPagina();
}

// The page box and the arrows follow the page in view, however it was reached (scrolling too).
void TFormPreVisualizacao::MostrarPagina() {
  const int paginas = Paginas();
  const int corrente = PaginaCorrente();
  // setRange and setValue can both change the value, and valueChanged leads to IrPara, which calls
  // this method again. Without the block, a report that shrinks from 10 pages to 3 would cause a
  // page move from inside the update.
  const QSignalBlocker bloqueio(pagina_);
  // With no pages the range is 0 to 0, otherwise 1 to the number of pages.
  pagina_->setRange(std::min(1, paginas), paginas);
  pagina_->setSuffix(QStringLiteral(" de %1").arg(paginas));
  pagina_->setValue(corrente);
  // On the only page of a one-page report all four arrows are off.
  primeira_->setEnabled(corrente > 1);
  anterior_->setEnabled(corrente > 1);
  seguinte_->setEnabled(corrente < paginas);
  ultima_->setEnabled(corrente < paginas);
}

void TFormPreVisualizacao::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Placing and fitting happen on the first showing only, so a later one keeps the user's size and
  // zoom. The fit comes after OcuparEcra because it depends on the window's width.
  if (colocada_) return;
  colocada_ = true;
  OcuparEcra(*this);
  preVisualizacao_->fitToWidth();
  MostrarPagina();
}

void TFormPreVisualizacao::Imprimir() {
  // The dialog writes its choices into the same printer the preview widget holds, so print() uses
  // them without their being passed on. The widget then emits paintRequested, and the paper gets
  // its pages from the same imprimir as the screen.
  QPrintDialog dialogo(impressora_.get(), this);
  dialogo.setObjectName(QStringLiteral("DialogoImprimir"));
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  if (dialogo.exec() == QDialog::Accepted) preVisualizacao_->print();
}

void TFormPreVisualizacao::ConfigurarPagina() {
  QPageSetupDialog dialogo(impressora_.get(), this);
  dialogo.setObjectName(QStringLiteral("DialogoConfigurarPagina"));
  dialogo.setWindowTitle(QStringLiteral("Configurar página"));
  // The widget keeps the pages it has drawn, so it must be told to ask for them again after the
  // printer's setup changes.
  if (dialogo.exec() == QDialog::Accepted) preVisualizacao_->updatePreview();
}

void TFormPreVisualizacao::Exportar(Formato formato) {
  struct Tipo {
    QString titulo, filtro, extensao;
  };
  // Indexed by the value of Formato, so the rows must stay in the order of its values: a new
  // format needs its row at the matching place.
  static const Tipo Tipos[] = {
      {QStringLiteral("Exportar para PDF"), QStringLiteral("Documentos PDF (*.pdf)"),
       QStringLiteral("pdf")},
      {QStringLiteral("Exportar para imagens PNG"), QStringLiteral("Imagens PNG (*.png)"),
       QStringLiteral("png")},
      {QStringLiteral("Exportar para CSV"), QStringLiteral("Ficheiros CSV (*.csv)"),
       QStringLiteral("csv")},
  };
  const Tipo& tipo = Tipos[static_cast<int>(formato)];
  // Suggests the window title as the file name, in the user's home folder: the title "Recibos"
  // with PDF gives "Recibos.pdf".
  const QString sugestao = QDir::home().filePath(windowTitle().trimmed() + '.' + tipo.extensao);
  const auto ficheiro =
      FicheiroDeExportacao(this, tipo.titulo, tipo.filtro, tipo.extensao, sugestao);
  // No file was chosen, which is no error, so no message appears.
  if (!ficheiro) return;
  std::string erro;
  bool gravado = false;
  switch (formato) {
    case Formato::Pdf:
      gravado = relatorio_.exportarPdf(*ficheiro, erro);
      break;
    case Formato::Png:
      // The chosen name is used for page 1; the names of the other pages are derived from it.
      gravado = relatorio_.exportarPng(*ficheiro, PontosPorPolegadaPng, erro);
      break;
    case Formato::Csv:
      gravado = relatorio_.exportarCsv(*ficheiro, erro);
      break;
  }
  // The export methods fill erro with a complete message whenever they return false, so it is
  // shown as it is.
  if (!gravado) MostrarMensagem(erro, mtErro, mbOK);
}
