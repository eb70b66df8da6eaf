#pragma once

#include <optional>
#include <string>

class Tabela;

// The allowance and absence codes (abon) and their groups (grup).

// The type letter a group gives its codes: 20–29 "B" (discounts, absences), 30–39 "C"
// (employee deductions), 40–49 "D" (employer charges), any other "A" (earnings).
std::string TipoDoGrupo(int grupo);

// The code the editor proposes for a new allowance: 1 on an empty table, the highest code + 1
// while it is below 99, else 0 for the user to fill in.
int ProporCodigoAbono(std::optional<int> maiorCodigo);

// Fills a new row of abon (in insert state) with the editor's defaults.
void PreencherAbonoNovo(Tabela& abonos);
