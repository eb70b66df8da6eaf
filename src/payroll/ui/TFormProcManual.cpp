/*
 * Drives the manual correction of processings, one employee at a time. Mostrar creates an
 * EditorManual for the session; the grid, the summary and the heading display what it holds, and
 * the handlers send it the changes and then call MostrarFuncionario to redraw. Database failures
 * come back as ErroBD and are reported through Correu. Leaving by the button, by Escape or by
 * closing the window goes through RzBitBtnSairClick, which ends the session only once the editor's
 * Sair succeeds.
 */
#include "payroll/ui/TFormProcManual.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "payroll/ui/ModeloProcManual.h"
#include "payroll/ui/PainelResumoManual.h"
#include "payroll/ui/TFormProcManualAlteraIRS.h"
#include "payroll/ui/TFormProcManualEdit.h"
#include "payroll/ui/TFormProcManualObs.h"
#include "shell/Interacao.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/Navegador.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace {

QPushButton* NovoBotao(const char* nome, const QString& texto, QWidget* parent) {
  auto* botao = new QPushButton(texto, parent);
  botao->setObjectName(QString::fromLatin1(nome));
  // Keeps Enter for the grid, where it amends the current line, instead of pressing a button.
  botao->setAutoDefault(false);
  return botao;
}

EditorManual::Navegacao ParaOnde(Navegador::Passo passo) {
  // There is no default case, so a compiler can warn about a step that is added and not handled.
  // The last step leaves the switch for the common return, which gives the function a value on all
  // paths.
  switch (passo) {
    case Navegador::Passo::Primeiro:
      return EditorManual::Navegacao::Primeiro;
    case Navegador::Passo::Anterior:
      return EditorManual::Navegacao::Anterior;
    case Navegador::Passo::Seguinte:
      return EditorManual::Navegacao::Seguinte;
    case Navegador::Passo::Ultimo:
      break;
  }
  return EditorManual::Navegacao::Ultimo;
}

}  // namespace

