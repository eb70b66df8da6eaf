/*
 * Serves several small code tables with a single dialog class. A row of the editor table, found by
 * the table's name, gives the title, the limits of the code and the method that adds the fields of
 * that table; Texto, Numero and Data create those fields and bind them to columns. Editar is the
 * way in, because it prepares the row and fills codigo_, which is not bound, before showing.
 * AoMostrar and Gravar then recognise a new entry by the table's insert state, and Gravar copies
 * the code into CODI.
 */
#include "masterdata/ui/TFormTabCodigo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <tuple>

#include "shell/Interacao.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/Codigos.h"
#include "storage/TDM.h"

namespace {

// What tells one table's editor from another's.
struct Editor {
  std::string_view tabela;
  const char* nome;    // the dialog's object name
  const char* titulo;  // its heading
  int limite;          // of the proposed code
  // Can allow less than limite: "regi" has a limit of 9999 but three digits, so its field ends at
  // 999. Editar deals with a proposal that falls between the two.
  int digitos;         // of the code field
  // False makes Gravar look for a repeated code in DatabaseFirma before saving.
  bool comum;
  // Adds the table's own rows to the form; the constructor calls it on the object being built.
  void (TFormTabCodigo::*campos)();
};

}  // namespace

// The table of the editors; the members it names are the class's own.
struct TFormTabCodigo::Editores {
  // The array is built on the first call and lives as long as the program, so the returned
  // reference stays valid. The name must match exactly; an unknown one ends the program through
  // qFatal, so a new table needs its row here before a dialog is opened for it.
  static const Editor& De(std::string_view tabela) {
    static const Editor editores[] = {
        {"prof", "FormTabProfissoes", "Tabela de Profissões", 99, 2, true,
         &TFormTabCodigo::CamposProfissoes},
        {"habi", "FormTabHabilitacoes", "Tabela de Habilitações", 99, 2, true,
         &TFormTabCodigo::CamposHabilitacoes},
        {"cate", "FormTabCategorias", "Tabela de Categorias", 99, 2, false,
         &TFormTabCodigo::CamposCategorias},
        {"cust", "FormTabCCusto", "Tabela de Centros de Custo", 99, 2, false,
         &TFormTabCodigo::CamposCentrosCusto},
        {"crss", "FormTabCRSS", "Tabela de INSS", 99, 2, false, &TFormTabCodigo::CamposCentrosINSS},
        {"esta", "FormTabEstabel", "Tabela de Estabelecimentos", 9999, 4, false,
         &TFormTabCodigo::CamposEstabelecimentos},
        {"paga", "FormTabMeiosPag", "Tabela de Meios de Pagamento", 99, 2, false,
         &TFormTabCodigo::CamposMeiosPagamento},
        {"regi", "FormTabRegimes", "Tabela de Regimes", 9999, 3, false,
         &TFormTabCodigo::CamposRegimes},
        {"segu", "FormTabSeguros", "Tabela de Seguros", 9999, 2, false,
         &TFormTabCodigo::CamposSeguros},
    };
    for (const Editor& editor : editores) {
      if (editor.tabela == tabela) return editor;
    }
    qFatal("no editor for table %s", std::string(tabela).c_str());
  }
};

// The lookup is repeated in the initialisers because the base class and the members need their
// values before the body can hold a reference to the row.
TFormTabCodigo::TFormTabCodigo(TForm1& principal, Tabela& dados, std::string_view tabela)
    : EditorDeDetalhe(principal, dados, QString::fromUtf8(Editores::De(tabela).titulo)),
      principal_(principal),
      comum_(Editores::De(tabela).comum),
      limite_(Editores::De(tabela).limite) {
  const Editor& editor = Editores::De(tabela);
  setObjectName(QString::fromLatin1(editor.nome));
  // The code field is made before the table's own fields, which puts it in the first row of the
  // form.
  codigo_ = CampoCodigo(editor.digitos);
  (this->*editor.campos)();
}

