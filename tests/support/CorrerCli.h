#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/PastaTemporaria.h"

// What corvapag-cli answered: its exit status and what it wrote to stdout and stderr.
struct Resultado {
  int saida;
  std::string out;
  std::string err;
};

// Runs corvapag-cli (CORVAPAG_CLI, defined by the test's target) with the arguments, already
// quoted for the shell.
inline Resultado Correr(const std::string& argumentos) {
  PastaTemporaria saidas;
  const std::string comando = std::string("'") + CORVAPAG_CLI + "' " + argumentos + " >'" +
                              (saidas / "out").string() + "' 2>'" + (saidas / "err").string() + "'";
  const int estado = std::system(comando.c_str());
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, LerBytes(saidas / "out"),
          LerBytes(saidas / "err")};
}
