/*
 * Shows one employee's annual accumulations in a grid with sums beneath, and lets the user move
 * between employees and view, edit, insert or delete rows. Mostrar sets the table's order, showing
 * the window puts a range on the current employee, and done lifts it again. The dataset's cursor
 * and the grid's current row are kept together in both directions, with aSincronizar_ stopping the
 * echo during a reload. Changes to the rows end in Recarregar, which reads the grid and the sums
 * anew.
 */
#include "statutory/ui/TFormDecAnualEdit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <span>
#include <string_view>
#include <vector>

#include "shell/Definicoes.h"
#include "shell/Formatos.h"
#include "shell/Interacao.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/ModeloTabela.h"
#include "statutory/AcumuladosAnuais.h"
#include "statutory/ui/CamposDecAnual.h"
#include "statutory/ui/TFormDecAnualManutencao.h"
#include "storage/TDM.h"

namespace {

// The grid's columns, in order; the income type reads by its text.
constexpr int ColunaTipo = 1;
constexpr int ColunaRetida = 2;
constexpr int ColunaSujeita = 3;

// The order here fixes the column numbers: ColunaTipo, ColunaRetida, ColunaSujeita and the widths
// set in the constructor must change with it.
std::vector<ColunaGrelha> Colunas() {
  return {{.campo = "ANO", .titulo = QStringLiteral("Ano")},
          {.campo = "C_REND", .titulo = QStringLiteral("Tipo de Rendimento")},
          {.campo = "VRET", .titulo = QStringLiteral("Importância Retida")},
          {.campo = "VSUJ", .titulo = QStringLiteral("Rendimento do Ano")},
          {.campo = "ALTE", .titulo = QStringLiteral("Alt.")}};
}

// The dataset's rows as the grid reads them, the income type shown by its text.
class ModeloRendimentos final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& indice, int papel) const override {
    if (indice.column() != ColunaTipo) return QIdentityProxyModel::data(indice, papel);
    // The column holds a code but shows words, so it is aligned left whatever the source model
    // says.
    if (papel == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    const QVariant codigo = QIdentityProxyModel::data(indice, papel);
    // Only the displayed text is replaced; other roles and null codes pass through unchanged.
    if (papel != Qt::DisplayRole || codigo.isNull()) return codigo;
    const std::span<const std::string_view> tipos = TiposDeRendimento();
    const int tipo = codigo.toInt();
    // Codes count from 1 and the list from 0: code 1 reads tipos[0]. A code outside the list is
    // shown as the bare number.
    if (tipo < 1 || tipo > static_cast<int>(tipos.size())) return codigo;
    const std::string_view texto = tipos[static_cast<std::size_t>(tipo - 1)];
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
  }
};

QPushButton* NovoBotao(const char* nome, const QString& texto, QWidget* parent) {
  auto* botao = new QPushButton(texto, parent);
  botao->setObjectName(QString::fromLatin1(nome));
  // Without this a focused button would become the dialog's default and answer Enter.
  botao->setAutoDefault(false);
  return botao;
}

// The primary order of the accumulations: employee, year, income type.
constexpr const char* OrdemPrimaria = "C_FUNC;ANO;C_REND";

}  // namespace

