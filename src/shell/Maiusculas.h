#pragma once

#include <string>
#include <string_view>

// texto in capital letters: the Latin letters of Portuguese and its neighbours (accented ones
// included) become capitals; everything else is kept. Keys and user names compare this way.
std::string Maiusculas(std::string_view texto);
