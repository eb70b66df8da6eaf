#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "online/ServicosOnline.h"

// The update identifier and the update folder, relative to the program folder.
inline constexpr std::string_view IdActualizacao = "iCorvaPag";
inline constexpr std::string_view PastaActualizacao = "System/Update";

// The information file's section, its keys and their defaults; Instalador-SHA256 is the
// digest of the installer it announces.
namespace versao_publicada {
inline constexpr std::string_view Secao = "Version Control";
inline constexpr std::string_view Build = "Build";
inline constexpr std::string_view Versao = "Version";
inline constexpr std::string_view Data = "Date";
inline constexpr std::string_view Sha256 = "Instalador-SHA256";
inline constexpr std::string_view VersaoOmissao = "0";
inline constexpr std::string_view DataOmissao = "01/01/2011";
}  // namespace versao_publicada

// An information file is a few lines: a larger one is not believed.
inline constexpr std::int64_t TamanhoMaximoInformacao = 64 * 1024;

struct VersaoPublicada {
  std::int32_t build = 0;
  std::string versao{versao_publicada::VersaoOmissao};
  std::string data{versao_publicada::DataOmissao};
  std::string sha256;
};

// The information file's content, unsigned: the section and its four keys, CR LF.
std::string InformacaoDaVersao(const VersaoPublicada& versao);

struct VerificacaoDeVersao {
  int codigo = codigo::SemErro;  // SemErro: a newer build is published
  VersaoPublicada publicada;
};

// The first half of the update check, without a word to the user: the information file
// fetched again into pasta, its signature checked (a file that fails is deleted: 905), and its
// build compared with the running one (904 when not newer). Download failures answer their
// code; a missing file 903.
VerificacaoDeVersao VerificarVersaoPublicada(ServicosOnline& servicos, std::int32_t build,
                                             const std::filesystem::path& pasta,
                                             std::string_view id);

// The update check: the version published on the server against the running one; with the
// user's agreement, the installer downloaded into pasta, checked against the digest the signed
// information file gives, and (iniciarInstalador) started. Answers -1 when the installer
// started and the program must close, else the code that ended the check; every failure but a
// cancel is told.
int ProcurarActualizacao(ServicosOnline& servicos, std::int32_t build, bool iniciarInstalador,
                         const std::filesystem::path& pasta, std::string_view id,
                         const std::string& dataPublicacao, const std::string& versao);
