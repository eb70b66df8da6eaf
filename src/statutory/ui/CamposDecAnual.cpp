/*
 * Helpers shared by the annual declaration's dialogs: they build the whole-number boxes, confirm
 * what was typed and read it back as int. ConfirmarCampos goes before InteiroDe, so that the
 * values read are those the boxes accepted.
 */
#include "statutory/ui/CamposDecAnual.h"

#include <algorithm>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "shell/ui/CampoNumero.h"

CampoNumero* CampoInteiroDecAnual(const char* nome, QWidget* parent) {
  auto* campo = new CampoNumero(0, {}, parent);
  campo->setObjectName(QString::fromLatin1(nome));
  campo->setMaxLength(7);
  campo->setMaximumWidth(70);
  return campo;
}

int InteiroDe(const CampoNumero& campo) {
  const std::optional<double> valor = campo.valor();
  if (!valor) return -1;
  // The clamp precedes the cast because converting a double beyond int's range is undefined. The
  // cast drops any fraction.
  return static_cast<int>(std::clamp(*valor, -1'000'000.0, 1'000'000.0));
}

bool ConfirmarCampos(std::initializer_list<CampoDigitado*> campos) {
  // The boxes after the refused one are not confirmed in that pass.
  for (CampoDigitado* campo : campos) {
    if (!campo->confirmar()) {
      campo->setFocus();
      return false;
    }
  }
  return true;
}

int AnoDoProcessamento(const EstadoPrincipal& estado, const TID& id) {
  return estado.DataProcessamento.porDefinir() ? id.DataTrabalho.ano()
                                               : estado.DataProcessamento.ano();
}
