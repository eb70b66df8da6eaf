#pragma once

#include <string>
#include <vector>

#include "reports/FonteMapa.h"
#include "reports/ui/Relatorio.h"

// A small map for the report windows' tests: one page per row of "frxMapas", each page showing
// the row's text.
inline const std::string ModeloDeTeste = R"({
  "bandas": [
    { "tipo": "Detalhe", "fonte": "frxMapas", "altura": 10, "novaPagina": true, "itens": [
      { "tipo": "campo", "nome": "Texto", "x": 0, "y": 0, "largura": 100, "altura": 10,
        "campo": "frxMapas.TEXTO" } ] }
  ]
})";

class RelatorioDeTeste {
 public:
  explicit RelatorioDeTeste(int paginas) : linhas_({"NUMERO", "TEXTO"}, Linhas(paginas)) {
    relatorio.definirFontes({{"frxMapas", &linhas_}});
  }

  // Loads the map's template and lays it out; false with the renderer's message otherwise.
  bool Preparar(std::string& erro) {
    if (!relatorio.carregarTexto(ModeloDeTeste, "Teste.FR3", erro) || !relatorio.verificar(erro))
      return false;
    relatorio.preparar();
    return true;
  }

  FonteMapa& fonte() { return linhas_; }

  Relatorio relatorio;

 private:
  static std::vector<std::vector<Valor>> Linhas(int quantas) {
    std::vector<std::vector<Valor>> linhas;
    for (int i = 1; i <= quantas; ++i)
      linhas.push_back({Valor(i), Valor("Linha " + std::to_string(i))});
    return linhas;
  }

  FonteLinhas linhas_;
};
