#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

// What a number field holds: its decimals, its range, and whether it may be left empty.
struct RegrasNumero {
  int casas = 2;
  double minimo = -std::numeric_limits<double>::max();
  double maximo = std::numeric_limits<double>::max();
  bool obrigatorio = false;
};

// What a number field makes of the text typed into it.
struct NumeroDigitado {
  std::optional<double> valor;  // empty for a blank text
  std::string erro;             // why the text is refused; empty when it is accepted
};

// Reads a number typed with a decimal comma (a point is taken as the comma), blanks between
// thousands and the field's unit after it ("1 234,5", "1234.5 Kz"). More decimals than the
// field holds, or a value outside its range, are refused with a message naming the limit.
NumeroDigitado LerNumeroDigitado(std::string_view texto, std::string_view unidade,
                                 const RegrasNumero& regras);
