#pragma once

#include <QWidget>

#include "shell/ui/ConstrutorMenus.h"

class QLabel;
class QMenuBar;
class QToolBar;
class QToolButton;
struct LegendasFirma;

// The top of the window in working mode (MAIN_TOOLBAR): the menu bar and the icon toolbar with
// the current firm and processing date.
class BarraPrincipal final : public QWidget {
 public:
  BarraPrincipal(const ExecutarOpcaoFn& executar, QWidget* parent = nullptr);

  // The captions the data module gives for the open firm and its processing date.
  void mostrarFirma(const LegendasFirma& legendas);

 private:
  void criarIcones(const ExecutarOpcaoFn& executar);
  void criarAmostras();

  QMenuBar* menus_;
  QToolBar* icones_;
  QToolButton* submenuProcessamento_ = nullptr;
  QToolButton* submenuFirma_ = nullptr;
  QLabel* rotuloFirma_ = nullptr;
};
