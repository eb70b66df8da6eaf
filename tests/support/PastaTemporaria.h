#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system temporary folder, removed with everything in it at the end.
class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::filesystem::path& caminho() const { return caminho_; }
  std::filesystem::path operator/(const std::string& nome) const { return caminho_ / nome; }

 private:
  std::filesystem::path caminho_;
};

// Whole-file helpers for fixtures.
std::string LerBytes(const std::filesystem::path& caminho);
void EscreverBytes(const std::filesystem::path& caminho, const std::string& bytes);
