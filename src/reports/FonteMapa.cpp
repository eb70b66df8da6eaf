/*
 * Gives report templates one way to read rows, whether they sit behind a table's cursor or in
 * memory. A caller turns a field name into a position with indice, moves with primeiro and
 * proximo, and reads valor by that position. The -1 of an unknown field can go straight to valor,
 * which answers it with an empty value.
 */
#include "reports/FonteMapa.h"

#include <algorithm>
#include <cctype>

#include "storage/Esquema.h"
#include "storage/Tabela.h"

namespace {

char Minuscula(char c) {
  // The cast comes first because tolower is undefined for negative values, which accented bytes
  // are where char is signed.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

bool MenorSemCaixa::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Minuscula(x) < Minuscula(y); });
}

int FonteMapa::indice(std::string_view campo) const {
  const std::vector<std::string> nomes = campos();
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    if (MesmoNome(nomes[i], campo)) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> FonteTabela::campos() const {
  std::vector<std::string> nomes;
  for (const Coluna& coluna : tabela_.definicao().colunas)
    nomes.push_back(coluna.nome);
  return nomes;
}

bool FonteTabela::primeiro() {
  return tabela_.primeiro();
}
bool FonteTabela::proximo() {
  return tabela_.proximo();
}
bool FonteTabela::eof() const {
  return tabela_.eof();
}

Valor FonteTabela::valor(int indice) const {
  if (indice < 0 || tabela_.eof()) return {};
  return tabela_.valorNaPosicao(static_cast<std::size_t>(indice));
}

bool FonteLinhas::primeiro() {
  posicao_ = 0;
  return !eof();
}

bool FonteLinhas::proximo() {
  // Staying put at the end keeps posicao_ from ever passing linhas_.size().
  if (!eof()) ++posicao_;
  return !eof();
}

Valor FonteLinhas::valor(int indice) const {
  if (eof() || indice < 0) return {};
  const std::vector<Valor>& linha = linhas_[posicao_];
  // A row may be shorter than campos_; the fields it lacks read as empty.
  return static_cast<std::size_t>(indice) < linha.size() ? linha[static_cast<std::size_t>(indice)]
                                                         : Valor{};
}
