#include "shell/ui/BarraEstado.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

BarraEstado::BarraEstado(const ExecutarOpcaoFn& executar, QWidget* parent)
    : QStatusBar(parent), led_(new QLabel(this)) {
  setObjectName(QStringLiteral("MAIN_STATUSBAR"));
  setSizeGripEnabled(true);

  led_->setObjectName(QStringLiteral("SpStatusLed"));
  led_->setToolTip(QStringLiteral("Verde = Nada pendente para gravar"));
  led_->setText(QStringLiteral("●"));
  led_->setStyleSheet(QStringLiteral("color: #2e9d3a; padding: 0 4px;"));
  addWidget(led_);
  rede_ = item("SpStatusNet", {}, 2191, executar);
  addWidget(rede_);

  menuLateral_ =
      item("SpStatusOutlookBar", QStringLiteral("Mostrar/Ocultar menu lateral"), 2194, executar);
  menuLateral_->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
  menuLateral_->setCheckable(true);
  ecraInteiro_ =
      item("SpStatusFullScreen", QStringLiteral("Activar/Desactivar écrã inteiro"), 2197, executar);
  ecraInteiro_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  ecraInteiro_->setCheckable(true);
  utilizador_ = item("SpStatusUser", {}, 2198, executar);
  data_ = item("SpStatusData", QStringLiteral("Data de Trabalho"), 2199, executar);
  data_->setText(QStringLiteral("?\?-?\?-?\?\?\?"));  // not a date yet
  for (QToolButton* direita : {menuLateral_, ecraInteiro_, utilizador_, data_})
    addPermanentWidget(direita);
}

QToolButton* BarraEstado::item(const char* nome, const QString& dica, int opcao,
                               const ExecutarOpcaoFn& executar) {
  auto* botao = new QToolButton(this);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setToolTip(dica);
  botao->setAutoRaise(true);
  botao->setProperty(PropriedadeOpcao, opcao);
  connect(botao, &QToolButton::clicked, this, [botao, opcao, executar] {
    // A switch's check mark is the option's to set; undo the one the click made.
    if (botao->isCheckable()) botao->setChecked(!botao->isChecked());
    executar(opcao);
  });
  return botao;
}
