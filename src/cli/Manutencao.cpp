// manutencao [--reparar] [--comprimir] [--firma NNN]: the maintenance of the common file and,
// with --firma, of that firm's file, as the maintenance dialog does it (repair first, then
// compaction). Run it while no one has the program open on the folder.

#include "storage/Manutencao.h"

#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "shell/TID.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

struct Ficheiro {
  std::string relativo;
  TipoBaseDados tipo;
};

bool Reparar(const fs::path& programa, const Ficheiro& f) {
  const ResultadoReparacao r = RepararFicheiro(programa / f.relativo, f.tipo);
  if (!r.erro.empty()) {
    std::cerr << r.erro << '\n';
    return false;
  }
  if (!r.reconstruido) {
    std::cout << f.relativo << ": sem problemas\n";
    return true;
  }
  std::cout << f.relativo << ": reparado; o ficheiro danificado ficou em " << r.danificado.string()
            << '\n';
  for (const std::string& perda : r.perdas)
    std::cout << "  " << perda << '\n';
  return true;
}

bool Comprimir(const fs::path& programa, const Ficheiro& f) {
  const fs::path ficheiro = programa / f.relativo;
  std::error_code falha;
  const auto antes = fs::file_size(ficheiro, falha);
  if (std::string erro = CompactarFicheiro(ficheiro, f.tipo); !erro.empty()) {
    std::cerr << erro << '\n';
    return false;
  }
  std::cout << f.relativo << ": comprimido de " << antes / 1024 << " KB para "
            << fs::file_size(ficheiro, falha) / 1024 << " KB\n";
  return true;
}

}  // namespace

int Manutencao(const LinhaDeComando& linha) {
  const bool reparar = linha.opcoes.contains("reparar");
  const bool comprimir = linha.opcoes.contains("comprimir");
  if (!reparar && !comprimir)
    return ErroDeUtilizacao("manutencao: indique --reparar, --comprimir ou ambos.");
  std::vector<Ficheiro> ficheiros = {{"UserQvl/DbFirmas.abs", TipoBaseDados::Comum}};
  if (const auto firma = linha.opcoes.find("firma"); firma != linha.opcoes.end()) {
    const auto codigo = CodigoFirmaDaOpcao(firma->second);
    if (!codigo) {
      return ErroDeUtilizacao("número de firma inválido: " + firma->second + " (1 a 999).");
    }
    ficheiros.push_back({TDM::FicheiroDaFirma(*codigo), TipoBaseDados::Firma});
  }
  const auto programa = AbrirPastaDoPrograma(linha);
  if (!programa) return SaidaErro;
  const fs::path pasta = programa->PastaPrograma;
  for (const Ficheiro& f : ficheiros) {
    std::error_code falha;
    if (!fs::is_regular_file(pasta / f.relativo, falha)) {
      std::cerr << "O ficheiro " << f.relativo << " não existe.\n";
      return SaidaErro;
    }
  }
  // Repair before compaction, the common file before the firm's, and stop at the first failure.
  for (const auto& [fazer, operacao] : {std::pair{reparar, &Reparar}, {comprimir, &Comprimir}}) {
    if (!fazer) continue;
    for (const Ficheiro& f : ficheiros) {
      if (!operacao(pasta, f)) return SaidaErro;
    }
  }
  return 0;
}
