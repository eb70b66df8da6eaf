#include "storage/Colacao.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "shell/Texto.h"
#include "storage/Esquema.h"

namespace {

char32_t Minuscula(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
    // Latin Extended-A pairs capitals and small letters, the capital first; from U+0139 to
    // U+0148 and from U+0179 on the capital is odd.
    const bool capitalImpar = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    if ((c % 2 == 1) == capitalImpar) return c + 1;
    return c;
  }
  if (c == 0x178) return 0xFF;
  return c;
}

// The base letter of an accented small Latin-1 letter.
char32_t SemAcento(char32_t c) {
  static constexpr std::u32string_view base =
      U"aaaaaaæceeeeiiiiðnooooo÷ouuuuyþy";  // U+00E0 … U+00FF
  if (c >= 0xE0 && c <= 0xFF) return base[c - 0xE0];
  return c;
}

}  // namespace

int CompararSemMaiusculas(const char* a, int tamanhoA, const char* b, int tamanhoB) {
  const std::u32string x = ParaUtf32(std::string_view(a, static_cast<std::size_t>(tamanhoA)));
  const std::u32string y = ParaUtf32(std::string_view(b, static_cast<std::size_t>(tamanhoB)));
  int desempate = 0;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    const char32_t mx = Minuscula(x[i]), my = Minuscula(y[i]);
    const char32_t bx = SemAcento(mx), by = SemAcento(my);
    if (bx != by) return bx < by ? -1 : 1;
    if (desempate == 0 && mx != my) desempate = mx < my ? -1 : 1;
  }
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return desempate;
}

bool RegistarColacoes(sqlite3* ligacao) {
  const auto comparar = [](void*, int na, const void* a, int nb, const void* b) {
    return CompararSemMaiusculas(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
  };
  return sqlite3_create_collation(ligacao, std::string(CollacaoSemMaiusculas).c_str(), SQLITE_UTF8,
                                  nullptr, comparar) == SQLITE_OK;
}
