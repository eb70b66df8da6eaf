/*
 * Exports the staff report to a file, reusing the map dialog's frame with its print button turned
 * into an execute button. The year is the only real choice: it also determines the folder for the
 * optional copy, which is shown as the text of the tick box. Each change of year works that folder
 * out again, and execution builds a request from the boxes, runs the export and reports its
 * result.
 */
#include "statutory/ui/TFormMapaQuadrosPessoal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "reports/Mapas.h"
#include "reports/MapasMensais.h"
#include "reports/ui/ListaComCodigos.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormACalcular.h"
#include "statutory/QuadrosPessoal.h"

namespace {

constexpr int ContextoDeAjuda = 3010;
constexpr const char* TopicoDeAjuda = "Quadros_de_Pessoal";

std::string Titulo() {
  return std::string(TituloQuadrosPessoal);
}

}  // namespace

TFormMapaQuadrosPessoal::TFormMapaQuadrosPessoal(TForm1& principal, ImpressaoMapa& impressao,
                                                 EstilosMapas& estilos)
    : DialogoDeMapa(principal, impressao, estilos, "FormMapaQuadrosPessoal",
                    QString::fromUtf8(TituloQuadrosPessoal.data(),
                                      static_cast<qsizetype>(TituloQuadrosPessoal.size()))),
      ano_(CampoInteiro("AnoEdit", AnoMinimoQuadrosPessoal, AnoMaximoQuadrosPessoal, this)),
      mes_(new QComboBox(this)),
      estabel_(new ListaComCodigos("EstabelEdit", this)),
      ficheiro_(new QRadioButton(QStringLiteral("Ficheiro"), this)),
      papel_(new QRadioButton(QStringLiteral("---"), this)),
      copiar_(new QCheckBox(this)) {
  // The help call is held in a function object, which the button's handler tests before calling,
  // so it may be replaced or emptied. The lambda refers to the main form, which must outlive the
  // dialog.
  AbrirAjuda = [&principal](const std::string& topico) { principal.MostrarAjuda(topico); };
  setProperty("HelpContext", ContextoDeAjuda);

  // The reference month is always October and the file covers every establishment.
  mes_->setObjectName(QStringLiteral("MesEdit"));
  mes_->addItem(QStringLiteral("Outubro"));
  mes_->setEnabled(false);
  estabel_->setEnabled(false);

  auto* destino = new QGroupBox(QStringLiteral(" Destino do Mapa "), this);
  destino->setObjectName(QStringLiteral("TipoMapaEdit"));
  auto* escolhas = new QVBoxLayout(destino);
  // Radio buttons exclude one another among those with the same parent, so both move into the
  // group box. The tick box follows them there.
  ficheiro_->setParent(destino);
  papel_->setParent(destino);
  ficheiro_->setChecked(true);
  papel_->setEnabled(false);  // there is no paper form of this report
  escolhas->addWidget(ficheiro_);
  escolhas->addWidget(papel_);
  copiar_->setParent(destino);
  copiar_->setObjectName(QStringLiteral("RzCheckBoxCopiar"));
  escolhas->addWidget(copiar_);

  QFormLayout& linhas = campos();
  linhas.addRow(QStringLiteral("Ano :"), ano_);
  linhas.addRow(QStringLiteral("Mês :"), mes_);
  linhas.addRow(QStringLiteral("Estabelecimento :"), estabel_);
  linhas.addRow(destino);

  QPushButton& executar = botaoImprimir();
  executar.setObjectName(QStringLiteral("RzBitBtnExecutar"));
  executar.setText(QStringLiteral("&Executar"));
  auto* informacao = new QPushButton(QStringLiteral("Informação"), this);
  informacao->setObjectName(QStringLiteral("RzBitBtnInformacao"));
  // Beside "&Executar", in the frame's row of buttons.
  for (QBoxLayout* linha : findChildren<QBoxLayout*>()) {
    if (const int lugar = linha->indexOf(&executar); lugar >= 0) {
      linha->insertWidget(lugar + 1, informacao);
      break;
    }
  }

  connect(ano_, &QSpinBox::valueChanged, this, [this] { AnoEditChange(); });
  // The copy option is visible only while the file destination is chosen.
  connect(ficheiro_, &QRadioButton::toggled, copiar_, &QCheckBox::setVisible);
  connect(informacao, &QPushButton::clicked, this, [this] {
    if (AbrirAjuda) AbrirAjuda(TopicoDeAjuda);
  });
  setMinimumWidth(420);
  adjustSize();
}

void TFormMapaQuadrosPessoal::FormShow() {
  const Data processamento = principal_.Estado.DataProcessamento;
  // Without a processing date, today's year is proposed.
  ano_->setValue(processamento.vazia() ? Data::Hoje().ano() : processamento.ano());
  estabel_->Preencher(ListaEstabelecimentos(mapas().DM));
  ficheiro_->setChecked(true);
  copiar_->setChecked(true);
  // Called directly because valueChanged is not emitted when the year set equals the one already
  // there, and the folder text would then not be brought up to date.
  AnoEditChange();
  ano_->setFocus();
  ano_->selectAll();
}

void TFormMapaQuadrosPessoal::AnoEditChange() {
  const std::filesystem::path pasta =
      PastaCopiaQuadrosPessoal(principal_.Id.UnidadeWindows, ano_->value());
  copiar_->setText(QString::fromStdString(pasta.string()));
  // An empty path means there is no folder to copy to, so the option is disabled. Its tick is left
  // as it was.
  copiar_->setEnabled(!pasta.empty());
}

void TFormMapaQuadrosPessoal::RzBitBtnImprimirClick() {
  const int ano = ano_->value();
  if (const std::string recusa = RecusaDoAnoQuadrosPessoal(ano); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, Titulo());
    return;
  }
  TID& id = principal_.Id;
  PedidoQuadrosPessoal pedido;
  pedido.ano = ano;
  pedido.pasta = id.PastaTemporaria;
  // Both tests are needed, since a disabled box can still be ticked. When either fails, pastaCopia
  // keeps its initial value.
  if (copiar_->isEnabled() && copiar_->isChecked())
    pedido.pastaCopia = PastaCopiaQuadrosPessoal(id.UnidadeWindows, ano);
  pedido.versao = id.VersaoPrograma;

  QPushButton& executar = botaoImprimir();
  // Blocks a second start while the export runs; the button is enabled again before the result is
  // looked at, so a reported error leaves the dialog ready for another try.
  executar.setEnabled(false);
  principal_.FormACalcular->Mostrar();
  const ResultadoQuadrosPessoal resultado =
      ExportarQuadrosPessoal(mapas(), principal_.Estado.FirmaCorrente, pedido);
  // The progress window goes before either message is shown.
  principal_.FormACalcular->Fechar();
  executar.setEnabled(true);
  if (!resultado.exportacao.erro.empty()) {
    MostrarMensagem(resultado.exportacao.erro, mtErro, mbOK, Titulo());
    return;
  }
  MostrarMensagem(std::string(ExportacaoTerminada), mtInformacao, mbOK, Titulo());
}

void TFormMapaQuadrosPessoal::FormClose() {
  mapas().FecharMapa();
}
