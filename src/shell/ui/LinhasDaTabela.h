#pragma once

#include <map>
#include <vector>

#include "storage/Tabela.h"

// The rows of a dataset by their place in its order, for a grid. Rows are read a block at a
// time by place, without moving the dataset's cursor, and only the blocks around what the grid
// shows are kept; the rest stay in the file.
class LinhasDaTabela {
 public:
  explicit LinhasDaTabela(Tabela& tabela) : tabela_(tabela) {}

  Tabela& tabela() const { return tabela_; }
  // The rows or their order changed: nothing read so far is trusted.
  void esquecer();
  int contar();
  // The row at posicao; nullptr when there is none (past the end, or deleted by another
  // workstation since the order was read).
  const std::vector<Valor>* linha(int posicao);
  // Where the cursor stands; -1 when there is no row.
  int posicaoCorrente();
  // Moves the cursor to posicao; false when there is no such row.
  bool irPara(int posicao);

 private:
  const std::vector<Valor>* linhaLida(int posicao) const;

  static constexpr int Bloco = 64;
  static constexpr std::size_t MaximoGuardadas = 8 * Bloco;

  Tabela& tabela_;
  int total_ = -1;
  std::map<int, std::vector<Valor>> guardadas_;
};