// The field is deliberately left out of ligacoes(): Editar fills it and Gravar writes it to CODI.
QSpinBox* TFormTabCodigo::CampoCodigo(int digitos) {
  auto* codigo = new QSpinBox(this);
  codigo->setObjectName(QStringLiteral("RzDBEditCodigo"));
  codigo->setButtonSymbols(QAbstractSpinBox::NoButtons);
  int maximo = 9;
  // Each further digit appends a 9: with digitos 4, maximo goes 9, 99, 999, 9999; with 2 it stops
  // at 99.
  for (int i = 1; i < digitos; ++i)
    maximo = maximo * 10 + 9;
  codigo->setRange(0, maximo);
  // Room for the digits plus two more, and 12 pixels for the frame and margins.
  codigo->setFixedWidth(codigo->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (digitos + 2) +
                        12);
  campos()->addRow(QStringLiteral("Código :"), codigo);
  return codigo;
}

// A positive largura fixes the width in letters; zero or less takes it from the column's
// definition. With an empty legend no row is added, and the caller must place the returned field
// in a layout of its own.
QLineEdit* TFormTabCodigo::Texto(const QString& legenda, const char* coluna, const char* nome,
                                 int largura) {
  auto* campo = new QLineEdit(this);
  campo->setObjectName(QString::fromLatin1(nome));
  ligacoes().ligar(campo, coluna);
  // Short codes and accounts get a field of their size; names and descriptions the form's width.
  const int letra = campo->fontMetrics().averageCharWidth();
  if (largura > 0) {
    campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(QLatin1Char('W')) * largura + 12);
  } else if (const Coluna* definicao = tabela().definicao().coluna(coluna); definicao) {
    // The column's width counts up to 45 letters: a column of 30 asks for 30 average letters, one
    // of 60 for only 45, so long texts do not stretch the form. A column missing from the
    // definition gets no minimum.
    campo->setMinimumWidth(letra * std::min(definicao->largura, 45) + 12);
  }
  if (!legenda.isEmpty()) campos()->addRow(legenda, campo);
  return campo;
}

// As in Texto, an empty legend leaves the placing to the caller. The width is ten digits whatever
// the limits, so wider ranges need a look at it.
CampoNumero* TFormTabCodigo::Numero(const QString& legenda, const char* coluna, const char* nome,
                                    int casas, const QString& unidade, double minimo,
                                    double maximo) {
  auto* campo = new CampoNumero(casas, unidade, this);
  campo->setObjectName(QString::fromLatin1(nome));
  campo->definirLimites(minimo, maximo);
  campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 12);
  ligacoes().ligar(campo, coluna);
  if (!legenda.isEmpty()) campos()->addRow(legenda, campo);
  return campo;
}

CampoData* TFormTabCodigo::Data(const QString& legenda, const char* coluna, const char* nome) {
  auto* campo = new CampoData(this);
  campo->setObjectName(QString::fromLatin1(nome));
  ligacoes().ligar(campo, coluna);
  campos()->addRow(legenda, campo);
  return campo;
}

// Used by the tables that carry the four account columns. Texto binds each field but, given no
// legend, adds no row, so the grid can place it.
void TFormTabCodigo::ContasSNC() {
  auto* contas = new QGroupBox(QStringLiteral(" Contas do SNC "), this);
  contas->setObjectName(QStringLiteral("RzGroupBoxContas"));
  auto* grelha = new QGridLayout(contas);
  grelha->addWidget(new QLabel(QStringLiteral("A Débito :"), contas), 0, 1);
  grelha->addWidget(new QLabel(QStringLiteral("A Crédito :"), contas), 0, 2);
  // Column 3 is empty and takes up the spare width, which keeps the accounts next to their
  // legends.
  grelha->setColumnStretch(3, 1);
  struct Linha {
    const char* legenda;
    const char* debito;
    const char* credito;
  };
  int linha = 1;
  for (const Linha l : {Linha{"GERENTES", "DPOCG", "CPOCG"}, Linha{"PESSOAL", "DPOCP", "CPOCP"}}) {
    grelha->addWidget(new QLabel(QString::fromLatin1(l.legenda), contas), linha, 0);
    int coluna = 1;
    for (const char* conta : {l.debito, l.credito}) {
      // The column's name completes the object name, so DPOCG gives RzDBEditDPOCG.
      grelha->addWidget(Texto({}, conta, ("RzDBEdit" + std::string(conta)).c_str(), 8), linha,
                        coluna++);
    }
    ++linha;
  }
  campos()->addRow(contas);
}

void TFormTabCodigo::CamposProfissoes() {
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
  Texto(QStringLiteral("Código para os Quadros de Pessoal :"), "CodigoQP", "RzDBEditCodigoQP", 6);
}

