/*
 * Edits, adds or shows one row of the accumulations dataset in a modal dialog. Mostrar stores the
 * mode, the employee and the year before exec, since the show event fills the boxes from them and
 * then takes a snapshot of what is shown. Closing the window compares the boxes with that
 * snapshot. Saving runs in a fixed order: the boxes are confirmed, Recusa checks them, the dataset
 * enters edit or insert state, EscreverCampos copies the values and the row is posted. The dialog
 * keeps references to the dataset and the editor, so both must outlive it.
 */
#include "statutory/ui/TFormDecAnualManutencao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "shell/Interacao.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"
#include "statutory/AcumuladosAnuais.h"
#include "statutory/ui/CamposDecAnual.h"
#include "storage/Tabela.h"

namespace {

constexpr const char* Titulo = "Manutenção de Rendimentos";

// Every amount fits the widest field the declaration file gives it (13 digits of cents).
constexpr double MaiorQuantia = 99'999'999'999.99;

CampoNumero* CampoQuantia(const char* nome, QWidget* parent) {
  auto* campo = new CampoNumero(2, UnidadeMoeda(), parent);
  campo->setObjectName(QString::fromLatin1(nome));
  // The limits are symmetrical, so negative amounts can be entered as well, down to the same size.
  campo->definirLimites(-MaiorQuantia, MaiorQuantia);
  campo->setMinimumWidth(150);
  return campo;
}

QComboBox* Lista(const char* nome, std::span<const std::string_view> textos, QWidget* parent) {
  auto* lista = new QComboBox(parent);
  lista->setObjectName(QString::fromLatin1(nome));
  // A string_view need not end in a null character, so the length is passed along with the
  // pointer.
  for (std::string_view texto : textos)
    lista->addItem(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
  return lista;
}

// A list's entry for a stored code: its place, or none for a code outside the list.
int Entrada(const QComboBox& lista, std::int64_t posicao) {
  // The range is tested on the 64-bit value, before the cast could cut it. In a list of four
  // entries 3 stays 3, while 4 and -1 both give -1, Qt's index for no selection. Recusa turns down
  // a list left at -1, so such a row needs a new choice before it can be saved.
  return posicao >= 0 && posicao < lista.count() ? static_cast<int>(posicao) : -1;
}

}  // namespace

TFormDecAnualManutencao::TFormDecAnualManutencao(QWidget* editor, Tabela& rendimentos)
    : QDialog(editor),
      editor_(editor),
      rendimentos_(rendimentos),
      codigo_(new QLineEdit(this)),
      nome_(new QLineEdit(this)),
      anoImp_(CampoInteiroDecAnual("AnoImpEdit", this)),
      anoRep_(CampoInteiroDecAnual("AnoRepEdit", this)),
      tipRen_(Lista("TipRenEdit", TiposDeRendimento(), this)),
      valRet_(CampoQuantia("ValRetEdit", this)),
      valSuj_(CampoQuantia("ValSujEdit", this)),
      altera_(Lista("AlteraEdit", CodigosDeAlteracao(), this)),
      valDesc_(CampoQuantia("ValDescEdit", this)),
      valSind_(CampoQuantia("ValSindEdit", this)),
      tax2011_(CampoQuantia("Tax2011Edit", this)),
      compIRS_(CampoQuantia("CompIRSEdit", this)),
      taxLiber_(CampoQuantia("TaxLiberEdit", this)),
      gravar_(new QPushButton(QStringLiteral("&Gravar"), this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QStringLiteral("FormDecAnualManutencao"));
  setWindowTitle(QString::fromUtf8(Titulo));
  codigo_->setObjectName(QStringLiteral("CodiEdit"));
  codigo_->setAlignment(Qt::AlignRight);
  codigo_->setMaximumWidth(60);
  nome_->setObjectName(QStringLiteral("NomeEdit"));
  nome_->setMinimumWidth(280);
  // The employee is fixed by the caller, so these two boxes are read-only in each mode and
  // FormShow leaves them alone.
  DefinirSoLeitura(*codigo_);
  DefinirSoLeitura(*nome_);
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  // Without auto-default this button does not become the default one when it takes the focus, so
  // Enter stays with gravar_.
  cancelar_->setAutoDefault(false);

  auto* funcionario = new QHBoxLayout;
  funcionario->addWidget(codigo_);
  funcionario->addWidget(nome_, 1);
  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight);
  campos->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  campos->addRow(QStringLiteral("Funcionário :"), funcionario);
  campos->addRow(QStringLiteral("Ano do Imposto :"), anoImp_);
  // The reporting year is kept with the row but not shown.
  anoRep_->hide();
  campos->addRow(QStringLiteral("Tipo de Rendimento :"), tipRen_);
  campos->addRow(QStringLiteral("Importância Retida :"), valRet_);
  campos->addRow(QStringLiteral("Rendimento do Ano :"), valSuj_);
  campos->addRow(QStringLiteral("Alteração [0..3] :"), altera_);
  campos->addRow(QStringLiteral("Descontos Obrigatórios :"), valDesc_);
  campos->addRow(QStringLiteral("Quotizações Sindicais :"), valSind_);
  campos->addRow(QStringLiteral("Taxa Especial 2011 :"), tax2011_);
  campos->addRow(QStringLiteral("Compensações IRS/IRC :"), compIRS_);
  campos->addRow(QStringLiteral("Taxas Liberatórias :"), taxLiber_);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addLayout(campos, 1);
  disposicao->addLayout(botoes);

