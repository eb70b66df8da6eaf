/*
 * Builds and runs the common part of the dialogs that act on a year's accumulations for a range of
 * employees. Each showing resets the boxes; the action button then confirms them, has the interval
 * checked and passes it to the derived class's Executar. A true result closes the dialog, and any
 * refusal leaves it open with the typed values. Derived classes call Refrescar after changing the
 * data.
 */
#include "statutory/ui/DialogoDeAcumulados.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "statutory/AcumuladosAnuais.h"
#include "statutory/ui/CamposDecAnual.h"
#include "storage/TDM.h"

DialogoDeAcumulados::DialogoDeAcumulados(TForm1& principal, const char* nome, const QString& titulo,
                                         const char* botao, const QString& legenda)
    : QDialog(&principal, Qt::Dialog | Qt::FramelessWindowHint),
      principal_(principal),
      ano_(CampoInteiroDecAnual("AnoRefEdit", this)),
      desde_(CampoInteiroDecAnual("FuncIEdit", this)),
      ate_(CampoInteiroDecAnual("FuncFEdit", this)),
      accao_(new QPushButton(legenda, this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QString::fromLatin1(nome));
  setWindowTitle(titulo);
  setModal(true);
  accao_->setObjectName(QString::fromLatin1(botao));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));

  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  campos->setContentsMargins(12, 8, 12, 8);
  campos->addRow(QStringLiteral("Ano de referência :"), ano_);
  auto* intervalo = new QHBoxLayout;
  intervalo->addWidget(desde_);
  intervalo->addWidget(new QLabel(QStringLiteral("até ao Nº"), this));
  intervalo->addWidget(ate_);
  intervalo->addStretch();
  campos->addRow(QStringLiteral("Desde o funcionários Nº"), intervalo);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(accao_);
  botoes->addWidget(cancelar_);
  QFrame* moldura = CriarMoldura(this);
  auto* conteudo = new QVBoxLayout(moldura);
  conteudo->addWidget(CriarTitulo(titulo, this));
  conteudo->addLayout(campos);
  conteudo->addStretch();
  conteudo->addLayout(botoes);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(moldura);
  setMinimumWidth(360);

  connect(accao_, &QPushButton::clicked, this, &DialogoDeAcumulados::BotaoClick);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

int DialogoDeAcumulados::Mostrar() {
  return exec();
}

void DialogoDeAcumulados::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, principal_);
  // The dialog object is reused between showings, so the defaults are set here and not in the
  // constructor; values typed earlier are replaced.
  ano_->definirValor(AnoDoProcessamento(principal_.Estado, principal_.Id));
  desde_->definirValor(0);
  ate_->definirValor(9999);
  // An auto-default button becomes the default when it gets the focus. Turning that off keeps
  // Enter on Cancelar even after the user tabs to the action.
  accao_->setAutoDefault(false);
  cancelar_->setDefault(true);
  cancelar_->setFocus();
  // The hook runs last, so a derived class can override the defaults and the focus set above.
  FormShow();
}

void DialogoDeAcumulados::BotaoClick() {
  // A refused box has already taken the focus, so there is nothing more to do here.
  if (!ConfirmarCampos({ano_, desde_, ate_})) return;
  const IntervaloAcumulados intervalo{
      .ano = InteiroDe(*ano_), .desde = InteiroDe(*desde_), .ate = InteiroDe(*ate_)};
  // The check must stay ahead of Executar: an empty box arrives as -1 and an oversized number as
  // ±1 000 000, and it is this check that turns them away.
  if (const std::string recusa = RecusaDoIntervaloAcumulados(intervalo); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, windowTitle().toStdString());
    return;
  }
  if (Executar(intervalo)) accept();
}

void DialogoDeAcumulados::Refrescar() {
  TDM& dm = principal_.DM;
  // The table is refreshed before the list, so that the list reloads from current rows. A closed
  // table or a list not yet created is simply passed over.
  if (dm.TableRendimentos.aberta()) dm.TableRendimentos.refrescar();
  if (auto* lista = principal_.findChild<Grelha*>(QStringLiteral("DBGridEhFichRend"))) {
    lista->recarregar();
  }
}
