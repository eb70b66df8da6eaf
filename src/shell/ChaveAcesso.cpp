#include "shell/ChaveAcesso.h"

#include <sodium.h>

#include "shell/Maiusculas.h"

namespace {

// Safe to call more than once; it fails only when the system cannot give random bytes.
bool IniciarSodium() {
  return sodium_init() >= 0;
}

}  // namespace

std::optional<std::string> ProtegerChave(std::string_view chave) {
  if (!IniciarSodium()) return {};
  const std::string maiusculas = Maiusculas(chave);
  char protegida[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(protegida, maiusculas.data(), maiusculas.size(),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return {};
  }
  return std::string(protegida);
}

bool ChaveProtegida(std::string_view guardada) {
  return guardada.starts_with("$argon2");
}

bool ConferirChave(std::string_view guardada, std::string_view chave) {
  const std::string maiusculas = Maiusculas(chave);
  if (!ChaveProtegida(guardada)) return Maiusculas(guardada) == maiusculas;
  if (!IniciarSodium()) return false;
  const std::string terminada(guardada);  // the hash string must end in a zero byte
  return crypto_pwhash_str_verify(terminada.c_str(), maiusculas.data(), maiusculas.size()) == 0;
}
