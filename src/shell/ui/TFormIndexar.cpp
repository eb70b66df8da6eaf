#include "shell/ui/TFormIndexar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/Texto.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/Manutencao.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

constexpr int AlturaEscolhida = 22;
constexpr int AlturaTira = 6;

const char* const Notas[] = {
    "Verificar e reparar ficheiros automaticamente",
    "                                         ",
    "   Deverá marcar esta opção quando desconfiar ",
    "   que pode ter alguns ficheiros corrompidos.",
    "   Normalmente, o programa detecta de forma",
    "   automatica se é ou não necessário reparar  ",
    "   os ficheiros.",
    "__________________________________________________",
    "",
    "Comprimir ficheiros para reaproveitar espaço",
    "                                         ",
    "   Normalmente, o programa reaproveita de forma",
    "   automática o espaço despediçado, pelo que não",
    "   é necessário marcar esta opção.",
};

QProgressBar* Barra(QWidget* dono, const char* nome) {
  auto* barra = new QProgressBar(dono);
  barra->setObjectName(QString::fromLatin1(nome));
  barra->setRange(0, 100);
  return barra;
}

}  // namespace

TFormIndexar::TFormIndexar(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      reparar_(
          new QCheckBox(QStringLiteral("Verificar e reparar ficheiros automaticamente"), this)),
      comprimir_(
          new QCheckBox(QStringLiteral("Comprimir ficheiros para reaproveitar espaço"), this)),
      notas_(new QPlainTextEdit(this)),
      executar_(new QPushButton(QStringLiteral("&Executar"), this)),
      sair_(new QPushButton(QStringLiteral("&Sair"), this)) {
  setObjectName(QStringLiteral("FormIndexar"));
  setWindowTitle(QStringLiteral("Manutenção e Reparação de Ficheiros"));
  reparar_->setObjectName(QStringLiteral("CheckBoxReparar"));
  comprimir_->setObjectName(QStringLiteral("CheckBoxComprimir"));
  notas_->setObjectName(QStringLiteral("MemoNotas"));
  executar_->setObjectName(QStringLiteral("BtnExecutar"));
  sair_->setObjectName(QStringLiteral("BtnSair"));

  barras_ = {Barra(this, "ProgressBarReparaComum"), Barra(this, "ProgressBarReparaFirma"),
             Barra(this, "ProgressBarCompactaComum"), Barra(this, "ProgressBarCompactaFirma")};
  auto* operacoes = new QGridLayout;
  for (int i = 0; i < 2; ++i) {
    auto* caixa = new QGroupBox(this);
    auto* linhas = new QGridLayout(caixa);
    linhas->addWidget(i == 0 ? reparar_ : comprimir_, 0, 0, 1, 2);
    linhas->addWidget(new QLabel(QStringLiteral("Ficheiros Comuns"), caixa), 1, 0);
    linhas->addWidget(barras_[static_cast<std::size_t>(2 * i)], 1, 1);
    linhas->addWidget(new QLabel(QStringLiteral("Firma Corrente"), caixa), 2, 0);
    linhas->addWidget(barras_[static_cast<std::size_t>(2 * i + 1)], 2, 1);
    operacoes->addWidget(caixa, i, 0);
  }

  auto* painel = new QGroupBox(QStringLiteral("NOTAS"), this);
  auto* linhasNotas = new QVBoxLayout(painel);
  QStringList texto;
  for (const char* linha : Notas)
    texto << QString::fromUtf8(linha);
  notas_->setPlainText(texto.join(QLatin1Char('\n')));
  notas_->setReadOnly(true);
  QFont fixa(QStringLiteral("DejaVu Sans Mono"));
  fixa.setPointSize(9);
  notas_->setFont(fixa);
  notas_->setLineWrapMode(QPlainTextEdit::NoWrap);
  notas_->setMinimumWidth(QFontMetrics(fixa).horizontalAdvance(QString(52, QLatin1Char('_'))));
  linhasNotas->addWidget(notas_);

  auto* corpo = new QHBoxLayout;
  corpo->addLayout(operacoes, 3);
  corpo->addWidget(painel, 2);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(executar_);
  botoes->addWidget(sair_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addLayout(corpo);
  disposicao->addLayout(botoes);
  setMinimumSize(860, 340);

  connect(reparar_, &QCheckBox::toggled, this, &TFormIndexar::MostrarBarras);
  connect(comprimir_, &QCheckBox::toggled, this, &TFormIndexar::MostrarBarras);
  connect(executar_, &QPushButton::clicked, this, &TFormIndexar::Executar);
  connect(sair_, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormIndexar::Mostrar() {
  return exec();
}

void TFormIndexar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, principal_);
  reparar_->setChecked(true);
  comprimir_->setChecked(false);
  for (QProgressBar* barra : barras_)
    barra->setValue(0);
  MostrarBarras();
  executar_->setFocus();
}

void TFormIndexar::MostrarBarras() {
  for (std::size_t i = 0; i < barras_.size(); ++i) {
    const bool escolhida = (i < 2 ? reparar_ : comprimir_)->isChecked();
    barras_[i]->setFixedHeight(escolhida ? AlturaEscolhida : AlturaTira);
    barras_[i]->setTextVisible(escolhida);
  }
}

std::string TFormIndexar::Trabalhar(bool& falhou) {
  const fs::path programa = principal_.Id.PastaPrograma;
  std::vector<std::pair<fs::path, TipoBaseDados>> ficheiros = {
      {programa / "UserQvl/DbFirmas.abs", TipoBaseDados::Comum}};
  const std::string firma = AparaDireita(principal_.Estado.FirmaCorrente);
  if (!firma.empty())
    ficheiros.push_back({programa / TDM::FicheiroDaFirma(firma), TipoBaseDados::Firma});
  const auto progresso = [](QProgressBar* barra) {
    return [barra](int percentagem) {
      barra->setValue(percentagem);
      barra->repaint();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
  };
  std::string relatorio;
  falhou = true;
  for (std::size_t i = 0; i < ficheiros.size() && reparar_->isChecked(); ++i) {
    const auto& [ficheiro, tipo] = ficheiros[i];
    const ResultadoReparacao r = RepararFicheiro(ficheiro, tipo, progresso(barras_[i]));
    if (!r.erro.empty()) return r.erro;
    if (!r.reconstruido) continue;
    relatorio += "O ficheiro " + ficheiro.filename().string() +
                 " estava danificado e foi reconstruído; o original ficou em " +
                 r.danificado.string() + ".\r\n";
    for (const std::string& perda : r.perdas)
      relatorio += "   " + perda + "\r\n";
  }
  for (std::size_t i = 0; i < ficheiros.size() && comprimir_->isChecked(); ++i) {
    const auto& [ficheiro, tipo] = ficheiros[i];
    if (std::string erro = CompactarFicheiro(ficheiro, tipo, progresso(barras_[i + 2]));
        !erro.empty())
      return relatorio + erro;
  }
  falhou = false;
  return relatorio;
}

void TFormIndexar::Executar() {
  executar_->setEnabled(false);
  sair_->setEnabled(false);
  principal_.DM.FecharBasesDados();
  for (QProgressBar* barra : barras_)
    barra->setValue(0);
  bool falhou = false;
  const std::string relatorio = Trabalhar(falhou);
  principal_.DM.AbrirBasesDados();
  executar_->setEnabled(true);
  sair_->setEnabled(true);
  if (falhou) {
    MostrarMensagem(relatorio, mtErro, mbOK, principal_.Id.NomePrograma);
  } else {
    if (!relatorio.empty()) MostrarMensagem(relatorio, mtAviso, mbOK, principal_.Id.NomePrograma);
    InteracaoActual().som(Som::Informacao);
  }
  sair_->setFocus();
}
