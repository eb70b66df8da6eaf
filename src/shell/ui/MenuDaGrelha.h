#pragma once

#include <QObject>
#include <vector>

#include "shell/ExportarGrelha.h"

class Grelha;
class QAction;
class QMenu;
class QPoint;
class QWidget;
class TID;

// The visible columns' titles and the cells of the given rows (places in the grid's order),
// typed as the dataset holds them: numbers with the decimals the grid shows, dates, texts (a
// Boolean column reads "Sim" or "Não"). Rows deleted by another workstation meanwhile are left
// out.
GrelhaExportada CelulasDaGrelha(Grelha& grelha, const std::vector<int>& linhas);
// The places of the selected rows, in the grid's order.
std::vector<int> LinhasSeleccionadas(const Grelha& grelha);

// The context menu of the main window's page control (PopupMenu1): copy the selected rows,
// select all, and save the selection or every row to a file. It opens only over a grid; every
// action checks again that a grid of the pages has the focus. Ctrl+C on a grid copies its
// selected rows as the menu does (Ctrl+A, selecting all, is the grid's own).
class MenuDaGrelha final : public QObject {
  Q_OBJECT

 public:
  MenuDaGrelha(QWidget& paginas, TID& id);

  QMenu* PopupMenu1() const { return popup_; }

  // A context-menu request at posicao (in the page control): the menu over a grid, nothing
  // elsewhere.
  void MAIN_PAGEContextPopup(const QPoint& posicao);

  void ppmCutClick() {}
  void ppmPasteClick() {}
  void ppmDeleteClick() {}
  void ppmCopyClick();
  void ppmSelectAllClick();
  void ppmSaveSelectionClick();
  void ppmSaveAllClick();

 protected:
  bool eventFilter(QObject* objecto, QEvent* evento) override;

 private:
  QAction* NovoItem(const char* nome, const QString& texto, void (MenuDaGrelha::*accao)());
  // The grid of the pages that has the focus, or nullptr.
  Grelha* GrelhaComFoco() const;
  void Exportar(bool tudo);

  QWidget& paginas_;
  TID& id_;
  QMenu* popup_;
  QAction* cortar_ = nullptr;
  QAction* copiar_ = nullptr;
  QAction* colar_ = nullptr;
  QAction* apagar_ = nullptr;
  QAction* seleccionarTudo_ = nullptr;
  QAction* preVisualizar_ = nullptr;
  QAction* gravarSeleccao_ = nullptr;
  QAction* gravarTudo_ = nullptr;
};
