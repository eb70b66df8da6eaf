// The employee record: its frame, the row's states and the buttons that follow them, the
// navigator and the rules of the fields.

#include "masterdata/ui/TFormFichaFuncionarios.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "masterdata/AbonosAutomaticos.h"
#include "masterdata/FichaFuncionario.h"
#include "masterdata/Funcionarios.h"
#include "masterdata/ui/TFormAbonoAutomatico.h"
#include "masterdata/ui/TFormPeriodoFerias.h"
#include "shell/Interacao.h"
#include "shell/LegendasAngola.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/FechoDaFicha.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/Navegador.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "storage/TDM.h"

TFormFichaFuncionarios::TFormFichaFuncionarios(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      dm_(principal.DM),
      funcionarios_(principal.DM.TableFuncionarios),
      ligacoes_(principal.DM.TableFuncionarios),
      editorAbono_(std::make_unique<TFormAbonoAutomatico>(*this, principal.DM)),
      editorFerias_(std::make_unique<TFormPeriodoFerias>(*this, principal.DM)),
      apagar_(std::make_unique<TFormApagarRegisto>(this)) {
  setObjectName(QStringLiteral("FormFichaFuncionarios"));
  LigarValoresDosAbonos(dm_);

  conteudo_ = new QWidget(this);
  auto* ficha = new QWidget(conteudo_);
  CriarCampos(ficha);
  paginas_ = new QTabWidget(conteudo_);
  paginas_->setObjectName(QStringLiteral("RzPageControl"));
  paginas_->addTab(CriarPaginaAbonos(), QStringLiteral("&1. Abonos Automáticos"));
  paginas_->addTab(CriarPaginaFerias(), QStringLiteral("&2. Períodos de Férias"));
  gravar_ = new QPushButton(this);
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);

  // The status bar sits between the navigator and the buttons, where it costs no height.
  barraEstado_ = new QStatusBar(this);
  barraEstado_->setObjectName(QStringLiteral("StatusBarFicha"));
  barraEstado_->setSizeGripEnabled(false);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(CriarNavegador());
  botoes->addWidget(barraEstado_, 1);
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* campos = new QVBoxLayout(conteudo_);
  campos->setContentsMargins(0, 0, 0, 0);
  campos->addWidget(ficha);
  campos->addWidget(paginas_, 1);
  // The fields and pages scroll on a screen too small for them; the buttons, the navigator and
  // the status bar stay in view.
  rolagem_ = new QScrollArea(this);
  rolagem_->setObjectName(QStringLiteral("ScrollBoxFicha"));
  rolagem_->setWidgetResizable(true);
  rolagem_->setFrameShape(QFrame::NoFrame);
  rolagem_->setWidget(conteudo_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(rolagem_, 1);
  disposicao->addLayout(botoes);

  connect(gravar_, &QPushButton::clicked, this, &TFormFichaFuncionarios::RzBitBtnGravarClick);
  connect(cancelar_, &QPushButton::clicked, this, &TFormFichaFuncionarios::RzBitBtnCancelarClick);
  ligacoes_.AoAlterar = [this](std::string_view coluna) {
    if (coluna == "C_CONT" || coluna == "C_SIND" || coluna == "C_PAGA" || coluna == "C_SEGU") {
      AplicarRegrasDependentes();
    }
    if (coluna == "C_IRT") MostrarPublicacaoIrt();
    // The allowances' values follow the salary, the meal allowance and the hourly wage.
    if (coluna == "VENC" || coluna == "SUBA" || coluna == "HORA") RecarregarAbonos();
    MostrarEstado();
  };
  connect(vencimento_, &CampoNumero::saiu, this, [this] {
    if (AoSairDoVencimento(funcionarios_)) ligacoes_.mostrar();
    ActualizarSalarioHora();
  });
  connect(horas_, &CampoNumero::saiu, this, &TFormFichaFuncionarios::ActualizarSalarioHora);
  AplicarLegendas(*this, LegendasAngolaDe("TFormFichaFuncionarios"));
}

TFormFichaFuncionarios::~TFormFichaFuncionarios() = default;

Navegador* TFormFichaFuncionarios::CriarNavegador() {
  navegador_ = new Navegador(QStringLiteral("DBNavigator"), this);
  connect(navegador_, &Navegador::mover, this, &TFormFichaFuncionarios::Mover);
  return navegador_;
}

bool TFormFichaFuncionarios::Mostrar() {
  return exec() == QDialog::Accepted;
}

void TFormFichaFuncionarios::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// As large as the fields and pages ask (and wide enough for the lists' texts), within the
// screen the window opens on, and placed over the main window.
void TFormFichaFuncionarios::AjustarAoEcra() {
  constexpr int LarguraDasListas = 980;
  const QRect livre = screen()->availableGeometry();
  const QSize moldura = QSize(0, 0).grownBy(MolduraDe(*this));
  const QMargins margens = layout()->contentsMargins();
  const QSize resto(margens.left() + margens.right(),
                    sizeHint().height() - rolagem_->sizeHint().height());
  const QSize inteiro = conteudo_->sizeHint().expandedTo(QSize(LarguraDasListas, 0)) +
                        QSize(rolagem_->verticalScrollBar()->sizeHint().width(), 0);
  resize(inteiro.boundedTo(livre.size() - moldura - resto) + resto);
  CentrarJanela(*this, principal_);
}

void TFormFichaFuncionarios::FormShow() {
  barraEstado_->clearMessage();
  CarregarListas();
  paginas_->setCurrentIndex(0);
  MostrarRegisto();
  // Once the record shows: the texts of its lists and fields decide how wide the window is.
  AjustarAoEcra();
  const bool novo = funcionarios_.estado() == EstadoTabela::Inserir;
  navegador_->setVisible(!novo);
  if (novo) {
    nome_->setFocus();
  } else {
    gravar_->setFocus();
  }
}

void TFormFichaFuncionarios::CarregarListas() {
  for (const Lista& lista : listas_) {
    const QSignalBlocker semSinais(lista.campo);
    lista.campo->clear();
    BaseDados& base = lista.comum ? dm_.DatabaseComum : dm_.DatabaseFirma;
    for (const EntradaDeLista& entrada : EntradasDaLista(base, lista.tabela, lista.texto))
      lista.campo->addItem(QString::fromStdString(entrada.texto), entrada.codigo);
  }
}

void TFormFichaFuncionarios::MostrarRegisto() {
  ligacoes_.mostrar();
  salarioHora_.Registar(funcionarios_);
  navegador_->seguir(funcionarios_);
  AplicarRegrasDependentes();
  MostrarPublicacaoIrt();
  RecarregarAbonos();
  dm_.TbFerias.ultimo();
  grelhaFerias_->recarregar();
  MostrarEstado();
}

void TFormFichaFuncionarios::AplicarRegrasDependentes() {
  const CamposDependentes regras = RegrasDependentes(funcionarios_);
  demissao_->setEnabled(regras.demissao);
  for (QWidget* campo : camposSindicato_)
    campo->setEnabled(regras.sindicato);
  for (QWidget* campo : camposBanco_)
    campo->setEnabled(regras.banco);
  descontoSeguro_->setEnabled(regras.seguro);
}

void TFormFichaFuncionarios::MostrarPublicacaoIrt() {
  const Data publicacao =
      PublicacaoDoIrt(dm_.DatabaseComum, static_cast<int>(funcionarios_.inteiro("C_IRT")));
  publicacaoIrt_->setText(publicacao.vazia() ? QString()
                                             : QString::fromStdString(publicacao.texto()));
}

bool TFormFichaFuncionarios::EmEdicao() const {
  return funcionarios_.estado() == EstadoTabela::Editar ||
         funcionarios_.estado() == EstadoTabela::Inserir;
}

void TFormFichaFuncionarios::MostrarEstado() {
  switch (funcionarios_.estado()) {
    case EstadoTabela::Inserir:
      setWindowTitle(QStringLiteral(" Ficha do Funcionário - Novo registo"));
      break;
    case EstadoTabela::Editar:
      setWindowTitle(QStringLiteral(" Ficha do Funcionário - Edição de registo"));
      break;
    default:
      setWindowTitle(QStringLiteral(" Ficha do Funcionário - Consulta de registo"));
      break;
  }
  const bool emEdicao = EmEdicao();
  gravar_->setText(emEdicao ? QStringLiteral("&Gravar") : QStringLiteral("&Sair"));
  cancelar_->setEnabled(emEdicao);
}

void TFormFichaFuncionarios::ActualizarSalarioHora() {
  if (const std::string aviso = salarioHora_.Actualizar(funcionarios_); !aviso.empty()) {
    ligacoes_.mostrar();
    RecarregarAbonos();
    barraEstado_->showMessage(QString::fromStdString(aviso));
  }
  MostrarEstado();
}

// The wage follows what was typed last, even in a field not yet left.
bool TFormFichaFuncionarios::Gravar() {
  if (!EmEdicao()) return true;
  ActualizarSalarioHora();
  return funcionarios_.gravar();
}

void TFormFichaFuncionarios::Mover(Navegador::Passo passo) {
  // Moving on saves the row being edited, as leaving it would; a row that cannot be saved
  // keeps the record where it is.
  if (!Gravar()) return;
  ::Mover(funcionarios_, passo);
  MostrarRegisto();
}

void TFormFichaFuncionarios::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
    (EmEdicao() ? cancelar_ : gravar_)->click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TFormFichaFuncionarios::RzBitBtnGravarClick() {
  if (Gravar()) {
    accept();
    return;
  }
  // Not saved (a required field empty, a value out of range): the form stays open on the row
  // as it was typed.
  MostrarEstado();
}

void TFormFichaFuncionarios::RzBitBtnCancelarClick() {
  if (funcionarios_.estado() == EstadoTabela::Inserir) {
    DescartarNovo();
    QDialog::reject();
    return;
  }
  dm_.CancelarEdicao(funcionarios_);
  MostrarRegisto();
  gravar_->setFocus();
}

void TFormFichaFuncionarios::DescartarNovo() {
  const int numero = static_cast<int>(funcionarios_.inteiro("CODI"));
  funcionarios_.cancelar();
  if (const ErroBD erro = LargarFuncionarioNovo(dm_.DatabaseFirma, numero)) {
    MostrarMensagem("Os abonos automáticos do funcionário " + std::to_string(numero) +
                        " não foram apagados: " + erro.mensagem,
                    mtErro, mbOK);
  }
  dm_.TbAutoProc.refrescar();
  dm_.TbFerias.refrescar();
}

void TFormFichaFuncionarios::closeEvent(QCloseEvent* evento) {
  if (PodeFecharFicha(*this, *evento, EmEdicao(), *gravar_)) QDialog::closeEvent(evento);
}

void TFormFichaFuncionarios::reject() {
  // Any other way out (the close box once answered "Não") drops what was not saved.
  if (funcionarios_.estado() == EstadoTabela::Inserir) {
    DescartarNovo();
  } else {
    dm_.CancelarEdicao(funcionarios_);
  }
  QDialog::reject();
}
