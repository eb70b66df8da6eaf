#pragma once

#include <QDialog>
#include <functional>

#include "masterdata/ui/LigacoesDaFicha.h"

class QFormLayout;
class QLabel;
class QPushButton;
class Tabela;

// A small editor of the current row of a detail dataset of the employee record (an automatic
// allowance, a holiday period): a heading, the fields, the "( novo registo )" marker, "&Gravar"
// (saves and closes) and "&Cancelar" (discards and closes).
class EditorDeDetalhe : public QDialog {
  Q_OBJECT

 public:
  EditorDeDetalhe(QWidget& dono, Tabela& tabela, const QString& titulo);

  // Shows the editor over the dataset's current row (new when it is in insert state); true when
  // the row was saved.
  bool Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
  // Saves the row; false keeps the editor open.
  virtual bool Gravar();
  // After the fields show the row.
  virtual void AoMostrar() {}

  QFormLayout* campos() { return campos_; }
  LigacoesDaFicha& ligacoes() { return ligacoes_; }
  Tabela& tabela() { return tabela_; }

 private:
  void RzBitBtnGravarClick();
  bool PorGravar() const;

  QWidget& dono_;
  Tabela& tabela_;
  LigacoesDaFicha ligacoes_;
  QFormLayout* campos_;
  QLabel* novo_;
  QPushButton* gravar_;
};
