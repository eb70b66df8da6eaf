/*
 * Edits one row of TableAbonos, a new one or the current one, as principal_.ModoInsercao says. The
 * constructor builds the controls once and binds most of them to columns through campos_; at each
 * showing FormShow reloads the groups, prepares the row and displays it. Two controls are not
 * bound: codigo_ reaches CODI only when a new row is saved, and tipo_ shows the C_TIPO that
 * follows from the group. Saving and moving both go through GravarRegisto, while reject cancels a
 * pending edit.
 */
#include "masterdata/ui/TFormTabAbonos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "masterdata/Abonos.h"
#include "shell/Interacao.h"
#include "shell/LegendasAngola.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/FechoDaFicha.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/Navegador.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace {

// Qt's parent owns the control made here, so nobody deletes it by hand.
template <class T>
T* Controlo(const char* nome, QWidget* parent) {
  auto* controlo = new T(parent);
  controlo->setObjectName(QString::fromLatin1(nome));
  return controlo;
}

// Each item shows opcao.texto and carries opcao.valor as its data, so the wording of a choice
// stays apart from the value behind it.
QComboBox* Lista(const char* nome, const std::vector<OpcaoDeLista>& opcoes, QWidget* parent) {
  auto* lista = Controlo<QComboBox>(nome, parent);
  for (const OpcaoDeLista& opcao : opcoes)
    lista->addItem(QString::fromUtf8(opcao.texto), opcao.valor);
  return lista;
}

}  // namespace

