#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class FonteMapa;

// The rows of a report dataset as a read-only table: read once, when the model is made, so that
// a grid never moves the dataset's cursor under the report.
class ModeloFonteMapa final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModeloFonteMapa(FonteMapa& fonte, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int seccao, Qt::Orientation orientacao,
                      int papel = Qt::DisplayRole) const override;

 private:
  QStringList campos_;
  std::vector<QStringList> linhas_;
  std::vector<bool> numericos_;
};
