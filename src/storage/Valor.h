#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "shell/Data.h"

// One stored value: null, an integer (also booleans and dates, as day serials), a double, or a
// UTF-8 text. Reads follow the program's null convention: a null number reads as 0, a null
// text as empty, a null boolean as false and a null date as the zero date.
class Valor {
 public:
  Valor() = default;
  Valor(std::int64_t inteiro) : v_(inteiro) {}
  Valor(int inteiro) : v_(std::int64_t{inteiro}) {}
  Valor(double real) : v_(real) {}
  Valor(std::string texto) : v_(std::move(texto)) {}
  Valor(const char* texto) : v_(std::string(texto)) {}
  Valor(bool booleano) : v_(std::int64_t{booleano ? 1 : 0}) {}
  // The zero date is stored as null.
  Valor(Data data) {
    if (!data.vazia()) v_ = std::int64_t{data.serie()};
  }

  bool nulo() const { return std::holds_alternative<std::monostate>(v_); }
  bool inteiro() const { return std::holds_alternative<std::int64_t>(v_); }
  bool real() const { return std::holds_alternative<double>(v_); }
  bool texto() const { return std::holds_alternative<std::string>(v_); }

  std::int64_t comoInteiro() const;
  double comoReal() const;
  std::string comoTexto() const;
  bool comoBooleano() const;
  Data comoData() const;

  friend bool operator==(const Valor&, const Valor&) = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::string> v_;
};
