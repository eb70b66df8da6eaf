/*
 * Builds the main window's frame and keeps its bars, title and minimum size in step with the view
 * settings in Id and the open firm. The constructor creates the bars and the page stack, has
 * CriarPaginas fill the stack and ends in FormCreate, which leaves the login page in view with its
 * panel hidden. CriarDialogos has to run before the buttons and options that open dialogs are
 * used, and MostrarPainelLogin then brings up the login panel. The main bar, side menu and status
 * bar share one callback into ExecutarOpcao, so a choice made there travels as an option number.
 */
#include "shell/ui/TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "masterdata/ui/TFormEscaloesIRT.h"
#include "masterdata/ui/TFormFichaFirmas.h"
#include "masterdata/ui/TFormFichaFuncionarios.h"
#include "masterdata/ui/TFormNovaFirma.h"
#include "masterdata/ui/TFormNovoFuncionario.h"
#include "masterdata/ui/TFormTabAbonos.h"
#include "masterdata/ui/TFormTabGrupos.h"
#include "online/ui/TAcessoRemoto.h"
#include "online/ui/TFormActualizacao.h"
#include "payroll/ui/DialogosDeProcessamento.h"
#include "payroll/ui/TFormProcManual.h"
#include "shell/Definicoes.h"
#include "shell/LegendasAngola.h"
#include "shell/TID.h"
#include "shell/ui/BarraEstado.h"
#include "shell/ui/BarraPrincipal.h"
#include "shell/ui/BarraTitulo.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/MenuDaGrelha.h"
#include "shell/ui/PaginaLogin.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TFormACalcular.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "shell/ui/TFormConfigurar.h"
#include "shell/ui/TFormImportar.h"
#include "shell/ui/TFormIndexar.h"
#include "shell/ui/TFormTabUsers.h"
#include "shell/ui/TemasDoEcra.h"
#include "shell/ui/TfmBackupsTBX.h"
#include "storage/TDM.h"

namespace {

// Minimum window sizes in pixels, applied by AplicarVistas. The side menu accounts for 990 - 796 =
// 194 of the width and the toolbar for 700 - 655 = 45 of the height, so a change to
// PainelLateral::Largura (175) concerns the first pair too.
constexpr int LarguraComMenuLateral = 990;
constexpr int LarguraSemMenuLateral = 796;
constexpr int AlturaComBarraFerramentas = 700;
constexpr int AlturaSemBarraFerramentas = 655;

}  // namespace

TForm1::TForm1(TID& id, EstadoPrincipal& estado, TDM& dm, QWidget* parent)
    : QMainWindow(parent), Id(id), Estado(estado), DM(dm) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromStdString(id.TituloPrograma));
  const ExecutarOpcaoFn executar = [this](int numero) { ExecutarOpcao(numero); };

  barraPrincipal_ = new BarraPrincipal(executar, this);
  setMenuWidget(barraPrincipal_);
  painelLateral_ = new PainelLateral(executar, this);
  // paginas_ is not set yet at this point; the lambda reads it when a group is chosen.
  // currentWidget() is null while the stack is empty.
  painelLateral_->AoEscolherGrupo = [this] {
    if (QWidget* pagina = paginas_->currentWidget()) pagina->setFocus();
  };
  addDockWidget(Qt::LeftDockWidgetArea, painelLateral_);
  barraEstado_ = new BarraEstado(executar, this);
  setStatusBar(barraEstado_);

  auto* centro = new QWidget(this);
  auto* disposicao = new QVBoxLayout(centro);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->setSpacing(0);
  barraTitulo_ = new BarraTitulo(centro);
  paginas_ = new QStackedWidget(centro);
  paginas_->setObjectName(QStringLiteral("MAIN_PAGE"));
  disposicao->addWidget(barraTitulo_);
  disposicao->addWidget(paginas_, 1);
  setCentralWidget(centro);
  // Needs paginas_ as the parent of the pages, and must come before FormCreate, which uses the
  // paginaLogin_ set there.
  CriarPaginas();
  // The first size, less on a small screen: the title bar and borders must fit as well.
  constexpr QSize Tamanho(1024, 740), Moldura(0, 40);
  // With 1280 x 720 available the limit is 1280 x 680, so the window opens at 1024 x 680; with
  // 1920 x 1040 it keeps the full 1024 x 740.
  resize(Tamanho.boundedTo(screen()->availableGeometry().size() - Moldura));

  FormCreate();
}

