#include "shell/ui/BarraTitulo.h"

#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

BarraTitulo::BarraTitulo(QWidget* parent)
    : QFrame(parent), abas_(new QTabBar(this)), titulo_(new QLabel(this)) {
  setObjectName(QStringLiteral("MAIN_Panel"));
  abas_->setObjectName(QStringLiteral("MAIN_TabControl"));
  abas_->addTab(QString());
  abas_->setDrawBase(false);
  abas_->setExpanding(false);
  titulo_->setObjectName(QStringLiteral("RzLabelTitle"));
  titulo_->setAlignment(Qt::AlignCenter);
  titulo_->setTextFormat(Qt::PlainText);

  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->setSpacing(0);
  disposicao->addWidget(abas_);
  disposicao->addWidget(titulo_);
}

QString BarraTitulo::titulo() const {
  return titulo_->text();
}

void BarraTitulo::definirTitulo(const QString& titulo) {
  titulo_->setText(titulo);
  // An empty title takes no room (the login page, the firm list's first showing).
  titulo_->setVisible(!titulo.trimmed().isEmpty());
}

void BarraTitulo::definirAba(const QString& texto) {
  abas_->setTabText(0, texto);
}
