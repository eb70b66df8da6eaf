#pragma once

class Mapas;
class TForm1;

// Creates the report-style menu, the print of the maps and the map dialogs, children of the main
// window living as long as it does, over the program's report frame, and registers the
// dialogs there by name ("TFormRecibos").
void RegistarDialogosDeMapas(TForm1& principal, Mapas& mapas);
