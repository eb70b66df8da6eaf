// The processing page: the runs, the manual editor and the processing history.

#include "shell/Ajuda.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/TForm1.h"

void TForm1::LigarPaginaProcessamentos() {
  LigarBotao(pagina::Processamentos, "RzBitBtnAjudaProc",
             [this] { MostrarAjuda(TopicoDoBotao(420)); });
  // The editor moves the employee cursor with its navigator; the grid follows it back.
  const auto manual = SeHouverLinhas(pagina::Processamentos, [this] {
    MostrarDialogo("TFormProcManual");
    grelhas_[pagina::Processamentos]->sincronizar();
  });
  LigarBotao(pagina::Processamentos, "RzBitBtnProcManual", manual);
  LigarBotao(pagina::Processamentos, "RzBitBtnProcAuto",
             [this] { MostrarDialogo("TFormProcAuto"); });
  LigarBotao(pagina::Processamentos, "RzBitBtnProcEfectuados",
             [this] { MostrarDialogo("TFormProcEfectuados"); });
  connect(grelhas_[pagina::Processamentos], &Grelha::escolhida, this, manual);
  LigarBotao(pagina::Processamentos, "RzBitBtnFichaFunc", [this] { EditarFuncionario(); });
}
