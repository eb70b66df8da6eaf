#pragma once

#include "masterdata/ui/EditorDeDetalhe.h"

class TDM;

// The editor of a holiday period of the employee record (the current row of TbFerias).
class TFormPeriodoFerias final : public EditorDeDetalhe {
  Q_OBJECT

 public:
  TFormPeriodoFerias(QWidget& dono, TDM& dm);
};
