#pragma once

#include <functional>
#include <string>

#include "reports/ui/DialogoDeMapa.h"

class ListaComCodigos;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// The personnel tables file ("Quadros de Pessoal") of a year, always October and every
// establishment: "&Executar" writes it whole into the program's temporary folder and, when
// ticked, copies it into the official application's firm folder of the year, whose path the
// check box shows. A refusal (a value too wide for the file, no processings in October…) says
// why and writes nothing.
class TFormMapaQuadrosPessoal final : public DialogoDeMapa {
  Q_OBJECT

 public:
  TFormMapaQuadrosPessoal(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos);

  // Opens a topic of the guide; by default in the program's help window.
  std::function<void(const std::string& topico)> AbrirAjuda;

 protected:
  void FormShow() override;
  void RzBitBtnImprimirClick() override;
  void FormClose() override;

 private:
  // The copy folder of the year in the box, as the check box's caption.
  void AnoEditChange();

  QSpinBox* ano_;
  QComboBox* mes_;
  ListaComCodigos* estabel_;
  QRadioButton* ficheiro_;
  QRadioButton* papel_;
  QCheckBox* copiar_;
};
