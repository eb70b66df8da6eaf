/*
 * Collects the number, name and two automatic allowances of a new employee and hands them to
 * CriarFuncionarioNovo. Each showing starts from blank fields and a proposed number, and "Inserir"
 * checks that number before anything is created. The dialog is accepted only when the creation
 * succeeds; until then it stays open with what the user typed.
 */
#include "masterdata/ui/TFormNovoFuncionario.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "masterdata/Funcionarios.h"
#include "shell/Interacao.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

TFormNovoFuncionario::TFormNovoFuncionario(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      numero_(new QSpinBox(this)),
      nome_(new QLineEdit(this)),
      vencimento_(new CampoNumero(2, UnidadeMoeda(), this)),
      alimentacao_(new CampoNumero(2, UnidadeMoeda(), this)) {
  setObjectName(QStringLiteral("FormNovoFuncionario"));
  setWindowTitle(QStringLiteral("Novo Funcionário"));
  QLabel* titulo = CriarTitulo(QStringLiteral("Ficheiro de Funcionários"), this);
  numero_->setObjectName(QStringLiteral("RzSpinEditNumero"));
  // Zero stays within the range and stands for a missing number, which RzBitBtnInserirClick
  // refuses.
  numero_->setRange(0, 9999);
  numero_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  nome_->setObjectName(QStringLiteral("RzEditNome"));
  nome_->setMaxLength(40);
  vencimento_->setObjectName(QStringLiteral("RzNumericEditVencimento"));
  alimentacao_->setObjectName(QStringLiteral("RzNumericEditAlimentacao"));
  auto* inserir = new QPushButton(QStringLiteral("&Inserir"), this);
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  inserir->setObjectName(QStringLiteral("RzBitBtnInserir"));
  cancelar->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  inserir->setDefault(true);

  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  auto* rotuloNumero = new QLabel(QStringLiteral("Número do &novo funcionário:"), this);
  rotuloNumero->setBuddy(numero_);
  campos->addRow(rotuloNumero, numero_);
  campos->addRow(QStringLiteral("Nome:"), nome_);
  auto* abonos = new QGroupBox(QStringLiteral(" Abonos Automaticos "), this);
  auto* camposAbonos = new QFormLayout(abonos);
  camposAbonos->setLabelAlignment(Qt::AlignRight);
  camposAbonos->addRow(QStringLiteral("Vencimento Mensal :"), vencimento_);
  camposAbonos->addRow(QStringLiteral("Subsidio de Alimentação Diário :"), alimentacao_);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(inserir);
  botoes->addWidget(cancelar);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(titulo);
  disposicao->addLayout(campos);
  disposicao->addWidget(abonos);
  disposicao->addLayout(botoes);
  setMinimumWidth(420);

  connect(inserir, &QPushButton::clicked, this, &TFormNovoFuncionario::RzBitBtnInserirClick);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormNovoFuncionario::Mostrar() {
  return exec() == QDialog::Accepted;
}

void TFormNovoFuncionario::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// Resets what an earlier showing left behind, so the same dialog object can serve for several
// employees.
void TFormNovoFuncionario::FormShow() {
  adjustSize();
  CentrarJanela(*this, principal_);
  // The proposal starts from the highest number in the firm's database. The spin box clamps what
  // it is given, so a proposal above 9999 would appear as 9999 and then have to pass the duplicate
  // check like any other number.
  numero_->setValue(ProporNumeroFuncionario(MaiorNumeroFuncionario(principal_.DM.DatabaseFirma)));
  nome_->clear();
  vencimento_->clear();
  alimentacao_->clear();
  numero_->setFocus();
  numero_->selectAll();
}

void TFormNovoFuncionario::RzBitBtnInserirClick() {
  TDM& dm = principal_.DM;
  const int numero = numero_->value();
  const auto voltarAoNumero = [this] {
    numero_->setFocus();
    numero_->selectAll();
  };
  // The two checks on the number come before CriarFuncionarioNovo, so a refusal here creates
  // nothing and only sends the user back to the number.
  if (numero == 0) {
    SinalAviso();
    voltarAoNumero();
    return;
  }
  if (NumeroDeFuncionarioEmUso(dm.DatabaseFirma, numero)) {
    MostrarMensagem("Já existe um funcionário com o numero " + std::to_string(numero), mtAviso,
                    mbOK, " Erro de duplicação");
    voltarAoNumero();
    return;
  }
  // An amount field without a value counts as 0, so both allowances may be left blank.
  const FuncionarioNovo novo{numero, nome_->text().toStdString(), vencimento_->valor().value_or(0),
                             alimentacao_->valor().value_or(0)};
  // On failure the dialog remains open and the entries are kept for another attempt.
  if (CriarFuncionarioNovo(dm, novo)) accept();
}
