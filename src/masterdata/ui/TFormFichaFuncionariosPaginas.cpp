// The employee record's pages: the automatic allowances and the holiday periods, with their
// editors and deletions.

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "masterdata/ui/ModeloAbonosAutomaticos.h"
#include "masterdata/ui/TFormAbonoAutomatico.h"
#include "masterdata/ui/TFormFichaFuncionarios.h"
#include "masterdata/ui/TFormPeriodoFerias.h"
#include "shell/Interacao.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "storage/TDM.h"

namespace {

// The "Inserir", "Editar" and "Apagar" buttons of a page, named after it.
QHBoxLayout* BotoesDaPagina(QWidget* pagina, const char* sufixo,
                            const std::array<std::function<void()>, 3>& accoes) {
  auto* botoes = new QHBoxLayout;
  const std::array<const char*, 3> legendas = {"Inserir", "Editar", "Apagar"};
  // Captions and actions are matched by position, so accoes must come in the order insert, edit,
  // delete. With the suffix "Abono" the first button is named "RzBitBtnInserirAbono".
  for (std::size_t i = 0; i < legendas.size(); ++i) {
    auto* botao = new QPushButton(QString::fromLatin1(legendas[i]), pagina);
    botao->setObjectName(QStringLiteral("RzBitBtn") + QString::fromLatin1(legendas[i]) +
                         QString::fromLatin1(sufixo));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could then
    // press one of them.
    botao->setAutoDefault(false);
    // The connection keeps its own copy of the action, so the caller's array may be a temporary.
    // With the page as context, the connection ends when the page does.
    QObject::connect(botao, &QPushButton::clicked, pagina, accoes[i]);
    botoes->addWidget(botao);
  }
  botoes->addStretch();
  return botoes;
}

}  // namespace

// Keeps the grid and TbAutoProc on the same row: selecting a row moves the table, and
// RecarregarAbonos selects the row the table is on. The editor and the deletion work on that
// current row.
QWidget* TFormFichaFuncionarios::CriarPaginaAbonos() {
  auto* pagina = new QWidget(this);
  modeloAbonos_ = new ModeloAbonosAutomaticos(dm_.TbAutoProc, this);
  grelhaAbonos_ = new QTableView(pagina);
  grelhaAbonos_->setObjectName(QStringLiteral("DBGridAbonos"));
  grelhaAbonos_->setModel(modeloAbonos_);
  grelhaAbonos_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grelhaAbonos_->setSelectionMode(QAbstractItemView::SingleSelection);
  grelhaAbonos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grelhaAbonos_->verticalHeader()->hide();
  // Must follow setModel: section 1 does not exist until the model supplies its columns.
  grelhaAbonos_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // setModel creates the selection model, so this connection also has to come after it, and would
  // have to be made again if another model were set.
  connect(grelhaAbonos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& actual) {
            // With no current row in the grid the index is invalid, and the table stays where it
            // was.
            if (actual.isValid())
              dm_.TbAutoProc.irParaPosicao(static_cast<std::size_t>(actual.row()));
          });
  connect(grelhaAbonos_, &QTableView::doubleClicked, this, &TFormFichaFuncionarios::EditarAbono);
  auto* disposicao = new QVBoxLayout(pagina);
  disposicao->addWidget(grelhaAbonos_);
  disposicao->addLayout(BotoesDaPagina(
      pagina, "Abono",
      {[this] { InserirAbono(); }, [this] { EditarAbono(); }, [this] { ApagarAbono(); }}));
  return pagina;
}

QWidget* TFormFichaFuncionarios::CriarPaginaFerias() {
  auto* pagina = new QWidget(this);
  grelhaFerias_ = new Grelha(QStringLiteral("DBGridFerias"), dm_.TbFerias,
                             {{.campo = "DATI"}, {.campo = "DATF"}}, pagina);
  connect(grelhaFerias_, &Grelha::escolhida, this, &TFormFichaFuncionarios::EditarFerias);
  auto* disposicao = new QVBoxLayout(pagina);
  disposicao->addWidget(grelhaFerias_);
  disposicao->addLayout(BotoesDaPagina(
      pagina, "Ferias",
      {[this] { InserirFerias(); }, [this] { EditarFerias(); }, [this] { ApagarFerias(); }}));
  return pagina;
}

// The position is read from the table after the reload, so the selection returns to its current
// row. Without a position nothing is selected.
void TFormFichaFuncionarios::RecarregarAbonos() {
  modeloAbonos_->recarregar();
  if (const auto posicao = dm_.TbAutoProc.posicao())
    grelhaAbonos_->selectRow(static_cast<int>(*posicao));
}

void TFormFichaFuncionarios::InserirAbono() {
  Tabela& abonos = dm_.TbAutoProc;
  if (!abonos.inserir()) return;
  // Ties the new allowance to the employee shown, before the editor opens on the inserted row.
  abonos.definir("C_FUNC", funcionarios_.valor("CODI"));
  editorAbono_->Mostrar();
  RecarregarAbonos();
}

// Reached from the button and from a double click. On an empty table it only gives the warning
// signal.
void TFormFichaFuncionarios::EditarAbono() {
  if (dm_.TbAutoProc.vazia()) {
    SinalAviso();
    return;
  }
  editorAbono_->Mostrar();
  RecarregarAbonos();
}

void TFormFichaFuncionarios::ApagarAbono() {
  Tabela& abonos = dm_.TbAutoProc;
  if (abonos.vazia()) {
    SinalAviso();
    return;
  }
  // The code and description are read from the current row while it still exists, so the user sees
  // which allowance would go.
  if (apagar_->Confirmar(QStringLiteral("Código ") + QString::fromStdString(abonos.texto("C_ABON")),
                         QString::fromStdString(abonos.texto("AbonoDesc")),
                         QStringLiteral("Deseja apagar este Abono ?"))) {
    abonos.apagar();
    SinalAviso();
  }
  // Runs after a refusal too, which just shows the same rows again.
  RecarregarAbonos();
}

// Same steps as InserirAbono: if the insert is refused nothing opens, otherwise the row gets the
// employee's code before its editor shows.
void TFormFichaFuncionarios::InserirFerias() {
  Tabela& ferias = dm_.TbFerias;
  if (!ferias.inserir()) return;
  ferias.definir("C_FUNC", funcionarios_.valor("CODI"));
  editorFerias_->Mostrar();
  grelhaFerias_->recarregar();
}

void TFormFichaFuncionarios::EditarFerias() {
  if (dm_.TbFerias.vazia()) {
    SinalAviso();
    return;
  }
  editorFerias_->Mostrar();
  grelhaFerias_->recarregar();
}

void TFormFichaFuncionarios::ApagarFerias() {
  Tabela& ferias = dm_.TbFerias;
  if (ferias.vazia()) {
    SinalAviso();
    return;
  }
  // Describes the period for the question from its two dates, in the form "De DATI até DATF".
  const QString periodo =
      QStringLiteral("De ") + QString::fromStdString(ferias.data("DATI").texto()) +
      QStringLiteral(" até ") + QString::fromStdString(ferias.data("DATF").texto());
  if (apagar_->Confirmar(QStringLiteral("Periodo de Férias"), periodo)) {
    ferias.apagar();
    SinalAviso();
  }
  grelhaFerias_->recarregar();
}
