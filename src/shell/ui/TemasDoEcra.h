#pragma once

#include <QObject>
#include <vector>

#include "shell/Temas.h"

class QActionGroup;
class QWidget;
class TID;

// The screen themes of the main window: the skins the program has, the theme menu (a radio
// group, the item of TemaActivo checked), the two theme items of the small menus, the
// developer menu's list of every skin, and applying a theme to every window at once.
class TemasDoEcra final : public QObject {
 public:
  // Finds the theme items among the window's menus by their names.
  TemasDoEcra(TID& id, QWidget& janela);

  void AplicarTema(int indice);
  const std::vector<Pele>& Peles() const { return peles_; }

 private:
  void LigarItem(const QString& nome, int indice, QActionGroup* grupo);
  void ListarNoMenuDoProgramador();
  void MostrarAmostras();

  TID& id_;
  QWidget& janela_;
  std::vector<Pele> peles_;
};
