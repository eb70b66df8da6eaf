#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes for files that other workstations may read at the same moment.

// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> LerFicheiro(const std::filesystem::path& caminho);

// Writes the bytes beside the file, then renames them over it, so a reader sees the old file or
// the new one and never half of one. The file keeps its permissions. A file whose permissions
// forbid writing is left alone. Answers false when nothing was written.
bool EscreverFicheiroAtomicamente(const std::filesystem::path& caminho, std::string_view bytes);

// Copies origem to destino, creating destino's folder, unless destino exists: an existing file
// is never replaced, even one another workstation creates meanwhile. The copy appears whole or
// not at all. Answers whether destino exists afterwards.
bool CopiarSemSubstituir(const std::filesystem::path& origem, const std::filesystem::path& destino);

// Removes what copies killed part-way left in the folder: the temporaries CopiarSemSubstituir
// names after a file with that extension ("Firma001.abs.temporario-a1B2c3"). A copy still
// running is left alone.
void ApagarCopiasInterrompidas(const std::filesystem::path& pasta, std::string_view extensao);