// Defaulted here and not in the header because the unique_ptr members need the complete dialog
// types, which the header only declares. Members are destroyed before the QMainWindow base deletes
// its children, so a dialog that is also a child of this window has already left the child list
// and is not deleted twice.
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  PrimeiraActivacao = true;
  findChild<QAction*>(QStringLiteral("Develop1"))->setVisible(Id.ModoProgramador);
  temas_ = new TemasDoEcra(Id, *this);
  AplicarTema(Id.TemaActivo);
  AplicarVistas();

  // The name, tax number and date are emptied after the settings are read, so the window starts
  // without a firm's details whatever the read put there. FirmaCorrente is not emptied: closeEvent
  // compares it with the stored one.
  LerConfiguracaoPrincipal(Id.Ini(), Estado);
  Estado.NomeFirmaCorrente.clear();
  Estado.NifFirmaCorrente.clear();
  Estado.DataProcessamento = Data();
  DM.CopiarModelosIniciais();

  barraEstado_->rede()->setText(
      QString::fromStdString(Id.NomePrograma + " " + Id.VersaoPrograma + " - Rede"));
  barraEstado_->rede()->setToolTip(QStringLiteral("Versão de rede"));
  barraEstado_->menuLateral()->hide();
  DefinirTitulo(QString());
  paginaLogin_->data()->definirData(Id.DataTrabalho);
  // Copied from the login field, so that both show the working date in the same format.
  barraEstado_->data()->setText(paginaLogin_->data()->text());

  PaginaAnterior = -1;
  MostrarPagina(pagina::Login);
  OcultarBarras();
  // Shown at the end of the start-up, once every dialog exists.
  paginaLogin_->painel()->hide();
}

void TForm1::AplicarTema(int indice) {
  temas_->AplicarTema(indice);
}

// Dialogs that other methods call directly are held in the Form… members; the rest are registered
// by name with a function that returns the dialog's answer. The page buttons were wired earlier,
// in the constructor, and read those members at the click, so they must not be used before this
// has run.
void TForm1::CriarDialogos() {
  FormACalcular = std::make_unique<TFormACalcular>(this);
  FormTabUsers = std::make_unique<TFormTabUsers>(*this);
  FormApagarRegisto = std::make_unique<TFormApagarRegisto>(this);
  FormNovaFirma = std::make_unique<TFormNovaFirma>(DM, this);
  FormFichaFirmas = std::make_unique<TFormFichaFirmas>(DM, this);
  FormNovoFuncionario = std::make_unique<TFormNovoFuncionario>(*this);
  FormFichaFuncionarios = std::make_unique<TFormFichaFuncionarios>(*this);
  RegistarDialogosDeProcessamento(*this);
  RegistarProcessamentoManual(*this, [this] { MostrarDialogo("TFormRecibos"); });
  FormTabAbonos = std::make_unique<TFormTabAbonos>(*this);
  FormTabGrupos = std::make_unique<TFormTabGrupos>(*this);
  FormEscaloesIRT = std::make_unique<TFormEscaloesIRT>(*this);
  CriarEditoresDeTabelas();
  auto* copias = new TfmBackupsTBX(*this);
  RegistarDialogo("TfmBackupsTBX", [copias] { return copias->Mostrar(); });
  auto* manutencao = new TFormIndexar(*this);
  RegistarDialogo("TFormIndexar", [manutencao] { return manutencao->Mostrar(); });
  auto* configurar = new TFormConfigurar(*this);
  RegistarDialogo("TFormConfigurar", [configurar] { return configurar->Mostrar(); });
  auto* importar = new TFormImportar(*this);
  RegistarDialogo("TFormImportar", [importar] { return importar->Mostrar(); });
  // The grids' context menu (copy, select all, save as).
  new MenuDaGrelha(*paginas_, Id);
  LigarAjuda();
  // The copy in the lambda keeps the dialog alive after this method returns. std::function needs a
  // copyable callable, which a lambda holding a unique_ptr would not be.
  auto actualizacao = std::make_shared<TFormActualizacao>(*this);
  RegistarDialogo("TFormActualizacao", [actualizacao] { return actualizacao->Mostrar(); });
  auto* acessoRemoto = new TAcessoRemoto(*this);
  RegistarDialogo("TAcessoRemoto", [acessoRemoto] { return acessoRemoto->Mostrar(); });
}

