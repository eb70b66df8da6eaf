// The employee list: the employee record, new employees and their deletion.

#include "shell/ui/Grelha.h"
#include "shell/ui/TForm1.h"

void TForm1::LigarPaginaFuncionarios() {
  const auto porFazer = [this] { OpcaoPorFazer(); };
  LigarBotao(pagina::Funcionarios, "RzBitBtnEditarFunc",
             SeHouverLinhas(pagina::Funcionarios, porFazer));
  connect(grelhas_[pagina::Funcionarios], &Grelha::escolhida, this,
          SeHouverLinhas(pagina::Funcionarios, porFazer));
  LigarBotao(pagina::Funcionarios, "RzBitBtnNovoFunc", porFazer);
  LigarBotao(pagina::Funcionarios, "RzBitBtnApagarFunc", porFazer);
  LigarBotao(pagina::Funcionarios, "RzBitBtnImprimirFunc", [this] { ExecutarOpcao(360); });
}
