#pragma once

#include <string>

#include "payroll/Processamento.h"
#include "payroll/ui/DialogosDeTeste.h"
#include "shell/ui/ProgramaAberto.h"

// The test firm open, its month of August 2012 processed by the automatic run.
inline bool ProcessarAgosto(ProgramaAberto& programa) {
  programa.EntrarNaFirma();
  const ResultadoProcessamento r =
      ProcessamentoAutomatico(programa.dm(), programa.janela().Estado,
                              {D(31, 8, 2012), 30, 22, 1, 9999}, [](const std::string&) {});
  return !r.erro;
}

// What the program told the user, for a failure's report.
inline std::string Mensagens(ProgramaAberto& programa) {
  std::string todas;
  for (const InteracaoGravada::Mensagem& mensagem : programa.interacao.mensagens)
    todas += mensagem.titulo + ": " + mensagem.texto + "\n";
  return todas;
}
