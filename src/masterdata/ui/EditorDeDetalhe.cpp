/*
 * Shows a modal dialog over a table's current row and ends with that row saved or its changes
 * cancelled. Mostrar blocks until accept or reject, and showEvent prepares the window from the
 * table's state, so the row must be in insert or edit state beforehand. PorGravar is the test that
 * saving, closing and cancelling share.
 */
#include "masterdata/ui/EditorDeDetalhe.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/FechoDaFicha.h"
#include "shell/ui/Janelas.h"
#include "storage/Tabela.h"

EditorDeDetalhe::EditorDeDetalhe(QWidget& dono, Tabela& tabela, const QString& titulo)
    : QDialog(&dono),
      dono_(dono),
      tabela_(tabela),
      ligacoes_(tabela),
      campos_(new QFormLayout),
      novo_(new QLabel(QStringLiteral("( novo registo )"), this)),
      gravar_(new QPushButton(QStringLiteral("&Gravar"), this)) {
  setWindowTitle(titulo);
  QLabel* cabecalho = CriarTitulo(titulo, this);
  novo_->setObjectName(QStringLiteral("RzLabelNovo"));
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar_->setDefault(true);
  campos_->setLabelAlignment(Qt::AlignRight);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(novo_);
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(cabecalho);
  // No rows have been added yet; those added later still appear between the title and the buttons.
  disposicao->addLayout(campos_);
  disposicao->addLayout(botoes);
  setMinimumWidth(380);

  connect(gravar_, &QPushButton::clicked, this, &EditorDeDetalhe::RzBitBtnGravarClick);
  connect(cancelar, &QPushButton::clicked, this, &EditorDeDetalhe::reject);
}

bool EditorDeDetalhe::Mostrar() {
  return exec() == QDialog::Accepted;
}

void EditorDeDetalhe::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The size is settled before centring, which depends on it.
  adjustSize();
  CentrarJanela(*this, dono_, false);
  novo_->setVisible(tabela_.estado() == EstadoTabela::Inserir);
  ligacoes_.mostrar();
  // Runs last, after the label and the links have been handled.
  AoMostrar();
}

bool EditorDeDetalhe::Gravar() {
  return tabela_.gravar();
}

bool EditorDeDetalhe::PorGravar() const {
  return tabela_.estado() == EstadoTabela::Editar || tabela_.estado() == EstadoTabela::Inserir;
}

void EditorDeDetalhe::RzBitBtnGravarClick() {
  // With nothing pending the dialog closes without saving. A failed Gravar leaves it open, with
  // the row still in the table for correction.
  if (!PorGravar() || Gravar()) accept();
}

void EditorDeDetalhe::closeEvent(QCloseEvent* evento) {
  // QDialog::closeEvent calls reject, so a close that is allowed while the row is pending cancels
  // the row.
  if (PodeFecharFicha(*this, *evento, PorGravar(), *gravar_)) QDialog::closeEvent(evento);
}

// The Cancel button, Escape and closing the window all arrive here. The row is cancelled before
// the dialog ends, so the table is not left in edit or insert state behind it.
void EditorDeDetalhe::reject() {
  if (PorGravar()) tabela_.cancelar();
  QDialog::reject();
}
