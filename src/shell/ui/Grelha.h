#pragma once

#include <QTableView>
#include <vector>

#include "shell/ui/ModeloTabela.h"

class QLabel;

// A data grid over a dataset: whole-row multi-selection, the current row following the
// dataset's cursor both ways, ordering by a click on the titles tagged for it, and a footer
// that counts the rows under the column chosen for it.
class Grelha final : public QTableView {
  Q_OBJECT

 public:
  Grelha(const QString& nome, Tabela& tabela, std::vector<ColunaGrelha> colunas,
         QWidget* parent = nullptr);

  ModeloTabela& modelo() { return *modelo_; }
  Tabela& tabela() { return modelo_->tabela(); }
  // Reads the dataset again and puts the current row where its cursor stands.
  void recarregar();
  // Puts the current row where the dataset's cursor stands.
  void sincronizar();
  QString textoDoRodape() const;

 signals:
  // Double click or Enter on a row.
  void escolhida();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
  void updateGeometries() override;

 private:
  void ordenarPeloTitulo(int seccao);
  void colocarRodape();
  int alturaRodape() const;

  ModeloTabela* modelo_;
  QLabel* rodape_;
  int colunaContada_ = -1;
  bool aSincronizar_ = false;
};
