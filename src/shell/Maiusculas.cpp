#include "shell/Maiusculas.h"

#include "shell/Texto.h"

namespace {

char32_t Maiuscula(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
    // Latin Extended-A pairs capitals and small letters, the capital first; from U+0139 to
    // U+0148 and from U+0179 on the capital is odd.
    const bool capitalImpar = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    if ((c % 2 == 1) != capitalImpar) return c - 1;
  }
  return c;
}

}  // namespace

std::string Maiusculas(std::string_view texto) {
  std::u32string letras = ParaUtf32(texto);
  for (char32_t& c : letras)
    c = Maiuscula(c);
  return ParaUtf8(letras);
}
