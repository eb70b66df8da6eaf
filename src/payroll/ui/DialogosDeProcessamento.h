#pragma once

class TForm1;

// Creates the processing dialogs (the automatic and special runs, the processing history) and
// registers them with the main window by their names.
void RegistarDialogosDeProcessamento(TForm1& principal);
