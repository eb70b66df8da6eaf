/*
 * Gives the map dialogs their common frame: a title panel with the style button, a form for the
 * fields, and the Imprimir and Sair buttons. Each show positions the current firm, centres the
 * window and resets the print button before FormShow runs; closing goes through done, which runs
 * FormClose first. Printing is passed on to the ImpressaoMapa given at construction and does not
 * itself end the dialog here.
 */
#include "reports/ui/DialogoDeMapa.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "reports/ui/EstilosMapas.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"

namespace {

QPushButton* NovoBotao(const char* nome, const QString& legenda, QWidget* parent) {
  auto* botao = new QPushButton(legenda, parent);
  botao->setObjectName(QString::fromLatin1(nome));
  return botao;
}

}  // namespace

QSpinBox* CampoInteiro(const char* nome, int minimo, int maximo, QWidget* parent) {
  auto* campo = new QSpinBox(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  campo->setRange(minimo, maximo);
  campo->setButtonSymbols(QAbstractSpinBox::NoButtons);
  campo->setAlignment(Qt::AlignRight);
  return campo;
}

DialogoDeMapa::DialogoDeMapa(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos,
                             const char* nome, const QString& titulo)
    : QDialog(&principal, Qt::Dialog | Qt::FramelessWindowHint),
      principal_(principal),
      impressao_(impressao),
      campos_(new QFormLayout),
      imprimir_(NovoBotao("RzBitBtnImprimir", QStringLiteral("&Imprimir"), this)) {
  setObjectName(QString::fromLatin1(nome));
  setWindowTitle(titulo);
  setModal(true);

  // The style button lies at the title's left, inside its panel.
  QLabel* painelTitulo = CriarTitulo(titulo, this);
  painelTitulo->setMinimumHeight(28);
  auto* linhaTitulo = new QHBoxLayout(painelTitulo);
  linhaTitulo->setContentsMargins(2, 2, 2, 2);
  linhaTitulo->addWidget(estilos.NovoBotao(painelTitulo));
  linhaTitulo->addStretch();

  campos_->setLabelAlignment(Qt::AlignRight);
  // A box as wide as what it holds: one digit of copies does not take the whole row.
  campos_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  campos_->setContentsMargins(12, 8, 12, 8);

  QPushButton* sair = NovoBotao("RzBitBtnCancelar", QStringLiteral("&Sair"), this);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(imprimir_);
  botoes->addWidget(sair);

  QFrame* moldura = CriarMoldura(this);
  // The style sheet below selects by this name; without it the gradient would not reach the panel.
  moldura->setObjectName(QStringLiteral("RzPanelFundo"));
  moldura->setStyleSheet(QStringLiteral(
      "#RzPanelFundo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, "
      "stop:1 #dde6f1); }"));
  auto* conteudo = new QVBoxLayout(moldura);
  conteudo->addWidget(painelTitulo);
  // campos_ was created without a parent; adding it here hands it to the panel's layout, which
  // then owns it.
  conteudo->addLayout(campos_);
  conteudo->addStretch();
  conteudo->addLayout(botoes);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(moldura);

  connect(imprimir_, &QPushButton::clicked, this, [this] { RzBitBtnImprimirClick(); });
  // reject ends in done, so leaving by this button also runs FormClose.
  connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

int DialogoDeMapa::Mostrar() {
  return exec();
}

void DialogoDeMapa::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  principal_.PosicionarFirmaCorrente();
  CentrarJanela(*this, principal_);
  imprimir_->setEnabled(true);
  imprimir_->setDefault(true);
  imprimir_->setFocus();
  // Comes last, so FormShow finds the firm in position and can still change the button state or
  // the focus set above.
  FormShow();
}

void DialogoDeMapa::AdicionarIntervalo(const QString& legenda, QWidget* primeiro,
                                       const QString& entre, QWidget* segundo) {
  auto* linha = new QHBoxLayout;
  linha->addWidget(primeiro);
  linha->addWidget(new QLabel(entre, this));
  linha->addWidget(segundo);
  // The stretch takes the spare width, keeping both boxes side by side at the left.
  linha->addStretch();
  campos_->addRow(legenda, linha);
}

void DialogoDeMapa::done(int resultado) {
  // Runs while the dialog is still open: QDialog::done then hides it and ends the exec in Mostrar
  // with this result.
  FormClose();
  QDialog::done(resultado);
}

void DialogoDeMapa::ImprimirMapa(const DescricaoMapa& mapa, const AvisoDeFalha& aviso) {
  impressao_.Imprimir(mapa, *imprimir_, aviso);
}
