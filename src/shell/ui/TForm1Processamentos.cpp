// The processing page: the runs, the manual editor and the processing history.

#include "shell/ui/Grelha.h"
#include "shell/ui/TForm1.h"

void TForm1::LigarPaginaProcessamentos() {
  const auto porFazer = [this] { OpcaoPorFazer(); };
  for (const char* botao :
       {"RzBitBtnProcManual", "RzBitBtnProcAuto", "RzBitBtnProcEfectuados", "RzBitBtnAjudaProc"}) {
    LigarBotao(pagina::Processamentos, botao, porFazer);
  }
  connect(grelhas_[pagina::Processamentos], &Grelha::escolhida, this, porFazer);
  LigarBotao(pagina::Processamentos, "RzBitBtnFichaFunc", [this] { EditarFuncionario(); });
}
