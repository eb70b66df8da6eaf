#include "online/ui/TFormDescarregar.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Janelas.h"

namespace {

QString Tempo(qint64 segundos) {
  return QStringLiteral("%1:%2:%3")
      .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
      .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

QLabel* Rotulo(const char* nome, QWidget* pai) {
  auto* rotulo = new QLabel(pai);
  rotulo->setObjectName(QLatin1String(nome));
  rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return rotulo;
}

}  // namespace

TFormDescarregar::TFormDescarregar(QWidget* principal)
    : QDialog(principal),
      principal_(principal),
      estado_(Rotulo("LabelEstado", this)),
      ficheiro_(Rotulo("LabelFicheiro", this)),
      origem_(Rotulo("LabelOrigem", this)),
      destino_(Rotulo("LabelDestino", this)),
      progresso_(new QProgressBar(this)),
      completado_(Rotulo("LabelCompletado", this)),
      taxa_(Rotulo("LabelTaxa", this)),
      estimado_(Rotulo("LabelEstimado", this)),
      decorrido_(Rotulo("LabelDecorrido", this)),
      cancelar_(new QPushButton(QStringLiteral("Cancelar"), this)),
      fechar_(new QPushButton(QStringLiteral("Fechar"), this)) {
  setObjectName(QStringLiteral("WebCopy"));
  setWindowTitle(QStringLiteral("A descarregar"));
  setWindowModality(Qt::ApplicationModal);
  progresso_->setObjectName(QStringLiteral("ProgressBar"));
  cancelar_->setObjectName(QStringLiteral("ButtonCancelar"));
  fechar_->setObjectName(QStringLiteral("ButtonFechar"));
  fechar_->setEnabled(false);

  auto* grelha = new QGridLayout;
  int linha = 0;
  const auto acrescentar = [&](const QString& texto, QWidget* campo) {
    grelha->addWidget(new QLabel(texto, this), linha, 0, Qt::AlignRight);
    grelha->addWidget(campo, linha++, 1);
  };
  acrescentar(QStringLiteral("Ficheiro :"), ficheiro_);
  acrescentar(QStringLiteral("de"), origem_);
  acrescentar(QStringLiteral("para"), destino_);
  acrescentar(QStringLiteral("Progresso :"), progresso_);
  grelha->addWidget(completado_, linha++, 1);
  acrescentar(QStringLiteral("Taxa de transferência :"), taxa_);
  acrescentar(QStringLiteral("Tempo estimado :"), estimado_);
  acrescentar(QStringLiteral("Tempo decorrido:"), decorrido_);
  grelha->setColumnStretch(1, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(cancelar_);
  botoes->addWidget(fechar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(estado_);
  disposicao->addLayout(grelha);
  disposicao->addLayout(botoes);
  setMinimumWidth(480);

  connect(cancelar_, &QPushButton::clicked, this, [this] { http_.Cancelar(); });
  connect(fechar_, &QPushButton::clicked, this, &QDialog::hide);
  http_.aoComecar = [this](const QUrl& origem, const QString& destino) {
    Comecar(origem, destino);
  };
  http_.aoProgredir = [this](qint64 recebidos, qint64 total) { Progredir(recebidos, total); };
}

int TFormDescarregar::Descarregar(const std::string& base, const std::string& nome,
                                  const std::filesystem::path& pasta, std::int64_t tamanhoMaximo) {
  const int resultado = http_.Descarregar(base, nome, pasta, tamanhoMaximo);
  hide();
  return resultado;
}

void TFormDescarregar::reject() {
  http_.Cancelar();
}

void TFormDescarregar::closeEvent(QCloseEvent* evento) {
  // Closing the window while the transfer runs is a cancel.
  http_.Cancelar();
  evento->accept();
}

void TFormDescarregar::Comecar(const QUrl& origem, const QString& destino) {
  const QFileInfo info(destino);
  estado_->setText(QStringLiteral("A copiar"));
  ficheiro_->setText(info.fileName());
  origem_->setText(origem.toDisplayString());
  destino_->setText(info.absolutePath());
  progresso_->setRange(0, 100);
  progresso_->setValue(0);
  completado_->setText(QStringLiteral("0% completado"));
  taxa_->clear();
  estimado_->clear();
  decorrido_->setText(Tempo(0));
  fechar_->setEnabled(false);
  cancelar_->setEnabled(true);
  relogio_.start();
  if (principal_) CentrarJanela(*this, *principal_);
  show();
  raise();
}

void TFormDescarregar::Progredir(qint64 recebidos, qint64 total) {
  const qint64 milissegundos = std::max<qint64>(relogio_.elapsed(), 1);
  const double porSegundo = static_cast<double>(recebidos) * 1000.0 / milissegundos;
  taxa_->setText(QStringLiteral("%1 KB/s").arg(porSegundo / 1024.0, 0, 'f', 1));
  decorrido_->setText(Tempo(milissegundos / 1000));
  if (total > 0) {
    const int percentagem = static_cast<int>(recebidos * 100 / total);
    progresso_->setValue(percentagem);
    completado_->setText(QStringLiteral("%1% completado").arg(percentagem));
    if (porSegundo > 0) {
      estimado_->setText(Tempo(static_cast<qint64>((total - recebidos) / porSegundo)));
    }
  } else {
    progresso_->setRange(0, 0);
    completado_->setText(QStringLiteral("%1 KB").arg(recebidos / 1024));
  }
}
