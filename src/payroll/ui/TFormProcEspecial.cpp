/*
 * Runs a processing for a single allowance picked from a list, within the shared processing
 * dialog. FormShow loads the default request and the allowances. Choosing one copies its code into
 * the read-only field, and the refusal check, the confirmation and the run all read the code back
 * from there through Codigo. A code of 0 means that nothing was chosen.
 */
#include "payroll/ui/TFormProcEspecial.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"

namespace {

QString Ajuda() {
  return TextoDeAjuda(
      QStringLiteral("processamento especial"),
      QStringLiteral("O processamento especial vai processar apenas o abono especificado e "
                     "ignora todos os abonos que estão definidos na ficha do funcionário."),
      QStringLiteral("Posteriormente deverá usar o processamento manual para as alterações. Por "
                     "exemplo, alterar o número de dias de processamento para um determinado "
                     "funcionário."));
}

}  // namespace

TFormProcEspecial::TFormProcEspecial(TForm1& principal)
    : DialogoDeProcessamento(principal, "FormProcEspecial",
                             QStringLiteral("Processamento Especial"), Ajuda()),
      desc_(new QComboBox(this)),
      codi_(new QLineEdit(this)) {
  desc_->setObjectName(QStringLiteral("DescEdit"));
  codi_->setObjectName(QStringLiteral("CodiEdit"));
  DefinirSoLeitura(*codi_);
  codi_->setMaximumWidth(60);
  auto* abono = new QGroupBox(QStringLiteral("Abono a processar"), this);
  abono->setObjectName(QStringLiteral("RzGroupBoxAbono"));
  auto* linhas = new QFormLayout(abono);
  linhas->addRow(QStringLiteral("Descrição"), desc_);
  linhas->addRow(QStringLiteral("Cód."), codi_);
  campos().addRow(abono);

  // The signal also fires while FormShow empties and refills the list, so AbonoChanged has to cope
  // with an index of -1.
  connect(desc_, &QComboBox::currentIndexChanged, this, &TFormProcEspecial::AbonoChanged);
}

void TFormProcEspecial::FormShow() {
  MostrarPedido(
      PedidoEspecialPorOmissao(principal_.DM, principal_.Estado, principal_.Id.DataTrabalho));
  desc_->clear();
  // The code travels as the item's data, so two allowances with the same description remain
  // distinct.
  for (const auto& [codigo, descricao] : AbonosDoProcessamentoEspecial(principal_.DM))
    desc_->addItem(QString::fromStdString(descricao), codigo);
  // The first item added to an empty combo box becomes current by itself and puts its code in the
  // field. Removing the selection does not undo that, as AbonoChanged ignores -1, so the 0 must be
  // written afterwards.
  desc_->setCurrentIndex(-1);
  codi_->setText(QStringLiteral("0"));
}

void TFormProcEspecial::AbonoChanged() {
  if (desc_->currentIndex() >= 0) codi_->setText(QString::number(desc_->currentData().toInt()));
}

int TFormProcEspecial::Codigo() const {
  return codi_->text().toInt();
}

std::string TFormProcEspecial::Recusa(const PedidoProcessamento& pedido) const {
  // The flag is false here, where the automatic run passes true, and the chosen code goes with it.
  return RecusaDoProcessamento(principal_.DM, pedido, false, Codigo());
}

// The run deletes the processings of its date before it stores its own, manual changes,
// tax overrides and observations included: never without the user's word.
bool TFormProcEspecial::Confirmar(const PedidoProcessamento& pedido) {
  const int existentes = FuncionariosComProcessamento(principal_.DM, pedido);
  // Only 1 takes the singular; 0 and 2 both take the plural.
  const std::string quantos =
      std::to_string(existentes) + (existentes == 1 ? " funcionário" : " funcionários");
  std::string pergunta;
  // Without an allowance the question is asked even when the date is free. With one, it is asked
  // only if the date already has processings; otherwise the run goes ahead unasked.
  if (Codigo() == 0) {
    pergunta = "Não escolheu nenhum abono: o processamento não grava nada";
    pergunta += existentes == 0 ? "."
                                : " e apaga os processamentos de " + pedido.data.texto() + " de " +
                                      quantos + ".";
  } else if (existentes > 0) {
    pergunta = "A data " + pedido.data.texto() + " já tem processamentos de " + quantos +
               ", que serão substituídos (com as alterações manuais e as observações dessa "
               "data).";
  } else {
    return true;
  }
  // The negative answer is the one preselected, and anything other than a yes stops the run.
  return MostrarMensagem(pergunta + "\r\n\r\nDeseja continuar?", mtConfirmacao, mbSim | mbNao,
                         " Processamento Especial", mbNao) == mbSim;
}

ResultadoProcessamento TFormProcEspecial::Processar(const PedidoProcessamento& pedido,
                                                    const RegistoProcessamento& registo,
                                                    const EsperaPelaFirma& aoEsperar) {
  // The code is read from the field again at this point, so it must not change between the
  // confirmation and the run.
  return ProcessamentoEspecial(principal_.DM, principal_.Estado, pedido, Codigo(), registo,
                               aoEsperar);
}
