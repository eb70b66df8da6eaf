/*
 * Asks for the number of a new firm and reserves it. Each showing proposes a number worked out
 * from DatabaseComum; confirming completes the typed text, has it checked against that same
 * database and only then adds the row to TableFirmas. The dialog is accepted only when that
 * addition succeeds, and after a refusal or a failure it stays open with the number selected.
 */
#include "masterdata/ui/TFormNovaFirma.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "masterdata/Firmas.h"
#include "shell/Interacao.h"
#include "shell/ui/Janelas.h"
#include "storage/TDM.h"

TFormNovaFirma::TFormNovaFirma(TDM& dm, QWidget* principal)
    : QDialog(principal),
      dm_(dm),
      principal_(principal),
      numero_(new QLineEdit(this)),
      confirmar_(new QPushButton(QStringLiteral("Confirmar"), this)),
      cancelar_(new QPushButton(QStringLiteral("Cancelar"), this)) {
  setObjectName(QStringLiteral("FormNovaFirma"));
  setWindowTitle(QStringLiteral(" Nova Firma"));
  numero_->setObjectName(QStringLiteral("RzEditNumero"));
  numero_->setMaxLength(3);
  // The pattern also lets through blanks, one or two digits and an empty field, so the text is not
  // yet a firm number; Confirmar must pass it through NumeroFirmaCompleto first.
  numero_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,3}")), this));
  confirmar_->setObjectName(QStringLiteral("RzBitBtnConfirmar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  confirmar_->setDefault(true);

  auto* titulo = new QLabel(QStringLiteral("Gestão de Firmas"), this);
  titulo->setObjectName(QStringLiteral("RzLabelTitulo"));
  QFont negrito = titulo->font();
  negrito.setBold(true);
  negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
  titulo->setFont(negrito);
  auto* rotulo = new QLabel(QStringLiteral("Número da &nova Firma :"), this);
  rotulo->setBuddy(numero_);
  auto* nota = new QLabel(QStringLiteral("O número da firma deverá ter sempre três dígitos, na "
                                         "forma 000. Por exemplo, 001."),
                          this);
  nota->setObjectName(QStringLiteral("RzLabelNota"));
  nota->setWordWrap(true);

  auto* campo = new QHBoxLayout;
  campo->addWidget(rotulo);
  campo->addWidget(numero_);
  campo->addStretch();
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(confirmar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(titulo);
  disposicao->addLayout(campo);
  disposicao->addWidget(nota);
  disposicao->addLayout(botoes);
  setMinimumWidth(360);

  connect(confirmar_, &QPushButton::clicked, this, &TFormNovaFirma::Confirmar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormNovaFirma::Mostrar() {
  return exec() == QDialog::Accepted;
}

void TFormNovaFirma::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  adjustSize();
  CentrarJanela(*this, *principal_);
  // Proposed at each showing and not in the constructor, so firms added in the meantime count.
  numero_->setText(QString::fromStdString(ProporNumeroFirma(dm_.DatabaseComum)));
  VoltarAoNumero();
}

void TFormNovaFirma::Confirmar() {
  const std::string numero = NumeroFirmaCompleto(numero_->text().toStdString());
  // Written back before the check, so that a refusal speaks of the number the user now sees.
  numero_->setText(QString::fromStdString(numero));
  // An empty text means no objection; any other text is the message itself. A failed
  // AcrescentarFirma shows nothing here and also falls through to VoltarAoNumero.
  if (const std::string recusa = RecusaDoNumeroFirma(dm_.DatabaseComum, numero); !recusa.empty()) {
    MostrarMensagem(recusa, mtErro, mbOK);
  } else if (AcrescentarFirma(dm_.TableFirmas, numero)) {
    accept();
    return;
  }
  VoltarAoNumero();
}

void TFormNovaFirma::VoltarAoNumero() {
  numero_->setFocus();
  numero_->selectAll();
}
