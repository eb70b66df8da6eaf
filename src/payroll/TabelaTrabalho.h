#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/Data.h"

// One row of the engine's work table (cs99pa): an allowance or discount, a deduction or employer
// charge, or the month's accumulation. Amounts keep double precision.
struct Movimento {
  std::optional<int> MC_ABON;  // empty on the accumulation row
  int MC_REND = 0;
  int MC_GRUP = 0;
  std::string MC_TIPO;  // "A", "B", "C", "D" or "X"
  double MQUAN = 0;
  double MVALO = 0;
  double MTOTA = 0;
  double MVSUJ = 0;
  Data MMREF;
};

// The work table of one employee's calculation: rows kept in ascending code order (rows of the
// same code in the order they came, the accumulation row, which has none, first).
class TabelaTrabalho {
 public:
  void acrescentar(Movimento movimento);
  // Puts movimento in place of the row at indice: where the row was while the code is the
  // same, in the code's place otherwise.
  void substituir(std::size_t indice, Movimento movimento);
  void remover(std::size_t indice);
  void limpar() { linhas_.clear(); }
  // Removes the rows of every kind but those listed ("ABX" keeps allowances, discounts and the
  // accumulation).
  void manterTipos(const std::string& tipos);

  const std::vector<Movimento>& linhas() const { return linhas_; }
  bool temTipo(char tipo) const;

 private:
  std::vector<Movimento> linhas_;
};
