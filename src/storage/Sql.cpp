#include "storage/Sql.h"

namespace {

std::string EntreAspas(std::string_view texto, char aspa) {
  std::string sql(1, aspa);
  for (const char c : texto) {
    sql += c;
    if (c == aspa) sql += aspa;
  }
  return sql + aspa;
}

}  // namespace

std::string Identificador(std::string_view nome) {
  return EntreAspas(nome, '"');
}

std::string LiteralTexto(std::string_view texto) {
  return EntreAspas(texto, '\'');
}
