#include "shell/ui/TFormACalcular.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/Janelas.h"

TFormACalcular::TFormACalcular(QWidget* principal)
    : QFrame(principal, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      principal_(principal),
      aCalcular_(new QLabel(QStringLiteral("A Calcular"), this)) {
  setObjectName(QStringLiteral("FormACalcular"));
  setFrameShape(QFrame::Box);
  aCalcular_->setObjectName(QStringLiteral("RzLabelACalcular"));
  aCalcular_->setAlignment(Qt::AlignCenter);
  QFont grande = aCalcular_->font();
  grande.setPointSizeF(grande.pointSizeF() * 1.4);
  grande.setBold(true);
  aCalcular_->setFont(grande);
  auto* aguarde = new QLabel(QStringLiteral("... aguarde por favor ..."), this);
  aguarde->setAlignment(Qt::AlignCenter);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(aCalcular_);
  disposicao->addWidget(aguarde);
  setFixedSize(LarguraInicial, 80);
}

void TFormACalcular::Mostrar(const QString& texto, int largura) {
  aCalcular_->setText(texto);
  setFixedWidth(largura);
  CentrarJanela(*this, *principal_);
  show();
  QCoreApplication::processEvents();
}

void TFormACalcular::Fechar() {
  hide();
  QCoreApplication::processEvents();
  aCalcular_->setText(QStringLiteral("A Calcular"));
  setFixedWidth(LarguraInicial);
}

QString TFormACalcular::texto() const {
  return aCalcular_->text();
}
