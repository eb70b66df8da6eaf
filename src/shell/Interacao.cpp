#include "shell/Interacao.h"

#include <cstdio>

namespace {

class InteracaoSilenciosa final : public Interacao {
 public:
  Botao mensagem(const std::string&, TipoMensagem, Botoes, const std::string&, Botao) override {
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

void Interacao::acumulados(const AcumuladosMensais& a) {
  const auto linha = [](const char* rotulo, double sujeito, double retido) {
    char texto[128];
    std::snprintf(texto, sizeof texto, "%-22s %15.2f %15.2f\r\n", rotulo, sujeito, retido);
    return std::string(texto);
  };
  char taxa[64];
  std::snprintf(taxa, sizeof taxa, "Taxa Mensal Aplicada : %.2f", a.taxaMensal);
  const std::string texto = "Funcionário : " + std::to_string(a.funcionario) + " " + a.nome +
                            "\r\n\r\n" + std::string(31, ' ') + "SUJEITO          RETIDO\r\n" +
                            linha("Acumulado Anterior :", a.anteriorSujeito, a.anteriorRetido) +
                            linha("Acululado Mensal :", a.mensalSujeito, a.mensalRetido) +
                            linha("Acumulado Actual :", a.actualSujeito, a.actualRetido) + "\r\n" +
                            taxa;
  mensagem(texto, mtInformacao, mbOK, "Funcionário com Acumulados Mensais", mbOK);
}

void MostrarAcumulados(const AcumuladosMensais& acumulados) {
  actual->acumulados(acumulados);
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
                      const std::string& titulo, Botao omissao) {
  actual->som(SomDoTipo(tipo));
  return actual->mensagem(texto, tipo, botoes, titulo, omissao);
}

void SinalErro() {
  actual->som(Som::Erro);
}

void SinalAviso() {
  actual->som(Som::Aviso);
}
