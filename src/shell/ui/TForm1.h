#pragma once

#include <QMainWindow>
#include <string>

class TID;

// The main window. It holds the current firm and the payroll settings the rest of the program
// reads.
class TForm1 final : public QMainWindow {
 public:
  explicit TForm1(TID& id, QWidget* parent = nullptr);

  std::string FirmaCorrente;
  int ArredondamentoIRS = 0;
  int CalculoFeriasNatal = 0;
  double MinimoNacional = 0;
};
