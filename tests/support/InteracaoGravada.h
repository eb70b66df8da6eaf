#pragma once

#include <deque>
#include <string>
#include <vector>

#include "shell/Interacao.h"

// Records what the core says to the user and answers from a script (then with mbNenhum). It is
// installed for its lifetime.
class InteracaoGravada final : public Interacao {
 public:
  struct Mensagem {
    std::string texto;
    TipoMensagem tipo;
    Botoes botoes;
    std::string titulo;
    Botao omissao;
  };

  InteracaoGravada() { DefinirInteracao(this); }
  ~InteracaoGravada() override { DefinirInteracao(nullptr); }

  Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                 const std::string& titulo, Botao omissao) override {
    mensagens.push_back({texto, tipo, botoes, titulo, omissao});
    if (respostas.empty()) return mbNenhum;
    const Botao resposta = respostas.front();
    respostas.pop_front();
    return resposta;
  }
  void som(Som som) override { sons.push_back(som); }
  void acumulados(const AcumuladosMensais& a) override { paineis.push_back(a); }

  std::deque<Botao> respostas;
  std::vector<Mensagem> mensagens;
  std::vector<Som> sons;
  std::vector<AcumuladosMensais> paineis;
};
