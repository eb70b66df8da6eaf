#pragma once

#include <string>
#include <vector>

#include "reports/ConsultaMapas.h"
#include "reports/FonteMapa.h"
#include "storage/Tabela.h"

// A memory table as a template's dataset, read while the print has it open; empty while it is
// closed, so that a map can name it before its script runs.
class FonteDaMemoria final : public FonteMapa {
 public:
  explicit FonteDaMemoria(TabelaMemoria& memoria) : memoria_(memoria) {}
  std::vector<std::string> campos() const override {
    return memoria_.aberta() ? FonteTabela(memoria_.tabela()).campos() : std::vector<std::string>{};
  }
  bool primeiro() override { return memoria_.aberta() && memoria_.tabela().primeiro(); }
  bool proximo() override { return memoria_.aberta() && memoria_.tabela().proximo(); }
  bool eof() const override { return !memoria_.aberta() || memoria_.tabela().eof(); }
  Valor valor(int indice) const override {
    if (eof() || indice < 0) return {};
    return memoria_.tabela().valorNaPosicao(static_cast<std::size_t>(indice));
  }

 private:
  TabelaMemoria& memoria_;
};
