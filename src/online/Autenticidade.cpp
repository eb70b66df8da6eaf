/*
 * Signs and verifies information files with Ed25519 and checks files against SHA-256 digests,
 * using libsodium. AssinarInformacao appends a signature section to the text, and
 * AssinaturaConfere finds that section again, takes the bytes before it as the message and
 * verifies them with the given key. Keys, signatures and digests pass between bytes and text
 * through Hexadecimal and Binario, which fix the exact length. Signing, verifying, hashing and key
 * generation first ask SodiumPronto and give an empty or false result if the library could not
 * start.
 */
#include "online/Autenticidade.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

// Placeholder of the maker's signing key: replace it with the public key that
// "corvapag-assinar chaves" printed for the key the releases are signed with.
constexpr std::string_view ChaveDoPrograma =
    "87a9381d0d54e56add6014d8f8ef763a9ec4af8081603132ccac0a26f65e7ca1";

bool SodiumPronto() {
  // The static runs sodium_init() once, even with several threads calling, and keeps the answer,
  // so a failure lasts for the life of the process. A result of 1 means it was already
  // initialised, hence the test for >= 0.
  static const bool pronto = sodium_init() >= 0;
  return pronto;
}

std::string Hexadecimal(const unsigned char* bytes, std::size_t tamanho) {
  // sodium_bin2hex also writes a closing null, so 32 bytes need 65 characters; pop_back then drops
  // the null and leaves 64.
  std::string texto(tamanho * 2 + 1, '\0');
  sodium_bin2hex(texto.data(), texto.size(), bytes, tamanho);
  texto.pop_back();
  return texto;
}

template <std::size_t N>
std::optional<std::array<unsigned char, N>> Binario(std::string_view hexadecimal) {
  // The exact length is required, so N = 32 takes 64 digits and neither 63 nor 66. The lambda
  // takes unsigned char because isxdigit is undefined for negative values.
  if (hexadecimal.size() != N * 2 ||
      !std::ranges::all_of(hexadecimal, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
    return {};
  }
  std::array<unsigned char, N> bytes{};
  std::size_t lidos = 0;
  if (sodium_hex2bin(bytes.data(), N, hexadecimal.data(), hexadecimal.size(), nullptr, &lidos,
                     nullptr) != 0 ||
      lidos != N) {
    return {};
  }
  return bytes;
}

std::string_view Aparar(std::string_view texto) {
  // The result is a view into the caller's text and lives no longer than it does.
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  if (inicio == std::string_view::npos) return {};
  const auto fim = texto.find_last_not_of(" \t\r\n");
  return texto.substr(inicio, fim - inicio + 1);
}

// Where the signature section's header line starts: the last line that reads "[Assinatura]".
std::optional<std::size_t> InicioDaAssinatura(std::string_view ficheiro) {
  const std::string cabecalho = "[" + std::string(SecaoAssinatura) + "]";
  for (auto posicao = ficheiro.rfind(cabecalho); posicao != std::string_view::npos;
       posicao = posicao == 0 ? std::string_view::npos : ficheiro.rfind(cabecalho, posicao - 1)) {
    // A match in the middle of a line is passed over and the search goes on backwards, so the name
    // may be quoted within a line of the content.
    const bool inicioDeLinha = posicao == 0 || ficheiro[posicao - 1] == '\n';
    if (inicioDeLinha) return posicao;
  }
  return {};
}

}  // namespace

ChavePublica ChavePublicaDoPrograma() {
  // The optional is dereferenced unchecked, so the constant must stay exactly 64 hexadecimal
  // digits.
  return *ChavePublicaDoTexto(ChaveDoPrograma);
}

std::optional<ChavePublica> ChavePublicaDoTexto(std::string_view hexadecimal) {
  return Binario<crypto_sign_PUBLICKEYBYTES>(hexadecimal);
}

std::optional<ChaveSecreta> ChaveSecretaDoTexto(std::string_view hexadecimal) {
  return Binario<crypto_sign_SECRETKEYBYTES>(hexadecimal);
}

std::string TextoDaChave(const ChavePublica& chave) {
  return Hexadecimal(chave.data(), chave.size());
}

std::string TextoDaChave(const ChaveSecreta& chave) {
  return Hexadecimal(chave.data(), chave.size());
}

std::optional<ParDeChaves> GerarParDeChaves() {
  if (!SodiumPronto()) return {};
  ParDeChaves par;
  crypto_sign_keypair(par.publica.data(), par.secreta.data());
  return par;
}

