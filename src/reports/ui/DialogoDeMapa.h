#pragma once

#include <QDialog>

#include "reports/ui/ImpressaoMapa.h"

class EstilosMapas;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class TForm1;

// A whole-number box of a map's choices, typed without arrows: employee numbers, regimes, days,
// copies. Its range bounds what can be typed (9999: at most four digits).
QSpinBox* CampoInteiro(const char* nome, int minimo, int maximo, QWidget* parent);

// What every map dialog shares: a borderless modal window on a gradient panel, the title panel
// (RzPanelTitulo) with the report-style button at its left, the map's choices, and the buttons
// "&Imprimir" and "&Sair" (also Esc). Each showing puts the firm list on the current firm and
// places the dialog over the main window before the map's defaults, with the focus on
// "&Imprimir" unless the map's FormShow gives it to a choice; every way of closing it runs the
// map's FormClose.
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
  // A row of two boxes: legenda, the first, entre, the second ("Desde o Funcionário" 1 "até
  // ao" 9999).
  void AdicionarIntervalo(const QString& legenda, QWidget* primeiro, const QString& entre,
                          QWidget* segundo);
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
