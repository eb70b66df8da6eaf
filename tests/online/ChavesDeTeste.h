#pragma once

#include <sodium.h>

#include <string>

#include "online/Autenticidade.h"
#include "online/ProcurarActualizacao.h"
#include "online/SuporteRemoto.h"

// A key pair of the tests' own, and the signed files the maker's server would publish.
struct ChavesDeTeste {
  ChavePublica publica{};
  ChaveSecreta secreta{};

  ChavesDeTeste() {
    const auto par = GerarParDeChaves();
    if (!par) std::abort();
    publica = par->publica;
    secreta = par->secreta;
  }

  // The update information file of a build, giving the installer's digest.
  std::string Informacao(int build, const std::string& sha256) const {
    return AssinarInformacao(InformacaoDaVersao({build, "3.4.00", "01/02/2026", sha256}), secreta);
  }
  // The remote-assistance program's information file.
  std::string InformacaoSuporte(const std::string& sha256) const {
    return AssinarInformacao(InformacaoDoSuporte(sha256), secreta);
  }
};

// The SHA-256 digest of bytes, as the information files write it.
inline std::string Sha256(const std::string& bytes) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  char texto[crypto_hash_sha256_BYTES * 2 + 1];
  sodium_bin2hex(texto, sizeof texto, digest, sizeof digest);
  return texto;
}

// A script that leaves a file behind when it runs: the installer and the remote-assistance
// program of the tests.
inline std::string ScriptQueEscreve(const std::string& ficheiro) {
  return "#!/bin/sh\necho correu > '" + ficheiro + "'\n";
}
