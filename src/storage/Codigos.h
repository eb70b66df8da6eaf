#pragma once

#include <optional>
#include <string_view>

#include "storage/Valor.h"

class BaseDados;

// Questions about a table's codes (its column CODI) asked of the whole table, whatever filter or
// range the program's datasets show it with.

// The highest code; nothing when the table is empty.
std::optional<int> MaiorCodigo(const BaseDados& base, std::string_view tabela);
// Whether a row holds this code.
bool ExisteCodigo(const BaseDados& base, std::string_view tabela, const Valor& codigo);
