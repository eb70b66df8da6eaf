#pragma once

#include "payroll/ui/DialogoDeProcessamento.h"

// The automatic run: every automatic allowance of every active employee in a range, on one
// date; it replaces the processings of that date and leaves the date and the days in the firm.
class TFormProcAuto final : public DialogoDeProcessamento {
  Q_OBJECT

 public:
  explicit TFormProcAuto(TForm1& principal);

 protected:
  void FormShow() override;
  void CompletarPedido(PedidoProcessamento& pedido) const override;
  std::string Recusa(const PedidoProcessamento& pedido) const override;
  ResultadoProcessamento Processar(const PedidoProcessamento& pedido,
                                   const RegistoProcessamento& registo,
                                   const EsperaPelaFirma& aoEsperar) override;

 private:
  CampoNumero* diasAlim_;
};
