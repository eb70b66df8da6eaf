/*
 * Creates the style menu and the print sequence once, then builds every map dialog over those two
 * shared objects and registers with the main window a function that shows it. The shared objects
 * come first because the dialogs take them by reference.
 */
#include "reports/ui/DialogosDeMapas.h"

#include <QAction>
#include <QMenu>

#include "reports/MapasMensais.h"
#include "reports/ui/DialogoMapaMensal.h"
#include "reports/ui/EstilosMapas.h"
#include "reports/ui/ImpressaoMapa.h"
#include "reports/ui/TFormRecibos.h"
#include "shell/ui/TForm1.h"
#include "statutory/ui/DialogosDeclaracaoAnual.h"
#include "statutory/ui/TFormMapaQuadrosPessoal.h"
#include "statutory/ui/TFormMapaSegSocial.h"

void RegistarDialogosDeMapas(TForm1& principal, Mapas& mapas) {
  auto* estilos = new EstilosMapas(principal.Id, mapas, &principal);
  // The main window's "Configurar mapas" offers the same styles.
  std::array<QAction*, 4> itens{};
  // In the order of the tags Azul to CoresVivas, since LigarItens finds an item at its tag less
  // Azul.
  const char* const nomes[] = {"PopupEstiloAzul2", "PopupEstiloCinzento2", "PopupEstiloMono2",
                               "PopupEstiloCoresVivas2"};
  for (std::size_t i = 0; i < itens.size(); ++i)
    itens[i] = principal.findChild<QAction*>(QString::fromLatin1(nomes[i]));
  // findChild gives null when the main window has no such item; the menu is then null too, and the
  // styles are chosen from the popup alone.
  if (auto* menu = qobject_cast<QMenu*>(itens[0] ? itens[0]->parent() : nullptr)) {
    estilos->LigarItens(*menu, itens);
  }
  auto* impressao = new ImpressaoMapa(principal, mapas);
  auto* recibos = new TFormRecibos(principal, *impressao, *estilos);
  principal.RegistarDialogo("TFormRecibos", [recibos] { return recibos->Mostrar(); });
  // One dialog per entry, registered under the entry's own form name, so a new monthly map needs
  // no line here. Each dialog keeps a reference to its entry.
  for (const InfoMapa& info : MapasMensais()) {
    auto* dialogo = new DialogoMapaMensal(principal, *impressao, *estilos, info);
    principal.RegistarDialogo(info.formulario, [dialogo] { return dialogo->Mostrar(); });
  }
  auto* segSocial = new TFormMapaSegSocial(principal, *impressao, *estilos);
  principal.RegistarDialogo("TFormMapaSegSocial", [segSocial] { return segSocial->Mostrar(); });
  auto* quadros = new TFormMapaQuadrosPessoal(principal, *impressao, *estilos);
  principal.RegistarDialogo("TFormMapaQuadrosPessoal", [quadros] { return quadros->Mostrar(); });
  RegistarDialogosDeclaracaoAnual(principal, *impressao, *estilos);
}
