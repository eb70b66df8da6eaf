#include <gtest/gtest.h>

#include <vector>

#include "shell/Interacao.h"
#include "support/InteracaoGravada.h"

namespace {

class InteracaoTest : public ::testing::Test {
 protected:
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
  gravada.respostas = {mbNao};
  const Botao botao = MostrarMensagem("Apagar?", mtConfirmacao, mbSim | mbNao, " Confirmar");
  EXPECT_EQ(botao, mbNao);
  EXPECT_EQ(gravada.sons, std::vector<Som>{Som::Aviso});
  ASSERT_EQ(gravada.mensagens.size(), 1u);
  EXPECT_EQ(gravada.mensagens[0].texto, "Apagar?");
  EXPECT_EQ(gravada.mensagens[0].tipo, mtConfirmacao);
  EXPECT_EQ(gravada.mensagens[0].botoes, mbSim | mbNao);
  EXPECT_EQ(gravada.mensagens[0].titulo, " Confirmar");
}

TEST_F(InteracaoTest, SinaisDeErroEAviso) {
  SinalErro();
  SinalAviso();
  EXPECT_EQ(gravada.sons, (std::vector<Som>{Som::Erro, Som::Aviso}));
  EXPECT_TRUE(gravada.mensagens.empty());
}

TEST(Interacao, SemInterfaceInstaladaNadaAcontece) {
  DefinirInteracao(nullptr);
  EXPECT_EQ(MostrarMensagem("x", mtErro, mbOK), mbNenhum);
}

}  // namespace
