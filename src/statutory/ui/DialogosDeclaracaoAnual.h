#pragma once

class EstilosMapas;
class ImpressaoMapa;
class TForm1;

// Creates the dialogs of the annual declaration page (the accumulations' editor, their
// recalculation and clearing, the collective and individual declarations), children of the
// main window living as long as it does, and registers them there by name.
void RegistarDialogosDeclaracaoAnual(TForm1& principal, ImpressaoMapa& impressao,
                                     EstilosMapas& estilos);
