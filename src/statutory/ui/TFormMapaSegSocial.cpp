/*
 * Lets the user pick a date range and one of three outputs, and hands the work to MapaSegSocial or
 * to the INSS export. Showing the dialog resets the dates to the processing month and the
 * destination to the plain file; the main button first has the range checked, then branches on the
 * chosen radio button. One MapaSegSocial lives as long as the dialog and may hold tables open
 * between runs, so closing the dialog has to close them. The folder box, the TEMP tick and the
 * stored setting describe the same folder and are kept in step by the handlers.
 */
#include "statutory/ui/TFormMapaSegSocial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/Definicoes.h"
#include "shell/Interacao.h"
#include "shell/LegendasAngola.h"
#include "shell/TID.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "statutory/FolhaINSS.h"
#include "statutory/MapaSegSocial.h"
#include "storage/TDM.h"

namespace {

CampoData* NovaData(const char* nome, QWidget* parent) {
  auto* campo = new CampoData(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  return campo;
}

QString Q(const std::string& texto) {
  return QString::fromStdString(texto);
}

}  // namespace

// The members are initialised in the order the header declares them, which matters for nome_: it
// takes grupoNome_ as its parent, so the group must be declared first. Without a stored setting
// the destination folder starts as the documents folder.
TFormMapaSegSocial::TFormMapaSegSocial(TForm1& principal, ImpressaoMapa& impressao,
                                       EstilosMapas& estilos)
    : DialogoDeMapa(principal, impressao, estilos, "TFormMapaSegSocial",
                    QStringLiteral("Mapa para a Segurança Social")),
      mapa_(std::make_unique<MapaSegSocial>(mapas())),
      pastaGuardada_(principal.Id.Ini().lerTexto(secao::MapaSegurancaSocial, chave::PastaDestino,
                                                 principal.Id.PastaDocumentos)),
      dataIni_(NovaData("DataIniEdit", this)),
      dataFim_(NovaData("DataFimEdit", this)),
      tipo_(new QButtonGroup(this)),
      pasta_(new QLineEdit(this)),
      procurar_(new QToolButton(this)),
      soTemp_(new QCheckBox(QStringLiteral("Usar a pasta TEMP do programa"), this)),
      grupoNome_(new QGroupBox(QStringLiteral(" Nome do ficheiro exportado "), this)),
      nome_(new QLabel(grupoNome_)) {
  setProperty("HelpContext", AjudaMapaSegSocial);
  AdicionarIntervalo(QStringLiteral("Desde o dia"), dataIni_, QStringLiteral("até ao dia"),
                     dataFim_);

  auto* destino = new QGroupBox(QStringLiteral(" Destino do Mapa "), this);
  destino->setObjectName(QStringLiteral("TipoMapaEdit"));
  auto* escolhas = new QVBoxLayout(destino);
  const char* const tipos[] = {"Ficheiro", "Listagem (Papel)",
                               "Ficheiro INSS (Folha de Remunerações)"};
  // The index becomes the button's id and is read back as Tipo, so the captions must keep the
  // enum's order: id 2 is the third caption and means FicheiroINSS.
  for (int i = 0; i < 3; ++i) {
    auto* escolha = new QRadioButton(QString::fromUtf8(tipos[i]), destino);
    tipo_->addButton(escolha, i);
    escolhas->addWidget(escolha);
  }
  campos().addRow(destino);

  pasta_->setObjectName(QStringLiteral("FolderEdit"));
  pasta_->setMinimumWidth(300);
  procurar_->setObjectName(QStringLiteral("RzButtonFolder"));
  procurar_->setText(QStringLiteral("..."));
  procurar_->setToolTip(QStringLiteral("Escolher a pasta"));
  auto* linhaPasta = new QHBoxLayout;
  linhaPasta->addWidget(pasta_, 1);
  linhaPasta->addWidget(procurar_);
  campos().addRow(QStringLiteral("Pasta de destino do ficheiro:"), linhaPasta);
  soTemp_->setObjectName(QStringLiteral("RzCheckBoxOnlyTemp"));
  campos().addRow(soTemp_);

  grupoNome_->setObjectName(QStringLiteral("RzGroupBoxFileName"));
  nome_->setObjectName(QStringLiteral("LabelFileName"));
  nome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  (new QVBoxLayout(grupoNome_))->addWidget(nome_);
  campos().addRow(grupoNome_);

  AplicarLegendas(*this, LegendasAngolaDe("TFormMapaSegSocial"));
  // idClicked answers the user's clicks and not setChecked, which is why FormShow calls
  // TipoMapaEditChange itself after choosing the default.
  connect(tipo_, &QButtonGroup::idClicked, this, [this] { TipoMapaEditChange(); });
  // This must stay clicked rather than toggled: RzBitBtnPastaClick changes the tick from code, and
  // a toggled signal would then replace the folder just chosen with the documents folder.
  connect(soTemp_, &QCheckBox::clicked, this, [this] { RzCheckBoxOnlyTempClick(); });
  connect(procurar_, &QToolButton::clicked, this, [this] { RzBitBtnPastaClick(); });
  setMinimumWidth(480);
  adjustSize();
}

// Defined here, where MapaSegSocial is a complete type; the header only declares the class, and
// unique_ptr needs the full type to delete it.
TFormMapaSegSocial::~TFormMapaSegSocial() = default;

void TFormMapaSegSocial::FormShow() {
  const Data processamento = principal_.Estado.DataProcessamento;
  dataIni_->definirData(InicioDoMes(processamento));
  dataFim_->definirData(FimDoMes(processamento));
  tipo_->button(Ficheiro)->setChecked(true);
  pasta_->setText(Q(pastaGuardada_));
  // Kept as the reference FormClose compares with, to tell whether the folder was changed during
  // this showing.
  pastaAoMostrar_ = pastaGuardada_;
  // The tick is a plain text comparison, so the same folder spelled differently leaves it off.
  soTemp_->setChecked(pastaGuardada_ == principal_.Id.PastaTemporaria);
  nome_->clear();
  TipoMapaEditChange();
  dataIni_->setFocus();
}

// Anything but Listagem counts as a file destination, so both file kinds share the same caption
// and enabled controls.
void TFormMapaSegSocial::TipoMapaEditChange() {
  const bool papel = tipo_->checkedId() == Listagem;
  botaoImprimir().setText(papel ? QStringLiteral("&Imprimir") : QStringLiteral("&Gravar"));
  pasta_->setEnabled(!papel);
  procurar_->setEnabled(!papel);
  soTemp_->setEnabled(!papel);
  grupoNome_->setVisible(!papel);
}

// Unticking goes to the documents folder, not back to whatever the box held before the tick.
void TFormMapaSegSocial::RzCheckBoxOnlyTempClick() {
  pasta_->setText(
      Q(soTemp_->isChecked() ? principal_.Id.PastaTemporaria : principal_.Id.PastaDocumentos));
}

void TFormMapaSegSocial::RzBitBtnPastaClick() {
  const QString escolhida = QFileDialog::getExistingDirectory(
      this, QStringLiteral("Pasta de destino do ficheiro"), pasta_->text());
  // A cancelled folder dialog returns an empty string; the box and the tick then stay as they
  // were.
  if (escolhida.isEmpty()) return;
  pasta_->setText(escolhida);
  soTemp_->setChecked(escolhida.toStdString() == principal_.Id.PastaTemporaria);
}

// Blanks around the text are dropped and an empty box stays empty instead of becoming the program
// folder. With the program in /opt/prog, "mapas" gives /opt/prog/mapas, while /tmp/x is returned
// unchanged. Only the exports use this resolved form.
std::string TFormMapaSegSocial::Pasta() const {
  const std::filesystem::path pasta = pasta_->text().trimmed().toStdString();
  if (pasta.empty() || pasta.is_absolute()) return pasta.string();
  return (std::filesystem::path(principal_.Id.PastaPrograma) / pasta).string();
}

void TFormMapaSegSocial::Avisar(const std::string& texto, bool erro) {
  MostrarMensagem(texto, erro ? mtErro : mtInformacao, mbOK, std::string(TituloMapaSegSocial));
}

void TFormMapaSegSocial::RzBitBtnImprimirClick() {
  // The range is checked before any branch, so it also holds for the INSS file, although that
  // export uses only the last date.
  const std::string recusa = RecusaDoPeriodoSegSocial(dataIni_->data(), dataFim_->data());
  if (!recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, std::string(TituloMapaSegSocial));
    return;
  }
  switch (tipo_->checkedId()) {
    case Listagem:
      ImprimirMapa(mapa_->Descrever(dataIni_->data(), dataFim_->data(),
                                    principal_.Estado.NomeFirmaCorrente));
      // In Resultados mode the tables are left open after the run, and FormClose closes them.
      if (mapas().Modo != ModoMapas::Resultados) mapa_->FecharTabelas();
      break;
    case FicheiroINSS:
      GravarFicheiroINSS();
      break;
    default:
      GravarFicheiro();
      break;
  }
}

