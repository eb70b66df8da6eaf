#pragma once

#include <QDialog>

class CampoNumero;
class EditorManual;
class QLabel;

// The manual override of the income tax and the special tax of the employee being edited; it
// lasts until a movement is changed, which recalculates both.
class TFormProcManualAlteraIRS final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormProcManualAlteraIRS(QWidget* dono);

  // True when "&Alterar" was pressed (the editor then holds the new amounts).
  bool Mostrar(EditorManual& editor, const QString& funcionario);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormShow();
  void RzBitBtnGravarClick();

  QWidget* dono_;
  EditorManual* editor_ = nullptr;
  QLabel* funcionario_;
  CampoNumero* irsActual_;
  CampoNumero* irsNovo_;
  CampoNumero* especialActual_;
  CampoNumero* especialNovo_;
};
