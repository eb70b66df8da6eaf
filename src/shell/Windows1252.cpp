#include "shell/Windows1252.h"

#include <array>

#include "shell/Texto.h"

namespace {

// Bytes 0x80-0x9F; the five the code page leaves undefined map to the control character of the
// same value, as Windows itself does. Every other byte is the Latin-1 character of its value.
constexpr std::array<char32_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Caracter(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? Faixa80[byte - 0x80] : char32_t{byte};
}

char Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t k = 0; k < Faixa80.size(); ++k) {
    if (Faixa80[k] == c) return static_cast<char>(0x80 + k);
  }
  return '?';
}

}  // namespace

std::string ParaWindows1252(std::string_view utf8) {
  std::string resultado;
  resultado.reserve(utf8.size());
  for (char32_t c : ParaUtf32(utf8))
    resultado += Byte(c);
  return resultado;
}

std::string DeWindows1252(std::string_view bytes) {
  std::u32string caracteres;
  caracteres.reserve(bytes.size());
  for (char b : bytes)
    caracteres += Caracter(static_cast<unsigned char>(b));
  return ParaUtf8(caracteres);
}
