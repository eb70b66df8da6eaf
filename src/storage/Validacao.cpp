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

// Numbers in messages: the shortest decimals that read back the same, a decimal comma and,
// past four digits, a blank between thousands ("2100", "999 999 999,99").
std::string NumeroCurto(double numero) {
  char texto[400];
  const auto fim = std::to_chars(texto, texto + sizeof texto, numero, std::chars_format::fixed).ptr;
  std::string resultado(texto, fim);
  const std::size_t inicio = resultado.front() == '-' ? 1 : 0;
  std::size_t virgula = resultado.find('.');
  if (virgula == std::string::npos) {
    virgula = resultado.size();
  } else {
    resultado[virgula] = ',';
  }
  if (virgula - inicio <= 4) return resultado;
  for (std::size_t milhar = virgula; milhar > inicio + 3; milhar -= 3)
    resultado.insert(milhar - 3, 1, ' ');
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

std::string MensagemForaDeOrdem(const std::string& primeira, const std::string& segunda) {
  return Preencher("O campo '%s' não pode ser anterior ao campo '%s'", {segunda, primeira});
}

namespace {

ErroBD ValidarColunas(const DefTabela& tabela, const std::vector<Valor>& valores) {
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
      // Written so that a value that is not a number is refused too.
      if (!(numero >= minimo && numero <= maximo)) {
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

// Both columns of a sequence are read only when both hold a value: a missing one is for the
// required flags to refuse.
ErroBD ValidarSequencias(const DefTabela& tabela, const std::vector<Valor>& valores) {
  const auto valorDe = [&](const std::string& nome) -> const Valor* {
    for (std::size_t i = 0; i < tabela.colunas.size() && i < valores.size(); ++i) {
      if (tabela.colunas[i].nome == nome) return valores[i].nulo() ? nullptr : &valores[i];
    }
    return nullptr;
  };
  for (const Sequencia& sequencia : tabela.sequencias) {
    const Valor* primeira = valorDe(sequencia.primeira);
    const Valor* segunda = valorDe(sequencia.segunda);
    if (primeira && segunda && segunda->comoReal() < primeira->comoReal()) {
      return {ebValidacao, MensagemForaDeOrdem(tabela.coluna(sequencia.primeira)->legenda(),
                                               tabela.coluna(sequencia.segunda)->legenda())};
    }
  }
  return {};
}

}  // namespace

ErroBD ValidarLinha(const DefTabela& tabela, const std::vector<Valor>& valores) {
  if (ErroBD erro = ValidarColunas(tabela, valores)) return erro;
  return ValidarSequencias(tabela, valores);
}
