#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8 inside the program; these helpers count characters, not bytes.

std::u32string ParaUtf32(std::string_view utf8);  // invalid sequences become U+FFFD
std::string ParaUtf8(std::u32string_view texto);

// texto without the blanks and tabs at either end.
std::string_view Aparado(std::string_view texto);
// A whole decimal integer (optional minus sign, nothing else); empty when texto is not one or
// does not fit in an int.
std::optional<int> InteiroDoTexto(std::string_view texto);

// texto repeated n times; empty when n <= 0.
std::string RepetirTexto(std::string_view texto, int n);
// Exactly n characters: texto cut to n, or followed by blanks up to n.
std::string CompletarDireita(std::string_view texto, int n);
// Removes trailing blanks and control characters (codes below 33).
std::string AparaDireita(std::string_view texto);
