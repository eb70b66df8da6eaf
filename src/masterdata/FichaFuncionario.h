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
// Puts a browsing row into edit first; true when it changed the row.
bool AoSairDoVencimento(Tabela& funcionarios);

// The hourly wage a monthly salary and weekly hours give, VENC × 12 / (HORS × 52) in cents;
// 0 without both.
double SalarioHoraDerivado(double vencimento, double horas);

// The hourly wage follows the salary and the weekly hours while it is theirs: a wage that is 0,
// or that the salary and hours it was last checked against give, is derived again when either
// changes; a wage the user typed stays as typed.
class SalarioHora {
 public:
  // The row as shown (opened, moved to, put back): its wage is checked against its salary and
  // hours from now on.
  void Registar(const Tabela& funcionarios);
  // After the salary or the hours were left, and before the row is saved: derives the wage
  // again when it is the salary's and hours', putting a browsing row into edit first. Returns
  // what the status bar says when the wage changed, empty otherwise.
  std::string Actualizar(Tabela& funcionarios);

 private:
  double vencimento_ = 0;
  double horas_ = 0;
};

// The entries of a code table offered by a list field, in the order of their text.
struct EntradaDeLista {
  int codigo = 0;
  std::string texto;
};
std::vector<EntradaDeLista> EntradasDaLista(BaseDados& base, std::string_view tabela,
                                            std::string_view texto);
// The publication date of a labour-regulation instrument (irt); the zero date when none.
Data PublicacaoDoIrt(BaseDados& comum, int codigo);
