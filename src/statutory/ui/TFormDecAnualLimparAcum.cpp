/*
 * Adds the clearing step to the accumulations dialog it derives from: the chosen interval goes to
 * LimparAcumulados, and one message then tells the outcome, which is also the return value.
 */
#include "statutory/ui/TFormDecAnualLimparAcum.h"

#include <exception>
#include <string>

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
  std::string falha;
  try {
    LimparAcumulados(principal_.DM, intervalo);
  } catch (const std::exception& erro) {
    falha = erro.what();
  }
  // Runs on both paths, because the catch above turned an exception into text instead of letting
  // it leave the function.
  Refrescar();
  if (!falha.empty()) {
    MostrarMensagem(falha, mtErro, mbOK);
    return false;
  }
  MostrarMensagem(MensagemAnulados(intervalo.ano), mtAviso, mbOK, "Informação");
  return true;
}
