#pragma once

#include <map>
#include <string>

// The commands of corvapag-cli and what they share.

inline constexpr int SaidaErro = 1;        // the installation, the firm or the work failed
inline constexpr int SaidaUtilizacao = 2;  // a wrong command line

// A command line taken apart: the program folder, the command and its options (without "--").
struct LinhaDeComando {
  std::string pasta;
  std::string comando;
  std::map<std::string, std::string> opcoes;
};

// Prints why the command line is wrong and the usage text on stderr; answers SaidaUtilizacao.
int ErroDeUtilizacao(const std::string& motivo);

int Inicializar(const LinhaDeComando& linha);
int Processar(const LinhaDeComando& linha);
int ProcessarEspecial(const LinhaDeComando& linha);
