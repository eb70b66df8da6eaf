// The employee record's fields, each bound to its column of the employee row.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "masterdata/ui/TFormFichaFuncionarios.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"

namespace {

// The prefix tells the kind of control and the column tells which one: "RzDBEdit" and "NOME" give
// "RzDBEditNOME". Both parts are plain ASCII.
QString Nome(const char* prefixo, const char* coluna) {
  return QString::fromLatin1(prefixo) + QString::fromLatin1(coluna);
}

// Places "caption  field" pairs on a grid, a pair after another across its columns, the rows
// close together so that the record fits a small screen.
class Disposicao {
 public:
  // Building the grid on the box installs it as the box's layout, so the box owns it and this
  // helper can go out of scope once the fields are placed.
  Disposicao(QGroupBox* caixa, int pares) : grelha_(new QGridLayout(caixa)), pares_(pares) {
    grelha_->setVerticalSpacing(2);
    // Each pair takes two grid columns, caption then field. Only the field columns stretch: with
    // three pairs these are 1, 3 and 5, while the captions in 0, 2 and 4 keep their natural width.
    for (int par = 0; par < pares; ++par)
      grelha_->setColumnStretch(par * 2 + 1, 1);
  }
  // largura counts pairs, not grid columns, and must not exceed the pairs of a row. The caption is
  // returned so that a caller can give it a name.
  QLabel* acrescentar(const QString& legenda, QWidget* campo, int largura = 1) {
    auto* rotulo = new QLabel(legenda, grelha_->parentWidget());
    rotulo->setBuddy(campo);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A pair that no longer fits starts a new row. With three pairs, "Nome" of width 2 takes
    // caption column 0 and field columns 1 to 3, and "Nascimento" takes 4 and 5, so par_ is 3.
    // "Morada" of width 2 would reach 5, so it opens row 1.
    if (par_ + largura > pares_) {
      ++linha_;
      par_ = 0;
    }
    grelha_->addWidget(rotulo, linha_, par_ * 2);
    // The span includes the caption columns it passes over: width 1 spans 1 column and width 2
    // spans 3.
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

// Like the other field makers, this creates the control as a child of the dialog and binds it
// without a caption. Placing it on a grid later moves it into that grid's box.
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

// The list is left empty here. Its entry in listas_ lets CarregarListas fill it each time the form
// is shown, from the common database when comum is true and from the firm's otherwise.
QComboBox* TFormFichaFuncionarios::ListaDe(const char* coluna, const char* tabela,
                                           const char* texto, bool comum) {
  auto* campo = new QComboBox(this);
  campo->setObjectName(Nome("RzDBLookupComboBox", coluna));
  // The entry keeps the tabela and texto pointers, not copies, so callers must pass strings that
  // live as long as the form, such as literals.
  listas_.push_back({campo, tabela, texto, comum});
  ligacoes_.ligar(campo, coluna);
  return campo;
}

// A list with two fixed answers. It stays out of listas_, because CarregarListas clears every list
// in there and would remove them.
QComboBox* TFormFichaFuncionarios::Escolha(const char* coluna, const QString& sim,
                                           const QString& nao, const char* valorSim,
                                           const char* valorNao) {
  auto* campo = new QComboBox(this);
  campo->setObjectName(Nome("RzDBComboBox", coluna));
  // The text is what the user reads, and the letter goes along as the item's data: "Sim" carries
  // "S" unless the caller gives other values, as SEXO does with "M" and "F".
  campo->addItem(sim, QString::fromLatin1(valorSim));
  campo->addItem(nao, QString::fromLatin1(valorNao));
  ligacoes_.ligar(campo, coluna);
  return campo;
}

// Builds the three boxes and sets the members that the rules and the wage calculation use later.
// The constructor connects to vencimento_ and horas_ right after, so this must run first.
void TFormFichaFuncionarios::CriarCampos(QWidget* ficha) {
  const QString moeda = UnidadeMoeda();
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
  // One character limits the entry to a single digit; the caption states the narrower range.
  titulares->setMaxLength(1);
  p.acrescentar(QStringLiteral("Titulares (1 ou 2) :"), titulares);
  p.acrescentar(QStringLiteral("Deficiente :"),
                Escolha("DEFI", QStringLiteral("Sim"), QStringLiteral("Não")));
  auto* dependentes = Numero("DEPE", 0);
  dependentes->setMaxLength(1);
  p.acrescentar(QStringLiteral("Dependentes (0 a 9) :"), dependentes);
  // No caption for this choice and the next: the texts of their items already say what they are
  // about.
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
  // A change of C_IRT makes MostrarPublicacaoIrt write the publication date into the label created
  // next.
  irt_ = ListaDe("C_IRT", "irt", "DESC", true);
  publicacaoIrt_ = new QLabel(this);
  publicacaoIrt_->setObjectName(QStringLiteral("RzDBTextIrtData"));
  // The list and its date share one holder, because a pair on the grid takes a single widget.
  // Without margins it lines up with the fields around it.
  auto* irt = new QWidget(this);
  auto* linhaIrt = new QHBoxLayout(irt);
  linhaIrt->setContentsMargins(0, 0, 0, 0);
  linhaIrt->addWidget(irt_, 1);
  linhaIrt->addWidget(publicacaoIrt_);
  t.acrescentar(QStringLiteral("Inst. Reg. Trab. :"), irt);
  // The captions placed by Disposicao have no object name. This one gets one so that it can be
  // found by name, as does the IRS rate below.
  t.acrescentar(QStringLiteral("Centro Seg. Social :"), ListaDe("C_CRSS", "crss", "DESC", false))
      ->setObjectName(QStringLiteral("RzLabelCenSegSoc"));
  auto* pagamento = ListaDe("C_PAGA", "paga", "DESC", false);
  t.acrescentar(QStringLiteral("Pagamento :"), pagamento);
  // AplicarRegrasDependentes enables or disables the two together. The order counts, since the
  // next lines place them by index: BANC under "Banco", CONT under "NIB".
  camposBanco_ = {Texto("BANC"), Texto("CONT")};
  t.acrescentar(QStringLiteral("Banco :"), camposBanco_[0]);
  t.acrescentar(QStringLiteral("NIB :"), camposBanco_[1]);
  t.acrescentar(QStringLiteral("Seguro :"), ListaDe("C_SEGU", "segu", "DESC", false));
  // SEGU is the discount and C_SEGU the insurance chosen in the list above. The discount field is
  // enabled only when the rules allow it.
  descontoSeguro_ = Numero("SEGU", 2, porCento);
  t.acrescentar(QStringLiteral("Desconto :"), descontoSeguro_);
  t.acrescentar(QStringLiteral("Observação :"), Texto("OBSS"));
  t.acrescentar(QStringLiteral("Sindicato :"), ListaDe("C_SIND", "sind", "DESC", true));
  auto* socio = Numero("SOCI", 0);
  socio->setMaxLength(15);
  // Number first, discount second: the two rows below rely on this order, and both fields follow
  // the union rule.
  camposSindicato_ = {socio, Numero("SIND", 2, porCento)};
  t.acrescentar(QStringLiteral("Sócio Nº :"), camposSindicato_[0]);
  t.acrescentar(QStringLiteral("Desconto :"), camposSindicato_[1]);
  t.acrescentar(QStringLiteral("Tipo Contrato :"), ListaDe("C_CONT", "cont", "DESC", false));
  t.acrescentar(QStringLiteral("Data de Admissão / Desde :"), DataDe("CONI"));
  // Kept as a member because the rules switch this date on and off; the admission date above stays
  // enabled.
  demissao_ = DataDe("CONF");
  t.acrescentar(QStringLiteral("Data de Demissão / Até :"), demissao_);
  t.acrescentar(QStringLiteral("Data da Ultima Promoção :"), DataDe("ULTP"));

  auto* remuneracao = new QGroupBox(ficha);
  Disposicao r(remuneracao, 3);
  // Leaving this field, or the weekly hours below, derives the hourly wage again through
  // ActualizarSalarioHora.
  vencimento_ = Numero("VENC", 2, moeda);
  r.acrescentar(QStringLiteral("&Vencimento Mensal :"), vencimento_);
  r.acrescentar(QStringLiteral("Vencimento Médio :"), Numero("VMED", 2, moeda));
  r.acrescentar(QStringLiteral("Sub. Aliment. Diário :"), Numero("SUBA", 2, moeda));
  horas_ = Numero("HORS", 1);
  r.acrescentar(QStringLiteral("Horas por Semana :"), horas_);
  r.acrescentar(QStringLiteral("Salário Hora :"), Numero("HORA", 2, moeda));
  r.acrescentar(QStringLiteral("Taxa Fixa de IRS :"), Numero("IRS", 2))
      ->setObjectName(QStringLiteral("RzLabelTaxFixIRS"));

  auto* disposicao = new QVBoxLayout(ficha);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(pessoais);
  disposicao->addWidget(profissionais);
  disposicao->addWidget(remuneracao);
}
