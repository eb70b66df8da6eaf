/*
 * Edits the observations of the employee held by an EditorManual, which Mostrar lends to the
 * dialog for one Executar call. FormShow loads the text and RzBitBtnGravarClick stores it through
 * the same editor.
 */
#include "payroll/ui/TFormProcManualObs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "payroll/EditorManual.h"

TFormProcManualObs::TFormProcManualObs(QWidget* editor)
    : DialogoDoEditor(editor, "FormProcManualObs", QStringLiteral("   Observações do Funcionário"),
                      QStringLiteral("&Gravar")),
      observacoes_(new QPlainTextEdit(this)) {
  observacoes_->setObjectName(QStringLiteral("RzDBMemoObs"));
  observacoes_->setTabChangesFocus(true);
  auto* campos = new QVBoxLayout;
  campos->addWidget(new QLabel(QStringLiteral("Observações:"), this));
  campos->addWidget(observacoes_, 1);
  Dispor(campos);
  resize(460, 300);
}

void TFormProcManualObs::Mostrar(EditorManual& editor, const QString& funcionario) {
  editor_ = &editor;
  Executar(funcionario);
  editor_ = nullptr;
}

void TFormProcManualObs::FormShow() {
  observacoes_->setPlainText(QString::fromStdString(editor_->Observacoes()));
  // The loaded text is the baseline: isModified() in RzBitBtnGravarClick then reports only what
  // the user changed.
  observacoes_->document()->setModified(false);
  observacoes_->setFocus();
}

// An unchanged text leaves the table as it was: no empty observation is created.
void TFormProcManualObs::RzBitBtnGravarClick() {
  // A failed store returns without accept(), so the dialog stays open with the typed text still in
  // it.
  if (observacoes_->document()->isModified() &&
      !editor_->GravarObservacoes(observacoes_->toPlainText().toStdString())) {
    return;
  }
  accept();
}
