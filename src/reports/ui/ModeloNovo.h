#pragma once

#include <string_view>

// The skeleton a new template starts from in the designer: an A4 page with a title and the
// page numbers, in the styles every style file redefines.
inline constexpr std::string_view ModeloNovo = R"({
  "pagina": { "papel": "A4", "orientacao": "retrato",
              "margens": { "esquerda": 10, "superior": 10, "direita": 10, "inferior": 10 } },
  "estilos": {
    "Titulo": { "tamanho": 14, "negrito": true },
    "Dados":  { "tamanho": 8 },
    "Rodape": { "tamanho": 7, "italico": true }
  },
  "bandas": [
    { "tipo": "TituloMapa", "altura": 12, "itens": [
      { "tipo": "texto", "nome": "Titulo", "x": 0, "y": 2, "largura": 190, "altura": 8,
        "texto": "[FirmaNome]", "estilo": "Titulo", "alinhamento": "centro" } ] },
    { "tipo": "RodapePagina", "altura": 5, "itens": [
      { "tipo": "texto", "nome": "Pagina", "x": 0, "y": 0, "largura": 190, "altura": 5,
        "texto": "Página [Pagina] de [TotalPaginas]", "alinhamento": "direita",
        "estilo": "Rodape" } ] }
  ]
}
)";
