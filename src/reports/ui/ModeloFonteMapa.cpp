/*
 * Copies a report dataset into strings and serves them to Qt views. The constructor walks the rows
 * once, and the other methods answer from that copy alone.
 */
#include "reports/ui/ModeloFonteMapa.h"

#include "reports/FonteMapa.h"

ModeloFonteMapa::ModeloFonteMapa(FonteMapa& fonte, QObject* parent) : QAbstractTableModel(parent) {
  const std::vector<std::string> campos = fonte.campos();
  for (const std::string& campo : campos)
    campos_ << QString::fromStdString(campo);
  // A column counts as numeric once one of its rows holds an integer or a real, so a column of
  // mixed values is right-aligned in all its rows.
  numericos_.assign(campos.size(), false);
  for (bool ha = fonte.primeiro(); ha; ha = fonte.proximo()) {
    QStringList linha;
    for (int i = 0; i < static_cast<int>(campos.size()); ++i) {
      const Valor valor = fonte.valor(i);
      if (valor.inteiro() || valor.real()) numericos_[i] = true;
      linha << QString::fromStdString(valor.comoTexto());
    }
    linhas_.push_back(std::move(linha));
  }
}

int ModeloFonteMapa::rowCount(const QModelIndex& parent) const {
  // A table has no rows under a cell, so a valid parent gets 0.
  return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloFonteMapa::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(campos_.size());
}

QVariant ModeloFonteMapa::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid()) return {};
  if (papel == Qt::DisplayRole) return linhas_[indice.row()][indice.column()];
  if (papel == Qt::TextAlignmentRole && numericos_[indice.column()])
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant ModeloFonteMapa::headerData(int seccao, Qt::Orientation orientacao, int papel) const {
  if (papel != Qt::DisplayRole) return {};
  if (orientacao == Qt::Horizontal) return campos_.value(seccao);
  // Rows are numbered from 1 for the reader: section 0 shows 1.
  return seccao + 1;
}
