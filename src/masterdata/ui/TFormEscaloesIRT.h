#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "masterdata/TabelasImposto.h"

class QComboBox;
class QTableWidget;
class TForm1;

// "Escalões do IRT": the supervisor's editor of the brackets in use (IRT_AO), which also
// installs one of the dated tables of the common template in their place. Nothing is written
// until the brackets pass their checks; a save or an install replaces every row or none.
class TFormEscaloesIRT final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormEscaloesIRT(TForm1& principal);
  int Mostrar();

 private:
  void Mostrar(const std::vector<EscalaoIRT>& escaloes);
  // The brackets as typed, in Maximo order; nothing (and the user told which cell is wrong)
  // when a cell does not hold a number the column takes.
  std::optional<std::vector<EscalaoIRT>> Ler();
  void Gravar();
  void Instalar();

  TForm1& principal_;
  QTableWidget* grelha_;
  QComboBox* modelos_;
};
