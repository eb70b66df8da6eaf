#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The backups of the database files: zip archives of the data folder's files, and their
// restore. Both work on closed databases; the caller closes and reopens them.

// What an archive holds ("Ficheiros a copiar" / "Ficheiros a repor", in list order).
enum class ConjuntoCopia { FirmaCorrente = 0, Comuns = 1, Global = 2 };

// "QVL_Firma003.zip", "QVL_DbFirmas.zip" or "QVL_Completo.zip".
std::string NomeDoArquivo(ConjuntoCopia conjunto, std::string_view firma);

// The file at work, its share done and the whole's, each 0–100.
using ProgressoCopia =
    std::function<void(const std::string& ficheiro, int ficheiroPct, int totalPct)>;

struct ResultadoCopia {
  std::filesystem::path arquivo;
  std::vector<std::string> ficheiros;  // its entries
  std::string erro;                    // Portuguese; nothing was replaced when set
};

// Writes the set's files of the data folder (the firm's, the common one, or every database)
// into pasta/NomeDoArquivo, with the highest compression, creating pasta when missing. The
// archive replaces an older one only once it has been read back whole and every database in it
// opens and passes SQLite's integrity check.
ResultadoCopia FazerCopia(const std::filesystem::path& dados, const std::filesystem::path& pasta,
                          ConjuntoCopia conjunto, std::string_view firma,
                          const ProgressoCopia& progresso = {});

struct ResultadoReposicao {
  std::vector<std::string> repostos;  // the files now in the data folder from the archive
  std::filesystem::path guardados;    // where the files they replaced were kept
  std::string erro;                   // Portuguese; every file is as before when set
};

// Restores the archive over the data folder, all of it or nothing. The whole archive is read
// first: each entry must be a plain database file name of the set (no folder, "..", absolute
// path or link), and each database must open and pass its integrity check once extracted to a
// folder beside the data folder. The files it replaces are moved to guardar (created), and
// only then the new ones are moved in; if anything fails on the way, the files moved so far go
// back, so the data folder is exactly as it was.
ResultadoReposicao ReporCopia(const std::filesystem::path& dados,
                              const std::filesystem::path& arquivo, ConjuntoCopia conjunto,
                              std::string_view firma, const std::filesystem::path& guardar,
                              const ProgressoCopia& progresso = {});

// Backups/Substituidos/AAAAMMDD-HHMMSS under the program folder, for the current moment (with
// "-2", "-3", … when a restore of the same second has it).
std::filesystem::path PastaDosSubstituidos(const std::filesystem::path& programa);
