#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/BaseDados.h"

// What the program must know of a database file before it trusts it: that it is a database
// (not a folder, random bytes, an empty or truncated file), which kind (the common database or
// a firm's) and which schema build it carries.
struct VersaoFicheiro {
  std::string versao;
  std::int32_t build = 0;
};

enum class TipoBaseDados { Comum, Firma };

// An empty text when the file looks whole; otherwise why it cannot be used.
std::string ProblemaDoFicheiro(const std::filesystem::path& ficheiro);

// The CONTROL record of an open database; nothing when the table or its row is missing.
std::optional<VersaoFicheiro> LerVersao(BaseDados& base);

// An empty text when the open database is of that kind: it holds more of the tables that only
// that kind has than of the other kind's (a damaged file may lack some, an upgrade may add
// some); otherwise why it is not.
std::string ProblemaDoTipo(BaseDados& base, TipoBaseDados tipo);

// What is wrong with a database file of that kind, opened for reading alone with the program's
// collations: its version record, its tables and SQLite's integrity check, one problem a
// line; none when it is sound. An error when the file cannot be read as a database at all.
ErroBD VerificarFicheiro(const std::filesystem::path& ficheiro, TipoBaseDados tipo,
                         std::vector<std::string>& problemas);
