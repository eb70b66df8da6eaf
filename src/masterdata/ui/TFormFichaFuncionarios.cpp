#include "masterdata/ui/TFormFichaFuncionarios.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "masterdata/AbonosAutomaticos.h"
#include "masterdata/FichaFuncionario.h"
#include "masterdata/Funcionarios.h"
#include "masterdata/ui/CampoNumero.h"
#include "masterdata/ui/ModeloAbonosAutomaticos.h"
#include "masterdata/ui/TFormAbonoAutomatico.h"
#include "masterdata/ui/TFormPeriodoFerias.h"
#include "shell/Interacao.h"
#include "shell/LegendasAngola.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "storage/TDM.h"

namespace {

QString Nome(const char* prefixo, const char* coluna) {
  return QString::fromLatin1(prefixo) + QString::fromLatin1(coluna);
}

// Places "caption  field" pairs on a grid, a pair after another across its columns.
class Disposicao {
 public:
  Disposicao(QGroupBox* caixa, int pares) : grelha_(new QGridLayout(caixa)), pares_(pares) {}
  QLabel* acrescentar(const QString& legenda, QWidget* campo, int largura = 1) {
    auto* rotulo = new QLabel(legenda, grelha_->parentWidget());
    rotulo->setBuddy(campo);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (par_ + largura > pares_) {
      ++linha_;
      par_ = 0;
    }
    grelha_->addWidget(rotulo, linha_, par_ * 2);
    grelha_->addWidget(campo, linha_, par_ * 2 + 1, 1, largura * 2 - 1);
    par_ += largura;
    return rotulo;
  }

 private:
  QGridLayout* grelha_;
  int pares_;
  int linha_ = 0;
  int par_ = 0;
};

}  // namespace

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

  auto* ficha = new QWidget(this);
  CriarCampos(ficha);
  paginas_ = new QTabWidget(this);
  paginas_->setObjectName(QStringLiteral("RzPageControl"));
  paginas_->addTab(CriarPaginaAbonos(), QStringLiteral("&1. Abonos Automáticos"));
  paginas_->addTab(CriarPaginaFerias(), QStringLiteral("&2. Periodos de Férias"));
  gravar_ = new QPushButton(this);
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(CriarNavegador());
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(ficha);
  disposicao->addWidget(paginas_, 1);
  disposicao->addLayout(botoes);
  setMinimumSize(900, 700);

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
    MostrarEstado();
  });
  connect(horas_, &CampoNumero::saiu, this, [this] {
    if (AoSairDasHoras(funcionarios_)) {
      ligacoes_.mostrar();
      RecarregarAbonos();
    }
    MostrarEstado();
  });
  AplicarLegendas(*this, LegendasAngolaDe("TFormFichaFuncionarios"));
}

TFormFichaFuncionarios::~TFormFichaFuncionarios() = default;

CampoNumero* TFormFichaFuncionarios::Numero(const char* coluna, int casas, const QString& unidade) {
  auto* campo = new CampoNumero(casas, unidade, this);
  campo->setObjectName(Nome("RzDBNumericEdit", coluna));
  ligacoes_.ligar(campo, coluna);
  return campo;
}

QLineEdit* TFormFichaFuncionarios::Texto(const char* coluna) {
  auto* campo = new QLineEdit(this);
  campo->setObjectName(Nome("RzDBEdit", coluna));
  ligacoes_.ligar(campo, coluna);
  return campo;
}

CampoData* TFormFichaFuncionarios::DataDe(const char* coluna) {
  auto* campo = new CampoData(this);
  campo->setObjectName(Nome("RzDBDateTimeEdit", coluna));
  ligacoes_.ligar(campo, coluna);
  return campo;
}

QComboBox* TFormFichaFuncionarios::ListaDe(const char* coluna, const char* tabela,
                                           const char* texto, bool comum) {
  auto* campo = new QComboBox(this);
  campo->setObjectName(Nome("RzDBLookupComboBox", coluna));
  listas_.push_back({campo, tabela, texto, comum});
  ligacoes_.ligar(campo, coluna);
  return campo;
}

