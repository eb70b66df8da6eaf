#include "shell/ui/TfmBackupsTBX.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/Texto.h"
#include "shell/ui/Aparencia.h"
#include "shell/ui/GrupoDeOpcoes.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

constexpr int IndiceLocal = 0;
constexpr int IndiceUnidade = 1;
// The list item that opens the folder picker; the others hold their folder as data.
const QString EscolherPastaTexto = QStringLiteral("Escolher pasta…");

// The header's colours: sky blue while copying, light red while restoring.
const QString CorCopia = QStringLiteral("#A6CAF0");
const QString CorReposicao = QStringLiteral("#FF8080");

// A group with no choice at all, as the dialog opens.
void SemEscolha(QButtonGroup& grupo) {
  grupo.setExclusive(false);
  for (QAbstractButton* botao : grupo.buttons())
    botao->setChecked(false);
  grupo.setExclusive(true);
}

void Escolher(QButtonGroup& grupo, int indice) {
  if (QAbstractButton* botao = grupo.button(indice)) botao->setChecked(true);
}

// The mounted volumes a user can name (removable disks, network shares, the system disk),
// each shown by its name and mount point.
void PreencherUnidades(QComboBox& lista) {
  lista.clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || volume.isReadOnly()) continue;
    const QString nome =
        volume.displayName() == volume.rootPath()
            ? volume.rootPath()
            : volume.displayName() + QStringLiteral(" (") + volume.rootPath() + QStringLiteral(")");
    lista.addItem(nome, volume.rootPath());
  }
  lista.addItem(EscolherPastaTexto);
  lista.setCurrentIndex(0);
}

void Refrescar() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TfmBackupsTBX::TfmBackupsTBX(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      paginas_(new QTabWidget(this)),
      cabecalho_(new QLabel(this)) {
  setObjectName(QStringLiteral("fmBackupsTBX"));
  paginas_->setObjectName(QStringLiteral("NxPageControl1"));
  cabecalho_->setObjectName(QStringLiteral("NxGroupHeaderSegurancas"));
  cabecalho_->setAutoFillBackground(true);
  cabecalho_->setContentsMargins(8, 6, 8, 6);
  QFont negrito = cabecalho_->font();
  negrito.setBold(true);
  cabecalho_->setFont(negrito);

  copia_ = CriarPagina(true);
  reposicao_ = CriarPagina(false);
  paginas_->addTab(copia_.folha, QStringLiteral("&1. Fazer cópias"));
  paginas_->addTab(reposicao_.folha, QStringLiteral("&2. Repor cópias"));

  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(cabecalho_);
  disposicao->addWidget(paginas_);
  setMinimumWidth(560);

  connect(paginas_, &QTabWidget::currentChanged, this, [this] {
    if (isVisible()) PaginaMudou();
  });
  connect(copia_.executar, &QPushButton::clicked, this, &TfmBackupsTBX::Copiar);
  connect(reposicao_.executar, &QPushButton::clicked, this, &TfmBackupsTBX::Repor);
}

TfmBackupsTBX::Pagina TfmBackupsTBX::CriarPagina(bool copia) {
  Pagina p;
  p.folha = new QWidget(paginas_);
  p.folha->setObjectName(copia ? QStringLiteral("TabCopiar") : QStringLiteral("TabRepor"));
  auto* escolhas = new QVBoxLayout;
  p.lugar = copia
                ? GrupoDeOpcoes(escolhas, "RadioGroupCopyTo", QStringLiteral(" Destino da cópia "),
                                {QStringLiteral("Cópia para o disco local"),
                                 QStringLiteral("Copiar para a unidade")})
                : GrupoDeOpcoes(
                      escolhas, "RadioGroupRestoreFrom", QStringLiteral(" Origem da cópia "),
                      {QStringLiteral("Repor do disco local"), QStringLiteral("Repor da unidade")});
  p.unidade = new QComboBox(p.folha);
  p.unidade->setObjectName(copia ? QStringLiteral("ComboBoxCopiarDrive")
                                 : QStringLiteral("ComboBoxReporDrive"));
  escolhas->addWidget(p.unidade);
  p.conjunto = GrupoDeOpcoes(
      escolhas, copia ? "RadioGroupCopyWhat" : "RadioGroupRestoreWhat",
      copia ? QStringLiteral(" Ficheiros a copiar ") : QStringLiteral(" Ficheiros a repor "),
      {QStringLiteral("Só a firma corrente"), QStringLiteral("Ficheiros comuns"),
       QStringLiteral("Cópia global")});

  auto* progresso = new QGridLayout;
  p.total = new QProgressBar(p.folha);
  p.corrente = new QProgressBar(p.folha);
  p.ficheiro = new QLabel(p.folha);
  p.total->setObjectName(copia ? QStringLiteral("SpProgressBarBackup")
                               : QStringLiteral("SpProgressBarRestore"));
  p.corrente->setObjectName(copia ? QStringLiteral("SpProgressBarBakupCurFile")
                                  : QStringLiteral("SpProgressBarRestoreCurFile"));
  p.ficheiro->setObjectName(copia ? QStringLiteral("LabelBakupCurFile")
                                  : QStringLiteral("LabelRestoreCurFile"));
  progresso->addWidget(new QLabel(QStringLiteral("Progresso total"), p.folha), 0, 0);
  progresso->addWidget(p.total, 0, 1);
  progresso->addWidget(new QLabel(QStringLiteral("Ficheiro corrente"), p.folha), 1, 0);
  progresso->addWidget(p.corrente, 1, 1);
  progresso->addWidget(p.ficheiro, 2, 1);

  p.executar =
      new QPushButton(copia ? QStringLiteral("&Copiar") : QStringLiteral("&Repor"), p.folha);
  p.executar->setObjectName(copia ? QStringLiteral("Copiar") : QStringLiteral("Repor"));
  p.sair = new QPushButton(QStringLiteral("&Sair"), p.folha);
  p.sair->setObjectName(copia ? QStringLiteral("Sair") : QStringLiteral("SairRepor"));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(p.executar);
  botoes->addWidget(p.sair);

  auto* folha = new QVBoxLayout(p.folha);
  folha->addLayout(escolhas);
  folha->addLayout(progresso);
  folha->addStretch();
  folha->addLayout(botoes);

  connect(p.lugar, &QButtonGroup::idClicked, this, &TfmBackupsTBX::RadioChange);
  connect(p.sair, &QPushButton::clicked, this, &QDialog::reject);
  QComboBox* lista = p.unidade;
  connect(lista, &QComboBox::activated, this, [this, lista](int indice) {
    if (lista->itemText(indice) == EscolherPastaTexto) EscolherPasta(*lista);
  });
  return p;
}

int TfmBackupsTBX::Mostrar() {
  return exec();
}

void TfmBackupsTBX::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, principal_);
  // The copy page wears the theme's background.
  QPalette fundo = copia_.folha->palette();
  fundo.setColor(QPalette::Window, CorDaPaleta(principal_.Id.CorFundo));
  copia_.folha->setPalette(fundo);
  copia_.folha->setAutoFillBackground(true);
  setWindowTitle(QString::fromStdString(principal_.Id.NomePrograma) +
                 QStringLiteral(" - Seguranças"));
  PreencherUnidades(*copia_.unidade);
  PreencherUnidades(*reposicao_.unidade);
  {
    const QSignalBlocker bloqueio(paginas_);
    paginas_->setCurrentIndex(0);
  }
  PaginaMudou();
}

