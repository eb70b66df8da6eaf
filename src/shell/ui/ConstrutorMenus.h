#pragma once

#include <functional>
#include <vector>

#include "shell/Menus.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QToolBar;

// Builds menus and toolbars from their description. Every action carries its option number in
// the property "opcao" (the tag) and runs it through executar when chosen.
using ExecutarOpcaoFn = std::function<void(int)>;

inline constexpr const char* PropriedadeOpcao = "opcao";

QAction* CriarAccao(QObject* dono, const ItemMenu& item, const ExecutarOpcaoFn& executar);
void PreencherMenu(QMenu& menu, const std::vector<ItemMenu>& itens,
                   const ExecutarOpcaoFn& executar);
void PreencherBarraDeMenus(QMenuBar& barra, const std::vector<ItemMenu>& itens,
                           const ExecutarOpcaoFn& executar);
