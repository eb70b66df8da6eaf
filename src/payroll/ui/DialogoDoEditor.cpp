/*
 * Gives the manual editor's dialogs a common frame and a guarded way to close. The derived dialog
 * passes its fields to Dispor and is then run through Executar; each showing fills the fields and
 * records their values, and closing the window compares against that record.
 */
#include "payroll/ui/DialogoDoEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Janelas.h"

DialogoDoEditor::DialogoDoEditor(QWidget* editor, const char* nome, const QString& titulo,
                                 const QString& gravar)
    : QDialog(editor),
      editor_(editor),
      funcionario_(new QLabel(this)),
      gravar_(new QPushButton(gravar, this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QString::fromLatin1(nome));
  setWindowTitle(titulo);
  funcionario_->setObjectName(QStringLiteral("RzLabelFuncionario"));
  funcionario_->setTextFormat(Qt::PlainText);
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  gravar_->setDefault(true);
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  // The click only calls the derived dialog's handler: that handler must accept the dialog itself
  // for it to close and Executar to return true.
  connect(gravar_, &QPushButton::clicked, this, [this] { RzBitBtnGravarClick(); });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogoDoEditor::Dispor(QLayout* campos) {
  auto* empregado = new QHBoxLayout;
  empregado->addWidget(new QLabel(QStringLiteral("Funcionário :"), this));
  empregado->addWidget(funcionario_, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  // This installs the dialog's own layout, and a widget takes just one, so Dispor is to be called
  // once per dialog.
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addLayout(empregado);
  disposicao->addLayout(campos, 1);
  disposicao->addLayout(botoes);
}

bool DialogoDoEditor::Executar(const QString& funcionario) {
  funcionario_->setText(funcionario);
  return exec() == QDialog::Accepted;
}

void DialogoDoEditor::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  LarguraDoTitulo(*this);
  CentrarJanela(*this, *editor_);
  FormShow();
  // Recorded after FormShow, otherwise the values it fills in would count as changes made by the
  // user.
  mostrados_.fixar(*this);
}

void DialogoDoEditor::closeEvent(QCloseEvent* evento) {
  if (PodeFecharFicha(*this, *evento, mostrados_.alterados(*this), *gravar_)) {
    QDialog::closeEvent(evento);
  }
}