void TFormTabCodigo::CamposHabilitacoes() {
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
  Texto(QStringLiteral("Código para os Quadros de Pessoal :"), "CodigoQP", "RzDBEditCodigoQP", 3);
}

void TFormTabCodigo::CamposCategorias() {
  auto* gerente = new QComboBox(this);
  gerente->setObjectName(QStringLiteral("RzDBComboBoxGerente"));
  // The user reads Sim or Não, while the item's data carries the S or N meant for GERE.
  gerente->addItem(QStringLiteral("Sim"), QStringLiteral("S"));
  gerente->addItem(QStringLiteral("Não"), QStringLiteral("N"));
  gerente->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ligacoes().ligar(gerente, "GERE");
  campos()->addRow(QStringLiteral("Gerente :"), gerente);
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
  Texto(QStringLiteral("Código categoria (QP) :"), "CodigoQP", "RzDBEditCodigoQP", 5);
}

void TFormTabCodigo::CamposCentrosCusto() {
  Texto(QStringLiteral("Conta do SNC :"), "CPOC", "RzDBEditCPOC", 8);
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
}

void TFormTabCodigo::CamposCentrosINSS() {
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
  ContasSNC();
}

void TFormTabCodigo::CamposEstabelecimentos() {
  Texto(QStringLiteral("Nome :"), "NOME", "RzDBEditNome");
  Texto(QStringLiteral("Morada :"), "MORA", "RzDBEditMorada");
  Texto(QStringLiteral("Localidade :"), "LOCA", "RzDBEditLocalidade");
  Texto(QStringLiteral("Cód. Postal :"), "CODP", "RzDBEditCodPostal");
  Texto(QStringLiteral("Distrito :"), "DIST", "RzDBEditDistrito");
  Texto(QStringLiteral("Concelho :"), "CONC", "RzDBEditConcelho");
  Texto(QStringLiteral("Freguesia :"), "FREG", "RzDBEditFreguesia");
  Texto(QStringLiteral("Telefone :"), "TELF", "RzDBEditTelefone", 11);
  Texto(QStringLiteral("Fax :"), "TLFX", "RzDBEditFax", 11);
  Texto(QStringLiteral("Actividade principal :"), "PRIN", "RzDBEditActividade");
  auto* financas = new QHBoxLayout;
  // Code and description share one row, so both are made without a legend and the row carries the
  // common one.
  financas->addWidget(Texto({}, "F_CODI", "RzDBEditFCodi", 4));
  financas->addWidget(Texto({}, "F_DESC", "RzDBEditFDesc"));
  campos()->addRow(QStringLiteral("Repartição de Finanças :"), financas);
  Texto(QStringLiteral("Instituição de Seguranca Social :"), "SEGS", "RzDBEditSEGS");
  Texto(QStringLiteral("Contribuinte da Segurança Social :"), "NCONTRIB", "RzDBEditNContrib", 13);
  Numero(QStringLiteral("Número de pessoas ao serviço na ultima semana de Outubro :"), "NPES",
         "RzDBNumericEditNPES", 0, {}, 0, 999999);
  Data(QStringLiteral("Data de inicio de eficacia da ultima tabela salarial :"), "UL_TAB_SAL",
       "RzDBDateTimeEditULTabSal");
  Texto(QStringLiteral("Código de Distrito /    Concelho / Freguesia (QP) :"), "CodDisConFre",
        "RzDBEditCodDisConFre", 6);
  setMinimumWidth(640);
}

void TFormTabCodigo::CamposMeiosPagamento() {
  Texto(QStringLiteral("Nº da Conta :"), "CONT", "RzDBEditConta");
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
}

