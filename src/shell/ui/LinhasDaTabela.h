#pragma once

#include <map>
#include <vector>

#include "storage/Tabela.h"

// The rows of a dataset by their place in its order, for a grid. The dataset is a cursor: to
// read the row at a place, this walks the cursor there (reading a block of rows on the way) and
// back to the row it stood on, so what the rest of the program sees as the current row does not
// change. Only the rows the grid asks for are kept, a few blocks at most; the rest stay in the
// file. A row is recognised by its values: the cursor's place is found again after the program
// moves it elsewhere (a search, an insertion).
class LinhasDaTabela {
 public:
  explicit LinhasDaTabela(Tabela& tabela) : tabela_(tabela) {}

  Tabela& tabela() const { return tabela_; }
  // The rows, their order or the cursor changed: nothing read so far is trusted.
  void esquecer();
  int contar();
  // The row at posicao, or nullptr when it is not kept and reading is not possible now (the
  // dataset is closed, or a record is being edited or inserted).
  const std::vector<Valor>* linha(int posicao);
  // Only what was already read; never moves the cursor.
  const std::vector<Valor>* linhaLida(int posicao) const;
  // Where the cursor stands; -1 when there is no row.
  int posicaoCorrente();
  // Moves the cursor to posicao; false when there is no such row.
  bool irPara(int posicao);

 private:
  static constexpr int Bloco = 64;
  static constexpr std::size_t MaximoGuardadas = 8 * Bloco;

  bool podeMover() const;
  std::vector<Valor> valoresCorrentes() const;
  bool situar();
  bool caminharPara(int posicao);
  void guardar(int posicao);

  Tabela& tabela_;
  int total_ = -1;
  int posicao_ = -1;  // where the cursor was last seen, when known
  std::map<int, std::vector<Valor>> guardadas_;
};
