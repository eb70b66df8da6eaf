#include "support/ProgramaDeTeste.h"

#include "shell/Versao.h"

ProgramaDeTeste::ProgramaDeTeste() {
  std::filesystem::copy(CORVAPAG_SISTEMA, pasta_ / "System",
                        std::filesystem::copy_options::recursive);
}

std::unique_ptr<TID> ProgramaDeTeste::CriarTID() const {
  return std::make_unique<TID>(
      std::string(NomeProduto), BuildProduto, std::string(VersaoProduto), caminho().string(),
      Plataforma{.tipoUnidade = 3, .pastaTempSistema = std::filesystem::temp_directory_path()});
}
