#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/BaseDados.h"

// What the program must know of a database file before it trusts it: that it is a database
// (not random bytes, not an empty or truncated file) and which schema build it carries.
struct VersaoFicheiro {
  std::string versao;
  std::int32_t build = 0;
};

// An empty text when the file looks whole; otherwise why it cannot be used.
std::string ProblemaDoFicheiro(const std::filesystem::path& ficheiro);

// The CONTROL record of an open database; nothing when the table or its row is missing.
std::optional<VersaoFicheiro> LerVersao(BaseDados& base);