void TfmBackupsTBX::PrepararPagina(Pagina& pagina) {
  pagina.ficheiro->clear();
  pagina.total->setValue(0);
  pagina.corrente->setValue(0);
  SemEscolha(*pagina.lugar);
  Escolher(*pagina.conjunto, 0);
  pagina.executar->setFocus();
}

void TfmBackupsTBX::PaginaMudou() {
  const bool copia = paginas_->currentIndex() == 0;
  for (Pagina* p : {&copia_, &reposicao_}) {
    p->ficheiro->clear();
    p->total->setValue(0);
  }
  cabecalho_->setText(copia ? QStringLiteral("Fazer cópias de segurança")
                            : QStringLiteral("Repor cópias de segurança"));
  cabecalho_->setStyleSheet(
      QStringLiteral("background-color: %1;").arg(copia ? CorCopia : CorReposicao));
  PrepararPagina(copia ? copia_ : reposicao_);
  RadioChange();
}

void TfmBackupsTBX::RadioChange() {
  for (Pagina* p : {&copia_, &reposicao_})
    p->unidade->setEnabled(p->lugar->checkedId() == IndiceUnidade);
}

void TfmBackupsTBX::AcrescentarPasta(const QString& pasta) {
  for (Pagina* p : {&copia_, &reposicao_}) {
    int indice = p->unidade->findData(pasta);
    if (indice < 0) {
      indice = p->unidade->count() - 1;  // before "Escolher pasta…"
      p->unidade->insertItem(indice, pasta, pasta);
    }
    if (p->folha == paginas_->currentWidget()) p->unidade->setCurrentIndex(indice);
  }
}

void TfmBackupsTBX::EscolherPasta(QComboBox& lista) {
  const QString pasta = QFileDialog::getExistingDirectory(this, EscolherPastaTexto);
  if (pasta.isEmpty()) {
    lista.setCurrentIndex(0);
  } else {
    AcrescentarPasta(pasta);
  }
}

fs::path TfmBackupsTBX::PastaDoArquivo(const Pagina& pagina) const {
  if (pagina.lugar->checkedId() == IndiceLocal)
    return fs::path(principal_.Id.PastaPrograma) / "Backups";
  const QString raiz = pagina.unidade->currentData().toString();
  if (raiz.isEmpty()) {
    MostrarMensagem("Escolha a unidade ou a pasta da cópia.", mtErro, mbOK,
                    principal_.Id.NomePrograma);
    return {};
  }
  return fs::path(raiz.toStdString()) / "Corva" / "Backups";
}

