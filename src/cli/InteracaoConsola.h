#pragma once

#include "shell/Interacao.h"

// Messages of a batch run go to stderr. Nobody is there to answer, so a question gets the
// answer that changes nothing: "Não" or "Cancelar" where the message offers one.
class InteracaoConsola final : public Interacao {
 public:
  Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                 const std::string& titulo) override;
  void som(Som) override {}
};
