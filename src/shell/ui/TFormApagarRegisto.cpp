#include "shell/ui/TFormApagarRegisto.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/ui/Janelas.h"

TFormApagarRegisto::TFormApagarRegisto(QWidget* principal)
    : QDialog(principal),
      principal_(principal),
      pergunta_(new QLabel(QString::fromUtf8(PerguntaInicial), this)),
      item_(new QLabel(this)),
      descricao_(new QLabel(this)),
      confirmar_(
          new QCheckBox(QStringLiteral("&Marque esta caixa para confirmar a operação"), this)),
      apagar_(new QPushButton(QStringLiteral("&Apagar"), this)),
      sair_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FormApagarRegisto"));
  setWindowTitle(QStringLiteral(" Apagar"));
  pergunta_->setObjectName(QStringLiteral("RzLabelPergunta"));
  item_->setObjectName(QStringLiteral("RzLabelItem"));
  descricao_->setObjectName(QStringLiteral("RzLabelDescricao"));
  confirmar_->setObjectName(QStringLiteral("RzCheckBoxConfirm"));
  apagar_->setObjectName(QStringLiteral("RzBitBtnApagar"));
  sair_->setObjectName(QStringLiteral("RzBitBtnSair"));
  QFont negrito = item_->font();
  negrito.setBold(true);
  item_->setFont(negrito);
  descricao_->setFont(negrito);

  auto* textos = new QVBoxLayout;
  textos->addWidget(pergunta_);
  textos->addWidget(item_);
  textos->addWidget(descricao_);
  DisporConfirmacaoDeApagar(*this, textos, confirmar_, apagar_, sair_);
  setMinimumWidth(420);

  connect(apagar_, &QPushButton::clicked, this, &QDialog::accept);
}

bool TFormApagarRegisto::Confirmar(const QString& item, const QString& descricao,
                                   const QString& pergunta) {
  pergunta_->setText(pergunta.isEmpty() ? QString::fromUtf8(PerguntaInicial) : pergunta);
  item_->setText(item);
  descricao_->setText(descricao);
  confirmar_->setChecked(false);
  apagar_->setEnabled(false);
  const bool confirmado = exec() == QDialog::Accepted;
  pergunta_->setText(QString::fromUtf8(PerguntaInicial));
  item_->clear();
  descricao_->clear();
  return confirmado;
}

void TFormApagarRegisto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  adjustSize();
  CentrarJanela(*this, *principal_);
  SinalErro();
  sair_->setFocus();
}
