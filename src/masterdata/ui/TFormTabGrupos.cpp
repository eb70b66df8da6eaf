/*
 * Builds a modal dialog over the current row of TableGrupos, with its four fields bound to columns
 * through campos_. Mostrar runs it, the save button posts the row through DM, and the other ways
 * out meet in reject, which cancels the edit. The dialog keeps no record of its own of what
 * changed, so the table's state decides whether closing has something to ask about.
 */
#include "masterdata/ui/TFormTabGrupos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/FechoDaFicha.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace {

QLineEdit* Campo(const char* nome, QWidget* parent) {
  auto* campo = new QLineEdit(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  return campo;
}

}  // namespace

TFormTabGrupos::TFormTabGrupos(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      campos_(principal.DM.TableGrupos),
      codigo_(Campo("RzDBEditCodigo", this)),
      descricao_(Campo("RzDBEditDescricao", this)),
      debito_(Campo("RzDBEditDPOC", this)),
      credito_(Campo("RzDBEditCPOC", this)),
      gravar_(new QPushButton(QStringLiteral("&Gravar"), this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QStringLiteral("FormTabGrupos"));
  setWindowTitle(QStringLiteral("Tabela de Grupos de Abonos e Descontos"));
  // The heading takes its text from windowTitle(), so the title has to be set first.
  QLabel* titulo = CriarTitulo(windowTitle(), this);
  // CODI is the key handed to GravarRegisto, so code and description are shown but not typed over;
  // the two accounts accept input.
  for (QLineEdit* soLeitura : {codigo_, descricao_})
    DefinirSoLeitura(*soLeitura);
  codigo_->setMaximumWidth(50);
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar_->setDefault(true);
  campos_.ligar(codigo_, "CODI");
  campos_.ligar(descricao_, "DESC");
  campos_.ligar(debito_, "DPOC");
  campos_.ligar(credito_, "CPOC");

  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->addRow(QStringLiteral("Código :"), codigo_);
  campos->addRow(QStringLiteral("Descrição :"), descricao_);
  campos->addRow(QStringLiteral("A Débito :"), debito_);
  campos->addRow(QStringLiteral("A Crédito :"), credito_);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(titulo);
  disposicao->addLayout(campos);
  disposicao->addLayout(botoes);
  setMinimumWidth(400);

  connect(gravar_, &QPushButton::clicked, this, &TFormTabGrupos::RzBitBtnGravarClick);
  connect(cancelar_, &QPushButton::clicked, this, &TFormTabGrupos::reject);
}

Tabela& TFormTabGrupos::Grupos() const {
  return principal_.DM.TableGrupos;
}

bool TFormTabGrupos::Mostrar() {
  return exec() == QDialog::Accepted;
}

void TFormTabGrupos::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormTabGrupos::FormShow() {
  // The size is settled before centring, since the position is worked out from it.
  adjustSize();
  CentrarJanela(*this, principal_);
  campos_.mostrar();
  debito_->setFocus();
}

void TFormTabGrupos::RzBitBtnGravarClick() {
  // Only a result of 0 closes the dialog; with any other it stays open for another try.
  if (principal_.DM.GravarRegisto(Grupos(), "CODI") == 0) accept();
}

void TFormTabGrupos::closeEvent(QCloseEvent* evento) {
  const EstadoTabela estado = Grupos().estado();
  const bool comAlteracoes = estado == EstadoTabela::Editar || estado == EstadoTabela::Inserir;
  // QDialog::closeEvent calls the virtual reject() while the dialog is visible, so letting the
  // close through also cancels an edit still pending.
  if (PodeFecharFicha(*this, *evento, comAlteracoes, *gravar_)) QDialog::closeEvent(evento);
}

void TFormTabGrupos::reject() {
  // Escape and the cancel button arrive here as well. The edit is cancelled before the base class
  // ends exec(), so the table is dealt with by the time Mostrar returns false.
  principal_.DM.CancelarEdicao(Grupos());
  QDialog::reject();
}
