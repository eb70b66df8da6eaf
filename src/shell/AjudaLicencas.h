#pragma once

#include <string>
#include <vector>

// The libraries the program is built on, with their licences, for the about box. The version
// is the one the library reports as it runs; empty where the library does not tell it.
struct Biblioteca {
  std::string nome;
  std::string versao;
  std::string licenca;
};

// Every library but the window toolkit, which only the window side of the program links.
std::vector<Biblioteca> BibliotecasDoNucleo();
