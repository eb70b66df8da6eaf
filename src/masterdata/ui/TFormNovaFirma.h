#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TDM;

// Reserves the number of a new firm: on "Confirmar" the firm list gets a row with that number
// and a new firm's values, left in insert state for the firm record to complete.
class TFormNovaFirma final : public QDialog {
  Q_OBJECT

 public:
  TFormNovaFirma(TDM& dm, QWidget* principal);

  // True when a new firm row waits in insert state.
  bool Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Confirmar();
  void VoltarAoNumero();

  TDM& dm_;
  QWidget* principal_;
  QLineEdit* numero_;
  QPushButton* confirmar_;
  QPushButton* cancelar_;
};
