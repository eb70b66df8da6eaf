#include "masterdata/ui/TFormFichaFirmas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "masterdata/Firmas.h"
#include "masterdata/ui/CampoNumero.h"
#include "shell/Interacao.h"
#include "shell/LegendasAngola.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Janelas.h"
#include "storage/TDM.h"
#include "storage/Validacao.h"

namespace {

constexpr int PaginaSede = 2;

// The limits the record puts on its numbers, beyond what the firm list itself accepts.
struct Limite {
  const char* coluna;
  const char* legenda;
  double minimo;
  double maximo;
};
constexpr Limite LimitesDaFirma[] = {
    {"DIA_VENC", "Dias de vencimento", 1, 31},
    {"DIA_ALIM", "Dias de alimentação", 0, 31},
    {"DIA_ANTE", "Cessão de contratos (dias)", 0, 99},
    {"NPES", "Número de pessoas ao serviço", 0, 999999},
    {"ANOC", "Ano de constituição da empresa", 1800, 2100},
};

// A form of labelled fields, each field bound to a column of the row the bindings follow.
class Campos {
 public:
  // Fields are named prefixo + column ("DBEditNOME").
  Campos(LigacoesDaFicha& ligacoes, QWidget* pai, QString prefixo = QStringLiteral("DBEdit"))
      : ligacoes_(ligacoes), pai_(pai), prefixo_(std::move(prefixo)), disposicao_(new QFormLayout) {
    disposicao_->setLabelAlignment(Qt::AlignRight);
  }

  QFormLayout* disposicao() const { return disposicao_; }

  QLineEdit* texto(const char* legenda, const char* coluna) {
    auto* campo = new QLineEdit(pai_);
    return acrescentar(legenda, coluna, campo);
  }
  CampoNumero* numero(const char* legenda, const char* coluna, int casas,
                      const QString& unidade = {}) {
    auto* campo = new CampoNumero(casas, unidade, pai_);
    return acrescentar(legenda, coluna, campo);
  }
  CampoData* data(const char* legenda, const char* coluna) {
    auto* campo = new CampoData(pai_);
    return acrescentar(legenda, coluna, campo);
  }

 private:
  template <class T>
  T* acrescentar(const char* legenda, const char* coluna, T* campo) {
    campo->setObjectName(prefixo_ + QString::fromLatin1(coluna));
    auto* rotulo = new QLabel(QString::fromUtf8(legenda), pai_);
    rotulo->setObjectName(QStringLiteral("RzLabel") + QString::fromLatin1(coluna));
    rotulo->setBuddy(campo);
    disposicao_->addRow(rotulo, campo);
    ligacoes_.ligar(campo, coluna);
    return campo;
  }

  LigacoesDaFicha& ligacoes_;
  QWidget* pai_;
  QString prefixo_;
  QFormLayout* disposicao_;
};

QGroupBox* Grupo(const char* titulo, QLayout* conteudo, QWidget* pai) {
  auto* grupo = new QGroupBox(QString::fromUtf8(titulo), pai);
  grupo->setLayout(conteudo);
  return grupo;
}

void Morada(Campos& campos) {
  campos.texto("Morada :", "MORA");
  campos.texto("Localidade :", "LOCA");
  campos.texto("Código Postal :", "CODP");
  campos.texto("Distrito :", "DIST");
  campos.texto("Concelho :", "CONC");
  campos.texto("Freguesia :", "FREG");
}

}  // namespace

TFormFichaFirmas::TFormFichaFirmas(TDM& dm, QWidget* principal)
    : QDialog(principal),
      dm_(dm),
      principal_(principal),
      firma_(dm.TableFirmas),
      sede_(dm.TableEstabel),
      paginas_(new QTabWidget(this)),
      ativa_(new QCheckBox(QStringLiteral("Ativa"), this)),
      navegador_(CriarNavegador()),
      gravar_(new QPushButton(QStringLiteral("&Sair"), this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QStringLiteral("TFormFichaFirmas"));
  paginas_->setObjectName(QStringLiteral("RzPageControl1"));
  paginas_->addTab(CriarFichaPrincipal(), QStringLiteral("&1. Ficha principal"));
  paginas_->addTab(CriarDadosComplementares(), QStringLiteral("&2. Dados complementares"));
  paginas_->addTab(CriarSede(), QStringLiteral("Estabelecimento Principal - SEDE"));
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  gravar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(navegador_);
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(paginas_);
  disposicao->addLayout(botoes);
  AplicarLegendas(*this, LegendasAngolaDe("TFormFichaFirmas"));

  firma_.AoAlterar = [this](std::string_view) { ActualizarEstado(); };
  sede_.AoAlterar = [this](std::string_view) { ActualizarEstado(); };
  connect(ativa_, &QCheckBox::clicked, this, [this](bool marcada) {
    Tabela& firmas = dm_.TableFirmas;
    if (firmas.estado() == EstadoTabela::Navegar && !firmas.editar()) {
      MostrarCampos();
      return;
    }
    firmas.definir("FirmaAtiva", Valor(marcada));
    ActualizarEstado();
  });
  connect(paginas_, &QTabWidget::currentChanged, this, &TFormFichaFirmas::MudarDePagina);
  connect(gravar_, &QPushButton::clicked, this, &TFormFichaFirmas::GravarClick);
  connect(cancelar_, &QPushButton::clicked, this, &TFormFichaFirmas::CancelarClick);
}

