/*
 * Creates the five dialogs of the annual declaration page once and registers an opener for each
 * under its class name. The openers return what Mostrar returns, and every later opening reuses
 * the same object.
 */
#include "statutory/ui/DialogosDeclaracaoAnual.h"

#include "reports/ui/ImpressaoMapa.h"
#include "shell/ui/TForm1.h"
#include "statutory/ui/TFormDecAnualCalcAcum.h"
#include "statutory/ui/TFormDecAnualEdit.h"
#include "statutory/ui/TFormDecAnualLimparAcum.h"
#include "statutory/ui/TFormMapaDecAnualColectiva.h"
#include "statutory/ui/TFormMapaDecAnualIndividual.h"
#include "storage/TDM.h"

void RegistarDialogosDeclaracaoAnual(TForm1& principal, ImpressaoMapa& impressao,
                                     EstilosMapas& estilos) {
  // The editor works on the page's own employee table, TbFichRend, so moving through employees in
  // the editor moves the page as well.
  auto* editor = new TFormDecAnualEdit(&principal, principal.DM, principal.DM.TbFichRend,
                                       principal.Estado, principal.Id);
  // The dialog keeps a reference to these maps, so impressao must outlive it.
  auto* calcular = new TFormDecAnualCalcAcum(principal, impressao.mapas());
  auto* limpar = new TFormDecAnualLimparAcum(principal);
  auto* colectiva = new TFormMapaDecAnualColectiva(principal, impressao, estilos);
  auto* individual = new TFormMapaDecAnualIndividual(principal, impressao, estilos);
  // The pointer is captured by value because the local variable ends with this function, while the
  // dialog lives on.
  principal.RegistarDialogo("TFormDecAnualEdit", [editor] { return editor->Mostrar(); });
  principal.RegistarDialogo("TFormDecAnualCalcAcum", [calcular] { return calcular->Mostrar(); });
  principal.RegistarDialogo("TFormDecAnualLimparAcum", [limpar] { return limpar->Mostrar(); });
  principal.RegistarDialogo("TFormMapaDecAnualColectiva",
                            [colectiva] { return colectiva->Mostrar(); });
  principal.RegistarDialogo("TFormMapaDecAnualIndividual",
                            [individual] { return individual->Mostrar(); });
}
