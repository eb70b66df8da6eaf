#include "shell/ui/MenuDaGrelha.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <filesystem>

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/Grelha.h"

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The cell of a grid column for a value of the dataset.
CelulaGrelha Celula(const ColunaGrelha& coluna, const Coluna* definicao, const Valor& valor,
                    const QString& visivel) {
  if (!definicao || (valor.nulo() && definicao->tipo != TipoCampo::Boolean)) {
    return CelulaGrelha::DeTexto(visivel.toStdString());
  }
  if (coluna.formato == ColunaGrelha::Formato::Taxa) {
    CelulaGrelha celula = CelulaGrelha::DeNumero(valor.comoReal(), 1);
    celula.texto = visivel.toStdString();
    return celula;
  }
  switch (definicao->tipo) {
    case TipoCampo::Smallint:
    case TipoCampo::Integer:
      return CelulaGrelha::DeNumero(static_cast<double>(valor.comoInteiro()), 0);
    case TipoCampo::Float:
    case TipoCampo::Currency: {
      CelulaGrelha celula = CelulaGrelha::DeNumero(valor.comoReal(), 2);
      celula.texto = visivel.toStdString();
      return celula;
    }
    case TipoCampo::Date:
      return CelulaGrelha::DeData(valor.comoData());
    case TipoCampo::Boolean:
      return CelulaGrelha::DeTexto(valor.comoBooleano() ? "Sim" : "Não");
    default:
      return CelulaGrelha::DeTexto(valor.comoTexto());
  }
}

}  // namespace

