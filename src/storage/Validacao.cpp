#include "storage/Validacao.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "shell/Texto.h"

namespace {

bool ENumerico(TipoCampo tipo) {
  return tipo == TipoCampo::Smallint || tipo == TipoCampo::Integer || tipo == TipoCampo::Float ||
         tipo == TipoCampo::Currency;
}

// Numbers in messages: the shortest form that reads back the same, with a decimal comma.
std::string NumeroCurto(double numero) {
  char texto[64];
  const auto fim = std::to_chars(texto, texto + sizeof texto, numero).ptr;
  std::string resultado(texto, fim);
  std::replace(resultado.begin(), resultado.end(), '.', ',');
  return resultado;
}

// Fills the message's markers in order; a value may itself hold a "%" ("Sindicato %").
std::string Preencher(std::string mensagem, std::initializer_list<std::string_view> valores) {
  std::size_t desde = 0;
  for (std::string_view valor : valores) {
    const auto marca = mensagem.find('%', desde);
    if (marca == std::string::npos) break;
    mensagem.replace(marca, 2, valor);
    desde = marca + valor.size();
  }
  return mensagem;
}

}  // namespace

std::string MensagemForaDoIntervalo(double numero, const std::string& legenda, double minimo,
                                    double maximo) {
  return Preencher("%g não é um valor válido para o campo '%s'. Valores válidos entre %g e %g",
                   {NumeroCurto(numero), legenda, NumeroCurto(minimo), NumeroCurto(maximo)});
}

ErroBD ValidarLinha(const DefTabela& tabela, const std::vector<Valor>& valores) {
  for (std::size_t i = 0; i < tabela.colunas.size() && i < valores.size(); ++i) {
    const Coluna& coluna = tabela.colunas[i];
    const Valor& valor = valores[i];
    if (valor.nulo() || (valor.texto() && valor.comoTexto().empty())) {
      if (coluna.obrigatorio || coluna.naoNulo) {
        return {ebValidacao, Preencher("O campo '%s' tem de ter um valor", {coluna.legenda()})};
      }
      continue;
    }
    if (ENumerico(coluna.tipo)) {
      double minimo = coluna.minimo.value_or(-std::numeric_limits<double>::infinity());
      double maximo = coluna.maximo.value_or(std::numeric_limits<double>::infinity());
      if (coluna.tipo == TipoCampo::Smallint && !coluna.minimo && !coluna.maximo) {
        minimo = -32768, maximo = 32767;
      }
      const double numero = valor.comoReal();
      if (numero < minimo || numero > maximo) {
        return {ebValidacao, MensagemForaDoIntervalo(numero, coluna.legenda(), minimo, maximo)};
      }
    }
    if (coluna.tipo == TipoCampo::String && coluna.largura > 0 &&
        ParaUtf32(valor.comoTexto()).size() > static_cast<std::size_t>(coluna.largura)) {
      return {ebValidacao, "O campo '" + coluna.legenda() + "' aceita no máximo " +
                               std::to_string(coluna.largura) + " caracteres"};
    }
  }
  return {};
}
