#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/PastaTemporaria.h"

// What a program answered: its exit status and what it wrote to stdout and stderr.
struct Resultado {
  int saida;
  std::string out;
  std::string err;
};

// Runs the program with the arguments, already quoted for the shell.
inline Resultado CorrerPrograma(const std::string& programa, const std::string& argumentos) {
  PastaTemporaria saidas;
  const std::string comando = "'" + programa + "' " + argumentos + " >'" +
                              (saidas / "out").string() + "' 2>'" + (saidas / "err").string() + "'";
  const int estado = std::system(comando.c_str());
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, LerBytes(saidas / "out"),
          LerBytes(saidas / "err")};
}

#ifdef CORVAPAG_CLI
// Runs corvapag-cli (CORVAPAG_CLI, defined by the test's target).
inline Resultado Correr(const std::string& argumentos) {
  return CorrerPrograma(CORVAPAG_CLI, argumentos);
}
#endif
