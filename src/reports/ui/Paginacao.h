#pragma once

#include <vector>

#include "reports/ui/ModeloMapa.h"
#include "reports/ui/ReferenciasMapa.h"

// Flowing the bands over the pages. A first walk over the detail rows (Somar) records, for every
// occurrence of every group, its rows, its height and its sums; the flow (Paginar) then places
// the bands page by page, the same way each time it runs: once to count the pages, once more to
// paint them. Neither keeps anything per page.
namespace relatorio {

struct Ocorrencia {
  int linhas = 0;
  double altura = 0;  // of all its bands, for keep-together
  std::vector<double> somas;
};

// What the first pass hands to the flow.
struct Resumo {
  std::vector<std::vector<Ocorrencia>> grupos;  // by level, in order of occurrence
  std::vector<double> somasMapa;
  int paginas = 1;
};

// Where the flow puts the bands.
class Destino {
 public:
  virtual ~Destino() = default;
  virtual void pagina(int numero) = 0;
  // A band at y mm from the top of the page.
  virtual void banda(const Banda& banda, double y, const Contexto& contexto) = 0;
  // True once the destination needs no more pages: the flow stops.
  virtual bool terminado() const { return false; }
};

Resumo Somar(const Modelo& modelo, const std::vector<Soma>& somas);
// Places the bands (on destino, when given); the number of pages.
int Paginar(const Modelo& modelo, const Resumo& resumo, Destino* destino);

}  // namespace relatorio
