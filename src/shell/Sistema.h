#pragma once

#include <string>

// Facts the operating system gives about the machine, the user and the locale.

// The computer's network name (at most 256 characters), or "Desconhecido".
std::string NomeDoComputador();
// The operating-system user name (at most 255 characters), or "Desconhecido".
std::string NomeDoUtilizadorWindows();
// "." or ",": the decimal separator of the user's locale.
std::string SeparadorDecimal();