QComboBox* TFormFichaFuncionarios::Escolha(const char* coluna, const QString& sim,
                                           const QString& nao, const char* valorSim,
                                           const char* valorNao) {
  auto* campo = new QComboBox(this);
  campo->setObjectName(Nome("RzDBComboBox", coluna));
  campo->addItem(sim, QString::fromLatin1(valorSim));
  campo->addItem(nao, QString::fromLatin1(valorNao));
  ligacoes_.ligar(campo, coluna);
  return campo;
}

void TFormFichaFuncionarios::CriarCampos(QWidget* ficha) {
  const QString euro = QStringLiteral("€");
  const QString porCento = QStringLiteral("%");

  auto* pessoais = new QGroupBox(ficha);
  Disposicao p(pessoais, 3);
  nome_ = Texto("NOME");
  p.acrescentar(QStringLiteral("Nome :"), nome_, 2);
  p.acrescentar(QStringLiteral("Nascimento :"), DataDe("NASC"));
  p.acrescentar(QStringLiteral("&Morada :"), Texto("MORA"), 2);
  p.acrescentar(QStringLiteral("Localidade :"), Texto("LOCA"));
  p.acrescentar(QStringLiteral("Código Postal :"), Texto("CODP"));
  p.acrescentar(QStringLiteral("Telefone :"), Texto("TELF"));
  p.acrescentar(QStringLiteral("Telemovel :"), Texto("Telemovel"));
  p.acrescentar(QStringLiteral("Nº Contribuinte :"), Texto("NFISCAL"));
  p.acrescentar(QStringLiteral("Nº Beneficiário :"), Texto("NSEGSOC"));
  p.acrescentar(QStringLiteral("Nº B. Identidade :"), Texto("BI"));
  p.acrescentar(QStringLiteral("Casado :"),
                Escolha("CASA", QStringLiteral("Sim"), QStringLiteral("Não")));
  auto* titulares = Numero("TITU", 0);
  titulares->setMaxLength(1);
  p.acrescentar(QStringLiteral("Titulares (1 ou 2) :"), titulares);
  p.acrescentar(QStringLiteral("Deficiente :"),
                Escolha("DEFI", QStringLiteral("Sim"), QStringLiteral("Não")));
  auto* dependentes = Numero("DEPE", 0);
  dependentes->setMaxLength(1);
  p.acrescentar(QStringLiteral("Dependentes (0 a 9) :"), dependentes);
  p.acrescentar(QString(), Escolha("ACTIVO", QStringLiteral("ATIVO"), QStringLiteral("Inativo")));
  p.acrescentar(QString(), Escolha("SEXO", QStringLiteral("Sexo Masculino"),
                                   QStringLiteral("Sexo Feminino"), "M", "F"));

  auto* profissionais = new QGroupBox(ficha);
  Disposicao t(profissionais, 3);
  t.acrescentar(QStringLiteral("Categoria :"), ListaDe("C_CATE", "cate", "DESC", false));
  t.acrescentar(QStringLiteral("Habilitações :"), ListaDe("C_HABI", "habi", "DESC", true));
  t.acrescentar(QStringLiteral("Regime :"), ListaDe("C_REGI", "regi", "DESC", false));
  t.acrescentar(QStringLiteral("Situação :"), ListaDe("C_SITU", "situ", "DESC", true));
  t.acrescentar(QStringLiteral("P&rofissão :"), ListaDe("C_PROF", "prof", "DESC", true));
  t.acrescentar(QStringLiteral("Centro de Custo :"), ListaDe("C_CUST", "cust", "DESC", false));
  t.acrescentar(QStringLiteral("Estabelecimento :"), ListaDe("C_ESTA", "esta", "NOME", false));
  irt_ = ListaDe("C_IRT", "irt", "DESC", true);
  publicacaoIrt_ = new QLabel(this);
  publicacaoIrt_->setObjectName(QStringLiteral("RzDBTextIrtData"));
  auto* irt = new QWidget(this);
  auto* linhaIrt = new QHBoxLayout(irt);
  linhaIrt->setContentsMargins(0, 0, 0, 0);
  linhaIrt->addWidget(irt_, 1);
  linhaIrt->addWidget(publicacaoIrt_);
  t.acrescentar(QStringLiteral("Inst. Reg. Trab. :"), irt);
  t.acrescentar(QStringLiteral("Centro Seg. Social :"), ListaDe("C_CRSS", "crss", "DESC", false))
      ->setObjectName(QStringLiteral("RzLabelCenSegSoc"));
  auto* pagamento = ListaDe("C_PAGA", "paga", "DESC", false);
  t.acrescentar(QStringLiteral("Pagamento :"), pagamento);
  camposBanco_ = {Texto("BANC"), Texto("CONT")};
  t.acrescentar(QStringLiteral("Banco :"), camposBanco_[0]);
  t.acrescentar(QStringLiteral("NIB :"), camposBanco_[1]);
  t.acrescentar(QStringLiteral("Seguro :"), ListaDe("C_SEGU", "segu", "DESC", false));
  descontoSeguro_ = Numero("SEGU", 2, porCento);
  t.acrescentar(QStringLiteral("Desconto :"), descontoSeguro_);
  t.acrescentar(QStringLiteral("Observação :"), Texto("OBSS"));
  t.acrescentar(QStringLiteral("Sindicato :"), ListaDe("C_SIND", "sind", "DESC", true));
  auto* socio = Numero("SOCI", 0);
  socio->setMaxLength(15);
  camposSindicato_ = {socio, Numero("SIND", 2, porCento)};
  t.acrescentar(QStringLiteral("Sócio Nº :"), camposSindicato_[0]);
  t.acrescentar(QStringLiteral("Desconto :"), camposSindicato_[1]);
  t.acrescentar(QStringLiteral("Tipo Contrato :"), ListaDe("C_CONT", "cont", "DESC", false));
  t.acrescentar(QStringLiteral("Data de Admissão / Desde :"), DataDe("CONI"));
  demissao_ = DataDe("CONF");
  t.acrescentar(QStringLiteral("Data de Demissão / Até :"), demissao_);
  t.acrescentar(QStringLiteral("Data da Ultima Promoção :"), DataDe("ULTP"));

  auto* remuneracao = new QGroupBox(ficha);
  Disposicao r(remuneracao, 3);
  vencimento_ = Numero("VENC", 2, euro);
  r.acrescentar(QStringLiteral("&Vencimento Mensal :"), vencimento_);
  r.acrescentar(QStringLiteral("Vencimento Médio :"), Numero("VMED", 2, euro));
  r.acrescentar(QStringLiteral("Sub. Aliment. Diário :"), Numero("SUBA", 2, euro));
  horas_ = Numero("HORS", 1);
  r.acrescentar(QStringLiteral("Horas por Semana :"), horas_);
  r.acrescentar(QStringLiteral("Salário Hora :"), Numero("HORA", 2, euro));
  r.acrescentar(QStringLiteral("Taxa Fixa de IRS :"), Numero("IRS", 2))
      ->setObjectName(QStringLiteral("RzLabelTaxFixIRS"));

  auto* disposicao = new QVBoxLayout(ficha);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(pessoais);
  disposicao->addWidget(profissionais);
  disposicao->addWidget(remuneracao);
}

