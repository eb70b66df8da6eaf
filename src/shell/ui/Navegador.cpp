#include "shell/ui/Navegador.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "storage/Tabela.h"

namespace {

struct Botao {
  const char* nome;
  QStyle::StandardPixmap icone;
  const char* dica;
  Navegador::Passo passo;
};
constexpr Botao Botoes[] = {
    {"nbFirst", QStyle::SP_MediaSkipBackward, "Primeiro", Navegador::Passo::Primeiro},
    {"nbPrior", QStyle::SP_MediaSeekBackward, "Anterior", Navegador::Passo::Anterior},
    {"nbNext", QStyle::SP_MediaSeekForward, "Seguinte", Navegador::Passo::Seguinte},
    {"nbLast", QStyle::SP_MediaSkipForward, "Último", Navegador::Passo::Ultimo},
};

}  // namespace

Navegador::Navegador(const QString& nome, QWidget* parent) : QWidget(parent) {
  setObjectName(nome);
  auto* disposicao = new QHBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->setSpacing(0);
  for (const Botao& b : Botoes) {
    auto* botao = new QToolButton(this);
    botao->setObjectName(QString::fromLatin1(b.nome));
    botao->setIcon(style()->standardIcon(b.icone));
    botao->setToolTip(QString::fromUtf8(b.dica));
    connect(botao, &QToolButton::clicked, this, [this, passo = b.passo] { emit mover(passo); });
    disposicao->addWidget(botao);
  }
}

void Navegador::activar(bool noInicio, bool noFim) {
  for (const Botao& b : Botoes) {
    const bool paraTras = b.passo == Passo::Primeiro || b.passo == Passo::Anterior;
    findChild<QToolButton*>(QString::fromLatin1(b.nome))->setEnabled(paraTras ? !noInicio : !noFim);
  }
}

void Navegador::seguir(Tabela& tabela) {
  const auto posicao = tabela.posicao();
  const auto linhas = static_cast<std::size_t>(tabela.contar());
  activar(!posicao || *posicao == 0, !posicao || *posicao + 1 >= linhas);
}

bool Mover(Tabela& tabela, Navegador::Passo passo) {
  switch (passo) {
    case Navegador::Passo::Primeiro:
      return tabela.primeiro();
    case Navegador::Passo::Anterior:
      return tabela.anterior();
    case Navegador::Passo::Seguinte:
      return tabela.proximo();
    case Navegador::Passo::Ultimo:
      return tabela.ultimo();
  }
  return false;
}
