#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Valor.h"

class CampoData;
class CampoNumero;
class QCheckBox;
class QComboBox;
class QLineEdit;
class Tabela;

// The fields of a record form bound to the columns of a dataset's current row, as data-aware
// controls are: they show the row, and what the user types or chooses puts the row into edit
// and goes into it at once, so that the rules reading the row see it.
class LigacoesDaFicha {
 public:
  explicit LigacoesDaFicha(Tabela& tabela) : tabela_(tabela) {}
  LigacoesDaFicha(const LigacoesDaFicha&) = delete;
  LigacoesDaFicha& operator=(const LigacoesDaFicha&) = delete;

  void ligar(QLineEdit* campo, std::string coluna);
  void ligar(CampoNumero* campo, std::string coluna);
  void ligar(CampoData* campo, std::string coluna);
  // The items carry the value they store (a code, or a letter for a text column) as their data.
  void ligar(QComboBox* campo, std::string coluna);
  void ligar(QCheckBox* campo, std::string coluna);

  // Shows the current row in every field.
  void mostrar();
  // After a value went into the row.
  std::function<void(std::string_view coluna)> AoAlterar;

 private:
  void alterar(const std::string& coluna, Valor valor);

  Tabela& tabela_;
  std::vector<std::function<void()>> mostrar_;
  bool aMostrar_ = false;
};
