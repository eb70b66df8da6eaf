#pragma once

#include "masterdata/ui/EditorDeDetalhe.h"

class CampoNumero;
class QComboBox;
class TDM;

// The editor of an automatic allowance of the employee record (the current row of TbAutoProc):
// the code, and the quantity and unit value where the code's rules let the user give them.
class TFormAbonoAutomatico final : public EditorDeDetalhe {
  Q_OBJECT

 public:
  TFormAbonoAutomatico(QWidget& dono, TDM& dm);

 protected:
  bool Gravar() override;
  void AoMostrar() override;

 private:
  void ActivarCampos();

  TDM& dm_;
  QComboBox* codigo_;
  CampoNumero* quantidade_;
  CampoNumero* valor_;
};
