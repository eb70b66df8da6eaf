/*
 * Keeps the rows of a payroll calculation sorted by code as they are inserted: acrescentar finds a
 * row's place by binary search, which relies on the rows already being in order, so a changed code
 * has to go through substituir.
 */
#include "payroll/TabelaTrabalho.h"

#include <algorithm>

namespace {

// The order of the code index: a row without code comes before every code.
bool AntesDe(const Movimento& a, const Movimento& b) {
  if (!a.MC_ABON) return b.MC_ABON.has_value();
  return b.MC_ABON && *a.MC_ABON < *b.MC_ABON;
}

}  // namespace

void TabelaTrabalho::acrescentar(Movimento movimento) {
  // upper_bound lands after equal codes: a new 5 added to 3, 5, 8 goes between the old 5 and the
  // 8.
  const auto lugar = std::upper_bound(linhas_.begin(), linhas_.end(), movimento, AntesDe);
  linhas_.insert(lugar, std::move(movimento));
}

void TabelaTrabalho::substituir(std::size_t indice, Movimento movimento) {
  if (movimento.MC_ABON == linhas_.at(indice).MC_ABON) {
    linhas_[indice] = std::move(movimento);
    return;
  }
  remover(indice);
  acrescentar(std::move(movimento));
}

void TabelaTrabalho::remover(std::size_t indice) {
  linhas_.erase(linhas_.begin() + static_cast<std::ptrdiff_t>(indice));
}

void TabelaTrabalho::manterTipos(const std::string& tipos) {
  std::erase_if(linhas_, [&tipos](const Movimento& m) {
    // A kind that is empty or longer than one character never matches, so its row goes too.
    return m.MC_TIPO.size() != 1 || tipos.find(m.MC_TIPO[0]) == std::string::npos;
  });
}

bool TabelaTrabalho::temTipo(char tipo) const {
  return std::any_of(linhas_.begin(), linhas_.end(), [tipo](const Movimento& m) {
    return m.MC_TIPO.size() == 1 && m.MC_TIPO[0] == tipo;
  });
}