  connect(gravar_, &QPushButton::clicked, this, &TFormDecAnualManutencao::RzBitBtnGravarClick);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormDecAnualManutencao::Mostrar(Modo modo, int funcionario, const QString& nome, int ano) {
  modo_ = modo;
  funcionario_ = funcionario;
  ano_ = ano;
  codigo_->setText(QString::number(funcionario));
  nome_->setText(nome);
  return exec() == QDialog::Accepted;
}

void TFormDecAnualManutencao::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, *editor_);
  FormShow();
  // The snapshot has to follow FormShow: taken earlier, the values just loaded would count as
  // changes made by the user.
  mostrados_.fixar(*this);
}

void TFormDecAnualManutencao::closeEvent(QCloseEvent* evento) {
  // View mode has nothing to lose and closes at once. In the other modes PodeFecharFicha decides,
  // told whether the boxes differ from the snapshot, and the base handler is reached only when it
  // answers true.
  if (modo_ == Ver || PodeFecharFicha(*this, *evento, mostrados_.alterados(*this), *gravar_)) {
    QDialog::closeEvent(evento);
  }
}

void TFormDecAnualManutencao::FormShow() {
  const bool ver = modo_ == Ver;
  for (CampoNumero* campo :
       {anoImp_, valRet_, valSuj_, valDesc_, valSind_, tax2011_, compIRS_, taxLiber_}) {
    // The argument is passed in both cases, so a dialog shown again in another mode gets its boxes
    // unlocked as well as locked. The hidden anoRep_ needs no lock.
    DefinirSoLeitura(*campo, ver);
  }
  tipRen_->setEnabled(!ver);
  altera_->setEnabled(!ver);
  // In view mode the same button only closes the dialog; RzBitBtnGravarClick tests modo_ again to
  // tell the two uses apart.
  gravar_->setText(ver ? QStringLiteral("&Fechar") : QStringLiteral("&Gravar"));
  gravar_->setDefault(true);
  cancelar_->setVisible(!ver);

  if (modo_ == Inserir) {
    // A new row starts with the first entry of both lists, which EscreverCampos stores as C_REND 1
    // and ALTE 0.
    anoImp_->definirValor(ano_);
    anoRep_->definirValor(0);
    tipRen_->setCurrentIndex(0);
    altera_->setCurrentIndex(0);
    for (CampoNumero* campo : {valRet_, valSuj_, valDesc_, valSind_, tax2011_, compIRS_, taxLiber_})
      campo->definirValor(0.0);
  } else {
    const Tabela& r = rendimentos_;
    anoImp_->definirValor(static_cast<double>(r.inteiro("ANO")));
    anoRep_->definirValor(static_cast<double>(r.inteiro("REPO")));
    // C_REND counts from 1 and the list from 0, so code 1 selects entry 0 and a stored 0 selects
    // nothing. ALTE counts from 0 and needs no shift.
    tipRen_->setCurrentIndex(Entrada(*tipRen_, r.inteiro("C_REND") - 1));
    altera_->setCurrentIndex(Entrada(*altera_, r.inteiro("ALTE")));
    valRet_->definirValor(r.real("VRET"));
    valSuj_->definirValor(r.real("VSUJ"));
    valDesc_->definirValor(r.real("Descontos"));
    valSind_->definirValor(r.real("Sindicato"));
    tax2011_->definirValor(r.real("TaxaRet2011"));
    compIRS_->definirValor(r.real("CompensaIRS"));
    taxLiber_->definirValor(r.real("TaxasLiber"));
  }
  if (ver) {
    gravar_->setFocus();
  } else {
    anoImp_->setFocus();
    anoImp_->selectAll();
  }
}

