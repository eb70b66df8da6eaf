#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Data.h"
#include "storage/Valor.h"

// The ordered list of named variables a report receives. A name that begins with a blank and
// has no value is a category: it groups the variables after it in the designer and no template
// reads it. Every value is kept as a report expression: a text quoted ('O''Neil'), a number as
// its digits, a Boolean as True or False.
struct VariavelMapa {
  std::string nome;
  std::optional<std::string> expressao;  // nothing for a category
};

class VariaveisMapa {
 public:
  void limpar() { lista_.clear(); }
  void adicionarCategoria(std::string nome);
  void adicionarTexto(std::string nome, std::string_view texto);
  // A date as a quoted text in the short date format ("31/08/2012").
  void adicionarData(std::string nome, Data data);
  void adicionarInteiro(std::string nome, long long valor);
  void adicionarBooleano(std::string nome, bool valor);
  // The variables of outras after these (a map's own after the program's).
  void acrescentar(const VariaveisMapa& outras);

  const std::vector<VariavelMapa>& lista() const { return lista_; }
  // The value of the variable of that name (letter case ignored): the quoted text unquoted, a
  // number as a number, a Boolean as 1 or 0. Nothing for an unknown name or a category.
  std::optional<Valor> valor(std::string_view nome) const;

 private:
  std::vector<VariavelMapa> lista_;
};
