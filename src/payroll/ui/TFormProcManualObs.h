#pragma once

#include <QDialog>

class EditorManual;
class QLabel;
class QPlainTextEdit;

// The observations of the employee being edited for the processing date, printed on the
// payslip. They are stored when "&Gravar" is pressed, whatever becomes of the movements.
class TFormProcManualObs final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormProcManualObs(QWidget* dono);

  void Mostrar(EditorManual& editor, const QString& funcionario);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormShow();
  void RzBitBtnGravarClick();

  QWidget* dono_;
  EditorManual* editor_ = nullptr;
  QLabel* funcionario_;
  QPlainTextEdit* observacoes_;
};
