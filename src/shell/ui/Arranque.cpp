#include "shell/ui/Arranque.h"

#include <QApplication>
#include <QTimer>

#include "reports/Mapas.h"
#include "reports/ui/DialogosDeMapas.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TSplashScreen.h"
#include "storage/TDM.h"

namespace {

constexpr int EsperaInicial = 750;
constexpr int FecharSplashDepois = 100;

}  // namespace

Arranque::Arranque(TID& id, bool pausas) {
  splash_ = std::make_unique<TSplashScreen>(
      QString::fromStdString(id.TituloPrograma),
      QStringLiteral("Versão ") + QString::fromStdString(id.VersaoPrograma));
  splash_->adjustSize();
  splash_->show();
  splash_->repaint();
  Esperar(pausas ? EsperaInicial : 0);

  // The data module is built first, without opening anything, because the main window's
  // creation copies the initial databases from their templates.
  dm_ = std::make_unique<TDM>(id, estado_);
  form1_ = std::make_unique<TForm1>(id, estado_, *dm_);
  form1_->Splash = splash_.get();
  form1_->Pausas = pausas;
  dm_->AoMostrarEstado = [this](const LegendasFirma& legendas) { form1_->MostrarEstado(legendas); };
  dm_->AoActualizar = [this](const std::string& estado) {
    // An upgrade may ask questions: the splash must not cover them.
    splash_->sempreVisivel(false);
    splash_->definirEstado(QString::fromStdString(estado));
  };
  dm_->DataModuleCreate();
  splash_->sempreVisivel(true);
  form1_->CriarDialogos();
  mapas_ = std::make_unique<Mapas>(*dm_, id, estado_);
  RegistarDialogosDeMapas(*form1_, *mapas_);
  QCoreApplication::processEvents();

  form1_->setWindowTitle(QString::fromStdString(id.TituloPrograma) + QStringLiteral(" (Angola)"));
  form1_->AplicarLegendasAngola();
  QCoreApplication::setApplicationName(QString::fromStdString(id.NomePrograma));

  splash_->temporizador()->setInterval(FecharSplashDepois);
  splash_->temporizador()->start();
  form1_->show();
  form1_->MostrarPainelLogin();
}

Arranque::~Arranque() {
  // The data module outlives the window whose grids read it, and the report frame over it.
  form1_.reset();
  mapas_.reset();
  dm_.reset();
}
