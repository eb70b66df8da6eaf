#include "shell/ui/PaginaLogin.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/ui/BarraPaginasIniciais.h"
#include "shell/ui/CampoData.h"

namespace {

constexpr int ComprimentoMaximo = 20;

QToolButton* BotaoRedondo(const char* nome, const QString& dica, QStyle::StandardPixmap icone,
                          QWidget* parent) {
  auto* botao = new QToolButton(parent);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setToolTip(dica);
  botao->setIcon(parent->style()->standardIcon(icone));
  botao->setAutoRaise(true);
  return botao;
}

// Keys are typed in capitals.
void EmMaiusculas(QLineEdit* campo) {
  QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString& texto) {
    const int cursor = campo->cursorPosition();
    campo->setText(texto.toUpper());
    campo->setCursorPosition(cursor);
  });
}

}  // namespace

PaginaLogin::PaginaLogin(const ExecutarOpcaoFn& executar, QWidget* parent)
    : QWidget(parent),
      painel_(new QFrame(this)),
      nome_(new QLineEdit(painel_)),
      chave_(new QLineEdit(painel_)),
      data_(new CampoData(painel_)),
      continuar_(new QPushButton(QStringLiteral("&Continuar"), painel_)) {
  setObjectName(QStringLiteral("TAB_LOGIN"));
  painel_->setObjectName(QStringLiteral("SpTBXDockPanelLogin"));
  painel_->setFrameShape(QFrame::StyledPanel);
  painel_->setFixedWidth(380);

  nome_->setObjectName(QStringLiteral("RzUserName"));
  nome_->setMaxLength(ComprimentoMaximo);
  chave_->setObjectName(QStringLiteral("RzUserPass"));
  chave_->setMaxLength(ComprimentoMaximo);
  chave_->setEchoMode(QLineEdit::Password);
  chave_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  EmMaiusculas(chave_);
  data_->setObjectName(QStringLiteral("RzDataTrab"));
  continuar_->setObjectName(QStringLiteral("ButtonLogin"));
  continuar_->setAutoDefault(true);

  auto* titulo = new QLabel(QStringLiteral("Inicio de Sessão"), painel_);
  titulo->setObjectName(QStringLiteral("RzLabelInicioSessao"));
  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  const auto rotulo = [this](const QString& texto, QWidget* campo) {
    auto* r = new QLabel(texto, painel_);
    r->setBuddy(campo);
    return r;
  };
  campos->addRow(rotulo(QStringLiteral("&Nome do Utilizador"), nome_), nome_);
  campos->addRow(rotulo(QStringLiteral("&Palavra Chave"), chave_), chave_);
  campos->addRow(rotulo(QStringLiteral("&Data de Trabalho"), data_), data_);

  QToolButton* ajuda = BotaoRedondo("SpeedButtonAjuda", QStringLiteral("Instruções"),
                                    QStyle::SP_DialogHelpButton, painel_);
  QToolButton* sair = BotaoRedondo("SpeedButtonSair", QStringLiteral("Sair do programa"),
                                   QStyle::SP_DialogCloseButton, painel_);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(ajuda);
  botoes->addWidget(sair);
  botoes->addStretch();
  botoes->addWidget(continuar_);

  auto* conteudo = new QVBoxLayout(painel_);
  conteudo->setContentsMargins(24, 18, 24, 18);
  conteudo->setSpacing(14);
  conteudo->addWidget(titulo);
  conteudo->addLayout(campos);
  conteudo->addLayout(botoes);

  auto* centro = new QHBoxLayout;
  centro->addStretch();
  centro->addWidget(painel_);
  centro->addStretch();
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(
      new BarraPaginasIniciais(QStringLiteral("SpTBXToolbarLogin"), QString(), executar, this));
  disposicao->addStretch(2);
  disposicao->addLayout(centro);
  disposicao->addStretch(3);

  connect(nome_, &QLineEdit::returnPressed, chave_, [this] { chave_->setFocus(); });
  connect(chave_, &QLineEdit::returnPressed, data_, [this] { data_->setFocus(); });
  data_->AoPremirEnter = [this] { continuar_->setFocus(); };
  connect(sair, &QToolButton::clicked, this, [executar] { executar(9999); });
  // Its topic is opened by the main window, which owns the help window.
}
