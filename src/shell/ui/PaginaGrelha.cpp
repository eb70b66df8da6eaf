#include "shell/ui/PaginaGrelha.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Grelha.h"

PaginaGrelha::PaginaGrelha(const QString& nome, Grelha* grelha, std::initializer_list<Botao> botoes,
                           QWidget* parent)
    : QWidget(parent), grelha_(grelha), botoes_(new QHBoxLayout) {
  setObjectName(nome);
  grelha_->setParent(this);
  for (const Botao& botao : botoes) {
    auto* b = new QPushButton(QString::fromUtf8(botao.legenda), this);
    b->setObjectName(QString::fromLatin1(botao.nome));
    b->setMinimumWidth(110);
    botoes_->addWidget(b);
  }
  botoes_->addStretch();
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(8, 8, 8, 8);
  disposicao->addWidget(grelha_, 1);
  disposicao->addLayout(botoes_);
}

QPushButton* PaginaGrelha::botao(const char* nome) const {
  return findChild<QPushButton*>(QString::fromLatin1(nome));
}

void PaginaGrelha::acrescentarNoTopo(QWidget* controlo) {
  controlo->setParent(this);
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, controlo);
}
