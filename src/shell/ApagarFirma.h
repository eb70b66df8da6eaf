#pragma once

#include <filesystem>
#include <functional>
#include <string>

class TDM;

// Where the deletion of a firm tells how far it is: a position from 0 to 130 and a text.
using ProgressoApagarFirma = std::function<void(int posicao, const std::string& texto)>;

// "Backups/Arquivo/QVL_Firma001.zip", relative to the program folder.
std::string ArquivoDaFirmaApagada(const std::string& codigo);

// Deletes a firm: closes the open firm database, archives the firm's database file into its
// zip, removes the firm's row and then the file. Nothing is removed until the archive has been
// written and read back; on failure a message says why and the firm keeps its row and its file.
bool ApagarFirma(TDM& dm, const std::filesystem::path& pastaPrograma, const std::string& codigo,
                 const ProgressoApagarFirma& progresso);