// The row of sums under a grid: each sum under its column, following the column's place and
// width.
class RodapeDeSomas final : public QWidget {
 public:
  RodapeDeSomas(QTableView& grelha, QWidget* parent) : QWidget(parent), grelha_(grelha) {
    setObjectName(QStringLiteral("RodapeSomas"));
    setFixedHeight(fontMetrics().height() + 8);
    // Both signals are needed: one tells of a single column's new width, the other of changes to
    // the header's geometry as a whole.
    connect(grelha.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Colocar(); });
    connect(grelha.horizontalHeader(), &QHeaderView::geometriesChanged, this,
            [this] { Colocar(); });
  }

  QLabel* Acrescentar(int coluna, const char* nome) {
    auto* soma = new QLabel(this);
    soma->setObjectName(QString::fromLatin1(nome));
    soma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = soma->font();
    negrito.setBold(true);
    soma->setFont(negrito);
    // The label belongs to this widget through its parent; the list only remembers which column it
    // follows.
    somas_.push_back({coluna, soma});
    return soma;
  }

  void Colocar() {
    // The viewport's left edge is taken in the parent's coordinates and made relative to this row:
    // a viewport at 13 with the row at 12 starts the sums at 1. The grid must therefore lie inside
    // this widget's parent, as mapTo accepts only an ancestor.
    const int inicio = grelha_.viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    for (const auto& [coluna, soma] : somas_) {
      // columnViewportPosition already allows for horizontal scrolling. The 4 pixels taken off the
      // width keep the right-aligned sum clear of the column's edge.
      soma->setGeometry(inicio + grelha_.columnViewportPosition(coluna), 0,
                        grelha_.columnWidth(coluna) - 4, height());
    }
  }

 protected:
  void resizeEvent(QResizeEvent* evento) override {
    QWidget::resizeEvent(evento);
    Colocar();
  }

 private:
  QTableView& grelha_;
  std::vector<std::pair<int, QLabel*>> somas_;
};

TFormDecAnualEdit::TFormDecAnualEdit(QWidget* dono, TDM& dm, Tabela& funcionarios,
                                     EstadoPrincipal& estado, TID& id)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint),
      dono_(dono),
      dm_(dm),
      funcionarios_(funcionarios),
      estado_(estado),
      id_(id),
      titulo_(CriarTitulo(QStringLiteral("Rendimentos de "), this)),
      modelo_(new ModeloTabela(dm.TableRendimentos, Colunas(), this)),
      grelha_(new QTableView(this)) {
  setObjectName(QStringLiteral("FormDecAnualEdit"));
  setWindowTitle(titulo_->text());

  auto* modelo = new ModeloRendimentos(this);
  // The proxy changes texts only and keeps the row order, so a row number in the grid is also a
  // row number in modelo_ and can go straight to irPara.
  modelo->setSourceModel(modelo_);
  grelha_->setObjectName(QStringLiteral("DBGridEhRendimentos"));
  grelha_->setModel(modelo);
  grelha_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grelha_->setSelectionMode(QAbstractItemView::SingleSelection);
  grelha_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grelha_->setAlternatingRowColors(true);
  grelha_->verticalHeader()->hide();
  grelha_->verticalHeader()->setDefaultSectionSize(grelha_->fontMetrics().height() + 6);
  grelha_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The income type takes whatever width the other columns leave, so resizing the window moves the
  // columns after it and the sums with them.
  grelha_->horizontalHeader()->setSectionResizeMode(ColunaTipo, QHeaderView::Stretch);
  // Widths are measured in digits of the grid's font, so they follow the font in use.
  const int algarismo = grelha_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  grelha_->setColumnWidth(0, algarismo * 6 + 16);
  grelha_->setColumnWidth(ColunaRetida, algarismo * 17 + 16);
  grelha_->setColumnWidth(ColunaSujeita, algarismo * 17 + 16);
  grelha_->setColumnWidth(4, algarismo * 4 + 16);
  // The dataset's cursor follows the row the user picks.
  connect(grelha_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& actual) {
            // While Recarregar places the grid's row the cursor is already right, so the change is
            // not sent back to it.
            if (!aSincronizar_ && actual.isValid()) modelo_->linhas().irPara(actual.row());
          });
  connect(grelha_, &QTableView::doubleClicked, this,
          [this] { Manutencao(TFormDecAnualManutencao::Ver); });
  AoPremirEnter(grelha_, [this] { Manutencao(TFormDecAnualManutencao::Ver); });

  rodape_ = new RodapeDeSomas(*grelha_, this);
  // The object names given here are the keys by which Recarregar, SomaRetida and SomaSujeita find
  // the labels again.
  rodape_->Acrescentar(ColunaRetida, "RodapeVRET");
  rodape_->Acrescentar(ColunaSujeita, "RodapeVSUJ");

  navegador_ = new Navegador(QStringLiteral("RzDBNavigator1"), this);
  connect(navegador_, &Navegador::mover, this, &TFormDecAnualEdit::RzDBNavigator1Click);
  auto* ver = NovoBotao("RzBitBtnVer", QStringLiteral("Ver"), this);
  auto* editar = NovoBotao("RzBitBtnEditar", QStringLiteral("Editar"), this);
  auto* inserir = NovoBotao("RzBitBtnInserir", QStringLiteral("Inserir"), this);
  auto* apagar = NovoBotao("RzBitBtnApagar", QStringLiteral("Apagar"), this);
  auto* sair = NovoBotao("RzBitBtnSair", QStringLiteral("Sair"), this);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(navegador_);
  botoes->addStretch();
  for (QPushButton* botao : {ver, editar, inserir, apagar, sair})
    botoes->addWidget(botao);

  QFrame* moldura = CriarMoldura(this);
  auto* conteudo = new QVBoxLayout(moldura);
  // Adding the widgets to this layout makes them children of the frame, so the grid and the row of
  // sums share one parent, as Colocar needs.
  conteudo->addWidget(titulo_);
  conteudo->addWidget(grelha_, 1);
  conteudo->addWidget(rodape_);
  conteudo->addLayout(botoes);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(moldura);
  resize(720, 420);

  manutencao_ = new TFormDecAnualManutencao(this, dm.TableRendimentos);
  connect(ver, &QPushButton::clicked, this, [this] { Manutencao(TFormDecAnualManutencao::Ver); });
  connect(editar, &QPushButton::clicked, this,
          [this] { Manutencao(TFormDecAnualManutencao::Editar); });
  connect(inserir, &QPushButton::clicked, this,
          [this] { Manutencao(TFormDecAnualManutencao::Inserir); });
  connect(apagar, &QPushButton::clicked, this, &TFormDecAnualEdit::RzBitBtnApagarClick);
  connect(sair, &QPushButton::clicked, this, &QDialog::accept);
}

