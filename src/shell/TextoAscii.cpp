#include "shell/TextoAscii.h"

#include <array>
#include <cctype>

#include "shell/Texto.h"

namespace {

// U+00C0 to U+00FF, in order; "?" for the two signs among them (× and ÷).
constexpr std::array<std::string_view, 64> Latim1 = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "?", "O", "U", "U", "U", "U", "Y", "TH", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "?", "o", "u", "u", "u", "u", "y", "th", "y"};

// U+0100 to U+017F: the base letter of each capital and small pair, in pairs' order.
constexpr std::string_view LatimA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi"  // U+0100-U+0131
    "??JjKkkLlLlLlLlLlNnNnNnn??OoOoOo??RrRrRrSsSsSsSsTtTtTt"
    "UuUuUuUuUuUuWwYyYZzZzZzs";

std::string Ascii(char32_t c) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return " ";
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c == 0xA0) return " ";
  if (c >= 0xC0 && c <= 0xFF) return std::string(Latim1[c - 0xC0]);
  switch (c) {
    case 0x132:
      return "IJ";
    case 0x133:
      return "ij";
    case 0x14A:
      return "NG";
    case 0x14B:
      return "ng";
    case 0x152:
      return "OE";
    case 0x153:
      return "oe";
    case 0x2018:
    case 0x2019:
    case 0x201A:
      return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
      return "\"";
    case 0x2013:
    case 0x2014:
      return "-";
    default:
      break;
  }
  if (c >= 0x100 && c <= 0x17F) return std::string(1, LatimA[c - 0x100]);
  return "?";
}

}  // namespace

static_assert(LatimA.size() == 0x80);

std::string ParaAscii(std::string_view utf8) {
  std::string resultado;
  resultado.reserve(utf8.size());
  for (char32_t c : ParaUtf32(utf8))
    resultado += Ascii(c);
  return resultado;
}

std::string MaiusculasAscii(std::string_view utf8) {
  std::string resultado = ParaAscii(utf8);
  for (char& c : resultado)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return resultado;
}
