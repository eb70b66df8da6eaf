#pragma once

#include <QAbstractTableModel>
#include <vector>

class Tabela;

// The automatic allowances of the employee the record shows (TbAutoProc), with their derived
// values, which the dataset computes for its current row only. An employee has a handful, so
// they are read whole at each refresh.
class ModeloAbonosAutomaticos final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModeloAbonosAutomaticos(Tabela& automaticos, QObject* parent = nullptr);

  // Reads the rows again; the dataset's cursor stays where it was.
  void recarregar();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int seccao, Qt::Orientation orientacao, int papel) const override;

 private:
  Tabela& automaticos_;
  std::vector<std::vector<QString>> linhas_;
};