TFormDecAnualEdit::~TFormDecAnualEdit() = default;

int TFormDecAnualEdit::Mostrar() {
  Tabela& rendimentos = dm_.TableRendimentos;
  // Without an open table or a current employee there is nothing to put a range on; the dialog
  // signals and never opens.
  if (!rendimentos.aberta() || funcionarios_.eof()) {
    SinalAviso();
    return QDialog::Rejected;
  }
  // The range set in MostrarFuncionario gives a value for the first key field alone, so the order
  // must begin with the employee. It is changed only when it differs.
  if (rendimentos.ordem() != OrdemPrimaria) rendimentos.definirOrdem(OrdemPrimaria);
  return exec();
}

void TFormDecAnualEdit::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormDecAnualEdit::FormShow() {
  // The employee is read at each showing, because the page may have moved to another one since the
  // last.
  CentrarJanela(*this, *dono_);
  MostrarFuncionario();
  grelha_->setFocus();
}

// Runs for acceptance and rejection alike, so no way of closing the dialog leaves the range on the
// shared table.
void TFormDecAnualEdit::done(int resultado) {
  // The range is the editor's own: the accumulations are whole again once it closes.
  dm_.TableRendimentos.limparIntervalo();
  modelo_->recarregar();
  QDialog::done(resultado);
}

void TFormDecAnualEdit::MostrarFuncionario() {
  const Valor codigo = funcionarios_.valor("CODI");
  const QString titulo =
      QStringLiteral("Rendimentos de ") + QString::fromStdString(funcionarios_.texto("NOME"));
  titulo_->setText(titulo);
  setWindowTitle(titulo);
  Tabela& rendimentos = dm_.TableRendimentos;
  // The same single value at both ends keeps just this employee's rows, of all years and income
  // types. The range comes first, so that ultimo lands on the employee's last row and Recarregar
  // then selects it.
  rendimentos.definirIntervalo({codigo}, {codigo});
  rendimentos.ultimo();
  Recarregar();
  navegador_->seguir(funcionarios_);
}

