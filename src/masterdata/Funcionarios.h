#pragma once

#include <optional>
#include <string>

#include "storage/BaseDados.h"

class TDM;
class Tabela;

// Creating and deleting employees (func) with the rows that hang on them.

// The number the new-employee dialog proposes: 1 for a firm without employees, the highest
// number + 1 while that is below 9999, else 0 for the user to type.
int ProporNumeroFuncionario(std::optional<int> maiorNumero);
std::optional<int> MaiorNumeroFuncionario(BaseDados& firma);
bool NumeroDeFuncionarioEmUso(BaseDados& firma, int numero);

struct FuncionarioNovo {
  int numero = 0;
  std::string nome;
  double vencimento = 0;   // monthly salary; above 0 adds the automatic allowance 1
  double alimentacao = 0;  // daily meal allowance; above 0 adds the automatic allowance 3
};

// Appends the new employee to TableFuncionarios with the record's defaults, left in insert state
// for the record form to save, and saves its first automatic allowances. Rows of auto and feri
// left under that number by an employee that was never saved are removed first, so the new one
// inherits nothing. False (nothing appended) when the allowances could not be written.
bool CriarFuncionarioNovo(TDM& dm, const FuncionarioNovo& novo);

// Removes the automatic allowances and holiday periods written for a new employee whose record
// was cancelled; nothing when an employee row with that number exists.
ErroBD LargarFuncionarioNovo(BaseDados& firma, int numero);

// Deletes the current employee of TableFuncionarios with every row of theirs in auto, feri,
// proc, rend and obse, in one transaction: on failure nothing is deleted.
ErroBD ApagarFuncionario(TDM& dm);
