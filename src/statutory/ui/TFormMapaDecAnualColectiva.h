#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "statutory/DeclaracaoAnual.h"

class CampoData;
class CampoNumero;
class EstilosMapas;
class ImpressaoMapa;
class Mapas;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TForm1;

// "Declaração de Rendimentos - Colectiva": the year's declaration of the employees' income,
// written as the file for electronic delivery ("Exportar para ficheiro", the first tab) or
// printed as an indicative map ("Imprimir mapa"). The destination folder is the setting of
// "Mapa Declaração Anual", stored when the dialog closes if it changed.
class TFormMapaDecAnualColectiva final : public QDialog {
  Q_OBJECT

 public:
  TFormMapaDecAnualColectiva(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos);

  int Mostrar();
  void done(int resultado) override;

  static constexpr const char* Legenda = "Declaração Anual";

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormShow();
  void FormClose();
  // The choices read and checked; nothing (the reason told) when they are refused.
  std::optional<PedidoDeclaracaoAnual> LerPedido();
  void RzBitBtnGravarClick();
  void RzBitBtnImprimirClick();
  void RzCheckBoxOnlyTempClick();
  void ProcurarPastaClick();

  TForm1& principal_;
  ImpressaoMapa& impressao_;
  Mapas& mapas_;
  CampoNumero* ano_;
  CampoData* data_;
  CampoNumero* desde_;
  CampoNumero* ate_;
  QTabWidget* partes_;
  QLineEdit* pasta_;
  QCheckBox* soTemp_;
  QLabel* ficheiro_;
  QCheckBox* rosto_;
  QCheckBox* intercalares_;
  QPushButton* gravar_;
  QPushButton* imprimir_;
  std::string pastaMostrada_;
};
