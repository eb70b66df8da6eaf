#include "shell/ui/TFormMapasMargensLIB.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"

namespace {

QSpinBox* Margem(const char* nome, int maximo, QWidget* dono) {
  auto* campo = new QSpinBox(dono);
  campo->setObjectName(QString::fromLatin1(nome));
  campo->setRange(0, maximo);
  campo->setSuffix(QStringLiteral(" mm"));
  campo->setAccelerated(false);
  return campo;
}

}  // namespace

TFormMapasMargensLIB::TFormMapasMargensLIB(TID& id, QWidget* dono)
    : QDialog(dono),
      id_(id),
      margemSup_(Margem("MargemSup", 50, this)),
      margemEsq_(Margem("MargemEsq", 20, this)),
      margemDir_(Margem("MargemDir", 20, this)),
      margemInf_(Margem("MargemInf", 50, this)),
      sair_(new QPushButton(QStringLiteral("&Sair"), this)) {
  setObjectName(QStringLiteral("FormMapasMargensLIB"));
  setWindowTitle(QStringLiteral(" Mapas"));

  auto* campos = new QFormLayout;
  const auto linha = [&](const QString& texto, QSpinBox* campo) {
    auto* legenda = new QLabel(texto, this);
    legenda->setBuddy(campo);
    campos->addRow(legenda, campo);
  };
  linha(QStringLiteral("&Superior"), margemSup_);
  linha(QStringLiteral("&Esquerda"), margemEsq_);
  linha(QStringLiteral("&Direita"), margemDir_);
  linha(QStringLiteral("&Inferior"), margemInf_);

  auto* gravar = new QPushButton(QStringLiteral("&Gravar"), this);
  gravar->setObjectName(QStringLiteral("btnGravar"));
  sair_->setObjectName(QStringLiteral("btnSair"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar);
  botoes->addWidget(sair_);

  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(CriarTitulo(QStringLiteral("Configuração das margens nos mapas"), this));
  disposicao->addLayout(campos);
  disposicao->addLayout(botoes);
  // The help topic F1 opens here.
  setProperty("HelpContext", 1170);

  connect(gravar, &QPushButton::clicked, this, &TFormMapasMargensLIB::btnGravarClick);
  connect(sair_, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormMapasMargensLIB::Mostrar() {
  return exec();
}

void TFormMapasMargensLIB::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (parentWidget()) CentrarJanela(*this, *parentWidget());
  margemSup_->setValue(id_.MargemSuperior);
  margemEsq_->setValue(id_.MargemEsquerda);
  margemDir_->setValue(id_.MargemDireita);
  margemInf_->setValue(id_.MargemInferior);
  sair_->setFocus();
}

void TFormMapasMargensLIB::btnGravarClick() {
  // A value being typed counts as typed.
  for (QSpinBox* campo : {margemSup_, margemEsq_, margemDir_, margemInf_})
    campo->interpretText();
  if (margemSup_->value() != id_.MargemSuperior || margemEsq_->value() != id_.MargemEsquerda ||
      margemDir_->value() != id_.MargemDireita || margemInf_->value() != id_.MargemInferior) {
    id_.MargemSuperior = margemSup_->value();
    id_.MargemEsquerda = margemEsq_->value();
    id_.MargemDireita = margemDir_->value();
    id_.MargemInferior = margemInf_->value();
    id_.GravarDefinicoes(gdMapas);
  }
  accept();
}
