/*
 * Asks for a range of dates and an explicit tick before a deletion, and hands the range back
 * without deleting anything itself. Confirmar loads the two date fields, runs the dialog modally
 * and copies the fields back only on acceptance. Showing the dialog passes through showEvent,
 * which clears the tick and disables the delete button, so a confirmation does not carry over from
 * an earlier use of the same dialog.
 */
#include "payroll/ui/TFormApagarProcessamento.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Janelas.h"

TFormApagarProcessamento::TFormApagarProcessamento(QWidget* principal)
    : QDialog(principal),
      principal_(principal),
      dataIni_(new CampoData(this)),
      dataFim_(new CampoData(this)),
      confirmar_(
          new QCheckBox(QStringLiteral("&Marque esta caixa para confirmar a operação"), this)),
      cancelar_(new QPushButton(this)),
      apagar_(new QPushButton(QStringLiteral("&Apagar"), this)) {
  setObjectName(QStringLiteral("FormApagarProcessamento"));
  setWindowTitle(QStringLiteral(" Apagar"));
  dataIni_->setObjectName(QStringLiteral("DataIniEdit"));
  dataFim_->setObjectName(QStringLiteral("DataFimEdit"));
  confirmar_->setObjectName(QStringLiteral("RzCheckBoxConfirm"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  apagar_->setObjectName(QStringLiteral("RzBitBtnApagar"));

  auto* pergunta = new QLabel(QStringLiteral("Deseja apagar este processamento ?"), this);
  QFont negrito = pergunta->font();
  negrito.setBold(true);
  pergunta->setFont(negrito);
  auto* intervalo = new QHBoxLayout;
  intervalo->addWidget(new QLabel(QStringLiteral("entre"), this));
  intervalo->addWidget(dataIni_);
  intervalo->addWidget(new QLabel(QStringLiteral("e"), this));
  intervalo->addWidget(dataFim_);
  intervalo->addStretch();
  auto* textos = new QVBoxLayout;
  textos->addWidget(pergunta);
  textos->addWidget(new QLabel(QStringLiteral("Apagar todos processamentos"), this));
  textos->addLayout(intervalo);
  // This constructor gives cancelar_ no caption and connects neither it nor the box; the helper
  // receives all three controls along with the texts.
  DisporConfirmacaoDeApagar(*this, textos, confirmar_, apagar_, cancelar_);

  connect(apagar_, &QPushButton::clicked, this, &TFormApagarProcessamento::RzBitBtnApagarClick);
}

bool TFormApagarProcessamento::Confirmar(Data& desde, Data& ate) {
  dataIni_->definirData(desde);
  dataFim_->definirData(ate);
  // On a cancel the caller's two dates stay as they were.
  if (exec() != QDialog::Accepted) return false;
  desde = dataIni_->data();
  ate = dataFim_->data();
  return true;
}

void TFormApagarProcessamento::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The size is settled before the centring, as a later resize would move the dialog off the
  // middle.
  adjustSize();
  CentrarJanela(*this, *principal_);
  SinalErro();
  confirmar_->setChecked(false);
  // Disabled directly too: a box that is already clear emits no signal when it is cleared again,
  // as on the first showing.
  apagar_->setEnabled(false);
  cancelar_->setFocus();
}

// An empty date names no processing: rather than delete nothing in silence, both are asked for.
void TFormApagarProcessamento::RzBitBtnApagarClick() {
  // The start date is looked at first, so with both fields empty the focus goes there.
  CampoData* vazio = dataIni_->vazio() ? dataIni_ : dataFim_->vazio() ? dataFim_ : nullptr;
  if (vazio) {
    MostrarMensagem("Indique as duas datas dos processamentos a apagar.", mtAviso, mbOK, " Apagar");
    vazio->setFocus();
    return;
  }
  accept();
}