namespace {

// The "Inserir", "Editar" and "Apagar" buttons of a page, named after it.
QHBoxLayout* BotoesDaPagina(QWidget* pagina, const char* sufixo,
                            const std::array<std::function<void()>, 3>& accoes) {
  auto* botoes = new QHBoxLayout;
  const std::array<const char*, 3> legendas = {"Inserir", "Editar", "Apagar"};
  for (std::size_t i = 0; i < legendas.size(); ++i) {
    auto* botao = new QPushButton(QString::fromLatin1(legendas[i]), pagina);
    botao->setObjectName(QStringLiteral("RzBitBtn") + QString::fromLatin1(legendas[i]) +
                         QString::fromLatin1(sufixo));
    botao->setAutoDefault(false);
    QObject::connect(botao, &QPushButton::clicked, pagina, accoes[i]);
    botoes->addWidget(botao);
  }
  botoes->addStretch();
  return botoes;
}

}  // namespace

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
  grelhaAbonos_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  connect(grelhaAbonos_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& actual) {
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

QWidget* TFormFichaFuncionarios::CriarNavegador() {
  navegador_ = new QWidget(this);
  navegador_->setObjectName(QStringLiteral("DBNavigator"));
  auto* disposicao = new QHBoxLayout(navegador_);
  disposicao->setContentsMargins(0, 0, 0, 0);
  struct Botao {
    const char* nome;
    const char* texto;
    bool (Tabela::*movimento)();
  };
  for (const Botao& b : {Botao{"DBNavigatorPrimeiro", "|<", &Tabela::primeiro},
                         Botao{"DBNavigatorAnterior", "<", &Tabela::anterior},
                         Botao{"DBNavigatorSeguinte", ">", &Tabela::proximo},
                         Botao{"DBNavigatorUltimo", ">|", &Tabela::ultimo}}) {
    auto* botao = new QToolButton(navegador_);
    botao->setObjectName(QString::fromLatin1(b.nome));
    botao->setText(QString::fromLatin1(b.texto));
    connect(botao, &QToolButton::clicked, this, [this, m = b.movimento] { Mover(m); });
    disposicao->addWidget(botao);
  }
  return navegador_;
}

bool TFormFichaFuncionarios::Mostrar() {
  return exec() == QDialog::Accepted;
}

void TFormFichaFuncionarios::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormFichaFuncionarios::FormShow() {
  CentrarJanela(*this, principal_);
  CarregarListas();
  paginas_->setCurrentIndex(0);
  MostrarRegisto();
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

void TFormFichaFuncionarios::Mover(bool (Tabela::*movimento)()) {
  // Moving on saves the row being edited, as leaving it would; a row that cannot be saved
  // keeps the record where it is.
  if (EmEdicao() && !funcionarios_.gravar()) return;
  (funcionarios_.*movimento)();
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
  if (!EmEdicao() || funcionarios_.gravar()) {
    accept();
    return;
  }
  // Not saved (a required field is empty): the form stays open on the row as it was typed.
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

void TFormFichaFuncionarios::reject() {
  // Closing the record by any other way discards what was not saved.
  if (funcionarios_.estado() == EstadoTabela::Inserir) {
    DescartarNovo();
  } else {
    dm_.CancelarEdicao(funcionarios_);
  }
  QDialog::reject();
}

void TFormFichaFuncionarios::RecarregarAbonos() {
  modeloAbonos_->recarregar();
  if (const auto posicao = dm_.TbAutoProc.posicao())
    grelhaAbonos_->selectRow(static_cast<int>(*posicao));
}

void TFormFichaFuncionarios::InserirAbono() {
  Tabela& abonos = dm_.TbAutoProc;
  if (!abonos.inserir()) return;
  abonos.definir("C_FUNC", funcionarios_.valor("CODI"));
  editorAbono_->Mostrar();
  RecarregarAbonos();
}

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
  if (apagar_->Confirmar(QStringLiteral("Código ") + QString::fromStdString(abonos.texto("C_ABON")),
                         QString::fromStdString(abonos.texto("AbonoDesc")),
                         QStringLiteral("Deseja apagar este Abono ?"))) {
    abonos.apagar();
    SinalAviso();
  }
  RecarregarAbonos();
}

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
  const QString periodo =
      QStringLiteral("De ") + QString::fromStdString(ferias.data("DATI").texto()) +
      QStringLiteral(" até ") + QString::fromStdString(ferias.data("DATF").texto());
  if (apagar_->Confirmar(QStringLiteral("Periodo de Férias"), periodo)) {
    ferias.apagar();
    SinalAviso();
  }
  grelhaFerias_->recarregar();
}
