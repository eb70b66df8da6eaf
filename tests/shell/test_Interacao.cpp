#include <gtest/gtest.h>

#include <vector>

#include "shell/Interacao.h"

namespace {

// Records what the core asked for and answers from a script.
class InteracaoGravada final : public Interacao {
 public:
  Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                 const std::string& titulo) override {
    eventos.push_back("mensagem " + std::to_string(tipo) + " " + std::to_string(botoes) + " " +
                      titulo + ": " + texto);
    return resposta;
  }
  void som(Som som) override { eventos.push_back("som " + std::to_string(static_cast<int>(som))); }

  std::vector<std::string> eventos;
  Botao resposta = mbNao;
};

class InteracaoTest : public ::testing::Test {
 protected:
  void SetUp() override { DefinirInteracao(&gravada); }
  void TearDown() override { DefinirInteracao(nullptr); }
  InteracaoGravada gravada;
};

TEST(SomDoTipo, CadaTipoTemOSeuSom) {
  EXPECT_EQ(SomDoTipo(mtAviso), Som::Aviso);
  EXPECT_EQ(SomDoTipo(mtConfirmacao), Som::Aviso);
  EXPECT_EQ(SomDoTipo(mtErro), Som::Erro);
  EXPECT_EQ(SomDoTipo(mtInformacao), Som::Informacao);
  EXPECT_EQ(SomDoTipo(mtPersonalizada), Som::Predefinido);
  EXPECT_EQ(SomDoTipo(static_cast<TipoMensagem>(9)), Som::Bip);
}

TEST_F(InteracaoTest, MostrarMensagemTocaOSomAntesEDevolveOBotao) {
  const Botao botao = MostrarMensagem("Apagar?", mtConfirmacao, mbSim | mbNao, " Confirmar");
  EXPECT_EQ(botao, mbNao);
  const std::vector<std::string> esperados = {"som 0", "mensagem 3 3  Confirmar: Apagar?"};
  EXPECT_EQ(gravada.eventos, esperados);
}

TEST_F(InteracaoTest, SinaisDeErroEAviso) {
  SinalErro();
  SinalAviso();
  const std::vector<std::string> esperados = {"som 1", "som 0"};
  EXPECT_EQ(gravada.eventos, esperados);
}

TEST(Interacao, SemInterfaceInstaladaNadaAcontece) {
  DefinirInteracao(nullptr);
  EXPECT_EQ(MostrarMensagem("x", mtErro, mbOK), mbNenhum);
}

}  // namespace
