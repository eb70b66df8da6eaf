// The pages of the firm record and its navigator: which fields show which columns.

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "masterdata/ui/TFormFichaFirmas.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/Navegador.h"
#include "storage/Tabela.h"

namespace {

// A form of labelled fields, each field bound to a column of the row the bindings follow.
class Campos {
 public:
  // Fields are named prefixo + column ("DBEditNOME").
  Campos(LigacoesDaFicha& ligacoes, QWidget* pai, QString prefixo = QStringLiteral("DBEdit"))
      : ligacoes_(ligacoes), pai_(pai), prefixo_(std::move(prefixo)), disposicao_(new QFormLayout) {
    disposicao_->setLabelAlignment(Qt::AlignRight);
  }

  // The form layout starts without a parent. The page must hand it on, through Grupo or a page
  // layout, and from then on that parent owns it.
  QFormLayout* disposicao() const { return disposicao_; }

  QLineEdit* texto(const char* legenda, const char* coluna) {
    auto* campo = new QLineEdit(pai_);
    campo->setMinimumWidth(220);
    return acrescentar(legenda, coluna, campo);
  }
  // casas and unidade go straight to CampoNumero. The pages here pass 2 with UnidadeMoeda() for
  // amounts, 1 with "%" for the shares of the capital, and 0 for counts and years.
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
  // Shared last step of texto, numero and data: names the field, gives it a caption, adds the row
  // and binds it. T keeps the concrete type, so the caller gets back a QLineEdit, CampoNumero or
  // CampoData without a cast.
  template <class T>
  T* acrescentar(const char* legenda, const char* coluna, T* campo) {
    // The prefix keeps the fields of two pages apart when they show the same column: MORA becomes
    // "DBEditMORA" on one page and "DBEditSedeMORA" on the establishment page.
    campo->setObjectName(prefixo_ + QString::fromLatin1(coluna));
    // Captions hold accented letters, so they are read as UTF-8; the column names are plain ASCII,
    // for which Latin-1 is enough.
    auto* rotulo = new QLabel(QString::fromUtf8(legenda), pai_);
    // The label's name leaves the prefix out, so "RzLabelMORA" occurs on more than one page. A
    // search by label name must therefore start from the page, as CriarSede does, and not from the
    // whole form.
    rotulo->setObjectName(QStringLiteral("RzLabel") + QString::fromLatin1(coluna));
    rotulo->setBuddy(campo);
    disposicao_->addRow(rotulo, campo);
    ligacoes_.ligar(campo, coluna);
    return campo;
  }

  // Held by reference: a Campos is only a local helper while a page is built, and the fields, the
  // layout and the bindings stay in use after it is gone.
  LigacoesDaFicha& ligacoes_;
  QWidget* pai_;
  QString prefixo_;
  QFormLayout* disposicao_;
};

// The fields were created as children of the page. setLayout moves them into the box along with
// the layout, and findChild on the page still reaches them because it searches all levels.
QGroupBox* Grupo(const char* titulo, QLayout* conteudo, QWidget* pai) {
  auto* grupo = new QGroupBox(QString::fromUtf8(titulo), pai);
  grupo->setLayout(conteudo);
  return grupo;
}

// Adds the six address rows to whatever row the given Campos follows. The firm and the
// establishment both use it, so a column added here must exist in both.
void Morada(Campos& campos) {
  campos.texto("Morada :", "MORA");
  campos.texto("Localidade :", "LOCA");
  campos.texto("Código Postal :", "CODP");
  campos.texto("Distrito :", "DIST");
  campos.texto("Concelho :", "CONC");
  campos.texto("Freguesia :", "FREG");
}

}  // namespace

// Three forms bound to the same firm row: the main one goes straight on the left, the other two
// into boxes on the right. A separate Campos is needed for each box, because each one fills a
// single layout.
QWidget* TFormFichaFirmas::CriarFichaPrincipal() {
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("TabSheetPrincipal"));
  Campos principal(firma_, pagina);
  // The firm's code is shown for reference only; this field does not let it be typed over.
  DefinirSoLeitura(*principal.texto("Firma :", "CODI"));
  principal.texto("Nome :", "NOME");
  principal.texto("Nº de Pessoa Colectiva :", "NFiscal");
  principal.data("Data de processamento :", "DAT_PROC");
  principal.numero("Dias de vencimento :", "DIA_VENC", 1);
  principal.numero("Dias de alimentação :", "DIA_ALIM", 1);
  principal.numero("Valor de uma diuturnidade :", "VAL_DIUT", 2, UnidadeMoeda());
  principal.numero("Cessão de contratos (dias) :", "DIA_ANTE", 0);
  principal.numero("Número de pessoas ao serviço  na ultima semana de Outubro :", "NPES", 0);
  principal.numero("Ano de constituição da empresa :", "ANOC", 0);
  // The check box is a member that must already exist when this page is built. It carries its own
  // text, so it is bound directly and not through Campos.
  ativa_->setObjectName(QStringLiteral("DBCheckBoxAtiva"));
  firma_.ligar(ativa_, "FirmaAtiva");
  // The empty caption puts the check box in the field column, in line with the fields above it.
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
  // Takes up the spare height, so that both boxes stay at the top.
  direita->addStretch();
  auto* disposicao = new QHBoxLayout(pagina);
  disposicao->addLayout(principal.disposicao());
  disposicao->addLayout(direita);
  return pagina;
}

// Four more forms on the firm row, two boxes to a column. They share the bindings of the main
// page, so both pages show the same row.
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
  outros.numero("Volume de vendas :", "VEND", 2, UnidadeMoeda());
  Campos capital(firma_, pagina);
  capital.numero("Capital social :", "CAPI", 2, UnidadeMoeda());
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

// Unlike the other two pages, this one binds to sede_, a row of its own. Columns such as TELF,
// TLFX and NPES also appear on the main page, but there they belong to the firm.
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
  // The description goes on the line under its code; the empty caption shows that it continues the
  // row above.
  outros.texto("", "F_DESC");
  outros.texto("Instituição INSS :", "SEGS");
  outros.texto("Numero de Contribuinte INSS :", "NCONTRIB");
  outros.texto("Actividade principal :", "PRIN");
  outros.numero("Número de pessoas ao serviço na ultima semana de Outubro :", "NPES", 0);
  outros.data("Data de inicio de eficacia da ultima tabela salarial :", "UL_TAB_SAL");
  // The Angola captions name these two labels.
  pagina->findChild<QLabel*>(QStringLiteral("RzLabelSEGS"))
      ->setObjectName(QStringLiteral("RzLabelInsSegSoc"));
  // Found by the name that acrescentar built from the column, so the row must be added before this
  // point, and a change of column name there has to be made here too.
  pagina->findChild<QLabel*>(QStringLiteral("RzLabelNCONTRIB"))
      ->setObjectName(QStringLiteral("RzLabelConSegSoc"));

  auto* disposicao = new QHBoxLayout(pagina);
  disposicao->addWidget(Grupo(" Morada ", morada.disposicao(), pagina));
  disposicao->addWidget(Grupo(" Outros Dados ", outros.disposicao(), pagina));
  return pagina;
}

// Each step asked for on the navigator goes to Navegar. The navigator is a child of the form, and
// the caller only has to place it.
Navegador* TFormFichaFirmas::CriarNavegador() {
  auto* navegador = new Navegador(QStringLiteral("RzDBNavigator1"), this);
  connect(navegador, &Navegador::mover, this, &TFormFichaFirmas::Navegar);
  return navegador;
}
