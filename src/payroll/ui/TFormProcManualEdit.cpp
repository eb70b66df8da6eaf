/*
 * Edits one movement through an EdicaoMovimento, which holds the data and the rules while the
 * widgets mirror it. A change of code, quantity or unit value goes to that object first, and
 * MostrarFiguras then redraws the inputs from it. DefinirAbonos has to fill the list before
 * Mostrar, because FormShow looks up the movement's code there. edicao_ is set only during
 * Mostrar, and the change handlers do nothing without it.
 */
#include "payroll/ui/TFormProcManualEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "payroll/EdicaoMovimento.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"

TFormProcManualEdit::TFormProcManualEdit(QWidget* editor)
    : DialogoDoEditor(editor, "FormProcManualEdit",
                      QStringLiteral("   Processamento Manual - Abonos e Descontos"),
                      QStringLiteral("&Gravar")),
      codigo_(new QLineEdit(this)),
      descricao_(new QComboBox(this)),
      quantidade_(new CampoNumero(2, {}, this)),
      valor_(new CampoNumero(2, {}, this)),
      total_(new CampoNumero(2, {}, this)) {
  codigo_->setObjectName(QStringLiteral("CodiEdit"));
  DefinirSoLeitura(*codigo_);
  codigo_->setAlignment(Qt::AlignRight);
  codigo_->setMaximumWidth(60);
  descricao_->setObjectName(QStringLiteral("DescEdit"));
  descricao_->setMinimumWidth(260);
  quantidade_->setObjectName(QStringLiteral("QuanEdit"));
  valor_->setObjectName(QStringLiteral("ValoEdit"));
  total_->setObjectName(QStringLiteral("TotaEdit"));
  DefinirSoLeitura(*total_);

  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->addRow(QStringLiteral("Cód."), codigo_);
  campos->addRow(QStringLiteral("Descrição"), descricao_);
  campos->addRow(QStringLiteral("Quantidade"), quantidade_);
  campos->addRow(QStringLiteral("Valor Unitário"), valor_);
  campos->addRow(QStringLiteral("Valor Total"), total_);
  Dispor(campos);

  connect(descricao_, &QComboBox::currentIndexChanged, this, &TFormProcManualEdit::AbonoChanged);
  // Both inputs share one slot, which tells them apart by sender(). Leaving a field redraws every
  // figure, including the one MostrarFiguras skipped while it was being typed in.
  for (CampoNumero* campo : {quantidade_, valor_}) {
    connect(campo, &CampoNumero::valorAlterado, this, &TFormProcManualEdit::QuanOuValoChanged);
    connect(campo, &CampoNumero::saiu, this, [this] { MostrarFiguras(); });
  }
}

void TFormProcManualEdit::DefinirAbonos(const std::vector<std::pair<int, std::string>>& abonos) {
  // Adding the first item to an empty combo box selects it, which would reach AbonoChanged as if
  // the user had chosen a code. Each item carries its code as data, for FormShow to find and
  // AbonoChanged to read.
  const QSignalBlocker bloqueio(descricao_);
  descricao_->clear();
  for (const auto& [codigo, descricao] : abonos)
    descricao_->addItem(QString::fromStdString(descricao), codigo);
}

bool TFormProcManualEdit::Mostrar(EdicaoMovimento& edicao, const QString& funcionario) {
  edicao_ = &edicao;
  const bool gravado = Executar(funcionario);
  edicao_ = nullptr;
  return gravado;
}

void TFormProcManualEdit::FormShow() {
  {
    // Blocked so that showing a stored movement does not call EscolherAbono on it. A code of 0 or
    // less, or one not in the list, gives index -1: nothing selected.
    const QSignalBlocker bloqueio(descricao_);
    descricao_->setCurrentIndex(edicao_->codigo() > 0 ? descricao_->findData(edicao_->codigo())
                                                      : -1);
  }
  MostrarFiguras();
  descricao_->setFocus();
}

void TFormProcManualEdit::AbonoChanged() {
  // Index -1 means no selection and leaves the movement's code as it was.
  if (!edicao_ || descricao_->currentIndex() < 0) return;
  edicao_->EscolherAbono(descricao_->currentData().toInt());
  MostrarFiguras();
}

void TFormProcManualEdit::QuanOuValoChanged() {
  if (!edicao_) return;
  // sender() is set only while a signal is being delivered, so this slot must not be called
  // directly.
  auto* campo = qobject_cast<CampoNumero*>(sender());
  const double numero = campo->valor().value_or(0);
  if (campo == quantidade_) {
    edicao_->AlterarQuantidade(numero);
  } else {
    edicao_->AlterarValor(numero);
  }
  // Passing the field on keeps its text from being rewritten under the cursor; the other figures
  // follow at once.
  MostrarFiguras(campo);
}

void TFormProcManualEdit::MostrarFiguras(const QLineEdit* aEscrever) {
  if (!edicao_) return;
  codigo_->setText(edicao_->codigo() > 0 ? QString::number(edicao_->codigo()) : QString());
  quantidade_->setEnabled(edicao_->quantidadeAberta());
  valor_->setEnabled(edicao_->valorAberto());
  if (aEscrever != quantidade_) quantidade_->definirValor(edicao_->quantidade());
  if (aEscrever != valor_) valor_->definirValor(edicao_->valor());
  total_->definirValor(edicao_->total());
}

// Only Nenhuma closes the dialog. A refusal keeps it open and moves the focus to the input to
// correct; for both code refusals that is the description, since the code field is read-only.
void TFormProcManualEdit::RzBitBtnGravarClick() {
  switch (edicao_->Gravar()) {
    case EdicaoMovimento::Recusa::Nenhuma:
      accept();
      return;
    case EdicaoMovimento::Recusa::SemQuantidade:
      quantidade_->setFocus();
      return;
    case EdicaoMovimento::Recusa::SemAbono:
    case EdicaoMovimento::Recusa::AbonoDesconhecido:
      descricao_->setFocus();
      return;
  }
}
