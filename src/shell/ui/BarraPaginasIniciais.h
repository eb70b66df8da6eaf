#pragma once

#include <QWidget>

#include "shell/ui/ConstrutorMenus.h"

class QMenuBar;
class QToolBar;

// The small menu that the firm list and the login page show instead of the main menus: a menu
// bar, a second bar with help and exit, and the page's heading.
class BarraPaginasIniciais final : public QWidget {
 public:
  BarraPaginasIniciais(const QString& nome, const QString& cabecalho,
                       const ExecutarOpcaoFn& executar, QWidget* parent = nullptr);

 private:
  QMenuBar* menus_;
  QToolBar* atalhos_;
};
