#include "cli/InteracaoConsola.h"

#include <iostream>

std::string ParaConsola(const std::string& texto) {
  std::string resultado;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '\r') {
      resultado += texto[i];
    } else if (i + 1 >= texto.size() || texto[i + 1] != '\n') {
      resultado += '\n';
    }
  }
  return resultado;
}

namespace {

std::string Aparado(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  return inicio == std::string::npos ? "" : texto.substr(inicio);
}

}  // namespace

Botao InteracaoConsola::mensagem(const std::string& texto, TipoMensagem, Botoes botoes,
                                 const std::string& titulo, Botao omissao) {
  if (!titulo.empty()) std::cerr << Aparado(titulo) << ": ";
  std::cerr << ParaConsola(texto) << '\n';
  for (Botao resposta : {omissao, mbNao, mbCancelar, mbOK}) {
    if (botoes & resposta) return resposta;
  }
  return mbNenhum;
}
