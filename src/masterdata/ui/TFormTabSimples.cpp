/*
 * Edits a code and a description in fields that are not bound to the table, so the row is written
 * only by the save button. Editar loads the fields and notes in novo_ whether the entry is new;
 * showEvent then records their values in aoAbrir_, which closeEvent compares with the current
 * ones. Saving changes just the description of an existing row, or checks the code and appends a
 * new row.
 */
#include "masterdata/ui/TFormTabSimples.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/Codigos.h"
#include "storage/Tabela.h"

namespace {

// The code field takes as many characters as the code column shows.
constexpr int LarguraDoCodigo = 2;

}  // namespace

TFormTabSimples::TFormTabSimples(TForm1& principal, Tabela& dados, BaseDados& base,
                                 const QString& titulo, const char* nome)
    : QDialog(&principal),
      principal_(principal),
      dados_(dados),
      base_(base),
      codigo_(new QLineEdit(this)),
      descricao_(new QLineEdit(this)),
      gravar_(new QPushButton(QStringLiteral("&Gravar"), this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QString::fromLatin1(nome));
  setWindowTitle(titulo);
  // Without a CODI column limites_ keeps its default value.
  if (const Coluna* codigo = dados.definicao().coluna("CODI")) {
    limites_ = LimitesDoCodigoDe(*codigo);
  }
  codigo_->setObjectName(QStringLiteral("RzEditCodigo"));
  codigo_->setMaxLength(LarguraDoCodigo);
  // The pattern lets through a lone minus sign or an empty field; toInt() turns both into 0, which
  // the save refuses. With two characters at most, the codes that fit run from -9 to 99.
  codigo_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(-?\d*)")), codigo_));
  codigo_->setFixedWidth(codigo_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 4 + 12);
  descricao_->setObjectName(QStringLiteral("RzEditDescricao"));
  // A column with no positive width leaves the field at Qt's own length limit.
  if (const Coluna* descricao = dados.definicao().coluna("DESC");
      descricao && descricao->largura > 0) {
    descricao_->setMaxLength(descricao->largura);
  }
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar_->setDefault(true);

  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->addRow(QStringLiteral("Código :"), codigo_);
  campos->addRow(QStringLiteral("Descrição :"), descricao_);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(CriarTitulo(titulo, this));
  disposicao->addLayout(campos);
  disposicao->addLayout(botoes);
  setMinimumWidth(400);

  connect(gravar_, &QPushButton::clicked, this, &TFormTabSimples::RzBitBtnGravarClick);
  connect(cancelar_, &QPushButton::clicked, this, &TFormTabSimples::reject);
}

bool TFormTabSimples::Editar(bool novo) {
  novo_ = novo;
  if (novo) {
    descricao_->clear();
    // Only a proposal: nothing is inserted or reserved here, so the code is checked again on
    // saving.
    codigo_->setText(QString::number(
        ProporCodigoSimples(MaiorCodigo(base_, dados_.definicao().nome), limites_)));
  } else {
    descricao_->setText(QString::fromStdString(dados_.texto("DESC")));
    codigo_->setText(QString::fromStdString(dados_.texto("CODI")));
  }
  codigo_->setEnabled(novo);
  return exec() == QDialog::Accepted;
}

void TFormTabSimples::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  adjustSize();
  CentrarJanela(*this, principal_);
  // Taken after Editar has filled the fields, so the proposed code does not itself count as a
  // change.
  aoAbrir_.fixar(*this);
  if (novo_) {
    SelecionarCodigo();
  } else {
    descricao_->setFocus();
  }
}

void TFormTabSimples::SelecionarCodigo() {
  codigo_->selectAll();
  codigo_->setFocus();
}

void TFormTabSimples::RzBitBtnGravarClick() {
  const std::string descricao = descricao_->text().toStdString();
  if (!novo_) {
    // A row that is already being edited goes straight on; if the edit cannot be started, the
    // dialog stays open with nothing written.
    if (dados_.estado() == EstadoTabela::Navegar && !dados_.editar()) return;
    dados_.definir("DESC", Valor(descricao));
    // When the save fails the edit is not cancelled here; reject does that if the user gives up.
    if (dados_.gravar()) accept();
    return;
  }
  // Text that is no number gives 0, so an empty field and a typed 0 share the same refusal.
  const int codigo = codigo_->text().toInt();
  if (codigo == 0) {
    SinalAviso();
    SelecionarCodigo();
    return;
  }
  // Both the limits and the codes in use are checked before inserir(), so a refused code never
  // puts the table in insertion.
  const std::string recusa = RecusaDoCodigoSimples(
      codigo, limites_, ExisteCodigo(base_, dados_.definicao().nome, Valor(codigo)));
  if (!recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, TituloErroDeLimites);
    SelecionarCodigo();
    return;
  }
  if (!dados_.inserir()) return;
  dados_.definir("CODI", Valor(codigo));
  dados_.definir("DESC", Valor(descricao));
  // A failed insertion is cancelled below, unlike a failed edit, because the next click calls
  // inserir() again.
  if (dados_.gravar()) {
    accept();
    return;
  }
  // Not saved (the error was told): the table stays as it was, the editor open.
  dados_.cancelar();
}

void TFormTabSimples::closeEvent(QCloseEvent* evento) {
  // The table's state would not show unsaved typing, since the fields reach it only on saving; the
  // comparison is with the values at opening.
  if (PodeFecharFicha(*this, *evento, aoAbrir_.alterados(*this), *gravar_)) {
    QDialog::closeEvent(evento);
  }
}

void TFormTabSimples::reject() {
  // Something is pending here only if a save began and did not finish; otherwise the table needs
  // no cancelling.
  if (dados_.estado() == EstadoTabela::Editar || dados_.estado() == EstadoTabela::Inserir) {
    dados_.cancelar();
  }
  QDialog::reject();
}
