#pragma once

#include <QStatusBar>

#include "shell/ui/ConstrutorMenus.h"

class QLabel;
class QToolButton;

// The status bar (MAIN_STATUSBAR): the pending-save light and the version at the left; the side
// menu and full-screen switches, the user and the working date at the right. Clicking an item
// runs its option.
class BarraEstado final : public QStatusBar {
 public:
  BarraEstado(const ExecutarOpcaoFn& executar, QWidget* parent = nullptr);

  QToolButton* rede() const { return rede_; }
  QToolButton* menuLateral() const { return menuLateral_; }
  QToolButton* ecraInteiro() const { return ecraInteiro_; }
  QToolButton* utilizador() const { return utilizador_; }
  QToolButton* data() const { return data_; }

 private:
  QToolButton* item(const char* nome, const QString& dica, int opcao,
                    const ExecutarOpcaoFn& executar);

  QLabel* led_;
  QToolButton* rede_;
  QToolButton* menuLateral_;
  QToolButton* ecraInteiro_;
  QToolButton* utilizador_;
  QToolButton* data_;
};
