#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's internal names and captions are those of its Portugal configuration; at
// start-up the visible ones are replaced by their Angola forms. Each window applies the
// replacements that name it when it is created.
struct LegendaAngola {
  enum class Mudanca {
    Texto,        // the control's caption becomes texto
    Ocultar,      // the control is hidden
    TextoDoItem,  // item `item` of a list control (a radio group) becomes texto
    RemoverItem,  // item `item` of a list control is removed
  };
  std::string janela;    // the window's class name: "TForm1", "TFormProcManual", …
  std::string controlo;  // the control's object name (the window's own, for its title)
  Mudanca mudanca = Mudanca::Texto;
  int item = -1;
  std::string texto{};
};

// Every replacement, in the order they are applied.
const std::vector<LegendaAngola>& LegendasAngola();
// The replacements of one window.
std::vector<LegendaAngola> LegendasAngolaDe(std::string_view janela);