// Stops at the first box that fails, so the focus and the message point to the same one. Both year
// limits are accepted: 1900 and 2999 pass, 1899 and 3000 do not.
std::string TFormDecAnualManutencao::Recusa() {
  const int ano = InteiroDe(*anoImp_);
  if (ano < AnoMinimo || ano > AnoMaximo) {
    anoImp_->setFocus();
    return "O ano do imposto tem de estar entre " + std::to_string(AnoMinimo) + " e " +
           std::to_string(AnoMaximo) + ".";
  }
  if (tipRen_->currentIndex() < 0) {
    tipRen_->setFocus();
    return "Escolha o tipo de rendimento.";
  }
  if (altera_->currentIndex() < 0) {
    altera_->setFocus();
    return "Escolha o código de alteração.";
  }
  for (CampoNumero* campo : {valRet_, valSuj_, valDesc_, valSind_, tax2011_, compIRS_, taxLiber_}) {
    // An empty box counts as 0 and passes; only an infinity or a NaN is refused.
    if (!std::isfinite(campo->valor().value_or(0))) {
      campo->setFocus();
      return "O valor indicado não é um número válido.";
    }
  }
  return {};
}

void TFormDecAnualManutencao::EscreverCampos() {
  Tabela& r = rendimentos_;
  // An empty amount is stored as 0, the same reading Recusa used when it checked the box.
  const auto quantia = [](const CampoNumero* campo) { return Valor(campo->valor().value_or(0)); };
  r.definir("ANO", InteiroDe(*anoImp_));
  // The box is hidden, so a negative value is raised to 0 here instead of being reported to a user
  // who could not correct it.
  r.definir("REPO", std::max(InteiroDe(*anoRep_), 0));
  // Reverses the shift made in FormShow: entry 0 is stored as 1. Recusa has already ruled out -1,
  // which would be stored as 0 here and as -1 in ALTE.
  r.definir("C_REND", tipRen_->currentIndex() + 1);
  r.definir("VRET", quantia(valRet_));
  r.definir("VSUJ", quantia(valSuj_));
  r.definir("ALTE", altera_->currentIndex());
  r.definir("Descontos", quantia(valDesc_));
  r.definir("Sindicato", quantia(valSind_));
  r.definir("TaxaRet2011", quantia(tax2011_));
  r.definir("CompensaIRS", quantia(compIRS_));
  r.definir("TaxasLiber", quantia(taxLiber_));
}

void TFormDecAnualManutencao::RzBitBtnGravarClick() {
  if (modo_ == Ver) {
    accept();
    return;
  }
  if (!ConfirmarCampos(
          {anoImp_, valRet_, valSuj_, valDesc_, valSind_, tax2011_, compIRS_, taxLiber_})) {
    return;
  }
  if (const std::string recusa = Recusa(); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, Titulo);
    return;
  }
  // The row is put in edit or insert state only now, with every box read: a refusal above
  // leaves the dataset as it was, and a save the data module refuses (its own message told
  // why) is cancelled, the boxes keeping what was typed.
  Tabela& r = rendimentos_;
  // View mode left at the top, so the other branch is always an insertion.
  if (modo_ == Editar) {
    if (!r.editar()) return;
  } else {
    if (!r.inserir()) return;
    // Only a new row is given its employee; an edited one keeps the number it has.
    r.definir("C_FUNC", funcionario_);
  }
  EscreverCampos();
  if (!r.gravar()) {
    r.cancelar();
    return;
  }
  accept();
}
