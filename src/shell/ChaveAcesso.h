#pragma once

#include <optional>
#include <string>
#include <string_view>

// Keys are compared without regard to letter case: each is put in capitals before it is
// protected or checked. The stored form is a salted Argon2id hash string (the salt travels
// inside it); databases of earlier versions hold the capitalised key itself.

// The protected form of chave; nothing when the system cannot give it (no random bytes, no
// memory), in which case the key must not be stored at all.
std::optional<std::string> ProtegerChave(std::string_view chave);
// Whether guardada is in the protected form (and not a key stored by an earlier version).
bool ChaveProtegida(std::string_view guardada);
// Whether chave matches what is stored, in either form.
bool ConferirChave(std::string_view guardada, std::string_view chave);