TFormProcManual::TFormProcManual(QWidget* dono, TDM& dm, EstadoPrincipal& estado,
                                 std::function<void()> recibos)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint),
      dono_(dono),
      dm_(dm),
      estado_(estado),
      recibos_(std::move(recibos)),
      modelo_(new ModeloProcManual(this)),
      funcionario_(new QLabel(this)),
      grelha_(new QTableView(this)),
      resumo_(new PainelResumoManual(this)) {
  setObjectName(QStringLiteral("FormProcManual"));
  setWindowTitle(QStringLiteral("Processamento Manual"));

  // Without a border the title is the window's own heading.
  QLabel* titulo = CriarTitulo(windowTitle(), this);
  funcionario_->setObjectName(QStringLiteral("RzLabelFuncionario"));
  // A name containing markup characters is shown as it is stored.
  funcionario_->setTextFormat(Qt::PlainText);
  funcionario_->setFont(titulo->font());
  auto* empregado = new QHBoxLayout;
  empregado->addWidget(new QLabel(QStringLiteral("Funcionário :"), this));
  empregado->addWidget(funcionario_, 1);

  grelha_->setObjectName(QStringLiteral("DBGridEhProcManual"));
  grelha_->setModel(modelo_);
  grelha_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grelha_->setSelectionMode(QAbstractItemView::SingleSelection);
  grelha_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grelha_->verticalHeader()->hide();
  // Row height follows the font: a font height of 16 gives rows of 22.
  grelha_->verticalHeader()->setDefaultSectionSize(grelha_->fontMetrics().height() + 6);
  grelha_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Takes column 1 out of the mode just set for the whole header and gives it the spare width. The
  // calls cannot be swapped, and the model must already be set, since the column has to exist.
  grelha_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  AoPremirEnter(grelha_, [this] { EmendarAbonoComEnter(); });
  connect(grelha_, &QTableView::doubleClicked, this, &TFormProcManual::EmendarAbono);

  auto* opcoes = new QGroupBox(QStringLiteral(" Opções "), this);
  auto* alterarIRS =
      NovoBotao("RzBitBtnAlterarIRS", QStringLiteral("Alterar &Valor de  IRS"), opcoes);
  auto* recibo = NovoBotao("RzBitBtnRecibo", QStringLiteral("Imprimir &Recibo"), opcoes);
  auto* obs = NovoBotao("RzBitBtnEditarObs", QStringLiteral("Editar &Observações"), opcoes);
  auto* colunaOpcoes = new QVBoxLayout(opcoes);
  for (QPushButton* botao : {alterarIRS, recibo, obs})
    colunaOpcoes->addWidget(botao);
  colunaOpcoes->addStretch();
  auto* resumo = new QHBoxLayout;
  resumo->addWidget(resumo_, 1);
  resumo->addWidget(opcoes);

  navegador_ = new Navegador(QStringLiteral("RzDBNavigator1"), this);
  connect(navegador_, &Navegador::mover, this, &TFormProcManual::RzDBNavigator1Click);

  auto* emendar = NovoBotao("RzBitBtnEmendar", QStringLiteral("&Emendar"), this);
  auto* inserir = NovoBotao("RzBitBtnInserir", QStringLiteral("&Inserir"), this);
  auto* apagar = NovoBotao("RzBitBtnApagar", QStringLiteral("Apagar"), this);
  auto* sair = NovoBotao("RzBitBtnSair", QStringLiteral("&Sair"), this);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(navegador_);
  botoes->addStretch();
  for (QPushButton* botao : {emendar, inserir, apagar, sair})
    botoes->addWidget(botao);

  QFrame* moldura = CriarMoldura(this);
  auto* conteudo = new QVBoxLayout(moldura);
  conteudo->addWidget(titulo);
  conteudo->addLayout(empregado);
  conteudo->addWidget(grelha_, 1);
  conteudo->addLayout(resumo);
  conteudo->addLayout(botoes);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(moldura);
  resize(780, 580);

  // Works on object names, so it has to come after the controls have been built and named.
  AplicarLegendas(*this, LegendasAngolaDe("TFormProcManual"));
  // The dialogs come after the window's own controls, so that a search by name (the captions
  // above, the tests) finds the window's control before a dialog's of the same name.
  edicao_ = new TFormProcManualEdit(this);
  alteraIRS_ = new TFormProcManualAlteraIRS(this);
  observacoes_ = new TFormProcManualObs(this);
  connect(emendar, &QPushButton::clicked, this, &TFormProcManual::EmendarAbono);
  connect(inserir, &QPushButton::clicked, this, &TFormProcManual::RzBitBtnInserirClick);
  connect(apagar, &QPushButton::clicked, this, &TFormProcManual::RzBitBtnApagarClick);
  connect(sair, &QPushButton::clicked, this, &TFormProcManual::RzBitBtnSairClick);
  connect(alterarIRS, &QPushButton::clicked, this, &TFormProcManual::RzBitBtnAlterarIRSClick);
  connect(recibo, &QPushButton::clicked, this, &TFormProcManual::RzBitBtnReciboClick);
  connect(obs, &QPushButton::clicked, this, &TFormProcManual::RzBitBtnEditarObsClick);
}

TFormProcManual::~TFormProcManual() = default;

int TFormProcManual::Mostrar() {
  // A new editor for each session. It must exist before exec, because showing the window ends in
  // MostrarFuncionario, which uses it.
  editor_ = std::make_unique<EditorManual>(dm_, estado_);
  edicao_->DefinirAbonos(editor_->Abonos());
  if (!Correu(editor_->Carregar(), "O processamento manual não pode ser aberto.")) {
    // After a failed load the window is not shown at all, and dropping the editor leaves the
    // object as it was before the call.
    editor_.reset();
    return QDialog::Rejected;
  }
  return exec();
}

std::optional<int> TFormProcManual::FuncionarioEmEdicao() const {
  // Both conditions count: while Mostrar is still loading, an editor exists but the window is not
  // yet visible.
  if (!isVisible() || !editor_) return std::nullopt;
  return editor_->funcionario();
}

void TFormProcManual::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormProcManual::FormShow() {
  CentrarJanela(*this, *dono_);
  // A new session starts on the first line and not on the row left from the last one.
  MostrarFuncionario(0);
  grelha_->setFocus();
}

// Escape and closing the window arrive here, and are sent through the exit handler so that the
// processing is stored first. That handler closes with done; calling reject there would come back
// to this method.
void TFormProcManual::reject() {
  RzBitBtnSairClick();
}

bool TFormProcManual::Correu(const ErroBD& erro, const char* falha) {
  // ErroBD tests as true when it holds an error. The message puts the consequence given in falha
  // first and the database's own text after a blank line.
  if (!erro) return true;
  MostrarMensagem(std::string(falha) + "\r\n\r\n" + erro.mensagem, mtErro, mbOK,
                  "Processamento Manual");
  return false;
}

