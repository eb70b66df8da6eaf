#include "shell/ui/ModeloTabela.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>

#include "shell/Formatos.h"

namespace {

int IndiceDaColuna(const DefTabela& tabela, std::string_view nome) {
  for (std::size_t i = 0; i < tabela.colunas.size(); ++i) {
    if (&tabela.colunas[i] == tabela.coluna(nome)) return static_cast<int>(i);
  }
  return -1;
}

bool Numerica(TipoCampo tipo) {
  return tipo == TipoCampo::Smallint || tipo == TipoCampo::Integer || tipo == TipoCampo::Float ||
         tipo == TipoCampo::Currency;
}

constexpr QRgb CinzentoInactivo = 0xA0A0A0;

}  // namespace

Valor LinhaDaGrelha::valor(std::string_view coluna) const {
  const int indice = IndiceDaColuna(tabela_, coluna);
  return indice < 0 ? Valor() : valores_[static_cast<std::size_t>(indice)];
}

ModeloTabela::ModeloTabela(Tabela& tabela, std::vector<ColunaGrelha> colunas, QObject* parent)
    : QAbstractTableModel(parent), linhas_(tabela), colunas_(std::move(colunas)) {
  for (const ColunaGrelha& coluna : colunas_)
    indices_.push_back(IndiceDaColuna(tabela.definicao(), coluna.campo));
}

void ModeloTabela::recarregar() {
  beginResetModel();
  linhas_.esquecer();
  endResetModel();
}

int ModeloTabela::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : linhas_.contar();
}

int ModeloTabela::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

const std::vector<Valor>* ModeloTabela::linha(int posicao) const {
  return linhas_.linha(posicao);
}

QVariant ModeloTabela::texto(const ColunaGrelha& coluna, const Coluna* definicao,
                             const Valor& valor) const {
  if (valor.nulo() || !definicao) return {};
  if (coluna.formato == ColunaGrelha::Formato::Taxa) {
    return QString::fromStdString(TextoTaxa(valor.comoReal()));
  }
  switch (definicao->tipo) {
    case TipoCampo::Float:
    case TipoCampo::Currency:
      return QString::fromStdString(TextoMoeda(valor.comoReal()));
    case TipoCampo::Date:
      return QString::fromStdString(valor.comoData().texto());
    case TipoCampo::Boolean:
      return {};
    default:
      return QString::fromStdString(valor.comoTexto());
  }
}

QVariant ModeloTabela::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid()) return {};
  const auto c = static_cast<std::size_t>(indice.column());
  const ColunaGrelha& coluna = colunas_[c];
  const Coluna* definicao = tabela().definicao().coluna(coluna.campo);

  if (papel == Qt::TextAlignmentRole) {
    if (definicao && definicao->tipo == TipoCampo::Boolean) return int(Qt::AlignCenter);
    const bool direita =
        definicao && (Numerica(definicao->tipo) || coluna.formato == ColunaGrelha::Formato::Taxa);
    return int((direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  if (papel != Qt::DisplayRole && papel != Qt::CheckStateRole && papel != Qt::ForegroundRole &&
      papel != Qt::FontRole) {
    return {};
  }
  const std::vector<Valor>* valores = linha(indice.row());
  if (!valores) return {};

  if (papel == Qt::ForegroundRole || papel == Qt::FontRole) {
    if (!Inactiva || !Inactiva(LinhaDaGrelha(tabela().definicao(), *valores))) return {};
    if (papel == Qt::ForegroundRole) return QBrush(QColor(CinzentoInactivo));
    QFont italico = QGuiApplication::font();
    italico.setItalic(true);
    return italico;
  }
  const int i = indices_[c];
  const Valor valor = i < 0 ? Valor() : (*valores)[static_cast<std::size_t>(i)];
  if (papel == Qt::CheckStateRole) {
    if (!definicao || definicao->tipo != TipoCampo::Boolean) return {};
    return valor.comoBooleano() ? Qt::Checked : Qt::Unchecked;
  }
  return texto(coluna, definicao, valor);
}

QVariant ModeloTabela::headerData(int seccao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || seccao < 0 ||
      seccao >= static_cast<int>(colunas_.size())) {
    return QAbstractTableModel::headerData(seccao, orientacao, papel);
  }
  const ColunaGrelha& coluna = colunas_[static_cast<std::size_t>(seccao)];
  if (!coluna.titulo.isEmpty()) return coluna.titulo;
  const Coluna* definicao = tabela().definicao().coluna(coluna.campo);
  return QString::fromStdString(definicao ? definicao->legenda() : coluna.campo);
}
