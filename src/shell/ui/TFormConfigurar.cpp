#include "shell/ui/TFormConfigurar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/GrupoDeOpcoes.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace {

// A note as the dialog shows it; "\r" breaks its lines.
QLabel* Nota(const char* texto) {
  auto* nota = new QLabel(QString::fromUtf8(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  nota->setWordWrap(true);
  return nota;
}

}  // namespace

TFormConfigurar::TFormConfigurar(TForm1& principal)
    : QDialog(&principal), principal_(principal), minimo_(new CampoNumero(2, {}, this)) {
  setObjectName(QStringLiteral("FormConfigurar"));
  setWindowTitle(QStringLiteral("Configuração do Programa"));
  auto* paginas = new QTabWidget(this);

  auto* paginaTabela = new QWidget;
  auto* colunaTabela = new QVBoxLayout(paginaTabela);
  QStringList tabelas;
  for (const TabelaIRSModelo& t : TabelasIRSDoModelo())
    tabelas << QString::fromUtf8(t.legenda.data(), static_cast<qsizetype>(t.legenda.size()));
  tabela_ = GrupoDeOpcoes(colunaTabela, "RzRadioGroupTabIRS",
                          QStringLiteral(" Tabela de I.R.S. a usar"), tabelas);
  colunaTabela->addWidget(
      Nota("Normalmente irá usar a tabela do ano corrente.\r\rSe necessitar de processar anos "
           "anteriores, pode seleccionar\rtemporáriamente a tabela de outro ano. Nesse caso, não "
           "se\resqueça de voltar a seleccionar a tabela correcta quando já \rnão necessitar de "
           "usar a antiga."));
  paginas->addTab(paginaTabela, QStringLiteral("Tabela de I.R.S."));

  auto* paginaCalculo = new QWidget;
  auto* colunaCalculo = new QVBoxLayout(paginaCalculo);
  arredondamento_ = GrupoDeOpcoes(
      colunaCalculo, "RzRadioGroupIRS", QStringLiteral(" Arredondamento do cálculo de I.R.S."),
      {QStringLiteral("Arredondamento ao Euro"), QStringLiteral("Arredondamento ao Cêntimo")});
  colunaCalculo->addWidget(
      Nota("O valor do I.R.S. é normalmente arredondado ao Euro.\r\rSe alterar a forma de "
           "arredondamento, a alteração só terá efeito em futuros processamentos. Os "
           "processamentos já efectuados mantêm o arredondamento anterior."));
  calculo_ = GrupoDeOpcoes(colunaCalculo, "RzRadioGroupIrsCalc",
                           QStringLiteral("Cálculo dos Subsídios de Férias e Natal"),
                           {QStringLiteral("Sobre vencimento médio (aconselhado)"),
                            QStringLiteral("Igual ao cálculo do vencimento base")});
  colunaCalculo->addWidget(
      Nota("Normalmente a taxa é calculada sobre o \"vencimento médio\" que "
           "se encontra na ficha do funcionário."));
  colunaCalculo->addStretch();
  paginas->addTab(paginaCalculo, QStringLiteral("Cálculo de I.R.S."));

  auto* paginaMinimo = new QWidget;
  auto* colunaMinimo = new QVBoxLayout(paginaMinimo);
  minimo_->setObjectName(QStringLiteral("SpinEditSalMinimo"));
  minimo_->definirLimites(485.0, 9999.0, true);
  auto* linhaMinimo = new QHBoxLayout;
  linhaMinimo->addWidget(new QLabel(QStringLiteral("Salário Mínimo Nacional")));
  linhaMinimo->addWidget(minimo_);
  linhaMinimo->addStretch();
  colunaMinimo->addLayout(linhaMinimo);
  colunaMinimo->addWidget(
      Nota("O valor do salário mínimo Nacional é usado para o cálculo da "
           "parcela a abater na taxa especial sobre o subsídio de Natal de "
           "2011."));
  colunaMinimo->addStretch();
  paginas->addTab(paginaMinimo, QStringLiteral("Salário mínimo"));

  auto* gravar = new QPushButton(QStringLiteral("&Gravar"), this);
  gravar->setObjectName(QStringLiteral("RzBitBtnGravar"));
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar alterações"), this);
  cancelar->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(gravar);
  botoes->addWidget(cancelar);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(paginas);
  disposicao->addLayout(botoes);

  connect(tabela_, &QButtonGroup::idClicked, this, [this] { configuracao_.instalar = true; });
  connect(gravar, &QPushButton::clicked, this, &TFormConfigurar::Gravar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormConfigurar::Mostrar() {
  return exec();
}

void TFormConfigurar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, principal_);
  configuracao_ = LerConfiguracaoPrograma(principal_.Id.Ini(), principal_.Estado);
  minimo_->definirValor(configuracao_.minimoNacional);
  arredondamento_->button(configuracao_.arredondarAoCentimo ? 1 : 0)->setChecked(true);
  if (QAbstractButton* b = calculo_->button(configuracao_.calculoFeriasNatal)) b->setChecked(true);
  tabela_->button(configuracao_.tabela)->setChecked(true);
}

void TFormConfigurar::Gravar() {
  configuracao_.tabela = tabela_->checkedId();
  configuracao_.arredondarAoCentimo = arredondamento_->checkedId() == 1;
  configuracao_.calculoFeriasNatal = std::max(calculo_->checkedId(), 0);
  configuracao_.minimoNacional = minimo_->valor().value_or(0.0);
  const std::filesystem::path modelo =
      std::filesystem::path(principal_.Id.PastaPrograma) / TDM::ModeloComum;
  if (ErroBD erro =
          GravarConfiguracaoPrograma(configuracao_, principal_.Estado, principal_.Id.Ini(),
                                     principal_.DM.DatabaseComum, modelo)) {
    MostrarMensagem(erro.mensagem, mtErro, mbOK, "Configuração do Programa");
    return;
  }
  principal_.DM.TableIRS.refrescar();
  accept();
}
