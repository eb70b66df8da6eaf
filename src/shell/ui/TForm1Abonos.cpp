// The allowance-code, group and withholding-bracket pages.

#include <QPushButton>

#include "shell/ui/Grelha.h"
#include "shell/ui/PaginaGrelha.h"
#include "shell/ui/TForm1.h"

void TForm1::LigarPaginasDeAbonos() {
  const auto porFazer = [this] { OpcaoPorFazer(); };
  for (int p : {3, pagina::Grupos, pagina::TabelaIRT}) {
    const BotoesDeTabela botoes(p);
    for (const std::string* botao : {&botoes.editar, &botoes.inserir, &botoes.apagar}) {
      // The withholding brackets can only be printed.
      if (QPushButton* b = paginasGrelha_[static_cast<std::size_t>(p)]->botao(botao->c_str())) {
        b->setEnabled(p != pagina::TabelaIRT);
      }
      LigarBotao(p, botao->c_str(), porFazer);
    }
    LigarBotao(p, botoes.imprimir.c_str(), porFazer);
    if (p != pagina::TabelaIRT) {
      connect(grelhas_[static_cast<std::size_t>(p)], &Grelha::escolhida, this, porFazer);
    }
  }
}
