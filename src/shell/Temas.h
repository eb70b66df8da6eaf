#pragma once

#include <optional>
#include <string>
#include <vector>

class TID;

// The screen themes ("peles"): each gives the windows a widget style and a few colours, from
// which the program derives the palette of its own pages, grids and side menu. Colours are
// 24-bit values with blue in the high byte (0xBBGGRR), as the palette's arithmetic expects.
struct Pele {
  std::string nome;
  std::string estilo;  // the Qt widget style
  int contorno = 0;    // border colour
  int fundo = 0;       // first panel background
  int fundo2 = 0;      // second panel background
  int seleccao = 0;    // selected rows and items
  int texto = 0;       // text on the panels
};

// The index of no skin at all ("Default").
inline constexpr int SemTema = 99;
// The program's own skin, read from its file.
inline constexpr int TemaCorvanta = 13;

// The built-in skins (indices 0 to 12), followed by the program's own when its file reads.
std::vector<Pele> PelesDoPrograma(const std::string& ficheiroCorvanta);

// Reads a skin file: lines "Chave=Valor", '#' starting a comment, colours written "#RRGGBB".
// Nothing when the file is missing or lacks a name or a colour.
std::optional<Pele> LerPele(const std::string& ficheiro);

// The entries of the theme menu, in menu order.
struct ItemTema {
  int indice;
  const char* legenda;
};
const std::vector<ItemTema>& ItensDoMenuDeTemas();

// Makes the skin of that index the active one: an index above 99 means 13; a new index is
// stored at once (TemaActivo). Fills the palette of TID from the skin and adjusts it by the
// skin's name. Returns the skin to apply, none for "Default" or an index the list lacks.
const Pele* AplicarPaleta(TID& id, const std::vector<Pele>& peles, int indice);

// Whether the side menu draws in its second style under the active skin.
bool MenuLateralNoSegundoEstilo(const std::string& nomeTema);
