#pragma once

#include <optional>

// The payroll's one rounding rule: a positive half rounds up, a negative value is cut toward
// zero and never rounded away from it. casas 1 to 4 are decimals; any other value rounds to units.
double Arredondar(int casas, double valor);

// True when the value is missing (null) or equals 0.
bool NuloOuZero(std::optional<double> valor);
