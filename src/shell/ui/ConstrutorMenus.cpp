#include "shell/ui/ConstrutorMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QString Texto(const std::string& texto) {
  return QString::fromStdString(texto);
}

QMenu* CriarSubmenu(QWidget* dono, const ItemMenu& item, const ExecutarOpcaoFn& executar) {
  auto* submenu = new QMenu(Texto(item.legenda), dono);
  submenu->setObjectName(Texto(item.nome));
  submenu->menuAction()->setObjectName(Texto(item.nome));
  submenu->menuAction()->setVisible(item.visivel);
  submenu->setEnabled(item.activo);
  PreencherMenu(*submenu, item.itens, executar);
  return submenu;
}

}  // namespace

QAction* CriarAccao(QObject* dono, const ItemMenu& item, const ExecutarOpcaoFn& executar) {
  auto* accao = new QAction(Texto(item.legenda), dono);
  accao->setObjectName(Texto(item.nome));
  accao->setProperty(PropriedadeOpcao, item.opcao);
  accao->setVisible(item.visivel);
  accao->setEnabled(item.activo);
  accao->setCheckable(item.marcavel);
  if (!item.atalho.empty()) accao->setShortcut(QKeySequence(Texto(item.atalho)));
  const int opcao = item.opcao;
  QObject::connect(accao, &QAction::triggered, accao, [executar, opcao] { executar(opcao); });
  return accao;
}

void PreencherMenu(QMenu& menu, const std::vector<ItemMenu>& itens,
                   const ExecutarOpcaoFn& executar) {
  for (const ItemMenu& item : itens) {
    switch (item.tipo) {
      case ItemMenu::Tipo::Accao:
        menu.addAction(CriarAccao(&menu, item, executar));
        break;
      case ItemMenu::Tipo::Submenu:
        menu.addMenu(CriarSubmenu(&menu, item, executar));
        break;
      case ItemMenu::Tipo::Rotulo:
        menu.addAction(Texto(item.legenda))->setEnabled(false);
        break;
      case ItemMenu::Tipo::Separador:
        menu.addSeparator();
        break;
    }
  }
}

void PreencherBarraDeMenus(QMenuBar& barra, const std::vector<ItemMenu>& itens,
                           const ExecutarOpcaoFn& executar) {
  for (const ItemMenu& item : itens) {
    if (item.tipo == ItemMenu::Tipo::Submenu) {
      barra.addMenu(CriarSubmenu(&barra, item, executar));
    } else if (item.tipo == ItemMenu::Tipo::Accao) {
      barra.addAction(CriarAccao(&barra, item, executar));
    }
  }
}
