#include "storage/Valor.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

template <class... F>
struct Visitante : F... {
  using F::operator()...;
};

std::string TextoDoReal(double real) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.15g", real);
  return texto;
}

}  // namespace

std::int64_t Valor::comoInteiro() const {
  return std::visit(
      Visitante{[](std::monostate) { return std::int64_t{0}; }, [](std::int64_t i) { return i; },
                [](double r) {
                  return std::isfinite(r) ? static_cast<std::int64_t>(r) : std::int64_t{0};
                },
                [](const std::string& t) {
                  std::int64_t i = 0;
                  std::from_chars(t.data(), t.data() + t.size(), i);
                  return i;
                }},
      v_);
}

double Valor::comoReal() const {
  return std::visit(
      Visitante{[](std::monostate) { return 0.0; },
                [](std::int64_t i) { return static_cast<double>(i); }, [](double r) { return r; },
                [](const std::string& t) {
                  double r = 0;
                  std::from_chars(t.data(), t.data() + t.size(), r);
                  return r;
                }},
      v_);
}

std::string Valor::comoTexto() const {
  return std::visit(
      Visitante{[](std::monostate) { return std::string(); },
                [](std::int64_t i) { return std::to_string(i); },
                [](double r) { return TextoDoReal(r); }, [](const std::string& t) { return t; }},
      v_);
}

bool Valor::comoBooleano() const {
  return comoInteiro() != 0;
}

Data Valor::comoData() const {
  return Data::DaSerie(static_cast<std::int32_t>(comoInteiro()));
}