ChavePublica ChavePublicaDaSecreta(const ChaveSecreta& secreta) {
  ChavePublica publica{};
  // A libsodium Ed25519 secret key carries its public key in its last 32 bytes, so this copies
  // rather than computes.
  crypto_sign_ed25519_sk_to_pk(publica.data(), secreta.data());
  return publica;
}

bool AssinaturaConfere(std::string_view ficheiro, const ChavePublica& chave) {
  if (!SodiumPronto()) return false;
  const auto inicio = InicioDaAssinatura(ficheiro);
  if (!inicio) return false;
  const std::string_view assinado = ficheiro.substr(0, *inicio);
  // The 2 stands for the brackets: 10 letters and 2 brackets skip 12 bytes, up to what follows the
  // header.
  std::string_view resto = ficheiro.substr(*inicio + SecaoAssinatura.size() + 2);
  // The header alone on its line, then one "Ed25519=" line and nothing else but blank lines.
  const auto fimDaLinha = std::min(resto.find('\n'), resto.size());
  // Trimming accepts the carriage return of a CRLF line ending, but any other text after the
  // header is refused.
  if (!Aparar(resto.substr(0, fimDaLinha)).empty()) return false;
  resto = Aparar(resto.substr(fimDaLinha));
  const std::string prefixo = std::string(ChaveAssinatura) + "=";
  if (!resto.starts_with(prefixo)) return false;
  // The rest of the file is read as one signature of 128 digits, so a further line of text breaks
  // the length or the digit test and the file is refused.
  const auto assinatura = Binario<crypto_sign_BYTES>(Aparar(resto.substr(prefixo.size())));
  if (!assinatura) return false;
  return crypto_sign_verify_detached(assinatura->data(),
                                     reinterpret_cast<const unsigned char*>(assinado.data()),
                                     assinado.size(), chave.data()) == 0;
}

std::string AssinarInformacao(std::string conteudo, const ChaveSecreta& chave) {
  if (!SodiumPronto()) return {};
  // The header must start a line to be found again. The break is added before signing because
  // verification covers it too; empty content needs none, as the header then starts at offset 0.
  if (!conteudo.empty() && conteudo.back() != '\n') conteudo += "\r\n";
  std::array<unsigned char, crypto_sign_BYTES> assinatura{};
  crypto_sign_detached(assinatura.data(), nullptr,
                       reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size(),
                       chave.data());
  return conteudo + "[" + std::string(SecaoAssinatura) + "]\r\n" + std::string(ChaveAssinatura) +
         "=" + Hexadecimal(assinatura.data(), assinatura.size()) + "\r\n";
}

std::optional<std::string> Sha256DoFicheiro(const std::filesystem::path& ficheiro) {
  if (!SodiumPronto()) return {};
  std::ifstream entrada(ficheiro, std::ios::binary);
  if (!entrada) return {};
  crypto_hash_sha256_state estado;
  crypto_hash_sha256_init(&estado);
  std::array<char, 64 * 1024> bloco{};
  while (entrada) {
    // The last read usually falls short and sets the fail state, yet gcount() still tells how many
    // bytes arrived. A file of 100000 bytes gives 65536 and then 34464, and both are hashed before
    // the loop ends.
    entrada.read(bloco.data(), bloco.size());
    const auto lidos = entrada.gcount();
    if (lidos > 0) {
      crypto_hash_sha256_update(&estado, reinterpret_cast<const unsigned char*>(bloco.data()),
                                static_cast<unsigned long long>(lidos));
    }
  }
  // Reaching the end is normal; bad() singles out a real read error, which must not yield the
  // digest of a partial file.
  if (entrada.bad()) return {};
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256_final(&estado, digest.data());
  return Hexadecimal(digest.data(), digest.size());
}

bool DigestConfere(const std::filesystem::path& ficheiro, std::string_view sha256) {
  const auto esperado = Binario<crypto_hash_sha256_BYTES>(Aparar(sha256));
  const auto calculado = Sha256DoFicheiro(ficheiro);
  if (!esperado || !calculado) return false;
  // Bytes are compared rather than text, so the case of the written digits does not matter. The
  // computed digest has the right length by construction, so its conversion can be dereferenced.
  return *Binario<crypto_hash_sha256_BYTES>(*calculado) == *esperado;
}
