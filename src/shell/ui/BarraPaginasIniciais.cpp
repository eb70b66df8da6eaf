#include "shell/ui/BarraPaginasIniciais.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

BarraPaginasIniciais::BarraPaginasIniciais(const QString& nome, const QString& cabecalho,
                                           const ExecutarOpcaoFn& executar, QWidget* parent)
    : QWidget(parent), menus_(new QMenuBar(this)), atalhos_(new QToolBar(this)) {
  setObjectName(nome);
  menus_->setObjectName(nome + QStringLiteral("Menus"));
  menus_->setNativeMenuBar(false);
  PreencherBarraDeMenus(*menus_, MenuDasPaginasIniciais(), executar);

  atalhos_->setObjectName(nome + QStringLiteral("Atalhos"));
  atalhos_->setMovable(false);
  atalhos_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* ajuda = CriarAccao(atalhos_,
                              {.nome = "SpTBXItemInstrucoes",
                               .legenda = "Instruções           F1",
                               .opcao = 610,
                               .atalho = "F1"},
                              executar);
  ajuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  QAction* sair = CriarAccao(atalhos_,
                             {.nome = "SpTBXItemSairDoPrograma",
                              .legenda = "Sair do programa Ctrl+X         ",
                              .opcao = 9999,
                              .atalho = "Ctrl+X"},
                             executar);
  sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  atalhos_->addAction(ajuda);
  atalhos_->addAction(sair);

  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->setSpacing(0);
  disposicao->addWidget(menus_);
  disposicao->addWidget(atalhos_);
  if (!cabecalho.isEmpty()) {
    auto* rotulo = new QLabel(cabecalho, this);
    rotulo->setObjectName(QStringLiteral("RzLabelCabecalho"));
    rotulo->setAlignment(Qt::AlignCenter);
    disposicao->addWidget(rotulo);
  }
}
