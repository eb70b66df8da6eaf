#include "shell/Interacao.h"

namespace {

class InteracaoSilenciosa final : public Interacao {
 public:
  Botao mensagem(const std::string&, TipoMensagem, Botoes, const std::string&) override {
    return mbNenhum;
  }
  void som(Som) override {}
};

InteracaoSilenciosa silenciosa;
Interacao* actual = &silenciosa;

}  // namespace

void DefinirInteracao(Interacao* interacao) {
  actual = interacao ? interacao : &silenciosa;
}

Interacao& InteracaoActual() {
  return *actual;
}

Som SomDoTipo(TipoMensagem tipo) {
  switch (tipo) {
    case mtAviso:
    case mtConfirmacao:
      return Som::Aviso;
    case mtErro:
      return Som::Erro;
    case mtInformacao:
      return Som::Informacao;
    case mtPersonalizada:
      return Som::Predefinido;
  }
  return Som::Bip;
}

Botao MostrarMensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                      const std::string& titulo) {
  actual->som(SomDoTipo(tipo));
  return actual->mensagem(texto, tipo, botoes, titulo);
}

void SinalErro() {
  actual->som(Som::Erro);
}

void SinalAviso() {
  actual->som(Som::Aviso);
}