QWidget* TFormFichaFirmas::CriarFichaPrincipal() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetPrincipal"));
  Campos principal(firma_, pagina);
  principal.texto("Firma :", "CODI")->setReadOnly(true);
  principal.texto("Nome :", "NOME");
  principal.texto("Nº de Pessoa Colectiva :", "NFiscal");
  principal.data("Data de processamento :", "DAT_PROC");
  principal.numero("Dias de vencimento :", "DIA_VENC", 1);
  principal.numero("Dias de alimentação :", "DIA_ALIM", 1);
  principal.numero("Valor de uma diuturnidade :", "VAL_DIUT", 2, QStringLiteral("€"));
  principal.numero("Cessão de contratos (dias) :", "DIA_ANTE", 0);
  principal.numero("Número de pessoas ao serviço  na ultima semana de Outubro :", "NPES", 0);
  principal.numero("Ano de constituição da empresa :", "ANOC", 0);
  ativa_->setObjectName(QStringLiteral("DBCheckBoxAtiva"));
  principal.disposicao()->addRow(QString(), ativa_);

  Campos contactos(firma_, pagina);
  contactos.texto(" Pessoa a contactar :", "Contacto");
  contactos.texto("Telefone :", "TELF");
  contactos.texto("Telemovel :", "Telemovel");
  contactos.texto("Fax :", "TLFX");
  contactos.texto(" E-Mail :", "EMail");
  Campos fiscais(firma_, pagina);
  fiscais.texto("NIF do representante legal :", "NIF_Rep");
  fiscais.texto("NIF do técnico oficial de contas :", "NIF_TOC");

  auto* direita = new QVBoxLayout;
  direita->addWidget(Grupo(" Contactos ", contactos.disposicao(), pagina));
  direita->addWidget(Grupo(" Números de Identificação Fiscal ", fiscais.disposicao(), pagina));
  direita->addStretch();
  auto* disposicao = new QHBoxLayout(pagina);
  disposicao->addLayout(principal.disposicao());
  disposicao->addLayout(direita);
  return pagina;
}

QWidget* TFormFichaFirmas::CriarDadosComplementares() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetComplementares"));
  Campos sede(firma_, pagina);
  Morada(sede);
  sede.texto("Código de Distrito / Concelho / Freguesia (QP) :", "CodDisConFre");
  Campos contas(firma_, pagina);
  contas.texto("Débito Gerentes :", "DPOCG");
  contas.texto("Débito Pessoal :", "DPOCP");
  contas.texto("Crédito Gerentes :", "CPOCG");
  contas.texto("Crédito Pessoal :", "CPOCP");
  Campos outros(firma_, pagina);
  outros.texto("Associação patronal (código e descrição) :", "INSC");
  outros.texto("Actividade principal (código e descrição) :", "PRIN");
  outros.texto("Natureza juridica (código e descrição) :", "JURI");
  outros.numero("Volume de vendas :", "VEND", 2, QStringLiteral("€"));
  Campos capital(firma_, pagina);
  capital.numero("Capital social :", "CAPI", 2, QStringLiteral("€"));
  capital.numero("Privado nacional :", "CAPI_N", 1, QStringLiteral("%"));
  capital.numero("Estrangeiro :", "CAPI_E", 1, QStringLiteral("%"));
  capital.numero("Público :", "CAPI_P", 1, QStringLiteral("%"));

  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(Grupo(" Localização da Sede ", sede.disposicao(), pagina));
  esquerda->addWidget(Grupo(" Contas da Contabilidade ", contas.disposicao(), pagina));
  auto* direita = new QVBoxLayout;
  direita->addWidget(Grupo(" Outros Dados ", outros.disposicao(), pagina));
  direita->addWidget(Grupo(" Capital Social ", capital.disposicao(), pagina));
  auto* disposicao = new QHBoxLayout(pagina);
  disposicao->addLayout(esquerda);
  disposicao->addLayout(direita);
  return pagina;
}

