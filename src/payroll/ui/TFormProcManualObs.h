#pragma once

#include "payroll/ui/DialogoDoEditor.h"

class EditorManual;
class QPlainTextEdit;

// The observations of the employee being edited for the processing date, printed on the
// payslip. They are stored when "&Gravar" is pressed, whatever becomes of the movements.
class TFormProcManualObs final : public DialogoDoEditor {
  Q_OBJECT

 public:
  explicit TFormProcManualObs(QWidget* editor);

  void Mostrar(EditorManual& editor, const QString& funcionario);

 private:
  void FormShow() override;
  void RzBitBtnGravarClick() override;

  EditorManual* editor_ = nullptr;
  QPlainTextEdit* observacoes_;
};
