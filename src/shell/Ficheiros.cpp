#include "shell/Ficheiros.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace {

// mkstemp() replaces the X with letters and digits. The word before them keeps a temporary
// apart from a copy a user names "Firma001.abs.antigo".
constexpr std::string_view SufixoTemporario = ".temporario-XXXXXX";
constexpr std::size_t Aleatorios = 6;

bool NomeTemporario(std::string_view nome, std::string_view extensao) {
  if (nome.size() < extensao.size() + SufixoTemporario.size()) return false;
  const std::string_view sufixo = nome.substr(nome.size() - SufixoTemporario.size());
  nome.remove_suffix(SufixoTemporario.size());
  const std::string_view palavra = SufixoTemporario.substr(0, SufixoTemporario.size() - Aleatorios);
  return nome.ends_with(extensao) && sufixo.starts_with(palavra) &&
         std::all_of(sufixo.begin() + static_cast<std::ptrdiff_t>(palavra.size()), sufixo.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

mode_t PermissoesNovas() {
  const mode_t mascara = umask(0);
  umask(mascara);
  return 0666 & ~mascara;
}

bool EscreverTudo(int descritor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t escritos = write(descritor, bytes.data(), bytes.size());
    if (escritos < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(escritos));
  }
  return true;
}

}  // namespace

std::optional<std::string> LerFicheiro(const std::filesystem::path& caminho) {
  const int descritor = open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (descritor < 0) return {};
  std::string bytes;
  char bloco[16384];
  ssize_t lidos = 0;
  while ((lidos = read(descritor, bloco, sizeof bloco)) > 0) {
    bytes.append(bloco, static_cast<std::size_t>(lidos));
  }
  close(descritor);
  if (lidos < 0) return {};
  return bytes;
}

bool CopiarSemSubstituir(const std::filesystem::path& origem,
                         const std::filesystem::path& destino) {
  std::error_code erro;
  if (std::filesystem::exists(destino, erro)) return true;
  std::filesystem::create_directories(destino.parent_path(), erro);
  const auto bytes = LerFicheiro(origem);
  if (!bytes) return false;
  std::string temporario = destino.string() + std::string(SufixoTemporario);
  const int descritor = mkstemp(temporario.data());
  if (descritor < 0) return false;
  // Held until the copy is done, so that ApagarCopiasInterrompidas leaves it alone.
  flock(descritor, LOCK_EX);
  const bool escrito = EscreverTudo(descritor, *bytes) &&
                       fchmod(descritor, PermissoesNovas()) == 0 && fsync(descritor) == 0;
  // link() refuses an existing name, so a file that appeared meanwhile is kept as it is. A file
  // system without hard links gets the rename, checked just before.
  if (escrito && link(temporario.c_str(), destino.c_str()) != 0 && errno != EEXIST &&
      !std::filesystem::exists(destino, erro)) {
    rename(temporario.c_str(), destino.c_str());
  }
  unlink(temporario.c_str());
  close(descritor);
  return std::filesystem::exists(destino, erro);
}

void ApagarCopiasInterrompidas(const std::filesystem::path& pasta, std::string_view extensao) {
  std::error_code erro;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta, erro)) {
    const std::string nome = entrada.path().filename().string();
    if (!entrada.is_regular_file(erro) || !NomeTemporario(nome, extensao)) continue;
    const int descritor = open(entrada.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (descritor < 0) continue;
    // A copy still running holds its lock; a killed one released it with its process.
    if (flock(descritor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
      unlink(entrada.path().c_str());
    }
    close(descritor);
  }
}

bool EscreverFicheiroAtomicamente(const std::filesystem::path& caminho, std::string_view bytes) {
  struct stat actual {};
  mode_t permissoes = PermissoesNovas();
  if (stat(caminho.c_str(), &actual) == 0) {
    // Honour a file made read-only on purpose, even for a user the system would let write it.
    if ((actual.st_mode & 0222) == 0 || access(caminho.c_str(), W_OK) != 0) return false;
    permissoes = actual.st_mode & 07777;
  }
  std::string temporario = caminho.string() + std::string(SufixoTemporario);
  const int descritor = mkstemp(temporario.data());
  if (descritor < 0) return false;
  const bool escrito =
      EscreverTudo(descritor, bytes) && fchmod(descritor, permissoes) == 0 && fsync(descritor) == 0;
  const bool fechado = close(descritor) == 0;
  if (escrito && fechado && rename(temporario.c_str(), caminho.c_str()) == 0) return true;
  unlink(temporario.c_str());
  return false;
}
