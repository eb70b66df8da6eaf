#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "online/ServicosOnline.h"

// The remote-assistance program, kept in System/Data (downloaded there) or found in the program
// folder, and its signed information file, which gives the program's digest.
inline constexpr std::string_view ProgramaSuporte = "CorvaTeamViewerQS.exe";
inline constexpr std::string_view InformacaoSuporte = "CorvaTeamViewerQS.ini";
inline constexpr std::string_view SecaoSuporte = "Suporte Remoto";
inline constexpr std::string_view ChaveSha256Suporte = "Programa-SHA256";

// The remote-assistance program's information file, unsigned: its section and digest, CR LF.
std::string InformacaoDoSuporte(const std::string& sha256);

// The work of the remote-support dialog that needs no window: which program there is, its
// download, and its check before it runs.
class SuporteRemoto {
 public:
  SuporteRemoto(ServicosOnline& servicos, std::filesystem::path pastaPrograma);

  std::filesystem::path PastaDados() const;  // System/Data
  // System/Data's program when there is one, else the program folder's; nothing when neither
  // exists.
  std::optional<std::filesystem::path> Programa() const;
  bool PrecisaDeDescarregar() const { return !Programa(); }

  // Downloads the program into System/Data; a failure removes what it left and is told (a
  // cancel silently). Answers the download's code.
  int Descarregar();

  // The SHA-256 digest the maker signed for the program, when its information file checks:
  // the one beside the program, else System/Data's, fetched again from the server when
  // neither gives the program's digest. Nothing (and the failure told) when the program is not
  // the one published; a copy in System/Data that fails is deleted.
  std::optional<std::string> Verificar(const std::filesystem::path& programa);

  ServicosOnline& servicos() { return servicos_; }

 private:
  std::optional<std::string> DigestAssinado(const std::filesystem::path& informacao) const;

  ServicosOnline& servicos_;
  std::filesystem::path pastaPrograma_;
};
