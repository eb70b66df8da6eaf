#pragma once

#include <QDialog>

#include "reports/ui/ImpressaoMapa.h"

class EstilosMapas;
class QFormLayout;
class QLabel;
class QPushButton;
class TForm1;

// What every map dialog shares: a borderless modal window on a gradient panel, the title panel
// (RzPanelTitulo) with the report-style button at its left, the map's choices, and the buttons
// "&Imprimir" and "&Sair" (also Esc). Each showing puts the firm list on the current firm and
// places the dialog over the main window before the map's defaults; every way of closing it
// runs the map's FormClose.
class DialogoDeMapa : public QDialog {
  Q_OBJECT

 public:
  int Mostrar();
  void done(int resultado) override;

 protected:
  DialogoDeMapa(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos,
                const char* nome, const QString& titulo);

  // The rows of the map's choices.
  QFormLayout& campos() { return *campos_; }
  QPushButton& botaoImprimir() { return *imprimir_; }

  void showEvent(QShowEvent* evento) override;
  // The map's defaults, at each showing.
  virtual void FormShow() = 0;
  virtual void RzBitBtnImprimirClick() = 0;
  virtual void FormClose() {}

  // The print sequence of the report frame over mapa.
  void ImprimirMapa(const DescricaoMapa& mapa, const AvisoDeFalha& aviso = {});
  Mapas& mapas() { return impressao_.mapas(); }

  TForm1& principal_;

 private:
  ImpressaoMapa& impressao_;
  QFormLayout* campos_;
  QPushButton* imprimir_;
};
