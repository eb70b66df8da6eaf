#pragma once

#include <QAbstractTableModel>

class EditorManual;

// The manual editor's grid: the allowance and discount rows of the employee being edited,
// with each code's description, read from the editor as the view asks for them.
class ModeloProcManual final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The editor whose rows are shown (nullptr: none); the rows are read again.
  void mostrar(const EditorManual* editor);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int seccao, Qt::Orientation orientacao, int papel) const override;

 private:
  const EditorManual* editor_ = nullptr;
};