void TForm1::AplicarLegendasAngola() {
  AplicarLegendas(*this, LegendasAngolaDe("TForm1"));
}

void TForm1::MostrarPainelLogin() {
  paginaLogin_->painel()->show();
  paginaLogin_->nome()->setFocus();
}

void TForm1::AplicarVistas() {
  findChild<QAction*>(QStringLiteral("VerAbasSuperiores"))->setChecked(Id.MostrarAbas);
  barraTitulo_->abas()->setVisible(Id.MostrarAbas);
  findChild<QAction*>(QStringLiteral("VerMenuLateral"))->setChecked(Id.MostrarMenuLateral);
  // isVisibleTo answers for the panel's own state even while the main window is not shown yet,
  // where isVisible would be false. After OcultarBarras with the view on, false differs from true:
  // the panel is shown, the status bar button, which is checked while the menu is hidden, is
  // unchecked, and the minimum width becomes 990. When the state already matches, the width is
  // left as it was.
  if (painelLateral_->isVisibleTo(this) != Id.MostrarMenuLateral) {
    painelLateral_->setVisible(Id.MostrarMenuLateral);
    barraEstado_->menuLateral()->setChecked(!Id.MostrarMenuLateral);
    setMinimumWidth(Id.MostrarMenuLateral ? LarguraComMenuLateral : LarguraSemMenuLateral);
  }
  setMinimumHeight(Id.MostrarBarraFerramentas ? AlturaComBarraFerramentas
                                              : AlturaSemBarraFerramentas);
  update();
}

void TForm1::OcultarBarras() {
  barraPrincipal_->hide();
  painelLateral_->hide();
  barraTitulo_->hide();
}

// The side menu is not shown outright: AplicarVistas brings it back if Id.MostrarMenuLateral asks
// for it, a flag that OcultarBarras leaves untouched.
void TForm1::MostrarBarras() {
  barraPrincipal_->show();
  barraTitulo_->show();
  AplicarVistas();
}

void TForm1::ModoSeleccaoFirmas() {
  SuspenderDesenho(this);
  OcultarBarras();
  RetomarDesenho(this);
}

void TForm1::Pausa(int ms) {
  Esperar(Pausas ? ms : 0);
}

void TForm1::DefinirTitulo(const QString& titulo) {
  barraTitulo_->definirTitulo(titulo);
}

QString TForm1::Titulo() const {
  return barraTitulo_->titulo();
}

void TForm1::MostrarEstado(const LegendasFirma& legendas) {
  barraPrincipal_->mostrarFirma(legendas);
  barraTitulo_->definirAba(QString::fromStdString(legendas.menuFirma));
  // Stored whichever page is in view, but put in the title bar only on the processing page, so
  // that another page's title is not overwritten.
  tituloProcessamentos_ = legendas.tituloProcessamentos;
  // The processing page's title is the processing date: a run or a choice of date changes it.
  if (PaginaActual() == pagina::Processamentos) {
    DefinirTitulo(QString::fromStdString(tituloProcessamentos_));
  }
}

void TForm1::closeEvent(QCloseEvent* evento) {
  QCoreApplication::processEvents();
  const std::string gravada = Id.Ini().lerTexto(secao::SistemaInterface, chave::UltimaFirma, "999");
  // The entry is written only when the firm has changed since it was stored.
  if (gravada != Estado.FirmaCorrente) {
    Id.Ini().gravarTexto(secao::SistemaInterface, chave::UltimaFirma, Estado.FirmaCorrente);
  }
  QMainWindow::closeEvent(evento);
}

void TForm1::changeEvent(QEvent* evento) {
  // ActivationChange arrives on losing the focus as well as on gaining it, hence the
  // isActiveWindow test. The flag drops at the first activation and stays down.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) PrimeiraActivacao = false;
  QMainWindow::changeEvent(evento);
}
