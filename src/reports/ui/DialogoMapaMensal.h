#pragma once

#include "reports/MapasMensais.h"
#include "reports/ui/DialogoDeMapa.h"

class CampoData;
class ListaComCodigos;
class TDM;
class QButtonGroup;
class QCheckBox;
class QSpinBox;

// The dialog of one of the monthly maps (the payroll sheet, the maps of the month, the
// liquidation, bank and accounting maps): the choices its map asks for, each with the
// default of the processing date at every showing, and the print of the map chosen. The map
// whose data are only read while it prints lets them go at its end; the others when the dialog
// closes.
class DialogoMapaMensal final : public DialogoDeMapa {
  Q_OBJECT

 public:
  DialogoMapaMensal(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos,
                    const InfoMapa& info);

  const InfoMapa& info() const { return info_; }

 protected:
  void FormShow() override;
  void RzBitBtnImprimirClick() override;
  void FormClose() override;

 private:
  PedidoMapa LerPedido() const;

  const InfoMapa& info_;
  CampoData* dataIni_ = nullptr;
  CampoData* dataFim_ = nullptr;
  CampoData* proc_ = nullptr;
  ListaComCodigos* estabel_ = nullptr;
  ListaComCodigos* cCusto_ = nullptr;
  // The insurer, union or bank without which the map cannot be printed.
  ListaComCodigos* obrigatoria_ = nullptr;
  std::vector<EntradaLista> (*entradasObrigatorias_)(TDM&) = nullptr;
  int PedidoMapa::*codigoObrigatorio_ = nullptr;
  QSpinBox* funcIni_ = nullptr;
  QSpinBox* funcFim_ = nullptr;
  QSpinBox* regiIni_ = nullptr;
  QSpinBox* regiFim_ = nullptr;
  QSpinBox* esteBan_ = nullptr;
  QSpinBox* outroBan_ = nullptr;
  QButtonGroup* tipo_ = nullptr;
  QCheckBox* resumo_ = nullptr;
  // The choice that has the focus when the dialog opens.
  QWidget* primeira_ = nullptr;
};
