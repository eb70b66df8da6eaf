// copia / repor --conjunto firma|comuns|global [--firma NNN] [--destino|--origem PASTA]: the
// backup archives of the database files, as the backup dialog makes and restores them.

#include "shell/Copias.h"

#include <iostream>
#include <optional>

#include "cli/Comandos.h"
#include "shell/TID.h"

namespace {

namespace fs = std::filesystem;

// What LerPedido takes from the command line for both commands. firma stays empty unless the set
// is FirmaCorrente, and it then holds the three-digit code.
struct PedidoCopia {
  ConjuntoCopia conjunto = ConjuntoCopia::Global;
  std::string firma;
  fs::path pasta;  // where the archive is written or read
};

// The set, the firm and the folder of the command line; empty with the refusal in motivo.
std::optional<PedidoCopia> LerPedido(const LinhaDeComando& linha, const TID& programa,
                                     const char* opcaoPasta, std::string& motivo) {
  PedidoCopia pedido;
  const auto conjunto = linha.opcoes.find("conjunto");
  if (conjunto == linha.opcoes.end()) {
    motivo = "indique --conjunto firma, comuns ou global.";
    return {};
  }
  // "global" has no branch of its own because the request starts as Global; the last test only
  // turns away other words.
  if (conjunto->second == "firma") {
    pedido.conjunto = ConjuntoCopia::FirmaCorrente;
  } else if (conjunto->second == "comuns") {
    pedido.conjunto = ConjuntoCopia::Comuns;
  } else if (conjunto->second != "global") {
    motivo = "--conjunto deve ser firma, comuns ou global, não \"" + conjunto->second + "\".";
    return {};
  }
  const auto firma = linha.opcoes.find("firma");
  // --firma goes with the set firma and with no other. There, a missing number and one outside 1
  // to 999 get the same refusal; with comuns or global a firm is refused rather than ignored.
  if (pedido.conjunto == ConjuntoCopia::FirmaCorrente) {
    const auto codigo =
        firma == linha.opcoes.end() ? std::nullopt : CodigoFirmaDaOpcao(firma->second);
    if (!codigo) {
      motivo = "o conjunto firma pede --firma com um número de 1 a 999.";
      return {};
    }
    pedido.firma = *codigo;
  } else if (firma != linha.opcoes.end()) {
    motivo = "--firma só se usa com --conjunto firma.";
    return {};
  }
  // The option is "destino" for a copy and "origem" for a restore, but both fall back to Backups
  // under the program folder. A restore without --origem therefore looks where a copy without
  // --destino wrote.
  const auto pasta = linha.opcoes.find(opcaoPasta);
  pedido.pasta = pasta != linha.opcoes.end() ? fs::path(pasta->second)
                                             : fs::path(programa.PastaPrograma) / "Backups";
  return pedido;
}

fs::path PastaDeDados(const TID& programa) {
  return fs::path(programa.PastaPrograma) / programa.PastaDados;
}

}  // namespace

int Copia(const LinhaDeComando& linha) {
  // Opened before the request is read, because the default archive folder depends on
  // PastaPrograma.
  const auto programa = AbrirPastaDoPrograma(linha);
  if (!programa) return SaidaErro;
  std::string motivo;
  const auto pedido = LerPedido(linha, *programa, "destino", motivo);
  if (!pedido) return ErroDeUtilizacao("copia: " + motivo);
  const ResultadoCopia copia =
      FazerCopia(PastaDeDados(*programa), pedido->pasta, pedido->conjunto, pedido->firma);
  if (!copia.erro.empty()) {
    std::cerr << copia.erro << '\n';
    return SaidaErro;
  }
  std::cout << fs::absolute(copia.arquivo).string() << '\n';
  return 0;
}

int Repor(const LinhaDeComando& linha) {
  const auto programa = AbrirPastaDoPrograma(linha);
  if (!programa) return SaidaErro;
  std::string motivo;
  const auto pedido = LerPedido(linha, *programa, "origem", motivo);
  if (!pedido) return ErroDeUtilizacao("repor: " + motivo);
  // The command line names only the folder; the file name is derived from the set and the firm. A
  // restore must repeat the --conjunto and --firma of the copy to find its archive.
  const fs::path arquivo = pedido->pasta / NomeDoArquivo(pedido->conjunto, pedido->firma);
  std::error_code falha;
  // With the error code, a path that cannot be examined gives false instead of an exception. A
  // folder bearing the archive's name is refused as well.
  if (!fs::is_regular_file(arquivo, falha)) {
    std::cerr << "O ficheiro " << arquivo.string() << " não foi encontrado.\n";
    return SaidaErro;
  }
  const ResultadoReposicao reposicao =
      ReporCopia(PastaDeDados(*programa), arquivo, pedido->conjunto, pedido->firma,
                 PastaDosSubstituidos(programa->PastaPrograma));
  if (!reposicao.erro.empty()) {
    std::cerr << reposicao.erro << '\n';
    return SaidaErro;
  }
  // The names in repostos are relative to the data folder, so they are joined to it to show full
  // locations.
  for (const std::string& nome : reposicao.repostos)
    std::cout << "Reposto: " << (PastaDeDados(*programa) / nome).string() << '\n';
  // An empty path means there is no folder of replaced files to announce.
  if (!reposicao.guardados.empty()) {
    std::cout << "Os ficheiros substituídos ficaram em " << reposicao.guardados.string() << ".\n";
  }
  return 0;
}
