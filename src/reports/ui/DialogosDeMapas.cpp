#include "reports/ui/DialogosDeMapas.h"

#include "reports/ui/EstilosMapas.h"
#include "reports/ui/ImpressaoMapa.h"
#include "reports/ui/TFormRecibos.h"
#include "shell/ui/TForm1.h"

void RegistarDialogosDeMapas(TForm1& principal, Mapas& mapas) {
  auto* estilos = new EstilosMapas(principal.Id, mapas, &principal);
  auto* impressao = new ImpressaoMapa(principal, mapas);
  auto* recibos = new TFormRecibos(principal, *impressao, *estilos);
  principal.RegistarDialogo("TFormRecibos", [recibos] { return recibos->Mostrar(); });
}
