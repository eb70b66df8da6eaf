#pragma once

#include <QDialog>

#include "masterdata/ConfiguracaoPrograma.h"

class CampoNumero;
class QButtonGroup;
class TForm1;

// "Configuração do Programa": the withholding table to install, the rounding of the tax, the
// holiday and Christmas allowances' tax method and the national minimum wage.
class TFormConfigurar final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormConfigurar(TForm1& principal);
  int Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Gravar();

  TForm1& principal_;
  ConfiguracaoPrograma configuracao_;
  QButtonGroup* tabela_;
  QButtonGroup* arredondamento_;
  QButtonGroup* calculo_;
  CampoNumero* minimo_;
};