// The order of the members matters: Marca binds especial_ through campos_, so campos_ has to be
// declared, and thus constructed, before especial_.
TFormTabAbonos::TFormTabAbonos(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      campos_(principal.DM.TableAbonos),
      titulo_(Controlo<QLabel>("RzPanelTitulo", this)),
      novo_(Controlo<QLabel>("RzLabelNovo", this)),
      codigo_(Controlo<QSpinBox>("RzNumericEditCodigo", this)),
      grupo_(Controlo<QComboBox>("RzDBLookupComboBoxGrupo", this)),
      tipo_(Controlo<QLineEdit>("RzDBEditTipo", this)),
      isento_(new CampoNumero(2, QString(), this)),
      especial_(Marca("RzDBCheckBoxIRS2", "Taxa Especial", "IRS2", this)),
      navegador_(CriarNavegador()),
      gravar_(Controlo<QPushButton>("RzBitBtnGravar", this)),
      cancelar_(Controlo<QPushButton>("RzBitBtnCancelar", this)) {
  setObjectName(QStringLiteral("FormTabAbonos"));
  setWindowTitle(QStringLiteral("Tabela de Abonos e Faltas"));
  titulo_->setText(windowTitle());
  titulo_->setAlignment(Qt::AlignCenter);
  QFont negrito = titulo_->font();
  negrito.setBold(true);
  titulo_->setFont(negrito);
  novo_->setText(QStringLiteral("( novo registo )"));
  codigo_->setRange(0, 99);
  codigo_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  DefinirSoLeitura(*tipo_);
  tipo_->setMaximumWidth(40);
  isento_->setObjectName(QStringLiteral("RzDBNumericEditIsento"));
  gravar_->setText(QStringLiteral("&Gravar"));
  cancelar_->setText(QStringLiteral("&Cancelar"));
  gravar_->setDefault(true);
  // A combo box has no signal for losing focus, so eventFilter watches for it to work out the type
  // of the chosen group.
  grupo_->installEventFilter(this);

  Dispor();
  // Works on the whole dialog, so it has to follow Dispor, which creates the labels and boxes.
  AplicarLegendas(*this, LegendasAngolaDe("TFormTabAbonos"));

  campos_.ligar(grupo_, "C_GRUP");
  campos_.ligar(isento_, "ISEN");
  // Only these two columns decide what ExaminarRegras enables; a change in another column leaves
  // the controls as they are.
  campos_.AoAlterar = [this](std::string_view coluna) {
    if (coluna == "I_FORM" || coluna == "C_GRUP") ExaminarRegras();
  };
  connect(gravar_, &QPushButton::clicked, this, &TFormTabAbonos::RzBitBtnGravarClick);
  connect(cancelar_, &QPushButton::clicked, this, &TFormTabAbonos::RzBitBtnCancelarClick);
}

Navegador* TFormTabAbonos::CriarNavegador() {
  auto* navegador = new Navegador(QStringLiteral("RzDBNavigator"), this);
  connect(navegador, &Navegador::mover, this, &TFormTabAbonos::Navegar);
  return navegador;
}

void TFormTabAbonos::Dispor() {
  auto* descricao = Controlo<QLineEdit>("RzDBEditDescricao", this);
  auto* percentagem = new CampoNumero(0, QStringLiteral("%"), this);
  percentagem->setObjectName(QStringLiteral("RzDBNumericEditPercentagem"));
  auto* quantidade = Lista("RzDBComboBoxQuantidade", RegrasDeQuantidade(), this);
  auto* valorUnitario = Lista("RzDBComboBoxValorUnitario", RegrasDeValor(), this);
  auto* isencao = Lista("RzDBComboBoxIsencao", RegrasDeIsencao(), this);
  auto* coluna = Lista("RzDBComboBoxColuna", ColunasDoMapa(), this);
  auto* natureza = Lista("RzDBComboBoxNatureza", NaturezasDaRemuneracao(), this);
  campos_.ligar(descricao, "DESC");
  campos_.ligar(percentagem, "PERC");
  campos_.ligar(quantidade, "Q_FORM");
  campos_.ligar(valorUnitario, "V_FORM");
  campos_.ligar(isencao, "I_FORM");
  campos_.ligar(coluna, "COLU");
  campos_.ligar(natureza, "C_NATU");

  auto* codigo = new QHBoxLayout;
  codigo->addWidget(codigo_);
  codigo->addWidget(novo_);
  codigo->addStretch();
  auto* grupo = new QHBoxLayout;
  grupo->addWidget(grupo_, 1);
  grupo->addWidget(new QLabel(QStringLiteral("Tipo :"), this));
  grupo->addWidget(tipo_);
  auto* isento = new QHBoxLayout;
  isento->addWidget(isencao, 1);
  isento->addWidget(new QLabel(QStringLiteral("Valor :"), this));
  isento->addWidget(isento_);
  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->addRow(QStringLiteral("Código :"), codigo);
  campos->addRow(QStringLiteral("Descrição :"), descricao);
  campos->addRow(QStringLiteral("Grupo :"), grupo);
  campos->addRow(QStringLiteral("Percentagem :"), percentagem);
  campos->addRow(QStringLiteral("Quantidade :"), quantidade);
  campos->addRow(QStringLiteral("Valor Unitário :"), valorUnitario);
  campos->addRow(QStringLiteral("Isento Até :"), isento);
  campos->addRow(QStringLiteral("Coluna do Mapa :"), coluna);
  campos->addRow(QStringLiteral("Natureza :"), natureza);

  auto* descontos = new QGroupBox(QStringLiteral(" Descontos "), this);
  auto* marcas = new QHBoxLayout(descontos);
  const struct {
    const char* nome;
    const char* legenda;
    const char* coluna;
  } descontosDoAbono[] = {
      {"RzDBCheckBoxCRSS", "Segurança Social", "SEGS"},
      {"RzDBCheckBoxIRS", "I.R.S.", "IRS"},
      {"RzDBCheckBoxSIND", "Sindicato", "SIND"},
      {"RzDBCheckBoxSEGU", "Seguro", "SEGU"},
  };
  for (const auto& desconto : descontosDoAbono)
    marcas->addWidget(Marca(desconto.nome, desconto.legenda, desconto.coluna, descontos));
  // The constructor made this box before the group box existed, with the dialog as its parent, so
  // it moves here to join the other deductions.
  especial_->setParent(descontos);
  marcas->addWidget(especial_);

  auto* contas = new QGroupBox(QStringLiteral(" Contas do SNC "), this);
  auto* grelha = new QGridLayout(contas);
  grelha->addWidget(new QLabel(QStringLiteral("A Débito :"), contas), 0, 1);
  grelha->addWidget(new QLabel(QStringLiteral("A Crédito :"), contas), 0, 2);
  const struct {
    const char* legenda;
    const char* debito;
    const char* credito;
  } linhas[] = {{"GERENTES", "DPOCG", "CPOCG"}, {"PESSOAL", "DPOCP", "CPOCP"}};
  int linha = 1;
  // Row 0 holds the headings. GERENTES goes to row 1 with DPOCG in column 1 and CPOCG in column 2,
  // PESSOAL to row 2 with DPOCP and CPOCP. The object name is derived from the column, as in
  // RzDBEditDPOCG.
  for (const auto& conta : linhas) {
    grelha->addWidget(new QLabel(QString::fromLatin1(conta.legenda), contas), linha, 0);
    int coluna = 1;
    for (const char* campo : {conta.debito, conta.credito}) {
      auto* edicao = Controlo<QLineEdit>((std::string("RzDBEdit") + campo).c_str(), contas);
      campos_.ligar(edicao, campo);
      grelha->addWidget(edicao, linha, coluna++);
    }
    ++linha;
  }

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(navegador_);
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(titulo_);
  disposicao->addLayout(campos);
  disposicao->addWidget(descontos);
  disposicao->addWidget(contas);
  disposicao->addLayout(botoes);
  setMinimumWidth(520);
}

QCheckBox* TFormTabAbonos::Marca(const char* nome, const char* legenda, const char* coluna,
                                 QWidget* parent) {
  auto* marca = Controlo<QCheckBox>(nome, parent);
  marca->setText(QString::fromUtf8(legenda));
  campos_.ligar(marca, coluna);
  return marca;
}

Tabela& TFormTabAbonos::Abonos() const {
  return principal_.DM.TableAbonos;
}

bool TFormTabAbonos::Mostrar() {
  return exec() == QDialog::Accepted;
}

void TFormTabAbonos::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// The order counts: the groups are loaded and the row is prepared before MostrarRegisto, which
// needs both to show the group and the values, and the window is centred only once its size is
// settled.
void TFormTabAbonos::FormShow() {
  Tabela& abonos = Abonos();
  const bool novo = principal_.ModoInsercao;
  navegador_->setVisible(!novo);
  novo_->setVisible(novo);
  DefinirSoLeitura(*codigo_, !novo);
  CarregarGrupos();
  if (novo) {
    // The proposal goes only into codigo_; the new row gets its CODI in RzBitBtnGravarClick, so
    // the user can still change the number.
    codigo_->setValue(ProporCodigoAbono(MaiorCodigoAbono(principal_.DM.DatabaseComum)));
    abonos.inserir();
    PreencherAbonoNovo(abonos);
  } else if (abonos.valor("ISEN").nulo() && abonos.editar()) {
    // A null ISEN in the row the dialog opens on becomes 0.0 before it is shown, provided the row
    // could enter edit state. The row then stays in that state until it is saved or cancelled.
    abonos.definir("ISEN", 0.0);
  }
  MostrarRegisto();
  adjustSize();
  CentrarJanela(*this, principal_);
  // A new code starts selected, so typing replaces the proposal. An existing code is read-only, so
  // the focus goes to the cancel button instead.
  if (novo) {
    codigo_->selectAll();
    codigo_->setFocus();
  } else {
    cancelar_->setFocus();
  }
}

void TFormTabAbonos::CarregarGrupos() {
  // Clearing and refilling the list changes its current index; unblocked, those signals could pass
  // for a choice by the user and reach C_GRUP.
  const QSignalBlocker semSinais(grupo_);
  grupo_->clear();
  for (const GrupoDeAbonos& grupo : GruposDeAbonos(principal_.DM.DatabaseComum)) {
    grupo_->addItem(
        QStringLiteral("%1 - %2").arg(grupo.codigo).arg(QString::fromStdString(grupo.descricao)),
        grupo.codigo);
  }
}

void TFormTabAbonos::MostrarRegisto() {
  Tabela& abonos = Abonos();
  campos_.mostrar();
  // While inserting, the row does not hold the code yet, and reading CODI here would wipe out the
  // proposal set by FormShow.
  if (!principal_.ModoInsercao) codigo_->setValue(static_cast<int>(abonos.inteiro("CODI")));
  tipo_->setText(QString::fromStdString(abonos.texto("C_TIPO")));
  ExaminarRegras();
  navegador_->seguir(abonos);
}

// Reads the row and not the lists, so the same test serves after a change by the user and after a
// move to another record.
void TFormTabAbonos::ExaminarRegras() {
  isento_->setEnabled(Abonos().inteiro("I_FORM") == 1);
  especial_->setEnabled(Abonos().inteiro("C_GRUP") == 5);
}

void TFormTabAbonos::RzDBLookupComboBoxGrupoExit() {
  Tabela& abonos = Abonos();
  // The focus can pass through the group field without the row being edited; writing C_TIPO is
  // allowed only in edit or insert state.
  if (abonos.estado() != EstadoTabela::Editar && abonos.estado() != EstadoTabela::Inserir) return;
  const std::string tipo = TipoDoGrupo(static_cast<int>(abonos.inteiro("C_GRUP")));
  abonos.definir("C_TIPO", tipo);
  tipo_->setText(QString::fromStdString(tipo));
}

bool TFormTabAbonos::eventFilter(QObject* objecto, QEvent* evento) {
  if (objecto == grupo_ && evento->type() == QEvent::FocusOut) {
    // Opening the list or switching to another window does not leave the field.
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
    if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason) {
      RzDBLookupComboBoxGrupoExit();
    }
  }
  // The filter only observes: the event goes on, so the combo box still handles its own loss of
  // focus.
  return QDialog::eventFilter(objecto, evento);
}

