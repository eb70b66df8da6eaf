#include "shell/ui/TSplashScreen.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TSplashScreen::TSplashScreen(const QString& titulo, const QString& versao, QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      programa_(new QLabel(titulo, this)),
      aCarregar_(new QLabel(QString::fromUtf8(EstadoInicial), this)),
      temporizador_(new QTimer(this)) {
  setObjectName(QStringLiteral("SplashScreen"));
  setFrameShape(QFrame::Box);
  setFixedWidth(400);
  programa_->setObjectName(QStringLiteral("RzLabelPrograma"));
  programa_->setAlignment(Qt::AlignCenter);
  programa_->setWordWrap(true);
  auto* rotuloVersao = new QLabel(versao, this);
  rotuloVersao->setObjectName(QStringLiteral("RzLabelVersao"));
  rotuloVersao->setAlignment(Qt::AlignCenter);
  aCarregar_->setObjectName(QStringLiteral("RzLabelACarregar"));
  aCarregar_->setAlignment(Qt::AlignCenter);
  temporizador_->setObjectName(QStringLiteral("TimerSplash"));
  temporizador_->setSingleShot(true);
  connect(temporizador_, &QTimer::timeout, this, &QWidget::close);

  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(24, 28, 24, 18);
  disposicao->setSpacing(10);
  disposicao->addWidget(programa_);
  disposicao->addWidget(rotuloVersao);
  disposicao->addSpacing(18);
  disposicao->addWidget(aCarregar_);
}

void TSplashScreen::definirEstado(const QString& texto) {
  aCarregar_->setText(texto);
  aCarregar_->repaint();
}

QString TSplashScreen::estado() const {
  return aCarregar_->text();
}

void TSplashScreen::sempreVisivel(bool sempre) {
  const bool visivel = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, sempre);
  if (visivel) show();
}

void TSplashScreen::mousePressEvent(QMouseEvent*) {
  close();
}
