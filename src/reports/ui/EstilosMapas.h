#pragma once

#include <QObject>
#include <array>

class Mapas;
class QAction;
class QMenu;
class QToolButton;
class QWidget;
class TFormMapasMargensLIB;
class TID;

// The report styles: the popup PopupFRStyles, shown at the mouse by the action
// ActionEscolherEstilo that every map dialog carries in its title. Its four colour styles form
// one group, the one of EstiloMapas checked, and a choice is stored at once; in developer mode
// it also holds the report frame's two switches, "Editar Mapa" and "Mostar Resultados", at most
// one of them on.
class EstilosMapas final : public QObject {
  Q_OBJECT

 public:
  // The items' tags.
  enum Etiqueta : int {
    Azul = 1,
    Cinzento = 2,
    Mono = 3,
    CoresVivas = 4,
    EditarMapa = 11,
    MostrarResultados = 12,
    Margens = 21,
  };

  EstilosMapas(TID& id, Mapas& mapas, QWidget* dono);

  QAction* ActionEscolherEstilo() const { return accao_; }
  QMenu* PopupFRStyles() const { return popup_; }
  // The small button of a map dialog's title panel, bound to ActionEscolherEstilo.
  QToolButton* NovoBotao(QWidget* pai) const;

  // What choosing the item of that tag does.
  void PopupReportStylesOnClick(int etiqueta);
  // Makes another menu's four style items (Azul to CoresVivas) choose as the popup's do, and
  // marks the current style each time their menu opens; its "Configurar margens"
  // (Configurarmargens1) opens the margins dialog.
  void LigarItens(QMenu& menu, const std::array<QAction*, 4>& itens);
  TFormMapasMargensLIB* FormMapasMargens() const { return margens_; }

 private:
  QAction* NovoItem(const char* nome, const QString& texto, int etiqueta);
  // The style item of EstiloMapas: 2, 3 and 4 their own, any other value the blue one.
  int EstiloMarcado() const;
  void MarcarEstilo();
  // Shows the developer's items when developer mode is on, and their state.
  void PopupFRStylesPopup();

  TID& id_;
  Mapas& mapas_;
  QAction* accao_;
  QMenu* popup_;
  std::array<QAction*, 4> estilos_{};
  QAction* separador_ = nullptr;
  QAction* editarMapa_ = nullptr;
  QAction* mostrarResultados_ = nullptr;
  TFormMapasMargensLIB* margens_;
};
