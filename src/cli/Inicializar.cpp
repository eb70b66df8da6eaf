#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "storage/TDM.h"

// The settings file gets its defaults, and the common and test-firm databases their templates,
// exactly as the program's start-up does; nothing that exists is replaced.
int Inicializar(const LinhaDeComando& linha) {
  const auto programa = AbrirPastaDoPrograma(linha);
  if (!programa) return SaidaErro;
  TID& id = *programa;
  EstadoPrincipal estado;
  LerConfiguracaoPrincipal(id.Ini(), estado);
  TDM dm(id, estado);
  dm.CopiarModelosIniciais();

  int saida = 0;
  for (const std::filesystem::path& ficheiro :
       {id.Ini().caminho(), std::filesystem::path(id.PastaPrograma) / "UserQvl/DbFirmas.abs",
        std::filesystem::path(id.PastaPrograma) / TDM::FicheiroDaFirma("999")}) {
    std::error_code erro;
    if (std::filesystem::exists(ficheiro, erro)) {
      std::cout << "Pronto: " << ficheiro.string() << '\n';
    } else {
      std::cerr << "Não foi possível criar " << ficheiro.string() << ".\n";
      saida = SaidaErro;
    }
  }
  return saida;
}
