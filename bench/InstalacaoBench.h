#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "shell/Versao.h"
#include "storage/TDM.h"

// A program folder in the temporary folder with the System tree the build produced and the
// installed common and test-firm databases; removed at the end.
class InstalacaoBench {
 public:
  InstalacaoBench() {
    std::string modelo =
        (std::filesystem::temp_directory_path() / "corvapag-bench-XXXXXX").string();
    pasta_ = mkdtemp(modelo.data());
    std::filesystem::copy(CORVAPAG_SISTEMA, pasta() / "System",
                          std::filesystem::copy_options::recursive);
    id_ = std::make_unique<TID>(std::string(NomeProduto), BuildProduto, std::string(VersaoProduto),
                                pasta_.string(),
                                Plataforma{.tipoUnidade = 3, .pastaTempSistema = "/tmp"});
    estado_.FirmaCorrente = "999";
    estado_.MinimoNacional = 485;
    TDM(*id_, estado_).CopiarModelosIniciais();
  }
  ~InstalacaoBench() {
    id_.reset();
    std::filesystem::remove_all(pasta_);
  }
  InstalacaoBench(const InstalacaoBench&) = delete;
  InstalacaoBench& operator=(const InstalacaoBench&) = delete;

  const std::filesystem::path& pasta() const { return pasta_; }
  std::filesystem::path firma() const { return pasta_ / "UserQvl/Firma999.abs"; }
  TID& id() { return *id_; }
  EstadoPrincipal& estado() { return estado_; }

 private:
  std::filesystem::path pasta_;
  std::unique_ptr<TID> id_;
  EstadoPrincipal estado_;
};
