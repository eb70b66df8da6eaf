#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The result codes of a download and of the operations built on downloads.
namespace codigo {
inline constexpr int SemErro = -999;           // no result yet: no error
inline constexpr int InstaladorIniciado = -1;  // the program must close
// Reported by a downloader.
inline constexpr int FicheirosIguais = 0;
inline constexpr int OrigemNaoEncontrada = 1;
inline constexpr int OrigemVazia = 2;        // the server sent 0 bytes
inline constexpr int DestinoNaoGravado = 3;  // the file could not be created or put in place
inline constexpr int ErroDeLeitura = 4;      // the transfer broke, stalled or grew too large
inline constexpr int ErroDeEscrita = 5;
inline constexpr int SemLigacao = 6;
inline constexpr int NaoEncontrado = 404;
inline constexpr int Cancelado = 901;
// Added by the update check and remote support.
inline constexpr int SemFicheiroIni = 903;
inline constexpr int SemVersaoNova = 904;
inline constexpr int InformacaoNaoAutentica = 905;  // the information file's signature fails
inline constexpr int ProgramaNaoAutentico = 906;    // the program's digest fails
inline constexpr int ProgramaNaoIniciado = 907;     // the system could not start it
}  // namespace codigo

// Fetches base + nome into pasta / nome. The file appears there whole or not at all: a failed,
// cancelled or oversized transfer leaves nothing behind (an older file of that name is kept
// only when the transfer fails). Answers codigo::SemErro or the code of the failure.
class Descarregador {
 public:
  // Larger than any installer the maker publishes.
  static constexpr std::int64_t TamanhoMaximo = 512ll * 1024 * 1024;

  virtual ~Descarregador() = default;
  virtual int Descarregar(const std::string& base, const std::string& nome,
                          const std::filesystem::path& pasta,
                          std::int64_t tamanhoMaximo = TamanhoMaximo) = 0;
};
