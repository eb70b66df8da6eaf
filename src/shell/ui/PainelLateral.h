#pragma once

#include <QDockWidget>
#include <QGroupBox>
#include <functional>
#include <vector>

#include "shell/Menus.h"
#include "shell/ui/ConstrutorMenus.h"

class QButtonGroup;
class QRadioButton;
class QStackedWidget;
class QToolButton;

// One radio group of the side menu: choosing an item runs the group's option, which reads the
// item chosen.
class GrupoRadioLateral final : public QGroupBox {
  Q_OBJECT

 public:
  GrupoRadioLateral(const GrupoRadio& grupo, const ExecutarOpcaoFn& executar,
                    QWidget* parent = nullptr);

  // -1 when no item is selected.
  int itemSeleccionado() const;
  // Selects an item without running anything.
  void seleccionar(int item);
  void limpar();
  // Selects the item that shows pagina, or none when no item shows it.
  void seguirPagina(int pagina);
  int itens() const { return static_cast<int>(botoes_.size()); }
  QRadioButton* botao(int item) const;
  void removerItem(int item);

 private:
  QButtonGroup* grupo_;
  std::vector<QRadioButton*> botoes_;
  std::vector<int> paginas_;  // the page each item shows, -1 for an item that shows none
};

// The side menu (MAIN_DockPanel): an outlook bar of four groups over a notebook with one page
// of radio groups per group.
class PainelLateral final : public QDockWidget {
  Q_OBJECT

 public:
  static constexpr int Largura = 175;

  PainelLateral(const ExecutarOpcaoFn& executar, QWidget* parent = nullptr);

  // Called after a group is chosen, to give the focus back to the page in view.
  std::function<void()> AoEscolherGrupo;

  // Shows group indice (0 "Menu Principal" … 3 "Utilidades"), its radio groups following the
  // page in view.
  void escolherGrupo(int indice);
  GrupoRadioLateral* grupoRadio(const std::string& nome) const;
  // Clears every radio group but `excepto` on the same page.
  void limparOutros(const GrupoRadioLateral& excepto);
  // The side menu follows the page in view, however it was reached: the items that show it
  // are selected and every other item is cleared.
  void seguirPagina(int pagina);

 private:
  QStackedWidget* notebook_;
  std::vector<QToolButton*> botoesGrupo_;
  std::vector<std::vector<GrupoRadioLateral*>> paginas_;
  int paginaActual_ = -1;
};
