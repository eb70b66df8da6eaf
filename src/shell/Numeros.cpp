#include "shell/Numeros.h"

#include <cmath>
#include <cstdint>

namespace {

double EscalaDasCasas(int casas) {
  switch (casas) {
    case 1:
      return 10.0;
    case 2:
      return 100.0;
    case 3:
      return 1000.0;
    case 4:
      return 10000.0;
    default:
      return 1.0;
  }
}

}  // namespace

double Arredondar(int casas, double valor) {
  const double escala = EscalaDasCasas(casas);
  const double s = valor * escala;
  // Beyond 2^63 a double has no fraction left, and the conversion to a 64-bit integer would
  // overflow; such values (and NaN) are already as round as they can be.
  if (!(std::fabs(s) < 9.2e18)) return valor;
  double t = static_cast<double>(static_cast<std::int64_t>(s));
  if (s - t >= 0.5) t += 1.0;
  return escala == 1.0 ? t : t / escala;
}

bool NuloOuZero(std::optional<double> valor) {
  return !valor || *valor == 0.0;
}
