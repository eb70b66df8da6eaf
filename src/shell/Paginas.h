#pragma once

#include <optional>
#include <string>

#include "storage/TDM.h"

// What each page of the main window shows: the page context that the grid tools and the record
// dialogs read, and the title bar's text.
struct ContextoPagina {
  std::optional<std::string> titulo{};  // the title bar; nothing: left as it is
  Tabela TDM::*tabela = nullptr;
  std::string campoCodigo{};
  std::string campoDescricao{};
  std::string campoBloqueio{};
  std::string grelha{};                          // object name of the page's grid
  std::optional<std::string> tituloImpressao{};  // heading of the printed listing
  int margemEsquerda = 6;                        // of the printed listing, in mm
  int margemDireita = 6;
  // A key range the page puts on its table while it shows (group codes 31 to 99).
  std::optional<std::pair<int, int>> intervalo{};
  // A filter the page puts on its table while it shows: column = valor.
  std::optional<std::pair<std::string, std::string>> filtro{};
};

inline constexpr int NumeroDePaginas = 24;

// Pages are 0 to 23; page 9 is an empty page kept so that the others keep their numbers.
const ContextoPagina& ContextoDaPagina(int pagina);

namespace pagina {
inline constexpr int Vazia = 0;
inline constexpr int Firmas = 1;
inline constexpr int Funcionarios = 2;
inline constexpr int Abonos = 3;
inline constexpr int Grupos = 18;
inline constexpr int Utilizadores = 19;
inline constexpr int Processamentos = 20;
inline constexpr int DeclaracaoAnual = 21;
inline constexpr int Login = 22;
inline constexpr int TabelaIRT = 23;
}  // namespace pagina
