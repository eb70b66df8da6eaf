#include "shell/ApagarFirma.h"

#include <cmath>
#include <system_error>

#include "shell/Interacao.h"
#include "shell/Zip.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

std::string TituloDoErro(const std::string& codigo) {
  return " Erro ao apagar a firma " + codigo;
}

bool Arquivar(const fs::path& pastaPrograma, const std::string& codigo, const fs::path& ficheiro,
              const ProgressoApagarFirma& progresso) {
  const fs::path zip = pastaPrograma / ArquivoDaFirmaApagada(codigo);
  std::error_code falha;
  fs::create_directories(zip.parent_path(), falha);
  const std::string nome = ficheiro.filename().string();
  const std::string texto = "A arquivar o ficheiro:\n" + nome;
  std::string erro;
  const OpcoesZip opcoes{.progresso = [&](double fraccao) {
    if (progresso) progresso(static_cast<int>(std::lround(fraccao * 100)) + 10, texto);
  }};
  const bool arquivado = CriarZip(zip, {{nome, ficheiro}}, opcoes, erro);
  if (!arquivado) {
    MostrarMensagem(erro + "\r\n\r\nA firma não foi apagada.", mtErro, mbOK, TituloDoErro(codigo));
  }
  return arquivado;
}

}  // namespace

std::string ArquivoDaFirmaApagada(const std::string& codigo) {
  return "Backups/Arquivo/QVL_Firma" + codigo + ".zip";
}

bool ApagarFirma(TDM& dm, const fs::path& pastaPrograma, const std::string& codigo,
                 const ProgressoApagarFirma& progresso) {
  // The archive must read a closed, complete file, whichever firm is open.
  dm.FecharFirma();
  const fs::path ficheiro = pastaPrograma / TDM::FicheiroDaFirma(codigo);
  std::error_code falha;
  const bool temFicheiro = fs::exists(ficheiro, falha);
  if (temFicheiro) {
    if (!Arquivar(pastaPrograma, codigo, ficheiro, progresso)) return false;
    if (progresso) progresso(120, {});
  }
  Tabela& firmas = dm.TableFirmas;
  if (!firmas.localizar("CODI", Valor(codigo)) || !firmas.apagar()) return false;
  if (temFicheiro && !fs::remove(ficheiro, falha)) {
    MostrarMensagem("A firma foi apagada e arquivada, mas o ficheiro " + ficheiro.string() +
                        " não pôde ser removido: " + falha.message(),
                    mtAviso, mbOK, TituloDoErro(codigo));
  }
  return true;
}
