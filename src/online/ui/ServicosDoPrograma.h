#pragma once

#include <filesystem>

#include "online/ServicosOnline.h"

class TForm1;

// Starts a program detached from this one, in its own folder; answers whether it started.
bool IniciarDesligado(const std::filesystem::path& programa);

// The online services as the program's windows use them: the server of the settings, the
// downloader given, the key given, programs started detached, and the main window's pauses.
ServicosOnline ServicosDoPrograma(TForm1& principal, Descarregador& descarregador,
                                  const ChavePublica& chave);
