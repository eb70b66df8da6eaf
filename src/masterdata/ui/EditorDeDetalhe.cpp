#include "masterdata/ui/EditorDeDetalhe.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Janelas.h"
#include "storage/Tabela.h"

EditorDeDetalhe::EditorDeDetalhe(QWidget& dono, Tabela& tabela, const QString& titulo)
    : QDialog(&dono),
      dono_(dono),
      tabela_(tabela),
      ligacoes_(tabela),
      campos_(new QFormLayout),
      novo_(new QLabel(QStringLiteral("( novo registo )"), this)) {
  setWindowTitle(titulo);
  QLabel* cabecalho = CriarTitulo(titulo, this);
  novo_->setObjectName(QStringLiteral("RzLabelNovo"));
  auto* gravar = new QPushButton(QStringLiteral("&Gravar"), this);
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  gravar->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar->setDefault(true);
  campos_->setLabelAlignment(Qt::AlignRight);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(novo_);
  botoes->addStretch();
  botoes->addWidget(gravar);
  botoes->addWidget(cancelar);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(cabecalho);
  disposicao->addLayout(campos_);
  disposicao->addLayout(botoes);
  setMinimumWidth(380);

  connect(gravar, &QPushButton::clicked, this, &EditorDeDetalhe::RzBitBtnGravarClick);
  connect(cancelar, &QPushButton::clicked, this, &EditorDeDetalhe::reject);
}

bool EditorDeDetalhe::Mostrar() {
  return exec() == QDialog::Accepted;
}

void EditorDeDetalhe::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  adjustSize();
  CentrarJanela(*this, dono_, false);
  novo_->setVisible(tabela_.estado() == EstadoTabela::Inserir);
  ligacoes_.mostrar();
  AoMostrar();
}

bool EditorDeDetalhe::Gravar() {
  return tabela_.gravar();
}

void EditorDeDetalhe::RzBitBtnGravarClick() {
  const bool porGravar =
      tabela_.estado() == EstadoTabela::Editar || tabela_.estado() == EstadoTabela::Inserir;
  if (!porGravar || Gravar()) accept();
}

void EditorDeDetalhe::reject() {
  if (tabela_.estado() == EstadoTabela::Editar || tabela_.estado() == EstadoTabela::Inserir) {
    tabela_.cancelar();
  }
  QDialog::reject();
}
