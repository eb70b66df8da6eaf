#include "shell/Pastas.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

std::string Variavel(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor ? valor : "";
}

bool PastaExiste(const std::string& pasta) {
  std::error_code erro;
  return !pasta.empty() && fs::is_directory(pasta, erro);
}

std::string SemSeparadorFinal(std::string pasta) {
  while (pasta.size() > 1 && pasta.back() == '/')
    pasta.pop_back();
  return pasta;
}

// A folder from ~/.config/user-dirs.dirs (XDG_DOCUMENTS_DIR="$HOME/Documentos" and the like).
std::string PastaDoUtilizadorXdg(std::string_view chave) {
  const std::string casa = Variavel("HOME");
  std::string configuracao = Variavel("XDG_CONFIG_HOME");
  if (configuracao.empty()) configuracao = casa + "/.config";
  std::ifstream ficheiro(configuracao + "/user-dirs.dirs");
  std::string linha;
  while (std::getline(ficheiro, linha)) {
    if (!linha.starts_with(chave) || linha.size() <= chave.size() || linha[chave.size()] != '=') {
      continue;
    }
    std::string valor = linha.substr(chave.size() + 1);
    if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"') {
      valor = valor.substr(1, valor.size() - 2);
    }
    if (valor.starts_with("$HOME")) valor = casa + valor.substr(5);
    return valor.starts_with('/') ? valor : "";
  }
  return "";
}

std::string PrimeiraQueExiste(std::initializer_list<std::string> candidatas) {
  for (const auto& pasta : candidatas) {
    if (PastaExiste(pasta)) return pasta;
  }
  return "";
}

std::string CasaMais(const char* sufixo) {
  const std::string casa = Variavel("HOME");
  return casa.empty() ? "" : casa + sufixo;
}

std::string PrimeiraDaLista(const std::string& lista, const char* omissao) {
  const std::string primeira = lista.substr(0, lista.find(':'));
  return primeira.empty() ? omissao : primeira;
}

// The mount table writes blanks and the like as octal escapes (\040).
std::string SemEscapes(std::string_view texto) {
  std::string resultado;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\\' && i + 3 < texto.size()) {
      const std::string octal(texto.substr(i + 1, 3));
      if (octal.find_first_not_of("01234567") == std::string::npos) {
        resultado += static_cast<char>(std::stoi(octal, nullptr, 8));
        i += 3;
        continue;
      }
    }
    resultado += texto[i];
  }
  return resultado;
}

bool Contem(const std::string& raiz, const std::string& pasta) {
  return raiz == "/" || pasta == raiz || pasta.starts_with(raiz + "/");
}

}  // namespace

std::string PastaEspecial(int codigo) {
  switch (codigo) {
    case cpDadosComuns:
      return SemSeparadorFinal(PrimeiraDaLista(Variavel("XDG_DATA_DIRS"), "/usr/local/share"));
    case cpDadosLocais: {
      const std::string dados = Variavel("XDG_DATA_HOME");
      return SemSeparadorFinal(dados.empty() ? CasaMais("/.local/share") : dados);
    }
    case cpProgramas:
      return "/opt";
    case cpDocumentosComuns: {
      const std::string publica = PastaDoUtilizadorXdg("XDG_PUBLICSHARE_DIR");
      return SemSeparadorFinal(publica.empty() ? CasaMais("/Public") : publica);
    }
    case cpWindows:
      return "/usr";
    case cpSistemaWindows:
      return "/usr/lib";
    case cpTemporariaSistema: {
      const std::string temporaria = Variavel("TMPDIR");
      return SemSeparadorFinal(PastaExiste(temporaria) ? temporaria : "/tmp");
    }
    default:
      if (codigo > cpTemporariaSistema) return "";
      return SemSeparadorFinal(PrimeiraQueExiste(
          {PastaDoUtilizadorXdg("XDG_DOCUMENTS_DIR"), CasaMais("/Documents"), Variavel("HOME")}));
  }
}

int TipoDoSistemaDeFicheiros(std::string_view tipo) {
  constexpr std::string_view remotos[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
  if (std::find(std::begin(remotos), std::end(remotos), tipo) != std::end(remotos)) return tuRemota;
  if (tipo == "iso9660" || tipo == "udf") return tuDiscoOptico;
  if (tipo == "tmpfs" || tipo == "ramfs") return tuMemoria;
  return tuLocal;
}

Unidade UnidadeDe(const std::string& pasta) {
  std::error_code erro;
  const std::string absoluta = fs::weakly_canonical(fs::absolute(pasta, erro), erro).string();
  std::ifstream montagens("/proc/self/mountinfo");
  Unidade unidade;
  std::string linha;
  while (std::getline(montagens, linha)) {
    // id parent major:minor root mount-point options [optional fields] - type source options
    std::istringstream campos(linha);
    std::string ignorado, raiz, campo;
    campos >> ignorado >> ignorado >> ignorado >> ignorado >> raiz;
    while (campos >> campo && campo != "-") {
    }
    std::string tipo;
    campos >> tipo;
    raiz = SemEscapes(raiz);
    if (tipo.empty() || !Contem(raiz, absoluta)) continue;
    // The deepest mount wins; among equals the later one hides the earlier.
    if (unidade.raiz.empty() || raiz.size() >= unidade.raiz.size()) {
      unidade = {raiz, TipoDoSistemaDeFicheiros(tipo)};
    }
  }
  return unidade;
}

std::string UnidadeLocalDoUtilizador() {
  return SemSeparadorFinal(Variavel("HOME"));
}

std::string PastaDoExecutavel() {
  std::error_code erro;
  const fs::path executavel = fs::read_symlink("/proc/self/exe", erro);
  return erro ? SemSeparadorFinal(fs::current_path(erro).string())
              : SemSeparadorFinal(executavel.parent_path().string());
}
