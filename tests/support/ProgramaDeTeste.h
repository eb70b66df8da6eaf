#pragma once

#include <filesystem>
#include <memory>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "storage/TDM.h"
#include "support/PastaTemporaria.h"

// A program folder in a temporary folder, with the System tree the build produced (templates
// included), and the program's first objects created over it on demand.
class ProgramaDeTeste {
 public:
  ProgramaDeTeste();

  const std::filesystem::path& caminho() const { return pasta_.caminho(); }
  std::filesystem::path operator/(const std::string& relativo) const { return pasta_ / relativo; }

  // The identity object over this folder, on a local disk.
  std::unique_ptr<TID> CriarTID() const;

 private:
  PastaTemporaria pasta_;
};