void TFormDecAnualEdit::Recarregar() {
  modelo_->recarregar();
  const int linha = modelo_->linhas().posicaoCorrente();
  // A negative position means that no row is current, as with an employee without accumulations;
  // the grid is then left without a selection and the sums come to zero.
  if (linha >= 0) {
    const QModelIndex indice = grelha_->model()->index(linha, 0);
    // setCurrentIndex emits currentRowChanged, whose handler would otherwise move the dataset's
    // cursor in the middle of the reload.
    aSincronizar_ = true;
    grelha_->setCurrentIndex(indice);
    grelha_->scrollTo(indice);
    aSincronizar_ = false;
  }
  // The sums of the rows shown, read without moving the cursor.
  double retida = 0, sujeita = 0;
  const auto linhas = static_cast<std::size_t>(modelo_->linhas().contar());
  // The read covers every row in the range, not just those scrolled into view. Positions that come
  // back empty are skipped.
  for (const std::vector<Valor>& valores : dm_.TableRendimentos.linhasNasPosicoes(0, linhas)) {
    if (valores.empty()) continue;
    LinhaDaGrelha lida(dm_.TableRendimentos.definicao(), valores);
    retida += lida.valor("VRET").comoReal();
    sujeita += lida.valor("VSUJ").comoReal();
  }
  rodape_->findChild<QLabel*>(QStringLiteral("RodapeVRET"))
      ->setText(QString::fromStdString(TextoMoeda(retida)));
  rodape_->findChild<QLabel*>(QStringLiteral("RodapeVSUJ"))
      ->setText(QString::fromStdString(TextoMoeda(sujeita)));
  // New rows can bring or remove the vertical scroll bar, which shifts the columns under which the
  // sums must stand.
  rodape_->Colocar();
}

QString TFormDecAnualEdit::SomaRetida() const {
  return rodape_->findChild<QLabel*>(QStringLiteral("RodapeVRET"))->text();
}

QString TFormDecAnualEdit::SomaSujeita() const {
  return rodape_->findChild<QLabel*>(QStringLiteral("RodapeVSUJ"))->text();
}

void TFormDecAnualEdit::RzDBNavigator1Click(Navegador::Passo passo) {
  // This moves the page's own employee table, so the employee reached here is still the current
  // one after the editor closes.
  Mover(funcionarios_, passo);
  MostrarFuncionario();
}

// A guard for the actions that need a current row: it gives the warning signal itself, so callers
// just return on true.
bool TFormDecAnualEdit::SemLinhas() {
  if (modelo_->linhas().contar() > 0 && modelo_->linhas().posicaoCorrente() >= 0) return false;
  SinalAviso();
  return true;
}

void TFormDecAnualEdit::Manutencao(int modo) {
  // The header only forward-declares the maintenance dialog, so its nested Modo cannot be named
  // there and travels as an int.
  const auto qual = static_cast<TFormDecAnualManutencao::Modo>(modo);
  // Inserting is allowed on an empty list, since that is how an employee gets a first row.
  if (qual != TFormDecAnualManutencao::Inserir && SemLinhas()) return;
  // The editor fades behind the maintenance dialog while it is open.
  const qreal opacidade = windowOpacity();
  setWindowOpacity(32.0 / 255.0);
  const bool gravado = manutencao_->Mostrar(qual, static_cast<int>(funcionarios_.inteiro("CODI")),
                                            QString::fromStdString(funcionarios_.texto("NOME")),
                                            AnoDoProcessamento(estado_, id_));
  setWindowOpacity(opacidade);
  // The rows and sums are read again only when the maintenance dialog reports true.
  if (gravado) Recarregar();
  grelha_->setFocus();
}

void TFormDecAnualEdit::RzBitBtnApagarClick() {
  if (SemLinhas()) return;
  // Any answer other than mbSim keeps the row.
  if (MostrarMensagem("Confirma a anulação deste rendimento ?", mtErro, mbSim | mbNao, " Atenção",
                      mbNao) != mbSim) {
    return;
  }
  // The deletion acts on the dataset's cursor, which follows the row selected in the grid. The
  // reload after it selects the row where the cursor then stands and drops the deleted amounts
  // from the sums.
  dm_.TableRendimentos.apagar();
  Recarregar();
  navegador_->seguir(funcionarios_);
}
