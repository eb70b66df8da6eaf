/*
 * Presents the manual editor's visible rows as a read-only table without copying them. The view's
 * requests go straight to the editor given to mostrar, so that editor must stay alive while it is
 * shown, and mostrar has to be called again when its rows change, since no other method here
 * notifies the view.
 */
#include "payroll/ui/ModeloProcManual.h"

#include <array>

#include "payroll/EditorManual.h"
#include "shell/Formatos.h"

namespace {

// Colunas, being last, is the number of columns, 6; it sizes Titulos, whose captions must follow
// this same order.
enum Coluna { Codigo, Descricao, Quantidade, Unitario, Total, Referencia, Colunas };

const std::array<const char*, Colunas> Titulos = {
    "Cód.", "Descrição", "Quant.", "Valor Unitário", "Valor Total", "Mês de Referência"};

QString Montante(double valor) {
  return QString::fromStdString(TextoMoeda(valor));
}

}  // namespace

void ModeloProcManual::mostrar(const EditorManual* editor) {
  beginResetModel();
  editor_ = editor;
  endResetModel();
}

int ModeloProcManual::rowCount(const QModelIndex& parent) const {
  // A valid parent means a cell, and cells in a flat table have no children, hence 0 rows.
  return parent.isValid() || !editor_ ? 0 : static_cast<int>(editor_->visiveis().size());
}

int ModeloProcManual::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Colunas;
}

QVariant ModeloProcManual::data(const QModelIndex& indice, int papel) const {
  // The row is checked against the editor's present count, because the rows may have shrunk since
  // the view obtained the index.
  if (!editor_ || !indice.isValid() || indice.row() >= rowCount()) return {};
  if (papel == Qt::TextAlignmentRole) {
    const bool texto = indice.column() == Descricao || indice.column() == Referencia;
    return int((texto ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  }
  if (papel != Qt::DisplayRole) return {};
  const Movimento& m = editor_->visiveis()[static_cast<std::size_t>(indice.row())];
  switch (indice.column()) {
    case Codigo:
      // A row without a code shows an empty cell, not 0, and its description is not looked up.
      return m.MC_ABON ? QVariant(*m.MC_ABON) : QVariant();
    case Descricao:
      return m.MC_ABON ? QString::fromStdString(editor_->Descricao(*m.MC_ABON)) : QString();
    case Quantidade:
      return Montante(m.MQUAN);
    case Unitario:
      return Montante(m.MVALO);
    case Total:
      return Montante(m.MTOTA);
    case Referencia:
      return m.MMREF.vazia() ? QString() : QString::fromStdString(m.MMREF.texto());
    default:
      return {};
  }
}

QVariant ModeloProcManual::headerData(int seccao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || seccao < 0 || seccao >= Colunas) {
    return QAbstractTableModel::headerData(seccao, orientacao, papel);
  }
  return QString::fromUtf8(Titulos[static_cast<std::size_t>(seccao)]);
}
