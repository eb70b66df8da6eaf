/*
 * Recalculates the accumulations of a checked interval while a progress window is up, then reports
 * the outcome. The base class calls Executar after its checks and closes the dialog only on true.
 */
#include "statutory/ui/TFormDecAnualCalcAcum.h"

#include <exception>

#include "reports/Mapas.h"
#include "shell/Interacao.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormACalcular.h"
#include "statutory/AcumuladosAnuais.h"

TFormDecAnualCalcAcum::TFormDecAnualCalcAcum(TForm1& principal, Mapas& mapas)
    : DialogoDeAcumulados(principal, "FormDecAnualCalcAcum",
                          QStringLiteral("Calcular Acumulados Anuais"), "RzBitBtnRecalcular",
                          QStringLiteral("&Recalcular")),
      mapas_(mapas) {}

bool TFormDecAnualCalcAcum::Executar(const IntervaloAcumulados& intervalo) {
  principal_.FormACalcular->Mostrar();
  std::string falha;
  // The exception is held as text so that the progress window is closed and the list refreshed on
  // failure too, before the message appears.
  try {
    RecalcularAcumulados(mapas_, intervalo);
  } catch (const std::exception& erro) {
    falha = erro.what();
  }
  principal_.FormACalcular->Fechar();
  Refrescar();
  if (!falha.empty()) {
    MostrarMensagem(falha, mtErro, mbOK);
    return false;
  }
  MostrarMensagem(MensagemRecalculados(intervalo.ano), mtAviso, mbOK, "Informação");
  return true;
}

// Accepting and rejecting both pass through done, so the map is closed however the dialog ends.
void TFormDecAnualCalcAcum::done(int resultado) {
  mapas_.FecharMapa();
  DialogoDeAcumulados::done(resultado);
}
