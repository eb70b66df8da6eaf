#include "shell/ui/TFormTabUsers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Utilizadores.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace {

constexpr int ComprimentoMaximo = 20;

QLineEdit* CampoEmMaiusculas(const char* nome, QWidget* parent) {
  auto* campo = new QLineEdit(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  campo->setMaxLength(ComprimentoMaximo);
  QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString& texto) {
    const int cursor = campo->cursorPosition();
    campo->setText(texto.toUpper());
    campo->setCursorPosition(cursor);
  });
  return campo;
}

}  // namespace

TFormTabUsers::TFormTabUsers(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      titulo_(new QLabel(this)),
      nome_(CampoEmMaiusculas("UserEdit", this)),
      chave_(CampoEmMaiusculas("PassEdit", this)),
      supervisor_(new QCheckBox(QStringLiteral("Direitos de Supervisor"), this)),
      novo_(new QLabel(QStringLiteral("( novo registo )"), this)),
      gravar_(new QPushButton(QStringLiteral("&Gravar"), this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QStringLiteral("FormTabUsers"));
  setWindowTitle(QStringLiteral("Tabela de Utilizadores"));
  titulo_->setObjectName(QStringLiteral("RzPanelTitulo"));
  titulo_->setAlignment(Qt::AlignCenter);
  chave_->setEchoMode(QLineEdit::Password);
  chave_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  supervisor_->setObjectName(QStringLiteral("SupervisorCheckBox"));
  novo_->setObjectName(QStringLiteral("RzLabelNovo"));
  gravar_->setObjectName(QStringLiteral("RzBitBtnInserir"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar_->setDefault(true);

  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->addRow(QStringLiteral("Utilizador :"), nome_);
  campos->addRow(QStringLiteral("Chave de Acesso :"), chave_);
  campos->addRow(QString(), supervisor_);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(novo_);
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(titulo_);
  disposicao->addLayout(campos);
  disposicao->addLayout(botoes);
  setMinimumWidth(380);

  connect(gravar_, &QPushButton::clicked, this, &TFormTabUsers::RzBitBtnInserirClick);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormTabUsers::Mostrar() {
  return exec() == QDialog::Accepted;
}

void TFormTabUsers::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormTabUsers::FormShow() {
  adjustSize();
  CentrarJanela(*this, principal_);
  titulo_->setText(principal_.Titulo());
  Tabela& users = principal_.DM.TableUsers;
  const bool novo = principal_.ModoInsercao;
  const bool protegido = !novo && users.booleano("Lock");
  novo_->setVisible(novo);
  nome_->setText(novo ? QString() : QString::fromStdString(users.texto("UserName")));
  chave_->clear();
  supervisor_->setChecked(!novo && users.booleano("IsSupervisor"));
  nome_->setEnabled(!protegido);
  supervisor_->setEnabled(!protegido);
  (protegido ? chave_ : nome_)->setFocus();
  mostrados_.fixar(*this);
}

void TFormTabUsers::closeEvent(QCloseEvent* evento) {
  if (PodeFecharFicha(*this, *evento, mostrados_.alterados(*this), *gravar_)) {
    QDialog::closeEvent(evento);
  }
}

void TFormTabUsers::RzBitBtnInserirClick() {
  Tabela& users = principal_.DM.TableUsers;
  const std::string nome = nome_->text().toStdString();
  const std::string chave = chave_->text().toStdString();
  const ResultadoUtilizador resultado =
      principal_.ModoInsercao ? InserirUtilizador(users, nome, chave, supervisor_->isChecked())
                              : AlterarUtilizador(users, nome, chave, supervisor_->isChecked());
  if (resultado == ResultadoUtilizador::Gravado) {
    accept();
  } else if (resultado == ResultadoUtilizador::NomeRepetido) {
    nome_->selectAll();
    nome_->setFocus();
  }
}
