/*
 * Lets the user replace the two tax amounts of the employee held by an EditorManual. Mostrar lends
 * that editor to the dialog for one Executar call. FormShow copies its amounts into the fields and
 * RzBitBtnGravarClick sends the new ones back. Both use editor_ without testing it, so they must
 * run inside Mostrar.
 */
#include "payroll/ui/TFormProcManualAlteraIRS.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "payroll/EditorManual.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"

namespace {

// The object name tells the four amounts apart; a field built with actual set is read-only, so the
// old amount stays visible beside the one being typed.
CampoNumero* Imposto(const char* nome, bool actual, QWidget* parent) {
  auto* campo = new CampoNumero(2, {}, parent);
  campo->setObjectName(QString::fromLatin1(nome));
  if (actual) DefinirSoLeitura(*campo);
  return campo;
}

}  // namespace

TFormProcManualAlteraIRS::TFormProcManualAlteraIRS(QWidget* editor)
    : DialogoDoEditor(editor, "FormProcManualAlteraIRS",
                      QStringLiteral("   Alteração Manual do Valor de IRS"),
                      QStringLiteral("&Alterar")),
      irsActual_(Imposto("OldIrsEdit", true, this)),
      irsNovo_(Imposto("NewIrsEdit", false, this)),
      especialActual_(Imposto("OldIrs2Edit", true, this)),
      especialNovo_(Imposto("NewIrs2Edit", false, this)) {
  auto* irs = new QLabel(QStringLiteral("IRS :"), this);
  irs->setObjectName(QStringLiteral("RzLabelIRS"));
  auto* especial = new QLabel(QStringLiteral("Taxa especial:"), this);
  especial->setObjectName(QStringLiteral("RzLabelTaxaEspecial"));
  // Column 0 holds the labels, 1 the current amounts and 2 the new ones; row 0 has the headings.
  auto* grelha = new QGridLayout;
  grelha->addWidget(new QLabel(QStringLiteral("Valor actual"), this), 0, 1, Qt::AlignCenter);
  grelha->addWidget(new QLabel(QStringLiteral("Novo valor"), this), 0, 2, Qt::AlignCenter);
  grelha->addWidget(irs, 1, 0, Qt::AlignRight);
  grelha->addWidget(irsActual_, 1, 1);
  grelha->addWidget(irsNovo_, 1, 2);
  grelha->addWidget(especial, 2, 0, Qt::AlignRight);
  grelha->addWidget(especialActual_, 2, 1);
  grelha->addWidget(especialNovo_, 2, 2);

  auto* nota = new QLabel(
      QStringLiteral("A alteração manual do IRS deve ser a última operação a fazer. Se "
                     "posteriormente alterar ou inserir abonos ou descontos, o IRS será de novo "
                     "recalculado."),
      this);
  nota->setObjectName(QStringLiteral("RzLabelNota"));
  nota->setWordWrap(true);

  auto* campos = new QVBoxLayout;
  campos->addLayout(grelha);
  campos->addWidget(nota);
  Dispor(campos);
  setMinimumWidth(420);
  AplicarLegendas(*this, LegendasAngolaDe("TFormProcManualAlteraIRS"));
}

// editor_ is set before Executar and cleared after it, so the dialog, which is reused, keeps no
// pointer to an editor between two showings.
bool TFormProcManualAlteraIRS::Mostrar(EditorManual& editor, const QString& funcionario) {
  editor_ = &editor;
  const bool alterado = Executar(funcionario);
  editor_ = nullptr;
  return alterado;
}

// Old and new fields start equal: with an IRT of 1500 both show 1500, and pressing the button at
// once writes 1500 back. The text is selected so that typing replaces it.
void TFormProcManualAlteraIRS::FormShow() {
  const ImpostosManuais impostos = editor_->Impostos();
  irsActual_->definirValor(impostos.IRT);
  irsNovo_->definirValor(impostos.IRT);
  especialActual_->definirValor(impostos.TaxaEspecial);
  especialNovo_->definirValor(impostos.TaxaEspecial);
  irsNovo_->setFocus();
  irsNovo_->selectAll();
}

void TFormProcManualAlteraIRS::RzBitBtnGravarClick() {
  // Both amounts are sent even when one was changed. A field without a value counts as 0, so
  // emptying it sets that tax to zero and does not keep the old amount.
  editor_->AlterarImpostos({irsNovo_->valor().value_or(0), especialNovo_->valor().value_or(0)});
  accept();
}
