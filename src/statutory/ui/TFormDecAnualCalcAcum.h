#pragma once

#include "statutory/ui/DialogoDeAcumulados.h"

class Mapas;

// "Calcular Acumulados Anuais": recalculates a year's accumulations of a range of employees
// from the stored processings, through the report frame's script. A script that fails is
// told as the maps tell theirs, and the dialog stays open; what was posted before stays.
class TFormDecAnualCalcAcum final : public DialogoDeAcumulados {
  Q_OBJECT

 public:
  TFormDecAnualCalcAcum(TForm1& principal, Mapas& mapas);

 protected:
  bool Executar(const IntervaloAcumulados& intervalo) override;
  void done(int resultado) override;

 private:
  Mapas& mapas_;
};
