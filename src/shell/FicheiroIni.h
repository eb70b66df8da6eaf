#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Data.h"

// The settings store: a sectioned INI file in the Windows ANSI code page with CR LF line ends,
// shared by every workstation that runs the program from the same folder. It keeps no cache:
// each read goes to the file, and each write replaces the file at once. A missing, unreadable
// or damaged file never stops the program: what cannot be read yields the caller's default, and
// a write keeps every other line of the file as it was.
class FicheiroIni {
 public:
  explicit FicheiroIni(std::filesystem::path caminho, std::string nome = "CorvaIni");

  const std::string& nome() const { return nome_; }
  const std::filesystem::path& caminho() const { return caminho_; }

  bool existe(std::string_view secao, std::string_view chave) const;
  std::string lerTexto(std::string_view secao, std::string_view chave,
                       std::string_view omissao) const;
  int lerInteiro(std::string_view secao, std::string_view chave, int omissao) const;
  // Any non-zero integer reads as true.
  bool lerBooleano(std::string_view secao, std::string_view chave, bool omissao) const;
  // Dates are kept as dd/mm/yyyy.
  Data lerData(std::string_view secao, std::string_view chave, Data omissao) const;

  // Each answers false when the file could not be written (a read-only file, say).
  bool gravarTexto(std::string_view secao, std::string_view chave, std::string_view valor);
  bool gravarInteiro(std::string_view secao, std::string_view chave, int valor);
  bool gravarBooleano(std::string_view secao, std::string_view chave, bool valor);
  bool gravarData(std::string_view secao, std::string_view chave, Data valor);
  bool apagarChave(std::string_view secao, std::string_view chave);

 private:
  std::optional<std::string> valor(std::string_view secao, std::string_view chave) const;
  // The file's lines; nothing when the file exists but cannot be read.
  std::optional<std::vector<std::string>> linhas() const;
  bool substituir(const std::vector<std::string>& linhas) const;

  std::filesystem::path caminho_;
  std::string nome_;
};