ProgressoCopia TfmBackupsTBX::Progresso(Pagina& pagina) {
  return [&pagina](const std::string& ficheiro, int ficheiroPct, int totalPct) {
    pagina.ficheiro->setText(QString::fromStdString(ficheiro));
    pagina.corrente->setValue(ficheiroPct);
    pagina.total->setValue(totalPct);
    Refrescar();
  };
}

template <typename Trabalho>
auto TfmBackupsTBX::ComBasesFechadas(Pagina& pagina, Trabalho trabalho) {
  pagina.executar->setEnabled(false);
  pagina.sair->setEnabled(false);
  Refrescar();
  principal_.DM.FecharBasesDados();
  auto resultado = trabalho();
  pagina.corrente->setValue(0);
  pagina.ficheiro->clear();
  principal_.DM.AbrirBasesDados();
  pagina.executar->setEnabled(true);
  pagina.sair->setEnabled(true);
  return resultado;
}

void TfmBackupsTBX::Copiar() {
  Pagina& p = copia_;
  const auto conjunto = static_cast<ConjuntoCopia>(p.conjunto->checkedId());
  const std::string firma = AparaDireita(principal_.Estado.FirmaCorrente);
  if (firma.empty() && p.conjunto->checkedId() == 0) {
    MostrarMensagem("Não está nenhuma firma seleccionada", mtErro, mbOK, "CorvaPag");
    return;
  }
  if (p.lugar->checkedId() < 0 || p.conjunto->checkedId() < 0) {
    MostrarMensagem("Por favor selecione o \"Destino da cópia\" e os \"Ficheiros a copiar\".",
                    mtErro, mbOK, principal_.Id.NomePrograma);
    return;
  }
  const fs::path pasta = PastaDoArquivo(p);
  if (pasta.empty()) return;
  const fs::path dados = fs::path(principal_.Id.PastaPrograma) / principal_.Id.PastaDados;
  const ResultadoCopia copia =
      ComBasesFechadas(p, [&] { return FazerCopia(dados, pasta, conjunto, firma, Progresso(p)); });
  if (!copia.erro.empty()) {
    MostrarMensagem(copia.erro + "\r\n\r\nA cópia anterior, se existia, ficou como estava.", mtErro,
                    mbOK, principal_.Id.NomePrograma);
    return;
  }
  MostrarMensagem("Copia de segurança completa.", mtInformacao, mbOK, principal_.Id.NomePrograma);
  accept();
}

void TfmBackupsTBX::Repor() {
  Pagina& p = reposicao_;
  const auto conjunto = static_cast<ConjuntoCopia>(p.conjunto->checkedId());
  const std::string firma = AparaDireita(principal_.Estado.FirmaCorrente);
  if (firma.empty() && p.conjunto->checkedId() == 0) {
    MostrarMensagem("Não está nenhuma firma seleccionada", mtErro, mbOK, "CorvaPag");
    return;
  }
  if (p.lugar->checkedId() < 0 || p.conjunto->checkedId() < 0) {
    MostrarMensagem("Por favor selecione a \"Origem da cópia\" e os \"Ficheiros a repor\".", mtErro,
                    mbOK, principal_.Id.NomePrograma);
    return;
  }
  const fs::path pasta = PastaDoArquivo(p);
  if (pasta.empty()) return;
  const fs::path arquivo = pasta / NomeDoArquivo(conjunto, firma);
  std::error_code falha;
  if (!fs::is_regular_file(arquivo, falha)) {
    MostrarMensagem("O ficheiro " +
                        QString::fromStdString(arquivo.string()).toUpper().toStdString() +
                        " não foi encontrado",
                    mtErro, mbOK, "CorvaPag");
    return;
  }
  if (MostrarMensagem("          ---------- ATENÇÃO ----------\r\n\r\nA reposição de copias irá "
                      "substituir os ficheiros \r\nexistentes pelos que se encontram na cópia "
                      "de \r\nsegurança.\r\n\r\nConfirma a operação ?",
                      mtAviso, mbSim | mbNao, "Reposição de Copias", mbNao) != mbSim) {
    return;
  }
  const fs::path dados = fs::path(principal_.Id.PastaPrograma) / principal_.Id.PastaDados;
  const ResultadoReposicao reposicao = ComBasesFechadas(p, [&] {
    return ReporCopia(dados, arquivo, conjunto, firma,
                      PastaDosSubstituidos(principal_.Id.PastaPrograma), Progresso(p));
  });
  if (!reposicao.erro.empty()) {
    MostrarMensagem(reposicao.erro, mtErro, mbOK, principal_.Id.NomePrograma);
    return;
  }
  std::string texto = "Reposição de copias completa.";
  if (!reposicao.guardados.empty()) {
    texto += "\r\n\r\nOs ficheiros substituídos foram guardados em " +
             reposicao.guardados.string() + ".";
  }
  MostrarMensagem(texto, mtInformacao, mbOK, principal_.Id.NomePrograma);
  accept();
}
