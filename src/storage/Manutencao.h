#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/FicheiroBaseDados.h"

// The two operations of file maintenance on a closed database file: repair and compaction.
// Neither ever leaves the file worse than it found it: the new file is built beside it, checked,
// and only then takes its name.

// The share done, 0 to 100.
using ProgressoManutencao = std::function<void(int percentagem)>;

struct ResultadoReparacao {
  bool reconstruido = false;         // the file was damaged and has been rebuilt
  std::vector<std::string> perdas;   // what could not be read back, in Portuguese, a line each
  std::filesystem::path danificado;  // where the damaged file was kept
  std::string erro;                  // Portuguese; the file is as it was
};

// Checks the file (its version record, its tables, SQLite's integrity check). A sound file is
// left alone. A damaged one is rebuilt into a new file from every row that can still be read
// (each table read from its first row forward and from its last row back, so a damaged stretch
// in the middle costs only its own rows), with the same tables and indexes; the new file must
// pass the check, then it takes the name and the damaged one is kept beside it as
// NAME.danificado-AAAAMMDD-HHMMSS.
ResultadoReparacao RepararFicheiro(const std::filesystem::path& ficheiro, TipoBaseDados tipo,
                                   const ProgressoManutencao& progresso = {});

// Rewrites the file without the space its deleted rows left (VACUUM INTO a new file beside it),
// checks the new file and only then puts it in place. Empty when done; otherwise why, and the
// file is as it was.
std::string CompactarFicheiro(const std::filesystem::path& ficheiro, TipoBaseDados tipo,
                              const ProgressoManutencao& progresso = {});
