#include "shell/ChaveAcesso.h"

#include <sodium.h>

#include <stdexcept>

#include "shell/Maiusculas.h"

namespace {

void IniciarSodium() {
  // Safe to call more than once; it fails only when the system cannot give random bytes.
  if (sodium_init() < 0) throw std::runtime_error("libsodium não pôde ser iniciada");
}

}  // namespace

std::string ProtegerChave(std::string_view chave) {
  IniciarSodium();
  const std::string maiusculas = Maiusculas(chave);
  char protegida[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(protegida, maiusculas.data(), maiusculas.size(),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("sem memória para proteger a chave de acesso");
  }
  return protegida;
}

bool ChaveProtegida(std::string_view guardada) {
  return guardada.starts_with("$argon2");
}

bool ConferirChave(std::string_view guardada, std::string_view chave) {
  const std::string maiusculas = Maiusculas(chave);
  if (!ChaveProtegida(guardada)) return Maiusculas(guardada) == maiusculas;
  IniciarSodium();
  const std::string terminada(guardada);  // the hash string must end in a zero byte
  return crypto_pwhash_str_verify(terminada.c_str(), maiusculas.data(), maiusculas.size()) == 0;
}
