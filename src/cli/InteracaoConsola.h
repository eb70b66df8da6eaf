#pragma once

#include <string>

#include "shell/Interacao.h"

// The program's line breaks ("\r\n" and "\r" in its messages) as the console writes them.
std::string ParaConsola(const std::string& texto);

// Messages of a batch run go to stderr. Nobody is there to answer, so a question gets its
// default answer, or else the one that changes nothing: "Não" or "Cancelar" where offered.
class InteracaoConsola final : public Interacao {
 public:
  Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                 const std::string& titulo, Botao omissao) override;
  void som(Som) override {}
  bool interactiva() const override { return false; }
};
