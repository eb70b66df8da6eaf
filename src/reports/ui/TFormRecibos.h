#pragma once

#include <memory>

#include "reports/Recibos.h"
#include "reports/ui/DialogoDeMapa.h"

class CampoData;
class QComboBox;
class QSpinBox;

// The payslips of one processing date for a range of employees: the paper format, the number
// of copies and the first receipt number. Opened from the main window's menu and side menu, and
// from the manual editor for the employee it shows.
class TFormRecibos final : public DialogoDeMapa {
  Q_OBJECT

 public:
  TFormRecibos(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos);
  ~TFormRecibos() override;

 protected:
  void FormShow() override;
  void RzBitBtnImprimirClick() override;
  void FormClose() override;

 private:
  PedidoRecibos LerPedido() const;

  std::unique_ptr<Recibos> recibos_;
  CampoData* dataProc_;
  QComboBox* recTipo_;
  QSpinBox* funcIni_;
  QSpinBox* funcFim_;
  QSpinBox* nVias_;
  QSpinBox* nRec_;
};

// What the payslips say when their data cannot be prepared.
inline constexpr const char* ErroDosRecibos =
    "OCORREU UM ERRO DURANTE O CALCULO.\r\n\r\nPor favor verifique se os campos obrigatórios\r\n"
    "na ficha dos funcionários estão preenchidos.\r\n\r\nSe necessário verifique também as "
    "tabelas,\r\nespecialmente a tabela de Abonos e Faltas.";
