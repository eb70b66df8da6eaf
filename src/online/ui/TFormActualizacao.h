#pragma once

#include <memory>

#include "online/Autenticidade.h"

class TForm1;
class TFormDescarregar;

// Option 620, "Procurar actualização": the update check with the program's build, version and
// date, into System/Update, with the download's progress window. Mostrar answers the check's
// code: -1 when the installer started and the program must close.
class TFormActualizacao {
 public:
  explicit TFormActualizacao(TForm1& principal, ChavePublica chave = ChavePublicaDoPrograma());
  ~TFormActualizacao();

  int Mostrar();
  TFormDescarregar& descarregador() { return *descarregador_; }

 private:
  TForm1& principal_;
  ChavePublica chave_;
  std::unique_ptr<TFormDescarregar> descarregador_;
};
