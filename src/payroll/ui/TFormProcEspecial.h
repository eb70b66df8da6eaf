#pragma once

#include "payroll/ui/DialogoDeProcessamento.h"

class QComboBox;
class QLineEdit;

// The special run: one chosen allowance code (the holiday or Christmas subsidy, say) for every
// active employee in a range, on a date of its own, with the days entered once for everyone.
class TFormProcEspecial final : public DialogoDeProcessamento {
  Q_OBJECT

 public:
  explicit TFormProcEspecial(TForm1& principal);

 protected:
  void FormShow() override;
  std::string Recusa(const PedidoProcessamento& pedido) const override;
  bool Confirmar(const PedidoProcessamento& pedido) override;
  ResultadoProcessamento Processar(const PedidoProcessamento& pedido,
                                   const RegistoProcessamento& registo,
                                   const EsperaPelaFirma& aoEsperar) override;

 private:
  void AbonoChanged();
  int Codigo() const;

  QComboBox* desc_;
  QLineEdit* codi_;
};
