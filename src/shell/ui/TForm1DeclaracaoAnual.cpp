// The annual declaration page: the accumulations' editor, their recalculation and clearing,
// and the collective and individual declarations.

#include "shell/Ajuda.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/TForm1.h"

void TForm1::LigarPaginaDeclaracaoAnual() {
  const auto dialogo = [this](const char* nome) {
    return [this, nome] {
      if (!MostrarDialogo(nome)) OpcaoPorFazer();
    };
  };
  // The editor moves the employee cursor with its navigator; the list follows it back.
  const auto editor = SeHouverLinhas(pagina::DeclaracaoAnual, [this] {
    if (!MostrarDialogo("TFormDecAnualEdit")) OpcaoPorFazer();
    grelhas_[pagina::DeclaracaoAnual]->sincronizar();
  });
  LigarBotao(pagina::DeclaracaoAnual, "RzBitBtnVerDecAnual", editor);
  connect(grelhas_[pagina::DeclaracaoAnual], &Grelha::escolhida, this, editor);
  LigarBotao(pagina::DeclaracaoAnual, "RzBitBtnLimparDecAnual", dialogo("TFormDecAnualLimparAcum"));
  LigarBotao(pagina::DeclaracaoAnual, "RzBitBtnRecalcular", dialogo("TFormDecAnualCalcAcum"));
  LigarBotao(pagina::DeclaracaoAnual, "RzBitBtnIndividual", dialogo("TFormMapaDecAnualIndividual"));
  LigarBotao(pagina::DeclaracaoAnual, "RzBitBtnColectiva", dialogo("TFormMapaDecAnualColectiva"));
  LigarBotao(pagina::DeclaracaoAnual, "RzBitBtnAjudaDecAnual",
             [this] { MostrarAjuda(TopicoDoBotao(421)); });
}
