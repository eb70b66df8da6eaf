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
  const auto lugar = std::upper_bound(linhas_.begin(), linhas_.end(), movimento, AntesDe);
  linhas_.insert(lugar, std::move(movimento));
}

void TabelaTrabalho::manterTipos(const std::string& tipos) {
  std::erase_if(linhas_, [&tipos](const Movimento& m) {
    return m.MC_TIPO.size() != 1 || tipos.find(m.MC_TIPO[0]) == std::string::npos;
  });
}

bool TabelaTrabalho::temTipo(char tipo) const {
  return std::any_of(linhas_.begin(), linhas_.end(), [tipo](const Movimento& m) {
    return m.MC_TIPO.size() == 1 && m.MC_TIPO[0] == tipo;
  });
}
