#pragma once

#include "statutory/ui/DialogoDeAcumulados.h"

// "Limpar Acumulados Anuais": deletes a year's accumulations of a range of employees. It
// opens with the error sound, and "&Cancelar" has the focus.
class TFormDecAnualLimparAcum final : public DialogoDeAcumulados {
  Q_OBJECT

 public:
  explicit TFormDecAnualLimparAcum(TForm1& principal);

 protected:
  void FormShow() override;
  bool Executar(const IntervaloAcumulados& intervalo) override;
};
