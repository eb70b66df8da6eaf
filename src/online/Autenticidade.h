#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Signed information files and the digests of downloaded programs (README.md in this folder
// describes the format). Every check answers false on anything it cannot read.

using ChavePublica = std::array<unsigned char, 32>;
using ChaveSecreta = std::array<unsigned char, 64>;

// The maker's key, built into the program: only files it signed are believed.
ChavePublica ChavePublicaDoPrograma();

// A key written as 64 hexadecimal digits; nothing when it is anything else.
std::optional<ChavePublica> ChavePublicaDoTexto(std::string_view hexadecimal);
// A secret key written as 128 hexadecimal digits; nothing when it is anything else.
std::optional<ChaveSecreta> ChaveSecretaDoTexto(std::string_view hexadecimal);
// A key as lower-case hexadecimal digits, the form the two readings above take.
std::string TextoDaChave(const ChavePublica& chave);
std::string TextoDaChave(const ChaveSecreta& chave);

// A new key pair from the system's random source (nothing when libsodium cannot start); the
// public half of a secret key.
struct ParDeChaves {
  ChavePublica publica{};
  ChaveSecreta secreta{};
};
std::optional<ParDeChaves> GerarParDeChaves();
ChavePublica ChavePublicaDaSecreta(const ChaveSecreta& secreta);

// The section that closes a signed file, with its one key.
inline constexpr std::string_view SecaoAssinatura = "Assinatura";
inline constexpr std::string_view ChaveAssinatura = "Ed25519";

// Whether the bytes are a signed information file that the key's owner signed: every byte
// before the line "[Assinatura]" is covered by the signature, and nothing but that section's
// single "Ed25519=" line (and blank lines) follows it.
bool AssinaturaConfere(std::string_view ficheiro, const ChavePublica& chave);

// The signed file of conteudo: conteudo (ended by a line break if it has none) followed by the
// signature section. What the maker's signing tool writes, and what the tests build.
std::string AssinarInformacao(std::string conteudo, const ChaveSecreta& chave);

// The SHA-256 digest of a file's bytes as 64 lower-case hexadecimal digits; nothing when it
// cannot be read.
std::optional<std::string> Sha256DoFicheiro(const std::filesystem::path& ficheiro);
// Whether the file's digest is the one written (hexadecimal, either case).
bool DigestConfere(const std::filesystem::path& ficheiro, std::string_view sha256);