QWidget* TFormFichaFirmas::CriarSede() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetSede"));
  Campos morada(sede_, pagina, QStringLiteral("DBEditSede"));
  Morada(morada);
  morada.texto("Telefone :", "TELF");
  morada.texto("Fax :", "TLFX");
  morada.texto("Código de Distrito / Concelho / Freguesia (QP) :", "CodDisConFre");
  Campos outros(sede_, pagina, QStringLiteral("DBEditSede"));
  outros.texto("Repartição de Finanças :", "F_CODI");
  outros.texto("", "F_DESC");
  outros.texto("Instituição INSS :", "SEGS");
  outros.texto("Numero de Contribuinte INSS :", "NCONTRIB");
  outros.texto("Actividade principal :", "PRIN");
  outros.numero("Número de pessoas ao serviço na ultima semana de Outubro :", "NPES", 0);
  outros.data("Data de inicio de eficacia da ultima tabela salarial :", "UL_TAB_SAL");
  // The Angola captions name these two labels.
  pagina->findChild<QLabel*>(QStringLiteral("RzLabelSEGS"))
      ->setObjectName(QStringLiteral("RzLabelInsSegSoc"));
  pagina->findChild<QLabel*>(QStringLiteral("RzLabelNCONTRIB"))
      ->setObjectName(QStringLiteral("RzLabelConSegSoc"));

  auto* disposicao = new QHBoxLayout(pagina);
  disposicao->addWidget(Grupo(" Morada ", morada.disposicao(), pagina));
  disposicao->addWidget(Grupo(" Outros Dados ", outros.disposicao(), pagina));
  return pagina;
}

QWidget* TFormFichaFirmas::CriarNavegador() {
  auto* navegador = new QWidget(this);
  navegador->setObjectName(QStringLiteral("RzDBNavigator1"));
  auto* botoes = new QHBoxLayout(navegador);
  botoes->setContentsMargins(0, 0, 0, 0);
  const struct {
    const char* nome;
    const char* seta;
    bool (Tabela::*mover)();
  } movimentos[] = {{"Primeiro", "|<", &Tabela::primeiro},
                    {"Anterior", "<", &Tabela::anterior},
                    {"Seguinte", ">", &Tabela::proximo},
                    {"Ultimo", ">|", &Tabela::ultimo}};
  for (const auto& movimento : movimentos) {
    auto* botao = new QPushButton(QString::fromLatin1(movimento.seta), navegador);
    botao->setObjectName(QStringLiteral("RzDBNavigator1") + QString::fromLatin1(movimento.nome));
    botao->setAutoDefault(false);
    botao->setMaximumWidth(36);
    botoes->addWidget(botao);
    connect(botao, &QPushButton::clicked, this,
            [this, mover = movimento.mover] { Navegar(mover); });
  }
  return navegador;
}

void TFormFichaFirmas::Mostrar() {
  exec();
}

void TFormFichaFirmas::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormFichaFirmas::FormShow() {
  aMudarDePagina_ = true;
  paginas_->setCurrentIndex(0);
  aMudarDePagina_ = false;
  const bool nova = dm_.TableFirmas.estado() == EstadoTabela::Inserir;
  navegador_->setVisible(!nova);
  MostrarCampos();
  ActualizarEstado();
  adjustSize();
  CentrarJanela(*this, *principal_);
  if (nova) {
    findChild<QWidget*>(QStringLiteral("DBEditNOME"))->setFocus();
  } else {
    gravar_->setFocus();
  }
}

void TFormFichaFirmas::MostrarCampos() {
  firma_.mostrar();
  sede_.mostrar();
  ativa_->setChecked(dm_.TableFirmas.booleano("FirmaAtiva"));
}

bool TFormFichaFirmas::EmEdicao() const {
  return dm_.TableFirmas.estado() == EstadoTabela::Editar ||
         dm_.TableFirmas.estado() == EstadoTabela::Inserir ||
         dm_.TableEstabel.estado() == EstadoTabela::Editar;
}

