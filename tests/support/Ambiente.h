#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class VariavelDeAmbiente {
 public:
  VariavelDeAmbiente(const char* nome, std::optional<std::string> valor) : nome_(nome) {
    if (const char* anterior = std::getenv(nome)) anterior_ = anterior;
    if (valor) {
      setenv(nome, valor->c_str(), 1);
    } else {
      unsetenv(nome);
    }
  }
  ~VariavelDeAmbiente() {
    if (anterior_) {
      setenv(nome_, anterior_->c_str(), 1);
    } else {
      unsetenv(nome_);
    }
  }
  VariavelDeAmbiente(const VariavelDeAmbiente&) = delete;
  VariavelDeAmbiente& operator=(const VariavelDeAmbiente&) = delete;

 private:
  const char* nome_;
  std::optional<std::string> anterior_;
};
