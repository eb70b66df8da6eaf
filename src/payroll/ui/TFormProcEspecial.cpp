#include "payroll/ui/TFormProcEspecial.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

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

  connect(desc_, &QComboBox::currentIndexChanged, this, &TFormProcEspecial::AbonoChanged);
}

void TFormProcEspecial::FormShow() {
  MostrarPedido(
      PedidoEspecialPorOmissao(principal_.DM, principal_.Estado, principal_.Id.DataTrabalho));
  desc_->clear();
  for (const auto& [codigo, descricao] : AbonosDoProcessamentoEspecial(principal_.DM))
    desc_->addItem(QString::fromStdString(descricao), codigo);
  desc_->setCurrentIndex(-1);
  codi_->setText(QStringLiteral("0"));
}

void TFormProcEspecial::AbonoChanged() {
  if (desc_->currentIndex() >= 0) codi_->setText(QString::number(desc_->currentData().toInt()));
}

ResultadoProcessamento TFormProcEspecial::Processar(PedidoProcessamento pedido,
                                                    const RegistoProcessamento& registo) {
  return ProcessamentoEspecial(principal_.DM, principal_.Estado, pedido, codi_->text().toInt(),
                               registo);
}
