#include "online/ui/TAcessoRemoto.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "online/EnderecosOnline.h"
#include "online/SuporteRemoto.h"
#include "online/ui/ServicosDoPrograma.h"
#include "online/ui/TFormDescarregar.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormACalcular.h"

namespace {

QLabel* Texto(const QString& texto, QWidget* pai) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setWordWrap(true);
  return rotulo;
}

}  // namespace

TAcessoRemoto::TAcessoRemoto(TForm1& principal, ChavePublica chave)
    : QDialog(&principal),
      principal_(principal),
      chave_(chave),
      descarregador_(new TFormDescarregar(this)),
      nomePrograma_(new QLabel(this)),
      pagina_(new QLabel(this)),
      executar_(new QPushButton(this)) {
  setObjectName(QStringLiteral("AcessoRemoto"));
  setWindowTitle(QStringLiteral(" Acesso remoto ..."));
  abrirPagina = [](const QString& endereco) { QDesktopServices::openUrl(QUrl(endereco)); };

  nomePrograma_->setObjectName(QStringLiteral("LabelAppName"));
  QFont grande = nomePrograma_->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.6);
  nomePrograma_->setFont(grande);
  auto* titulo = CriarTitulo(QStringLiteral("Suporte Remoto On-line"), this);
  pagina_->setObjectName(QStringLiteral("LabelPaginaSuporte"));
  pagina_->setTextFormat(Qt::RichText);
  pagina_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(pagina_, &QLabel::linkActivated, this,
          [this](const QString& endereco) { abrirPagina(endereco); });

  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar->setObjectName(QStringLiteral("SpTBXButton1"));
  executar_->setObjectName(QStringLiteral("BtnExec"));
  executar_->setDefault(true);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(executar_, &QPushButton::clicked, this, &TAcessoRemoto::BtnExecClick);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(executar_);
  botoes->addWidget(cancelar);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(nomePrograma_);
  disposicao->addWidget(titulo);
  disposicao->addWidget(Texto(
      QStringLiteral("Com o seu acordo, a equipa de suporte da Corvanta pode aceder a este "
                     "computador à distância, ver o seu ecrã e trabalhar nele consigo, através "
                     "de uma versão personalizada do programa TeamViewer."),
      this));
  disposicao->addWidget(Texto(
      QStringLiteral("O programa de acesso está assinado digitalmente. O acesso termina quando "
                     "fechar o programa, e "
                     "cada utilização gera uma nova chave de acesso."),
      this));
  disposicao->addWidget(pagina_);
  disposicao->addStretch();
  disposicao->addLayout(botoes);
  setMinimumWidth(520);
}

TAcessoRemoto::~TAcessoRemoto() = default;

int TAcessoRemoto::Mostrar() {
  return exec();
}

void TAcessoRemoto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, principal_);
  nomePrograma_->setText(QString::fromStdString(principal_.Id.NomePrograma));
  const QString endereco =
      QString::fromStdString(LerEnderecosOnline(principal_.Id.Ini()).pagina).toHtmlEscaped();
  pagina_->setText(QStringLiteral("Página do suporte remoto: <a href=\"%1\">%1</a>").arg(endereco));
  ServicosOnline servicos = ServicosDoPrograma(principal_, *descarregador_, chave_);
  const SuporteRemoto suporte(servicos, principal_.Id.PastaPrograma);
  executar_->setText(suporte.PrecisaDeDescarregar()
                         ? QStringLiteral("Fazer o download e &Executar o programa")
                         : QStringLiteral("&Executar o programa de suporte remoto"));
}

void TAcessoRemoto::BtnExecClick() {
  ServicosOnline servicos = ServicosDoPrograma(principal_, *descarregador_, chave_);
  SuporteRemoto suporte(servicos, principal_.Id.PastaPrograma);
  if (suporte.PrecisaDeDescarregar()) suporte.Descarregar();

  const auto programa = suporte.Programa();
  if (!programa) {
    abrirPagina(QString::fromStdString(LerEnderecosOnline(principal_.Id.Ini()).pagina));
    accept();
    return;
  }
  const auto sha256 = suporte.Verificar(*programa);
  if (!sha256) {
    reject();
    return;
  }

  TFormACalcular& ocupado = *principal_.FormACalcular;
  ocupado.Mostrar(QStringLiteral("A Carregar o CorvaTeamViewerQS"), 400);
  servicos.esperar(0);
  servicos.esperar(500);
  hide();
  servicos.esperar(0);
  const int resultado = IniciarVerificado(servicos, *programa, *sha256);
  servicos.esperar(2000);
  ocupado.Fechar();
  if (resultado != codigo::SemErro) MostrarMensagemDoCodigo(resultado, servicos.base);
  accept();
}