void TFormMapaSegSocial::GravarFicheiro() {
  const EstadoPrincipal& estado = principal_.Estado;
  // The name is shown before the export starts and depends on the last date, not the first; a
  // failure clears it again.
  nome_->setText(
      Q(NomeFicheiroSegSocial(estado.NifFirmaCorrente, estado.FirmaCorrente, dataFim_->data())));
  // The button stays off while the export runs, so it cannot start a second one, and is on again
  // before either message appears.
  botaoImprimir().setEnabled(false);
  const ResultadoExportacao r =
      mapa_->Exportar(dataIni_->data(), dataFim_->data(), Pasta(), estado.NomeFirmaCorrente,
                      estado.NifFirmaCorrente, estado.FirmaCorrente);
  botaoImprimir().setEnabled(true);
  if (!r.erro.empty()) {
    // Nothing was written under the name. The tables stay open with what the file was made
    // from, until the dialog closes.
    nome_->clear();
    Avisar(std::string(ErroNaExportacao) + "\n\n" + r.erro, true);
    return;
  }
  Avisar(std::string(ExportacaoTerminada), false);
  if (mapas().Modo != ModoMapas::Resultados) mapa_->FecharTabelas();
}

// This export reads the common and firm databases directly and never touches mapa_, so there are
// no tables to close afterwards. The file's name is known only from the result, hence it is shown
// after success; on failure the label is cleared, which also removes a name left by an earlier
// export.
void TFormMapaSegSocial::GravarFicheiroINSS() {
  TDM& dm = mapas().DM;
  botaoImprimir().setEnabled(false);
  const ResultadoFolhaINSS r =
      ExportarFolhaINSS(dm.DatabaseComum, dm.DatabaseFirma, principal_.Estado.FirmaCorrente,
                        {dataFim_->data(), Pasta(), LerResponsavelFolhaINSS(principal_.Id.Ini())});
  botaoImprimir().setEnabled(true);
  if (!r.erro.empty()) {
    nome_->clear();
    Avisar(std::string(ErroNaExportacao) + "\n\n" + r.erro, true);
    return;
  }
  nome_->setText(Q(r.ficheiro.filename().string()));
  Avisar(std::string(ExportacaoTerminada), false);
}

void TFormMapaSegSocial::FormClose() {
  mapa_->FecharTabelas();
  const std::string pasta = pasta_->text().toStdString();
  // The text is stored as typed, so a relative folder stays relative in the settings. Updating
  // pastaGuardada_ lets the next showing start from the new folder without reading the settings
  // again.
  if (pasta != pastaAoMostrar_) {
    principal_.Id.Ini().gravarTexto(secao::MapaSegurancaSocial, chave::PastaDestino, pasta);
    pastaGuardada_ = pasta;
  }
}
