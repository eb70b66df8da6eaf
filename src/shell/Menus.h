#pragma once

#include <string>
#include <vector>

#include "shell/Opcoes.h"

// The main window's menus, toolbar and side menu, as data: the window builds its widgets from
// them, and every entry carries the option number it runs.

// A menu or a toolbar, as data: the window builds its widgets from it.
struct ItemMenu {
  enum class Tipo { Accao, Submenu, Rotulo, Separador };
  Tipo tipo = Tipo::Accao;
  std::string nome{};     // object name
  std::string legenda{};  // caption, with its & mnemonic
  int opcao = 0;
  std::string atalho{};  // "Ctrl+G", "F1"
  std::vector<ItemMenu> itens{};
  bool visivel = true;
  bool activo = true;
  bool marcavel = false;
};

// The menu bar of working mode, developer menu included (the window shows it only in
// developer mode).
const std::vector<ItemMenu>& MenuPrincipal();
// The small menu bar shared by the firm list and the login page.
const std::vector<ItemMenu>& MenuDasPaginasIniciais();
// The icon toolbar.
const std::vector<ItemMenu>& BarraDeIcones();

// The side menu: four groups, each a page of radio groups; choosing an item runs the radio
// group's option, which does the item's action.
struct ItemLateral {
  std::string legenda;
  Accao accao;
  bool limpar = false;  // the item is unselected once its action is done
};

struct GrupoRadio {
  std::string nome;    // object name
  std::string titulo;  // caption
  int opcao = 0;
  std::vector<ItemLateral> itens;
};

struct GrupoLateral {
  std::string nome;  // "Menu Principal", "Tabelas", …
  std::vector<GrupoRadio> grupos;
};

const std::vector<GrupoLateral>& MenuLateral();
// The radio group of a side-menu option (1111 … 1142), or nullptr.
const GrupoRadio* GrupoDaOpcao(int opcao);

// The object name the forms' designer gives a menu item: the caption's ASCII letters and digits
// followed by 1 ("Mapa de liquidação do IRS" → "MapadeliquidaodoIRS1").
std::string NomeDoItem(std::string_view legenda);
