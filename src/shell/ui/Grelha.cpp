#include "shell/ui/Grelha.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace {

// A column's first width, from its type and width in the schema and its title.
int LarguraInicial(const QFontMetrics& medidas, const Coluna* coluna, const QString& titulo) {
  int caracteres = 10;
  if (coluna) {
    switch (coluna->tipo) {
      case TipoCampo::String:
        caracteres = std::clamp(coluna->largura, 4, 40);
        break;
      case TipoCampo::Smallint:
      case TipoCampo::Integer:
        caracteres = 6;
        break;
      case TipoCampo::Float:
      case TipoCampo::Currency:
        caracteres = 14;
        break;
      case TipoCampo::Date:
        caracteres = 11;
        break;
      default:
        break;
    }
  }
  return std::max(medidas.horizontalAdvance(QLatin1Char('0')) * caracteres,
                  medidas.horizontalAdvance(titulo)) +
         20;
}

const char* OrdemDaEtiqueta(int etiqueta) {
  switch (etiqueta) {
    case 1:
      return "CODI";
    case 2:
      return "NOME";
    case 3:
      return "DESC";
    default:
      return nullptr;
  }
}

}  // namespace

Grelha::Grelha(const QString& nome, Tabela& tabela, std::vector<ColunaGrelha> colunas,
               QWidget* parent)
    : QTableView(parent),
      modelo_(new ModeloTabela(tabela, std::move(colunas), this)),
      rodape_(new QLabel(this)) {
  setObjectName(nome);
  setModel(modelo_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAlternatingRowColors(true);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);

  const auto& lista = modelo_->colunas();
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const int seccao = static_cast<int>(i);
    if (!lista[i].visivel) setColumnHidden(seccao, true);
    if (lista[i].contagem) colunaContada_ = seccao;
    setColumnWidth(
        seccao,
        LarguraInicial(fontMetrics(), tabela.definicao().coluna(lista[i].campo),
                       modelo_->headerData(seccao, Qt::Horizontal, Qt::DisplayRole).toString()));
  }
  // The counted column (the name or description) takes the room left.
  if (colunaContada_ >= 0) {
    horizontalHeader()->setSectionResizeMode(colunaContada_, QHeaderView::Stretch);
  } else {
    horizontalHeader()->setStretchLastSection(true);
  }
  rodape_->setObjectName(nome + QStringLiteral("Rodape"));
  rodape_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  rodape_->setVisible(colunaContada_ >= 0);

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Grelha::ordenarPeloTitulo);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grelha::colocarRodape);
  connect(this, &QAbstractItemView::doubleClicked, this, &Grelha::escolhida);
}

void Grelha::recarregar() {
  modelo_->recarregar();
  sincronizar();
}

void Grelha::sincronizar() {
  aSincronizar_ = true;
  const int linha = modelo_->linhas().posicaoCorrente();
  if (linha >= 0) {
    setCurrentIndex(modelo_->index(linha, currentIndex().isValid() ? currentIndex().column() : 0));
    scrollTo(currentIndex());
  }
  aSincronizar_ = false;
  rodape_->setText(textoDoRodape());
  colocarRodape();
}

QString Grelha::textoDoRodape() const {
  return colunaContada_ < 0 ? QString() : QString::number(modelo_->rowCount());
}

void Grelha::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
  QTableView::currentChanged(actual, anterior);
  if (!aSincronizar_ && actual.isValid() && actual.row() != anterior.row()) {
    modelo_->linhas().irPara(actual.row());
  }
}

void Grelha::ordenarPeloTitulo(int seccao) {
  const auto& colunas = modelo_->colunas();
  if (seccao < 0 || seccao >= static_cast<int>(colunas.size())) return;
  const char* ordem = OrdemDaEtiqueta(colunas[static_cast<std::size_t>(seccao)].etiqueta);
  if (!ordem || tabela().estado() != EstadoTabela::Navegar) return;
  tabela().definirOrdem(ordem);
  recarregar();
}

void Grelha::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    emit escolhida();
    return;
  }
  QTableView::keyPressEvent(evento);
}

void Grelha::resizeEvent(QResizeEvent* evento) {
  QTableView::resizeEvent(evento);
  colocarRodape();
}

void Grelha::updateGeometries() {
  QTableView::updateGeometries();
  // The table view sets the margins for its headers; the footer takes its row below them.
  const QMargins margens = viewportMargins();
  if (colunaContada_ >= 0 && margens.bottom() != alturaRodape()) {
    setViewportMargins(margens.left(), margens.top(), margens.right(), alturaRodape());
  }
  colocarRodape();
}

int Grelha::alturaRodape() const {
  return fontMetrics().height() + 8;
}

void Grelha::colocarRodape() {
  if (colunaContada_ < 0) return;
  const QRect area = viewport()->geometry();
  const int x = area.left() + columnViewportPosition(colunaContada_);
  rodape_->setGeometry(x + 4, area.bottom() + 1, std::max(columnWidth(colunaContada_) - 8, 40),
                       alturaRodape());
}
