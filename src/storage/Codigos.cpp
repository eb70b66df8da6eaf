#include "storage/Codigos.h"

#include <string>

#include "storage/BaseDados.h"
#include "storage/Sql.h"

std::optional<int> MaiorCodigo(const BaseDados& base, std::string_view tabela) {
  Instrucao maior = base.preparar("SELECT MAX(\"CODI\") FROM " + Identificador(tabela));
  if (!maior.passo() || maior.coluna(0).nulo()) return std::nullopt;
  return static_cast<int>(maior.coluna(0).comoInteiro());
}

bool ExisteCodigo(const BaseDados& base, std::string_view tabela, const Valor& codigo) {
  Instrucao procura =
      base.preparar("SELECT 1 FROM " + Identificador(tabela) + " WHERE \"CODI\" = ? LIMIT 1");
  procura.ligar(1, codigo);
  return procura.passo();
}
