#pragma once

#include <QMainWindow>

#include "shell/Definicoes.h"

class TID;

// The main window. It holds the current firm and the payroll settings the rest of the program
// reads.
class TForm1 final : public QMainWindow {
 public:
  explicit TForm1(TID& id, QWidget* parent = nullptr);

  EstadoPrincipal Estado;
};
