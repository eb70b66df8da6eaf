#pragma once

#include <QDialog>

#include "shell/Interacao.h"

class QLabel;
class QLineEdit;

// The month's accumulated figures of an employee who already has processings in the month,
// shown in the middle of a run until the user presses "&Continuar". It changes nothing.
class TFormProcAuto22A final : public QDialog {
  Q_OBJECT

 public:
  // dono: the window the panel is placed over; may be null.
  explicit TFormProcAuto22A(QWidget* dono);

  void ConsultarAcumulados(const AcumuladosMensais& acumulados);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QWidget* dono_;
  QLabel* funcionario_;
  QLineEdit* anteriorSujeito_;
  QLineEdit* anteriorRetido_;
  QLineEdit* mensalSujeito_;
  QLineEdit* mensalRetido_;
  QLineEdit* actualSujeito_;
  QLineEdit* actualRetido_;
  QLineEdit* taxa_;
};
