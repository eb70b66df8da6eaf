#include "statutory/ui/TFormDecAnualLimparAcum.h"

#include "shell/Interacao.h"
#include "shell/ui/TForm1.h"
#include "statutory/AcumuladosAnuais.h"

TFormDecAnualLimparAcum::TFormDecAnualLimparAcum(TForm1& principal)
    : DialogoDeAcumulados(principal, "FormDecAnualLimparAcum",
                          QStringLiteral("Limpar Acumulados Anuais"), "RzBitBtnLimpar",
                          QStringLiteral("&Limpar")) {}

void TFormDecAnualLimparAcum::FormShow() {
  SinalErro();
}

bool TFormDecAnualLimparAcum::Executar(const IntervaloAcumulados& intervalo) {
  LimparAcumulados(principal_.DM, intervalo);
  Refrescar();
  MostrarMensagem(MensagemAnulados(intervalo.ano), mtAviso, mbOK, "Informação");
  return true;
}
