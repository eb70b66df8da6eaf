#pragma once

#include "reports/ui/DialogoDeMapa.h"

class CampoData;
class CampoNumero;
class QLineEdit;

// "Declaração de Rendimentos - Individual": each employee's statement of the year's income
// and tax withheld, printed through the report frame; the place it is signed in defaults to
// the firm's postal-code locality.
class TFormMapaDecAnualIndividual final : public DialogoDeMapa {
  Q_OBJECT

 public:
  TFormMapaDecAnualIndividual(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos);

 protected:
  void FormShow() override;
  void RzBitBtnImprimirClick() override;
  void FormClose() override;

 private:
  CampoNumero* ano_;
  CampoData* data_;
  CampoNumero* desde_;
  CampoNumero* ate_;
  QLineEdit* localidade_;
};
