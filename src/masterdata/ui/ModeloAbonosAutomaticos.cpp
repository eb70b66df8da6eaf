/*
 * Serves a read-only grid from a text copy of the allowance rows. recarregar walks the dataset
 * once, formats each value into linhas_ and puts the cursor back; data and rowCount then answer
 * from that copy without touching the dataset. Changes in the dataset therefore appear only after
 * the next recarregar.
 */
#include "masterdata/ui/ModeloAbonosAutomaticos.h"

#include <array>

#include "shell/Formatos.h"
#include "storage/Tabela.h"

namespace {

struct ColunaAbono {
  const char* titulo;
  const char* campo;
  bool dinheiro;
};
// The order here is the grid's column order, and data relies on the description being at index 1.
// dinheiro also covers the quantity, which gets the same number format as the amounts.
constexpr std::array<ColunaAbono, 5> Colunas = {{{"Cod.", "C_ABON", false},
                                                 {"Descrição", "AbonoDesc", false},
                                                 {"Quant.", "Quantidade", true},
                                                 {"Unitário", "ValUnit", true},
                                                 {"Valor Total", "ValTotal", true}}};

}  // namespace

ModeloAbonosAutomaticos::ModeloAbonosAutomaticos(Tabela& automaticos, QObject* parent)
    : QAbstractTableModel(parent), automaticos_(automaticos) {}

void ModeloAbonosAutomaticos::recarregar() {
  beginResetModel();
  linhas_.clear();
  // The walk moves the cursor, so it is done only while browsing. With the dataset closed, or a
  // row in edit or insert, the model is left empty.
  if (automaticos_.aberta() && automaticos_.estado() == EstadoTabela::Navegar) {
    const auto posicao = automaticos_.posicao();
    for (bool ha = automaticos_.primeiro(); ha && !automaticos_.eof();
         ha = automaticos_.proximo()) {
      std::vector<QString> linha;
      for (const ColunaAbono& coluna : Colunas) {
        // Read row by row with the cursor on it, because the derived columns hold values for the
        // current row alone.
        const Valor valor = automaticos_.valor(coluna.campo);
        linha.push_back(coluna.dinheiro ? QString::fromStdString(TextoMoeda(valor.comoReal()))
                                        : QString::fromStdString(valor.comoTexto()));
      }
      linhas_.push_back(std::move(linha));
    }
    if (posicao) automaticos_.irParaPosicao(*posicao);
  }
  endResetModel();
}

int ModeloAbonosAutomaticos::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloAbonosAutomaticos::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Colunas.size());
}

QVariant ModeloAbonosAutomaticos::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid()) return {};
  const auto coluna = static_cast<std::size_t>(indice.column());
  if (papel == Qt::TextAlignmentRole) {
    // Everything but the description (column 1) is right-aligned.
    const bool direita = coluna != 1;
    return int((direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  if (papel != Qt::DisplayRole) return {};
  // linhas_ has an entry per grid column in each row, so a valid index of this model can be used
  // directly.
  return linhas_[static_cast<std::size_t>(indice.row())][coluna];
}

QVariant ModeloAbonosAutomaticos::headerData(int seccao, Qt::Orientation orientacao,
                                             int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || seccao < 0 ||
      seccao >= columnCount()) {
    return QAbstractTableModel::headerData(seccao, orientacao, papel);
  }
  return QString::fromUtf8(Colunas[static_cast<std::size_t>(seccao)].titulo);
}