void TFormFichaFirmas::ActualizarEstado() {
  const EstadoTabela firma = dm_.TableFirmas.estado();
  QString titulo = QStringLiteral(" Ficha da Firma - Consulta de registo");
  if (firma == EstadoTabela::Inserir) {
    titulo = QStringLiteral(" Ficha da Firma - Novo registo");
  } else if (EmEdicao()) {
    titulo = QStringLiteral(" Ficha da Firma - Edição de registo");
  }
  setWindowTitle(titulo);
  const bool emEdicao = EmEdicao();
  gravar_->setText(emEdicao ? QStringLiteral("&Gravar") : QStringLiteral("&Sair"));
  cancelar_->setEnabled(emEdicao);
}

void TFormFichaFirmas::MudarDePagina(int pagina) {
  if (aMudarDePagina_ || pagina != PaginaSede) return;
  if (!MostrarSede()) {
    SinalErro();
    aMudarDePagina_ = true;
    paginas_->setCurrentIndex(0);
    aMudarDePagina_ = false;
  }
  MostrarCampos();
  ActualizarEstado();
}

// The head office lives in the firm's own database: showing it makes that firm the open one.
bool TFormFichaFirmas::MostrarSede() {
  Tabela& firmas = dm_.TableFirmas;
  const bool nova = firmas.estado() == EstadoTabela::Inserir;
  if (!GravarFirma()) return false;
  // A head office being edited is this row's: it was opened here and the row has not moved.
  if (dm_.TableEstabel.estado() == EstadoTabela::Editar) return true;
  if (!dm_.AbrirFirma(firmas.texto("CODI"))) return false;
  if (nova && dm_.TableEstabel.primeiro()) CopiarMoradaParaSede(firmas, dm_.TableEstabel);
  dm_.TableEstabel.primeiro();
  return true;
}

// Saves the firm row when it is being edited; a new firm also gets its database file.
bool TFormFichaFirmas::GravarFirma() {
  Tabela& firmas = dm_.TableFirmas;
  if (firmas.estado() == EstadoTabela::Navegar) return true;
  const bool nova = firmas.estado() == EstadoTabela::Inserir;
  if (!DentroDosLimites() || !firmas.gravar()) return false;
  if (nova) {
    navegador_->setVisible(true);
    dm_.CriarFicheiroFirma();
  }
  return true;
}

bool TFormFichaFirmas::GravarEdicoes() {
  if (!GravarFirma()) return false;
  return dm_.TableEstabel.estado() != EstadoTabela::Editar || dm_.TableEstabel.gravar();
}

// As a data-aware navigator does, moving saves the row first.
void TFormFichaFirmas::Navegar(bool (Tabela::*mover)()) {
  if (GravarEdicoes()) (dm_.TableFirmas.*mover)();
  // The head-office page shows the open firm's head office, which need not be this row's.
  aMudarDePagina_ = true;
  paginas_->setCurrentIndex(0);
  aMudarDePagina_ = false;
  MostrarCampos();
  ActualizarEstado();
}

bool TFormFichaFirmas::DentroDosLimites() {
  for (const Limite& limite : LimitesDaFirma) {
    const Valor valor = dm_.TableFirmas.valor(limite.coluna);
    if (valor.nulo()) continue;
    const double numero = valor.comoReal();
    if (numero < limite.minimo || numero > limite.maximo) {
      MostrarMensagem(MensagemForaDoIntervalo(numero, limite.legenda, limite.minimo, limite.maximo),
                      mtErro, mbOK);
      return false;
    }
  }
  return true;
}

void TFormFichaFirmas::GravarClick() {
  if (GravarEdicoes()) {
    accept();
  } else {
    ActualizarEstado();
  }
}

void TFormFichaFirmas::CancelarClick() {
  if (dm_.TableFirmas.estado() == EstadoTabela::Inserir) {
    dm_.TableFirmas.cancelar();
    accept();
    return;
  }
  Descartar();
  MostrarCampos();
  ActualizarEstado();
  gravar_->setFocus();
}

void TFormFichaFirmas::Descartar() {
  if (dm_.TableFirmas.estado() != EstadoTabela::Navegar) dm_.TableFirmas.cancelar();
  if (dm_.TableEstabel.estado() == EstadoTabela::Editar) dm_.TableEstabel.cancelar();
}

void TFormFichaFirmas::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    (EmEdicao() ? cancelar_ : gravar_)->click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Closing by any other way than the buttons discards what was not saved.
void TFormFichaFirmas::reject() {
  Descartar();
  QDialog::reject();
}