void TFormTabCodigo::CamposRegimes() {
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
  // Made without a legend because it shares its row with the note below; the same hint serves as
  // tooltip and as visible text.
  QLineEdit* regime = Texto({}, "CREG", "RzDBEditCREG", 3);
  const QString dica = QStringLiteral("Preencha com IND se for usado só por independentes");
  regime->setToolTip(dica);
  auto* linhaRegime = new QHBoxLayout;
  linhaRegime->addWidget(regime);
  auto* nota = new QLabel(dica, this);
  nota->setObjectName(QStringLiteral("RzLabelDicaCREG"));
  linhaRegime->addWidget(nota, 1);
  campos()->addRow(QStringLiteral("Código do Regime de Segurança Social :"), linhaRegime);
  ContasSNC();
  auto* descontos = new QGroupBox(QStringLiteral(" Descontos "), this);
  descontos->setObjectName(QStringLiteral("RzGroupBoxDescontos"));
  auto* taxas = new QFormLayout(descontos);
  taxas->setLabelAlignment(Qt::AlignRight);
  for (const auto& [legenda, coluna, nome] :
       {std::tuple{"Empresa :", "EMPR", "RzDBNumericEditEMPR"},
        std::tuple{"Funcionário :", "FUNC", "RzDBNumericEditFUNC"}}) {
    // The rates go into the box's own form and not into campos(), hence the empty legend given to
    // Numero. They take two decimals, from 0 to 99.
    taxas->addRow(QString::fromUtf8(legenda),
                  Numero({}, coluna, nome, 2, QStringLiteral("%"), 0, 99));
  }
  campos()->addRow(descontos);
}

void TFormTabCodigo::CamposSeguros() {
  Texto(QStringLiteral("Descrição :"), "DESC", "RzDBEditDescricao");
  Texto(QStringLiteral("Seguradora :"), "SEGU", "RzDBEditSeguradora");
  Texto(QStringLiteral("Apólice Nº :"), "APOL", "RzDBEditApolice");
}

// The code can be typed only for a new entry. For an existing one the field shows CODI, read-only
// and disabled, so the entry keeps the code by which it is known.
bool TFormTabCodigo::Editar(bool novo) {
  Tabela& dados = tabela();
  if (novo) {
    int proposta = principal_.DM.InserirProximoCodigo(dados, "CODI", limite_);
    // A proposal the field cannot hold (past the table's last code) is no proposal: the user
    // types the code.
    if (proposta > codigo_->maximum()) {
      // For "regi" a proposal of 1000 passes limite_ but not the field's 999. Given to the spin
      // box as it is, it would be clamped to 999, a code nobody proposed; so both the row and the
      // field go to 0.
      proposta = 0;
      dados.definir("CODI", Valor(0));
    }
    codigo_->setValue(proposta);
  } else {
    codigo_->setValue(static_cast<int>(dados.inteiro("CODI")));
  }
  DefinirSoLeitura(*codigo_, !novo);
  codigo_->setEnabled(novo);
  return Mostrar();
}

// Goes by the table's state, which Editar has settled before showing. The cancel button is not a
// member here, so it is looked up by its object name; if it is not found, the focus stays as it
// was.
void TFormTabCodigo::AoMostrar() {
  if (tabela().estado() == EstadoTabela::Inserir) {
    SelecionarCodigo();
  } else if (auto* cancelar = findChild<QPushButton*>(QStringLiteral("RzBitBtnCancelar"))) {
    cancelar->setFocus();
  }
}

void TFormTabCodigo::SelecionarCodigo() {
  codigo_->selectAll();
  codigo_->setFocus();
}

bool TFormTabCodigo::Gravar() {
  Tabela& dados = tabela();
  if (dados.estado() == EstadoTabela::Inserir) {
    const int codigo = codigo_->value();
    // Copied only while inserting, and before the checks, so the row already carries the typed
    // code when it is saved. A code of 0 skips the search for a repeated one and goes straight to
    // GravarRegisto.
    dados.definir("CODI", Valor(codigo));
    // The firm's tables declare no unique code: a second entry under a code in use could never
    // be told from the first, so it is refused as the common tables' key refuses it.
    if (!comum_ && codigo != 0 &&
        ExisteCodigo(principal_.DM.DatabaseFirma, dados.definicao().nome, Valor(codigo))) {
      MostrarMensagem(
          "Já existe um registo com esse código. Por favor \r\n"
          "introduza um código válido e tente novamente.",
          mtErro, mbOK, " Erro: Código repetido");
      SelecionarCodigo();
      // Nothing has been saved and the row is still being inserted, so the user can type another
      // code and try again.
      return false;
    }
  }
  const int resultado = principal_.DM.GravarRegisto(dados, "CODI");
  // Results 1 and 2 send the user back to the code; another failure leaves the focus alone. Only 0
  // counts as saved for the caller.
  if (resultado == 1 || resultado == 2) SelecionarCodigo();
  return resultado == 0;
}
