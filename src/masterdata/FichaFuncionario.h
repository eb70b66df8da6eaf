#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/Data.h"

class BaseDados;
class Tabela;

// The rules of the employee record, over the current row of the employee dataset.

// The fields that depend on a list field: enabled or not by the current row.
struct CamposDependentes {
  bool demissao = false;   // dismissal date: the contract type is not 1
  bool sindicato = false;  // union member number and dues: the union is not 1
  bool banco = false;      // bank name and NIB: the payment method is above 2
  bool seguro = false;     // insurance deduction: the insurance is not 1
};
CamposDependentes RegrasDependentes(const Tabela& funcionarios);

// Leaving the monthly salary: a salary above 0 becomes the average salary while there is none.
// Leaving the weekly hours: with hours and salary, an employee without an hourly wage gets
// VENC × 12 / (HORS × 52). Either puts a browsing row into edit first; true when it changed
// the row.
bool AoSairDoVencimento(Tabela& funcionarios);
bool AoSairDasHoras(Tabela& funcionarios);

// The entries of a code table offered by a list field, in the order of their text.
struct EntradaDeLista {
  int codigo = 0;
  std::string texto;
};
std::vector<EntradaDeLista> EntradasDaLista(BaseDados& base, std::string_view tabela,
                                            std::string_view texto);
// The publication date of a labour-regulation instrument (irt); the zero date when none.
Data PublicacaoDoIrt(BaseDados& comum, int codigo);
