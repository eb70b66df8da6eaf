#pragma once

#include "payroll/ui/DialogoDoEditor.h"

class CampoNumero;
class EditorManual;

// The manual override of the income tax and the special tax of the employee being edited; it
// lasts until a movement is changed, which recalculates both.
class TFormProcManualAlteraIRS final : public DialogoDoEditor {
  Q_OBJECT

 public:
  explicit TFormProcManualAlteraIRS(QWidget* editor);

  // True when "&Alterar" was pressed (the editor then holds the new amounts).
  bool Mostrar(EditorManual& editor, const QString& funcionario);

 private:
  void FormShow() override;
  void RzBitBtnGravarClick() override;

  EditorManual* editor_ = nullptr;
  CampoNumero* irsActual_;
  CampoNumero* irsNovo_;
  CampoNumero* especialActual_;
  CampoNumero* especialNovo_;
};
