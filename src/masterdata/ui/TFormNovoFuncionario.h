#pragma once

#include <QDialog>

class CampoNumero;
class QLineEdit;
class QSpinBox;
class TForm1;

// The new-employee dialog: the number (proposed), the name and the first automatic allowances.
// Accepted, it leaves the new employee in TableFuncionarios in insert state for the record form.
class TFormNovoFuncionario final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormNovoFuncionario(TForm1& principal);

  // True when the new employee was appended.
  bool Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormShow();
  void RzBitBtnInserirClick();

  TForm1& principal_;
  QSpinBox* numero_;
  QLineEdit* nome_;
  CampoNumero* vencimento_;
  CampoNumero* alimentacao_;
};
