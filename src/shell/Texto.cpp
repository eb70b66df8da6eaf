#include "shell/Texto.h"

#include <charconv>

namespace {

constexpr char32_t Substituto = U'\uFFFD';

bool Continuacao(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes the character that starts at texto[i] and moves i past it.
char32_t ProximoCaracter(std::string_view texto, std::size_t& i) {
  const auto primeiro = static_cast<unsigned char>(texto[i++]);
  if (primeiro < 0x80) return primeiro;
  int seguintes = 0;
  char32_t codigo = 0;
  char32_t minimo = 0;
  if ((primeiro & 0xE0) == 0xC0) {
    seguintes = 1, codigo = primeiro & 0x1F, minimo = 0x80;
  } else if ((primeiro & 0xF0) == 0xE0) {
    seguintes = 2, codigo = primeiro & 0x0F, minimo = 0x800;
  } else if ((primeiro & 0xF8) == 0xF0) {
    seguintes = 3, codigo = primeiro & 0x07, minimo = 0x10000;
  } else {
    return Substituto;
  }
  for (int k = 0; k < seguintes; ++k) {
    if (i >= texto.size() || !Continuacao(static_cast<unsigned char>(texto[i]))) return Substituto;
    codigo = (codigo << 6) | (static_cast<unsigned char>(texto[i++]) & 0x3F);
  }
  const bool valido =
      codigo >= minimo && codigo <= 0x10FFFF && (codigo < 0xD800 || codigo > 0xDFFF);
  return valido ? codigo : Substituto;
}

void AcrescentarUtf8(std::string& destino, char32_t c) {
  if (c < 0x80) {
    destino += static_cast<char>(c);
  } else if (c < 0x800) {
    destino += static_cast<char>(0xC0 | (c >> 6));
    destino += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    destino += static_cast<char>(0xE0 | (c >> 12));
    destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    destino += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    destino += static_cast<char>(0xF0 | (c >> 18));
    destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    destino += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::u32string ParaUtf32(std::string_view utf8) {
  std::u32string resultado;
  resultado.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();)
    resultado += ProximoCaracter(utf8, i);
  return resultado;
}

std::string ParaUtf8(std::u32string_view texto) {
  std::string resultado;
  resultado.reserve(texto.size());
  for (char32_t c : texto)
    AcrescentarUtf8(resultado, c);
  return resultado;
}

std::string_view Aparado(std::string_view texto) {
  constexpr std::string_view brancos = " \t";
  const auto inicio = texto.find_first_not_of(brancos);
  if (inicio == std::string_view::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(brancos) - inicio + 1);
}

std::optional<int> InteiroDoTexto(std::string_view texto) {
  int valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size()) return {};
  return valor;
}

std::string RepetirTexto(std::string_view texto, int n) {
  std::string resultado;
  if (n <= 0) return resultado;
  resultado.reserve(texto.size() * static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k)
    resultado += texto;
  return resultado;
}

std::string CompletarDireita(std::string_view texto, int n) {
  if (n <= 0) return {};
  std::u32string caracteres = ParaUtf32(texto);
  caracteres.resize(static_cast<std::size_t>(n), U' ');
  return ParaUtf8(caracteres);
}

std::string AparaDireita(std::string_view texto) {
  while (!texto.empty() && static_cast<unsigned char>(texto.back()) < 33)
    texto.remove_suffix(1);
  return std::string(texto);
}
