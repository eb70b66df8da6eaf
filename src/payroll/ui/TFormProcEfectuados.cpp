/*
 * Lists the processing dates in a one-column grid, where one can be made current or a range
 * deleted. The Datas model keeps the dates it last read, and a grid row is a position in that
 * vector, so a new reading is followed by Posicionar to set the current row again. Selecting
 * writes the date into the main window's state and closes the dialog; deleting asks for a range
 * first and then reloads the list.
 */
#include "payroll/ui/TFormProcEfectuados.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "payroll/ApagarProcessamentos.h"
#include "payroll/ui/TFormApagarProcessamento.h"
#include "shell/Interacao.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

// The processing dates as the grid reads them.
class TFormProcEfectuados::Datas final : public QAbstractTableModel {
 public:
  explicit Datas(TDM& dm) : dm_(dm) {}

  // The reset makes the view drop its indexes, the current one included, so callers have to
  // position the grid again afterwards.
  void ler() {
    beginResetModel();
    datas_ = dm_.ProcessamentosFeitos();
    endResetModel();
  }
  const std::vector<Data>& datas() const { return datas_; }

  int rowCount(const QModelIndex& pai = {}) const override {
    // A flat table has no children: Qt expects 0 for a valid parent.
    return pai.isValid() ? 0 : static_cast<int>(datas_.size());
  }
  int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex& indice, int papel) const override {
    if (papel != Qt::DisplayRole || !indice.isValid()) return {};
    return QString::fromStdString(datas_[static_cast<std::size_t>(indice.row())].texto());
  }
  QVariant headerData(int, Qt::Orientation orientacao, int papel) const override {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    return QStringLiteral("Data do Processamento");
  }

 private:
  TDM& dm_;
  std::vector<Data> datas_;
};

TFormProcEfectuados::TFormProcEfectuados(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      datas_(std::make_unique<Datas>(principal.DM)),
      grelha_(new QTableView(this)),
      seleccionar_(new QPushButton(QStringLiteral("&Seleccionar"), this)),
      apagar_(new QPushButton(QStringLiteral("Apagar"), this)),
      sair_(new QPushButton(QStringLiteral("Sair"), this)),
      confirmacao_(new TFormApagarProcessamento(this)) {
  setObjectName(QStringLiteral("FormProcEfectuados"));
  setWindowTitle(QStringLiteral("Processamentos Efectuados"));
  grelha_->setObjectName(QStringLiteral("DBGridEhProcFeitos"));
  // The view does not own the model; datas_ does. As a member it is destroyed before the child
  // grid, which Qt allows, since a view detaches itself from a destroyed model.
  grelha_->setModel(datas_.get());
  grelha_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grelha_->setSelectionMode(QAbstractItemView::SingleSelection);
  grelha_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grelha_->verticalHeader()->hide();
  grelha_->horizontalHeader()->setStretchLastSection(true);
  AoPremirEnter(grelha_, [this] { SeleccionarProcessamento(); });
  seleccionar_->setObjectName(QStringLiteral("RzBitBtnSeleccionar"));
  apagar_->setObjectName(QStringLiteral("RzBitBtnApagar"));
  sair_->setObjectName(QStringLiteral("RzBitBtnSair"));
  // An auto-default button would answer Enter while the focus is in the grid, where Enter selects
  // the date.
  for (QPushButton* botao : {seleccionar_, apagar_, sair_})
    botao->setAutoDefault(false);

  auto* botoes = new QVBoxLayout;
  botoes->addWidget(seleccionar_);
  botoes->addWidget(apagar_);
  botoes->addStretch();
  botoes->addWidget(sair_);
  auto* disposicao = new QHBoxLayout(this);
  disposicao->addWidget(grelha_, 1);
  disposicao->addLayout(botoes);
  resize(340, 360);

  connect(grelha_, &QTableView::doubleClicked, this,
          &TFormProcEfectuados::SeleccionarProcessamento);
  connect(seleccionar_, &QPushButton::clicked, this,
          &TFormProcEfectuados::SeleccionarProcessamento);
  connect(apagar_, &QPushButton::clicked, this, &TFormProcEfectuados::RzBitBtnApagarClick);
  connect(sair_, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where Datas is a complete type, because the unique_ptr needs that to delete it.
TFormProcEfectuados::~TFormProcEfectuados() = default;

int TFormProcEfectuados::Mostrar() {
  return exec() == QDialog::Accepted ? 1 : 0;
}

void TFormProcEfectuados::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormProcEfectuados::FormShow() {
  CentrarJanela(*this, principal_);
  datas_->ler();
  const std::vector<Data>& datas = datas_->datas();
  // Looks for the exact date. When the list lacks it, find gives the end and Posicionar falls back
  // to the last date.
  Posicionar(std::find(datas.begin(), datas.end(), principal_.Estado.DataProcessamento));
}

// The iterator must point into the vector as last read; a call to ler in between would invalidate
// it.
void TFormProcEfectuados::Posicionar(std::vector<Data>::const_iterator data) {
  const std::vector<Data>& datas = datas_->datas();
  if (!datas.empty()) {
    if (data == datas.end()) data = std::prev(datas.end());
    // The distance from the start is the row: the third date gives row 2.
    grelha_->setCurrentIndex(datas_->index(static_cast<int>(data - datas.begin()), 0));
  }
  ActivarControlos();
}

void TFormProcEfectuados::ActivarControlos() {
  // With no dates the grid and both action buttons are disabled, and the focus goes to the exit
  // button because a disabled widget cannot hold it.
  const bool haDatas = !datas_->datas().empty();
  for (QWidget* controlo : {static_cast<QWidget*>(grelha_), static_cast<QWidget*>(seleccionar_),
                            static_cast<QWidget*>(apagar_)}) {
    controlo->setEnabled(haDatas);
  }
  (haDatas ? static_cast<QWidget*>(grelha_) : sair_)->setFocus();
}

Data TFormProcEfectuados::DataActual() const {
  const QModelIndex actual = grelha_->currentIndex();
  // No current row gives a default Data.
  if (!actual.isValid()) return {};
  return datas_->datas()[static_cast<std::size_t>(actual.row())];
}

void TFormProcEfectuados::SeleccionarProcessamento() {
  if (!grelha_->currentIndex().isValid()) return;
  principal_.Estado.DataProcessamento = DataActual();
  // Called after the assignment, so that it works with the new date.
  principal_.DM.MostrarEstado();
  accept();
}

void TFormProcEfectuados::RzBitBtnApagarClick() {
  if (!grelha_->currentIndex().isValid()) return;
  Data desde = DataActual();
  // Both ends start at the current date, so the proposal covers a single day until the user widens
  // it. Confirmar then replaces both.
  Data ate = desde;
  if (!confirmacao_->Confirmar(desde, ate)) return;
  if (ApagarProcessamentos(principal_.DM, principal_.Estado, desde, ate)) SinalAviso();
  // The list is read again whatever the deletion returned; only the sound depends on its result.
  Carregar(ate);
}

void TFormProcEfectuados::Carregar(Data data) {
  // Drawing is held until the new row is set, so the reset list is not seen without a current
  // date. The two calls must stay paired.
  SuspenderDesenho(grelha_);
  datas_->ler();
  const std::vector<Data>& datas = datas_->datas();
  // Relies on the dates being in ascending order. If January, February and March are listed and
  // the range up to February is deleted, the grid stands on March; with nothing later left, it
  // stands on the last date.
  Posicionar(std::lower_bound(datas.begin(), datas.end(), data));
  RetomarDesenho(grelha_);
}
