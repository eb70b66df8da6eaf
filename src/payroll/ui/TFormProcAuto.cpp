/*
 * Fits the automatic run into the shared processing dialog by overriding its hooks. FormShow
 * proposes a default request built from the data module, the main window's state and the working
 * date. CompletarPedido adds the meal days, which this class asks for in a field of its own, and
 * Recusa and Processar pass the request on to the payroll functions.
 */
#include "payroll/ui/TFormProcAuto.h"

#include <QFormLayout>

#include "shell/TID.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/TForm1.h"

namespace {

QString Ajuda() {
  return TextoDeAjuda(
      QStringLiteral("processamento automatico"),
      QStringLiteral("O processamento automatico vai processar de uma forma automatica todos os "
                     "abonos que estão definidos na ficha do funcionário."),
      QStringLiteral("Posteriormente deverá usar o processamento manual para as alterações "
                     "mensais. Por exemplo, Faltas, Subsidio de Ferias, Abonos extraordinarios, "
                     "etc."));
}

}  // namespace

TFormProcAuto::TFormProcAuto(TForm1& principal)
    : DialogoDeProcessamento(principal, "FormProcAuto", QStringLiteral("Processamento Automatico"),
                             Ajuda()),
      diasAlim_(CampoDias("DiasAlimEdit", 0, this)) {
  // Below the salary days.
  campos().insertRow(2, QStringLiteral("Dias de Alimentação :"), diasAlim_);
}

void TFormProcAuto::FormShow() {
  const PedidoProcessamento pedido =
      PedidoAutomaticoPorOmissao(principal_.DM, principal_.Estado, principal_.Id.DataTrabalho);
  MostrarPedido(pedido);
  // The field belongs to this class, so it is filled here, from the same proposal as the rest.
  diasAlim_->definirValor(pedido.diasAlimentacao);
}

void TFormProcAuto::CompletarPedido(PedidoProcessamento& pedido) const {
  // A field left without a value counts as 0 days.
  pedido.diasAlimentacao = diasAlim_->valor().value_or(0);
}

std::string TFormProcAuto::Recusa(const PedidoProcessamento& pedido) const {
  // The flag is true for this run; the special run passes false and its allowance code.
  return RecusaDoProcessamento(principal_.DM, pedido, true);
}

ResultadoProcessamento TFormProcAuto::Processar(const PedidoProcessamento& pedido,
                                                const RegistoProcessamento& registo,
                                                const EsperaPelaFirma& aoEsperar) {
  return ProcessamentoAutomatico(principal_.DM, principal_.Estado, pedido, registo, aoEsperar);
}