QString TFormProcManual::TextoFuncionario() const {
  return QString::number(editor_->funcionario()) + QStringLiteral("  -  ") +
         QString::fromStdString(editor_->nome());
}

std::optional<std::size_t> TFormProcManual::LinhaActual() const {
  const QModelIndex actual = grelha_->currentIndex();
  // The absence of a row is passed on to the editor's Emendar and Apagar, which take an optional
  // line.
  if (!actual.isValid()) return std::nullopt;
  return static_cast<std::size_t>(actual.row());
}

void TFormProcManual::MostrarFuncionario(std::optional<int> linha) {
  // Read before the model is refilled, which may clear the grid's current row. Without an argument
  // the row is kept; with no current row the value is -1.
  const int antes = linha.value_or(grelha_->currentIndex().row());
  funcionario_->setText(TextoFuncionario());
  modelo_->mostrar(editor_.get());
  // An empty grid is skipped, as clamp needs an upper bound that is not below 0. Otherwise the row
  // is brought into range: after the last of five lines is deleted, 4 becomes 3, and -1 becomes 0.
  if (const int linhas = modelo_->rowCount(); linhas > 0) {
    grelha_->setCurrentIndex(modelo_->index(std::clamp(antes, 0, linhas - 1), 0));
  }
  resumo_->mostrar(editor_->resumo());
  navegador_->seguir(dm_.TableFuncionarios);
}

void TFormProcManual::RzDBNavigator1Click(Navegador::Passo passo) {
  // The result is not needed: Correu has already reported a failure, and the redraw shows
  // whichever employee the editor now holds.
  Correu(editor_->Navegar(ParaOnde(passo)), "O funcionário não foi mudado.");
  MostrarFuncionario(0);
}

void TFormProcManual::EditarMovimento(EdicaoMovimento edicao) {
  // The edit is this method's own object. When the dialog returns false it ends here, without
  // reaching Concluir.
  if (!edicao_->Mostrar(edicao, TextoFuncionario())) return;
  editor_->Concluir(edicao);
  MostrarFuncionario();
}

void TFormProcManual::EmendarAbono() {
  // The editor may return no edit for the line, and then no dialog opens.
  if (std::optional<EdicaoMovimento> edicao = editor_->Emendar(LinhaActual())) {
    EditarMovimento(std::move(*edicao));
  }
}

void TFormProcManual::EmendarAbonoComEnter() {
  EmendarAbono();
}

void TFormProcManual::RzBitBtnInserirClick() {
  // A new line takes the same path as an amended one; only the source of the edit differs.
  EditarMovimento(editor_->Inserir());
}

void TFormProcManual::RzBitBtnApagarClick() {
  // Redraws only when the editor reports a deletion. The row number is kept, so the grid stands on
  // the line that moved up into its place.
  if (editor_->Apagar(LinhaActual())) MostrarFuncionario();
}

void TFormProcManual::RzBitBtnAlterarIRSClick() {
  if (alteraIRS_->Mostrar(*editor_, TextoFuncionario())) MostrarFuncionario();
}

void TFormProcManual::RzBitBtnEditarObsClick() {
  observacoes_->Mostrar(*editor_, TextoFuncionario());
}

void TFormProcManual::RzBitBtnReciboClick() {
  // Pending changes are stored before the receipts are requested; if that fails, the callback is
  // not run.
  if (!Correu(editor_->GravarSeModificado(), "O processamento do funcionário não foi gravado.")) {
    return;
  }
  // The callback may be empty, and calling an empty std::function throws.
  if (recibos_) recibos_();
}

// A processing that could not be stored keeps the editor open, so that it is not lost.
void TFormProcManual::RzBitBtnSairClick() {
  // With no session there is nothing to store, so the window simply closes.
  if (!editor_) {
    done(QDialog::Rejected);
    return;
  }
  if (!Correu(editor_->Sair(), "O processamento do funcionário não foi gravado.")) return;
  // The model was given a plain pointer to the editor, so it is cleared before the editor is
  // destroyed.
  modelo_->mostrar(nullptr);
  editor_.reset();
  done(QDialog::Accepted);
}

void RegistarProcessamentoManual(TForm1& principal, std::function<void()> recibos) {
  // One window serves all the sessions. The main window owns it as its Qt parent, so the pointer
  // captured below stays valid for as long as that parent lives.
  auto* editor =
      new TFormProcManual(&principal, principal.DM, principal.Estado, std::move(recibos));
  principal.RegistarDialogo("TFormProcManual", [editor] { return editor->Mostrar(); });
}
