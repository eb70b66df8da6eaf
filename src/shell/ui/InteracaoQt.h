#pragma once

#include "shell/Interacao.h"

struct ca_context;

// The program's Interacao: Qt message boxes over the active window, with the desktop's event
// sound of each message type; the month's accumulations in their own panel.
class InteracaoQt final : public Interacao {
 public:
  InteracaoQt();
  ~InteracaoQt() override;
  InteracaoQt(const InteracaoQt&) = delete;
  InteracaoQt& operator=(const InteracaoQt&) = delete;

  Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                 const std::string& titulo, Botao omissao) override;
  void som(Som som) override;
  void acumulados(const AcumuladosMensais& acumulados) override;

 private:
  ca_context* sons_ = nullptr;
};
