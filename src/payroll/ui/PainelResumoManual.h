#pragma once

#include <QWidget>
#include <array>

#include "payroll/EditorManual.h"

class QLineEdit;

// The amounts under the manual editor's grid: the allowances (salary, meal, others and their
// total), the employee's deductions and their total, and what the employee receives.
class PainelResumoManual final : public QWidget {
  Q_OBJECT

 public:
  explicit PainelResumoManual(QWidget* parent = nullptr);

  void mostrar(const ResumoManual& resumo);

 private:
  std::array<QLineEdit*, 11> montantes_{};
};
