#include <gtest/gtest.h>

#include <vector>

#include "shell/AlteracoesPorGravar.h"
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

TEST_F(InteracaoTest, FecharComAlteracoesPerguntaSeGrava) {
  struct Caso {
    const char* nome;
    bool comAlteracoes;
    Botao resposta;
    bool gravou;  // what the save answers
    bool fecha, gravar, perguntou;
  };
  const Caso casos[] = {
      {"sem alterações", false, mbNenhum, true, true, false, false},
      {"Sim, gravadas", true, mbSim, true, true, true, true},
      {"Sim, recusadas", true, mbSim, false, false, true, true},
      {"Não", true, mbNao, true, true, false, true},
      {"Cancelar", true, mbCancelar, true, false, false, true},
      {"sem resposta", true, mbNenhum, true, false, false, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    gravada.mensagens.clear();
    gravada.respostas = {caso.resposta};
    bool gravar = false;
    EXPECT_EQ(PodeFechar(caso.comAlteracoes,
                         [&] {
                           gravar = true;
                           return caso.gravou;
                         }),
              caso.fecha);
    EXPECT_EQ(gravar, caso.gravar);
    ASSERT_EQ(gravada.mensagens.size(), caso.perguntou ? 1u : 0u);
    if (caso.perguntou) {
      EXPECT_EQ(gravada.mensagens[0].texto, "Gravar as alterações?");
      EXPECT_EQ(gravada.mensagens[0].botoes, mbSim | mbNao | mbCancelar);
    }
  }
}

}  // namespace
