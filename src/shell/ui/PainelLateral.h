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
  int itens() const { return static_cast<int>(botoes_.size()); }
  QRadioButton* botao(int item) const;
  void removerItem(int item);

 private:
  QButtonGroup* grupo_;
  std::vector<QRadioButton*> botoes_;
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

  // Shows group indice (0 "Menu Principal" … 3 "Utilidades"), clearing its radio groups.
  void escolherGrupo(int indice);
  GrupoRadioLateral* grupoRadio(const std::string& nome) const;
  // Clears every radio group, or every one but `excepto` on the same page.
  void limparTudo();
  void limparOutros(const GrupoRadioLateral& excepto);

 private:
  QStackedWidget* notebook_;
  std::vector<QToolButton*> botoesGrupo_;
  std::vector<std::vector<GrupoRadioLateral*>> paginas_;
};
