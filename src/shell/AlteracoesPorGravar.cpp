#include "shell/AlteracoesPorGravar.h"

#include "shell/Interacao.h"

bool PodeFechar(bool comAlteracoes, const std::function<bool()>& gravar) {
  if (!comAlteracoes) return true;
  switch (MostrarMensagem("Gravar as alterações?", mtConfirmacao, mbSim | mbNao | mbCancelar, {},
                          mbSim)) {
    case mbSim:
      return gravar();
    case mbNao:
      return true;
    default:
      return false;
  }
}