void TFormTabAbonos::Navegar(Navegador::Passo passo) {
  Tabela& abonos = Abonos();
  // Moving saves the row's edits first, as leaving a record does anywhere in the program.
  if (principal_.DM.GravarRegisto(abonos, "CODI") != 0) return;
  // Reached only when GravarRegisto returned 0. With another result the current row stays on
  // screen with its edits.
  Mover(abonos, passo);
  MostrarRegisto();
}

// Code 0 counts as not filled in and is refused before the row is touched. An existing row keeps
// its CODI, since only an insertion copies codigo_ into it.
void TFormTabAbonos::RzBitBtnGravarClick() {
  Tabela& abonos = Abonos();
  if (principal_.ModoInsercao) {
    if (codigo_->value() == 0) {
      SinalAviso();
      codigo_->selectAll();
      codigo_->setFocus();
      return;
    }
    abonos.definir("CODI", codigo_->value());
  }
  const int resultado = principal_.DM.GravarRegisto(abonos, "CODI");
  if (resultado == 0) {
    // Only a result of 0 closes the dialog. When inserting, other results except 3 lead back to
    // the code; a result of 3, or a failure on an existing row, leaves the focus where it is.
    accept();
  } else if (principal_.ModoInsercao && resultado != 3) {
    codigo_->selectAll();
    codigo_->setFocus();
  }
}

// Plain Escape takes the same path as the cancel button, so the test on the group field applies;
// QDialog on its own would reject at once.
void TFormTabAbonos::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
    RzBitBtnCancelarClick();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TFormTabAbonos::RzBitBtnCancelarClick() {
  // Escape in the group field only closes its list.
  if (grupo_->hasFocus()) return;
  reject();
}

void TFormTabAbonos::closeEvent(QCloseEvent* evento) {
  // The table's state stands for unsaved changes: edit or insert counts as such, whether or not a
  // value really differs.
  const EstadoTabela estado = Abonos().estado();
  const bool comAlteracoes = estado == EstadoTabela::Editar || estado == EstadoTabela::Inserir;
  // QDialog closes a visible dialog through reject, so whatever is still pending by then is
  // cancelled there.
  if (PodeFecharFicha(*this, *evento, comAlteracoes, *gravar_)) QDialog::closeEvent(evento);
}

// The edit is cancelled before the dialog goes, so the table shared with the main window is not
// left in edit or insert state. Saving leaves through accept and does not pass here.
void TFormTabAbonos::reject() {
  principal_.DM.CancelarEdicao(Abonos());
  QDialog::reject();
}
