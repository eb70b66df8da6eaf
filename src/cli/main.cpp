// corvapag-cli [--pasta PASTA] COMANDO: the program's batch work on the core, without windows.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/InteracaoConsola.h"
#include "shell/Definicoes.h"
#include "shell/Pastas.h"
#include "shell/TID.h"
#include "shell/Versao.h"
#include "storage/TDM.h"

namespace {

constexpr int SaidaErro = 1;
constexpr int SaidaUtilizacao = 2;

constexpr const char* Utilizacao =
    "Utilização: corvapag-cli [--pasta PASTA] COMANDO\n"
    "\n"
    "Comandos:\n"
    "  --versao       mostra o nome, a versão e o build do programa\n"
    "  inicializar    cria o ficheiro de definições e as bases de dados iniciais\n"
    "\n"
    "Opções:\n"
    "  --pasta PASTA  pasta do programa (a que contém System); por omissão, a pasta do\n"
    "                 executável\n";

int ErroDeUtilizacao(const std::string& motivo) {
  std::cerr << "corvapag-cli: " << motivo << "\n\n" << Utilizacao;
  return SaidaUtilizacao;
}

// The settings file gets its defaults, and the common and test-firm databases their templates,
// exactly as the program's start-up does; nothing that exists is replaced.
int Inicializar(const std::string& pasta) {
  TID id(std::string(NomeProduto), BuildProduto, std::string(VersaoProduto), pasta);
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

}  // namespace

int main(int argc, char** argv) {
  InteracaoConsola consola;
  DefinirInteracao(&consola);

  std::string pasta = PastaDoExecutavel();
  std::vector<std::string> comandos;
  for (int i = 1; i < argc; ++i) {
    const std::string argumento = argv[i];
    if (argumento == "--pasta") {
      if (++i == argc) return ErroDeUtilizacao("falta a pasta depois de --pasta.");
      pasta = argv[i];
    } else {
      comandos.push_back(argumento);
    }
  }
  if (comandos.size() != 1) return ErroDeUtilizacao("indique um comando.");

  const std::string& comando = comandos.front();
  if (comando == "--versao") {
    std::cout << NomeProduto << ' ' << VersaoProduto << " (build " << BuildProduto << ")\n";
    return 0;
  }
  if (comando == "inicializar") {
    std::error_code erro;
    if (!std::filesystem::is_directory(pasta, erro)) {
      std::cerr << "A pasta do programa " << pasta << " não existe.\n";
      return SaidaErro;
    }
    return Inicializar(pasta);
  }
  return ErroDeUtilizacao("comando ou opção desconhecido: " + comando + ".");
}
