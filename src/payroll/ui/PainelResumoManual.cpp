/*
 * Builds the read-only panel of payroll amounts from static tables and fills it from a
 * ResumoManual. Three tables of Linha give an amount its caption, its object names and its place
 * in a group box. The constructor turns their rows into a label and a field, and files the field
 * in montantes_ under the row's Montante value. mostrar later walks that array by the same index,
 * so the enumeration, the tables and the list in MontanteDe must agree.
 */
#include "payroll/ui/PainelResumoManual.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/Formatos.h"
#include "shell/ui/Janelas.h"

namespace {

// The amounts, in the order of ResumoManual's lines.
enum Montante {
  // The values serve as indexes into montantes_ and into the list in MontanteDe, so a new amount
  // needs a place in both, a row in a table and a larger array in the class.
  Vencimento,
  Alimentacao,
  Outros,
  TotalAbonos,
  INSS,
  IRT,
  TaxaEspecial,
  Sindicato,
  Seguro,
  TotalDescontos,
  AReceber,
};

struct Linha {
  Montante montante;
  const char* rotulo;
  const char* nomeRotulo;  // for the captions the Angola edition replaces
  const char* nomeCampo;
};

constexpr Linha Abonos[] = {
    {Vencimento, "Vencimento :", "RzLabelVencimento", "VencimentoEdit"},
    {Alimentacao, "Alimentação :", "RzLabelAlimentacao", "AlimentacaoEdit"},
    {Outros, "Outros :", "RzLabelOutros", "OutrosEdit"},
    {TotalAbonos, "Total Abonos:", "RzLabelTotalAbonos", "TotalAbonosEdit"},
};
constexpr Linha Descontos[] = {
    {INSS, "Segurança Social :", "RzLabelSegSoc", "SegSocEdit"},
    {IRT, "I. R. S. :", "RzLabelIRS", "IRSEdit"},
    {TaxaEspecial, "Taxa Especial:", "RzLabelTaxaEspecial", "TaxaEspecialEdit"},
    {Sindicato, "Sindicato :", "RzLabelSindicato", "SindicatoEdit"},
    {Seguro, "Seguro :", "RzLabelSeguro", "SeguroEdit"},
    {TotalDescontos, "Total Descontos:", "RzLabelTotalDescontos", "TotalDescontosEdit"},
};
constexpr Linha Receber[] = {{AReceber, "A Receber :", "RzLabelAReceber", "AReceberEdit"}};

double MontanteDe(const ResumoManual& r, Montante montante) {
  // Must follow the enumerators' order: INSS is 4 and picks the fifth entry. Two entries swapped
  // here would still compile and show the wrong amounts.
  const double valores[] = {
      r.Vencimento,   r.Alimentacao, r.Outros, r.TotalAbonos,    r.INSS,    r.IRT,
      r.TaxaEspecial, r.Sindicato,   r.Seguro, r.TotalDescontos, r.AReceber};
  return valores[montante];
}

}  // namespace

PainelResumoManual::PainelResumoManual(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RzPanelResumo"));
  const auto grupo = [this](const QString& titulo, const auto& linhas) {
    auto* caixa = new QGroupBox(titulo, this);
    auto* grelha = new QGridLayout(caixa);
    int i = 0;
    for (const Linha& linha : linhas) {
      auto* rotulo = new QLabel(QString::fromUtf8(linha.rotulo), caixa);
      rotulo->setObjectName(QString::fromLatin1(linha.nomeRotulo));
      auto* campo = new QLineEdit(caixa);
      campo->setObjectName(QString::fromLatin1(linha.nomeCampo));
      DefinirSoLeitura(*campo);
      campo->setAlignment(Qt::AlignRight);
      // Filed by amount and not by row: Sindicato is row 3 of its box but goes to slot 7.
      montantes_[linha.montante] = campo;
      grelha->addWidget(rotulo, i, 0, Qt::AlignRight);
      grelha->addWidget(campo, i++, 1);
    }
    return caixa;
  };
  QGroupBox* receber = grupo(QString(), Receber);
  receber->setFlat(true);
  auto* descontos = new QVBoxLayout;
  descontos->addWidget(grupo(QStringLiteral(" Descontos "), Descontos));
  descontos->addWidget(receber);
  auto* disposicao = new QHBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(grupo(QStringLiteral(" Abonos "), Abonos));
  disposicao->addLayout(descontos);
}

void PainelResumoManual::mostrar(const ResumoManual& resumo) {
  // The three tables together cover the values 0 to 10. An amount left out of them would leave a
  // null field to be dereferenced here.
  for (std::size_t i = 0; i < montantes_.size(); ++i) {
    const double valor = MontanteDe(resumo, static_cast<Montante>(i));
    montantes_[i]->setText(QString::fromStdString(TextoMoeda(valor)));
  }
}
