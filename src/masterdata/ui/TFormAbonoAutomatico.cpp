/*
 * Edits one automatic allowance through the bindings of EditorDeDetalhe. The constructor builds
 * three fields and binds them to C_ABON, QUAN and VALO; each time the editor is shown, AoMostrar
 * refills the code list, shows the row again and sets which fields are open. Choosing another code
 * runs ActivarCampos through AoAlterar.
 */
#include "masterdata/ui/TFormAbonoAutomatico.h"

#include <QComboBox>
#include <QFormLayout>
#include <algorithm>

#include "masterdata/AbonosAutomaticos.h"
#include "masterdata/FichaFuncionario.h"
#include "shell/ui/CampoNumero.h"
#include "storage/TDM.h"

TFormAbonoAutomatico::TFormAbonoAutomatico(QWidget& dono, TDM& dm)
    : EditorDeDetalhe(dono, dm.TbAutoProc, QStringLiteral("Abonos Automáticos")),
      dm_(dm),
      codigo_(new QComboBox(this)),
      quantidade_(new CampoNumero(2, {}, this)),
      valor_(new CampoNumero(2, UnidadeMoeda(), this)) {
  setObjectName(QStringLiteral("FormAbonoAutomatico"));
  codigo_->setObjectName(QStringLiteral("RzDBLookupComboBoxC_ABON"));
  quantidade_->setObjectName(QStringLiteral("RzDBNumericEditQUAN"));
  valor_->setObjectName(QStringLiteral("RzDBNumericEditVALO"));
  campos()->addRow(QStringLiteral("Tipo de Abono :"), codigo_);
  campos()->addRow(QStringLiteral("Quantidade :"), quantidade_);
  campos()->addRow(QStringLiteral("Valor Unitário :"), valor_);
  ligacoes().ligar(codigo_, "C_ABON");
  ligacoes().ligar(quantidade_, "QUAN");
  ligacoes().ligar(valor_, "VALO");
  // Called once the new code is in the row, so ActivarCampos reads Q_FORM and V_FORM after the
  // change.
  ligacoes().AoAlterar = [this](std::string_view coluna) {
    if (coluna == "C_ABON") ActivarCampos();
  };
}

void TFormAbonoAutomatico::AoMostrar() {
  // The codes may have changed since the editor was last open.
  const QSignalBlocker semSinais(codigo_);
  // Filling an empty combo box selects its first item. With signals on, that would write the first
  // code into C_ABON and put the row into edit.
  codigo_->clear();
  // In code order, as every list of allowances of the program.
  std::vector<EntradaDeLista> abonos = EntradasDaLista(dm_.DatabaseComum, "abon", "DESC");
  std::ranges::sort(abonos, {}, &EntradaDeLista::codigo);
  for (const EntradaDeLista& entrada : abonos)
    codigo_->addItem(QString::fromStdString(entrada.texto), entrada.codigo);
  // Refilling the list lost the selection, so the row's code has to be looked up again among the
  // new items.
  ligacoes().mostrar();
  ActivarCampos();
  codigo_->setFocus();
}

// A field is open only when its column holds exactly 1: with Q_FORM 1 and V_FORM 0 the user can
// type the quantity but not the unit value.
void TFormAbonoAutomatico::ActivarCampos() {
  quantidade_->setEnabled(tabela().inteiro("Q_FORM") == 1);
  valor_->setEnabled(tabela().inteiro("V_FORM") == 1);
}

bool TFormAbonoAutomatico::Gravar() {
  return GravarAbonoAutomatico(tabela());
}
