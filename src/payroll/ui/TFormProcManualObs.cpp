#include "payroll/ui/TFormProcManualObs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "payroll/EditorManual.h"
#include "shell/ui/Janelas.h"

TFormProcManualObs::TFormProcManualObs(QWidget* dono)
    : QDialog(dono),
      dono_(dono),
      funcionario_(new QLabel(this)),
      observacoes_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("FormProcManualObs"));
  setWindowTitle(QStringLiteral("   Observações do Funcionário"));
  funcionario_->setObjectName(QStringLiteral("RzLabelFuncionario"));
  funcionario_->setTextFormat(Qt::PlainText);
  observacoes_->setObjectName(QStringLiteral("RzDBMemoObs"));
  observacoes_->setTabChangesFocus(true);

  auto* gravar = new QPushButton(QStringLiteral("&Gravar"), this);
  gravar->setObjectName(QStringLiteral("RzBitBtnGravar"));
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar);
  botoes->addWidget(cancelar);

  auto* empregado = new QHBoxLayout;
  empregado->addWidget(new QLabel(QStringLiteral("Funcionário :"), this));
  empregado->addWidget(funcionario_, 1);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addLayout(empregado);
  disposicao->addWidget(new QLabel(QStringLiteral("Observações:"), this));
  disposicao->addWidget(observacoes_, 1);
  disposicao->addLayout(botoes);
  resize(460, 300);

  connect(gravar, &QPushButton::clicked, this, &TFormProcManualObs::RzBitBtnGravarClick);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormProcManualObs::Mostrar(EditorManual& editor, const QString& funcionario) {
  editor_ = &editor;
  funcionario_->setText(funcionario);
  exec();
  editor_ = nullptr;
}

void TFormProcManualObs::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormProcManualObs::FormShow() {
  CentrarJanela(*this, *dono_);
  observacoes_->setPlainText(QString::fromStdString(editor_->Observacoes()));
  observacoes_->document()->setModified(false);
  observacoes_->setFocus();
}

// An unchanged text leaves the table as it was: no empty observation is created.
void TFormProcManualObs::RzBitBtnGravarClick() {
  if (observacoes_->document()->isModified() &&
      !editor_->GravarObservacoes(observacoes_->toPlainText().toStdString())) {
    return;
  }
  accept();
}
