#pragma once

#include <memory>

#include "shell/Definicoes.h"

class Mapas;
class TDM;
class TForm1;
class TID;
class TSplashScreen;

// The program's start-up, from the identity object to the login page: the splash window, the
// main window, the data module opening the databases, every dialog, the Angola captions and the
// login panel. It owns what it creates, for the whole run.
class Arranque final {
 public:
  // pausas: the splash and progress windows' pauses (750 ms at start, 500 ms when a firm
  // opens, those of a firm's deletion); tests and screenshots go without.
  explicit Arranque(TID& id, bool pausas = true);
  ~Arranque();
  Arranque(const Arranque&) = delete;
  Arranque& operator=(const Arranque&) = delete;

  TForm1& janela() { return *form1_; }
  TDM& dm() { return *dm_; }
  Mapas& mapas() { return *mapas_; }
  TSplashScreen& splash() { return *splash_; }

 private:
  EstadoPrincipal estado_;
  std::unique_ptr<TSplashScreen> splash_;
  std::unique_ptr<TDM> dm_;
  // The report frame over the data module, which every map dialog shares.
  std::unique_ptr<Mapas> mapas_;
  std::unique_ptr<TForm1> form1_;
};