GrelhaExportada CelulasDaGrelha(Grelha& grelha, const std::vector<int>& linhas) {
  ModeloTabela& modelo = grelha.modelo();
  const DefTabela& tabela = grelha.tabela().definicao();
  const auto& colunas = modelo.colunas();
  std::vector<int> visiveis;
  GrelhaExportada exportada;
  for (std::size_t c = 0; c < colunas.size(); ++c) {
    const int seccao = static_cast<int>(c);
    if (grelha.isColumnHidden(seccao)) continue;
    visiveis.push_back(seccao);
    exportada.titulos.push_back(
        modelo.headerData(seccao, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
  }
  for (int posicao : linhas) {
    const std::vector<Valor>* valores = modelo.linhas().linha(posicao);
    if (!valores) continue;
    const LinhaDaGrelha linha(tabela, *valores);
    std::vector<CelulaGrelha> celulas;
    for (int seccao : visiveis) {
      const ColunaGrelha& coluna = colunas[static_cast<std::size_t>(seccao)];
      const QString visivel =
          modelo.data(modelo.index(posicao, seccao), Qt::DisplayRole).toString();
      celulas.push_back(
          Celula(coluna, tabela.coluna(coluna.campo), linha.valor(coluna.campo), visivel));
    }
    exportada.linhas.push_back(std::move(celulas));
  }
  return exportada;
}

std::vector<int> LinhasSeleccionadas(const Grelha& grelha) {
  std::vector<int> linhas;
  if (!grelha.selectionModel()) return linhas;
  for (const QItemSelectionRange& intervalo : grelha.selectionModel()->selection()) {
    for (int linha = intervalo.top(); linha <= intervalo.bottom(); ++linha)
      linhas.push_back(linha);
  }
  std::sort(linhas.begin(), linhas.end());
  linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
  return linhas;
}

MenuDaGrelha::MenuDaGrelha(QWidget& paginas, TID& id)
    : QObject(&paginas), paginas_(paginas), id_(id), popup_(new QMenu(&paginas)) {
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  cortar_ = NovoItem("ppmCut", QStringLiteral("Cor&tar selecção"), &MenuDaGrelha::ppmCutClick);
  copiar_ = NovoItem("ppmCopy", QStringLiteral("&Copiar selecção"), &MenuDaGrelha::ppmCopyClick);
  colar_ = NovoItem("ppmPaste", QStringLiteral("C&olar selecção"), &MenuDaGrelha::ppmPasteClick);
  apagar_ =
      NovoItem("ppmDelete", QStringLiteral("&Apagar selecção"), &MenuDaGrelha::ppmDeleteClick);
  seleccionarTudo_ = NovoItem("ppmSelectAll", QStringLiteral("Seleccionar &Tudo"),
                              &MenuDaGrelha::ppmSelectAllClick);
  popup_->addSeparator();
  preVisualizar_ = NovoItem("ppmPreview", QStringLiteral("&Prévisualizar"), nullptr);
  popup_->addSeparator();
  gravarSeleccao_ = NovoItem("ppmSaveSelection", QStringLiteral("Gravar selecção como ..."),
                             &MenuDaGrelha::ppmSaveSelectionClick);
  gravarTudo_ = NovoItem("ppmSaveAll", QStringLiteral("Gravar tudo como ..."),
                         &MenuDaGrelha::ppmSaveAllClick);
  // The grids here are read-only: cutting, pasting and deleting are never possible, and the
  // preview is the pages' "Imprimir".
  for (QAction* item : {cortar_, colar_, apagar_, preVisualizar_})
    item->setVisible(false);
  // Shown beside the items; the keys themselves are the grid's (see eventFilter).
  copiar_->setShortcut(QKeySequence::Copy);
  seleccionarTudo_->setShortcut(QKeySequence::SelectAll);
  for (QAction* item : {copiar_, seleccionarTudo_})
    item->setShortcutContext(Qt::WidgetShortcut);

  paginas_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&paginas_, &QWidget::customContextMenuRequested, this,
          &MenuDaGrelha::MAIN_PAGEContextPopup);
  for (Grelha* grelha : paginas_.findChildren<Grelha*>())
    grelha->installEventFilter(this);
}

QAction* MenuDaGrelha::NovoItem(const char* nome, const QString& texto,
                                void (MenuDaGrelha::*accao)()) {
  QAction* item = popup_->addAction(texto);
  item->setObjectName(QString::fromLatin1(nome));
  if (accao) connect(item, &QAction::triggered, this, accao);
  return item;
}

Grelha* MenuDaGrelha::GrelhaComFoco() const {
  auto* grelha = qobject_cast<Grelha*>(QApplication::focusWidget());
  return grelha && paginas_.isAncestorOf(grelha) && grelha->isVisible() ? grelha : nullptr;
}

void MenuDaGrelha::MAIN_PAGEContextPopup(const QPoint& posicao) {
  Grelha* grelha = nullptr;
  for (QWidget* w = paginas_.childAt(posicao); w && w != &paginas_; w = w->parentWidget()) {
    if ((grelha = qobject_cast<Grelha*>(w))) break;
  }
  // Outside a grid the request is taken and nothing opens.
  if (!grelha) return;
  grelha->setFocus(Qt::PopupFocusReason);
  const bool linhas = grelha->model()->rowCount() > 0;
  const bool seleccao = grelha->selectionModel() && grelha->selectionModel()->hasSelection();
  copiar_->setEnabled(seleccao);
  gravarSeleccao_->setEnabled(seleccao);
  seleccionarTudo_->setEnabled(linhas);
  gravarTudo_->setEnabled(linhas);
  popup_->popup(paginas_.mapToGlobal(posicao));
}

void MenuDaGrelha::ppmCopyClick() {
  Grelha* grelha = GrelhaComFoco();
  if (!grelha) return;
  const std::vector<int> linhas = LinhasSeleccionadas(*grelha);
  if (linhas.empty()) return;
  const GrelhaExportada celulas = CelulasDaGrelha(*grelha, linhas);
  auto* dados = new QMimeData;
  dados->setText(Texto(TextoParaAreaDeTransferencia(celulas)));
  dados->setHtml(Texto(GrelhaEmHtml(celulas)));
  QGuiApplication::clipboard()->setMimeData(dados);
}

void MenuDaGrelha::ppmSelectAllClick() {
  if (Grelha* grelha = GrelhaComFoco()) grelha->selectAll();
}

void MenuDaGrelha::ppmSaveSelectionClick() {
  Exportar(false);
}

void MenuDaGrelha::ppmSaveAllClick() {
  Exportar(true);
}

void MenuDaGrelha::Exportar(bool tudo) {
  Grelha* grelha = GrelhaComFoco();
  if (!grelha) return;
  if (tudo) {
    if (grelha->model()->rowCount() == 0) return;
    grelha->selectAll();
  } else if (LinhasSeleccionadas(*grelha).empty()) {
    return;
  }
  const auto largar = [grelha, tudo] {
    if (tudo) grelha->clearSelection();
    grelha->setFocus();
  };

  QFileDialog dialogo(grelha->window());
  dialogo.setObjectName(QStringLiteral("SaveDialog1"));
  dialogo.setWindowTitle(QStringLiteral("Gravar como"));
  // The replacement is asked below, once the name has its extension, in the program's words.
  dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Guardar em:"));
  dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
  dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("&Gravar"));
  dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
  QStringList filtros;
  for (const FiltroGrelha& filtro : FiltrosDaGrelha())
    filtros << Texto(filtro.texto);
  dialogo.setNameFilters(filtros);
  const std::filesystem::path documentos(id_.PastaDocumentos);
  std::error_code falha;
  if (!id_.PastaDocumentos.empty() && std::filesystem::is_directory(documentos, falha)) {
    dialogo.setDirectory(QString::fromStdString(id_.PastaDocumentos));
  }
  dialogo.selectFile(QStringLiteral("Ficheiro1"));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
    largar();
    return;
  }
  const qsizetype posicao = std::max<qsizetype>(filtros.indexOf(dialogo.selectedNameFilter()), 0);
  const FiltroGrelha& filtro = FiltrosDaGrelha()[static_cast<std::size_t>(posicao)];
  const std::string escolhido = dialogo.selectedFiles().constFirst().toStdString();
  const std::string nome = NomeComExtensao(escolhido, filtro.extensao);
  if (std::filesystem::exists(nome, falha) &&
      MostrarMensagem("O ficheiro " + nome + " já existe.\nDeseja substituí-lo?", mtConfirmacao,
                      mbSim | mbNao, {}, mbNao) != mbSim) {
    largar();
    return;
  }

  const GrelhaExportada celulas = CelulasDaGrelha(*grelha, LinhasSeleccionadas(*grelha));
  std::string erro;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool gravado = ExportarGrelha(celulas, filtro.formato, nome, erro);
  QApplication::restoreOverrideCursor();
  largar();
  if (!gravado) MostrarMensagem(erro + "\r\nO ficheiro não foi gravado.", mtErro, mbOK, " Gravar");
}

bool MenuDaGrelha::eventFilter(QObject* objecto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
    if (GrelhaComFoco() == objecto) {
      ppmCopyClick();
      return true;
    }
  }
  return QObject::eventFilter(objecto, evento);
}
