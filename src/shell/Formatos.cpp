#include "shell/Formatos.h"

#include <cmath>
#include <cstdio>

std::string TextoMoeda(double valor, int casas) {
  char digitos[64];
  std::snprintf(digitos, sizeof digitos, "%.*f", casas, std::fabs(valor));
  const std::string texto = digitos;
  const std::size_t ponto = texto.find('.');
  const std::string inteira = texto.substr(0, ponto);

  std::string resultado;
  for (std::size_t i = 0; i < inteira.size(); ++i) {
    if (i > 0 && (inteira.size() - i) % 3 == 0) resultado += ' ';
    resultado += inteira[i];
  }
  if (ponto != std::string::npos) resultado += ',' + texto.substr(ponto + 1);
  const bool negativo =
      std::signbit(valor) && resultado.find_first_not_of("0 ,") != std::string::npos;
  return negativo ? "-" + resultado : resultado;
}

std::string TextoTaxa(double taxa) {
  return TextoMoeda(taxa, 1) + " %";
}
