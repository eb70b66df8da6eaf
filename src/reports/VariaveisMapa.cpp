/*
 * Keeps a report's variables in the order they were added, each value encoded as expression text,
 * and decodes one again on request. The adding methods only append, without looking for a name
 * already there; valor stops at the first match, so after acrescentar an earlier variable hides a
 * later one of the same name.
 */
#include "reports/VariaveisMapa.h"

#include <charconv>

#include "reports/FonteMapa.h"
#include "storage/Esquema.h"

namespace {

std::string Citado(std::string_view texto) {
  std::string citado = "'";
  for (char c : texto) {
    citado += c;
    if (c == '\'') citado += '\'';
  }
  return citado + "'";
}

// Drops the outer quotes and one of each doubled pair: 'O''Neil' becomes O'Neil. It relies on
// Citado having doubled the inner quotes.
std::string SemAspas(std::string_view citado) {
  std::string texto;
  for (std::size_t i = 1; i + 1 < citado.size(); ++i) {
    texto += citado[i];
    if (citado[i] == '\'') ++i;  // a doubled quote stands for one
  }
  return texto;
}

}  // namespace

void VariaveisMapa::adicionarCategoria(std::string nome) {
  lista_.push_back({" " + std::move(nome), std::nullopt});
}

void VariaveisMapa::adicionarTexto(std::string nome, std::string_view texto) {
  lista_.push_back({std::move(nome), Citado(texto)});
}

void VariaveisMapa::adicionarData(std::string nome, Data data) {
  adicionarTexto(std::move(nome), data.texto());
}

void VariaveisMapa::adicionarInteiro(std::string nome, long long valor) {
  lista_.push_back({std::move(nome), std::to_string(valor)});
}

void VariaveisMapa::adicionarBooleano(std::string nome, bool valor) {
  lista_.push_back({std::move(nome), valor ? "True" : "False"});
}

void VariaveisMapa::acrescentar(const VariaveisMapa& outras) {
  lista_.insert(lista_.end(), outras.lista_.begin(), outras.lista_.end());
}

std::optional<Valor> VariaveisMapa::valor(std::string_view nome) const {
  for (const VariavelMapa& variavel : lista_) {
    if (!MesmoNome(variavel.nome, nome)) continue;
    if (!variavel.expressao) return std::nullopt;
    const std::string& expressao = *variavel.expressao;
    if (expressao.size() >= 2 && expressao.front() == '\'') return Valor(SemAspas(expressao));
    if (expressao == "True") return Valor(true);
    if (expressao == "False") return Valor(false);
    long long inteiro = 0;
    // A number counts as whole only if the parse uses it to the end: 12 does, while 12.5 stops at
    // the point and is read again as a real. Text that is no number ends as 0.
    auto [fim, erro] =
        std::from_chars(expressao.data(), expressao.data() + expressao.size(), inteiro);
    if (erro == std::errc{} && fim == expressao.data() + expressao.size())
      return Valor(static_cast<std::int64_t>(inteiro));
    double real = 0;
    std::from_chars(expressao.data(), expressao.data() + expressao.size(), real);
    return Valor(real);
  }
  return std::nullopt;
}
