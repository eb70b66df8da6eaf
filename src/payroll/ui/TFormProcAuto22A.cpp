/*
 * Shows one employee's accumulated figures in a borderless modal panel and waits until it is
 * closed. The constructor lays out read-only fields in a grid, with one column for the amounts
 * subject to tax and one for those withheld, and the monthly rate below them. ConsultarAcumulados
 * fills the fields first and then runs the dialog, so that showEvent can fit the size to the
 * actual texts before it centres the panel.
 */
#include "payroll/ui/TFormProcAuto22A.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Formatos.h"
#include "shell/ui/Janelas.h"

namespace {

// The parent given here owns the field, so the constructor keeps plain pointers to the results.
QLineEdit* Montante(const char* nome, QWidget* parent) {
  auto* campo = new QLineEdit(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  DefinirSoLeitura(*campo);
  campo->setAlignment(Qt::AlignRight);
  return campo;
}

void Mostrar(QLineEdit* campo, double valor) {
  campo->setText(QString::fromStdString(TextoMoeda(valor)));
}

}  // namespace

TFormProcAuto22A::TFormProcAuto22A(QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint),
      dono_(dono),
      funcionario_(new QLabel(this)),
      anteriorSujeito_(Montante("AcuAntSujEdit", this)),
      anteriorRetido_(Montante("AcuAntRetEdit", this)),
      mensalSujeito_(Montante("AcuMenSujEdit", this)),
      mensalRetido_(Montante("AcuMenRetEdit", this)),
      actualSujeito_(Montante("AcuActSujEdit", this)),
      actualRetido_(Montante("AcuActRetEdit", this)),
      taxa_(Montante("TaxaEdit", this)) {
  setObjectName(QStringLiteral("FormProcAuto22A"));
  setWindowTitle(QStringLiteral("Funcionário com Acumulados Mensais"));
  funcionario_->setObjectName(QStringLiteral("RzLabelFuncionario"));
  // Keeps a name containing markup characters from being read as rich text; it appears as it is
  // stored.
  funcionario_->setTextFormat(Qt::PlainText);

  // Without a border the title is the panel's own heading.
  QLabel* titulo = CriarTitulo(windowTitle(), this);

  auto* grelha = new QGridLayout;
  grelha->addWidget(new QLabel(QStringLiteral("SUJEITO"), this), 0, 1, Qt::AlignCenter);
  grelha->addWidget(new QLabel(QStringLiteral("RETIDO"), this), 0, 2, Qt::AlignCenter);
  const struct {
    const char* rotulo;
    QLineEdit* sujeito;
    QLineEdit* retido;
  } linhas[] = {
      {"Acumulado Anterior :", anteriorSujeito_, anteriorRetido_},
      {"Acululado Mensal :", mensalSujeito_, mensalRetido_},
      {"Acumulado Actual :", actualSujeito_, actualRetido_},
  };
  // Row 0 holds the column headings. The three pairs take rows 1 to 3, which leaves linha at 4 for
  // the rate.
  int linha = 1;
  for (const auto& l : linhas) {
    grelha->addWidget(new QLabel(QString::fromUtf8(l.rotulo), this), linha, 0, Qt::AlignRight);
    grelha->addWidget(l.sujeito, linha, 1);
    grelha->addWidget(l.retido, linha, 2);
    ++linha;
  }
  grelha->addWidget(new QLabel(QStringLiteral("Taxa Mensal Aplicada :"), this), linha, 0,
                    Qt::AlignRight);
  grelha->addWidget(taxa_, linha, 1);

  auto* continuar = new QPushButton(QStringLiteral("&Continuar"), this);
  continuar->setObjectName(QStringLiteral("RzBitBtnContinuar"));
  // Enter then continues as well, wherever the focus is among the read-only fields.
  continuar->setDefault(true);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(continuar);

  QFrame* moldura = CriarMoldura(this);
  auto* conteudo = new QVBoxLayout(moldura);
  conteudo->addWidget(titulo);
  auto* empregado = new QHBoxLayout;
  empregado->addWidget(new QLabel(QStringLiteral("Funcionário :"), this));
  empregado->addWidget(funcionario_, 1);
  conteudo->addLayout(empregado);
  conteudo->addLayout(grelha);
  conteudo->addLayout(botoes);
  auto* disposicao = new QVBoxLayout(this);
  // With no margins the frame reaches the edges of the window, which has no border of its own.
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(moldura);

  connect(continuar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormProcAuto22A::ConsultarAcumulados(const AcumuladosMensais& a) {
  // Employee 12 appears as the number, two spaces, a dash, two spaces and the name.
  funcionario_->setText(QString::number(a.funcionario) + QStringLiteral("  -  ") +
                        QString::fromStdString(a.nome));
  Mostrar(anteriorSujeito_, a.anteriorSujeito);
  Mostrar(anteriorRetido_, a.anteriorRetido);
  Mostrar(mensalSujeito_, a.mensalSujeito);
  Mostrar(mensalRetido_, a.mensalRetido);
  Mostrar(actualSujeito_, a.actualSujeito);
  Mostrar(actualRetido_, a.actualRetido);
  // The rate goes through the same money formatting as the amounts.
  Mostrar(taxa_, a.taxaMensal);
  // Blocks until the panel is closed. The result is dropped, so Escape and the button return to
  // the caller in the same way.
  exec();
}

void TFormProcAuto22A::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  adjustSize();
  // Without an owner there is no window to centre over, and the placement is left to Qt.
  if (dono_) CentrarJanela(*this, *dono_);
}
