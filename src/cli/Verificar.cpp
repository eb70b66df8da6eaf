// verificar [--firma NNN]: the integrity check of a firm's file, or of the common file, with
// the program's collations (the sqlite3 shell, without PT_NOCASE, cannot check these files).
// Reads the file alone: nothing is opened through the data module, upgraded or created.

#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "shell/TID.h"
#include "storage/FicheiroBaseDados.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

int Verificar(const LinhaDeComando& linha) {
  std::string relativo = "UserQvl/DbFirmas.abs";
  TipoBaseDados tipo = TipoBaseDados::Comum;
  if (const auto firma = linha.opcoes.find("firma"); firma != linha.opcoes.end()) {
    const auto codigo = CodigoFirmaDaOpcao(firma->second);
    if (!codigo) {
      return ErroDeUtilizacao("número de firma inválido: " + firma->second + " (1 a 999).");
    }
    relativo = TDM::FicheiroDaFirma(*codigo);
    tipo = TipoBaseDados::Firma;
  }
  const auto programa = AbrirPastaDoPrograma(linha);
  if (!programa) return SaidaErro;

  const fs::path ficheiro = fs::path(programa->PastaPrograma) / relativo;
  const auto impossivel = [&relativo](const std::string& motivo) {
    std::cerr << "Não é possível verificar o ficheiro " << relativo << ": " << motivo << ".\n";
    return SaidaErro;
  };
  std::error_code erro;
  if (!fs::exists(ficheiro, erro)) return impossivel("o ficheiro não existe");
  if (const std::string problema = ProblemaDoFicheiro(ficheiro); !problema.empty()) {
    return impossivel(problema);
  }
  std::vector<std::string> problemas;
  if (ErroBD falha = VerificarFicheiro(ficheiro, tipo, problemas)) {
    return impossivel(falha.mensagem);
  }
  if (problemas.empty()) {
    std::cout << "ok\n";
    return 0;
  }
  std::cout << "O ficheiro " << relativo << " tem problemas:\n";
  for (const std::string& problema : problemas)
    std::cout << "  " << problema << '\n';
  return SaidaErro;
}
