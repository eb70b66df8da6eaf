#include <gtest/gtest.h>

#include "shell/ChaveAcesso.h"
#include "shell/Sessao.h"
#include "shell/TID.h"
#include "shell/Utilizadores.h"
#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace {

class SessaoTest : public InstalacaoTest {
 protected:
  void SetUp() override {
    InstalarEAbrir();
    ASSERT_TRUE(dm->TableUsers.aberta());
  }

  // Stores a key as an earlier version did: the capitalised key itself.
  void GuardarEmClaro(const std::string& nome, const std::string& chave) {
    ASSERT_TRUE(dm->TableUsers.procurarChave({Valor(nome)}));
    ASSERT_TRUE(dm->TableUsers.editar());
    dm->TableUsers.definir("UserPass", Valor(chave));
    ASSERT_TRUE(dm->TableUsers.gravar());
  }

  std::string Guardada(const std::string& nome) {
    EXPECT_TRUE(dm->TableUsers.procurarChave({Valor(nome)}));
    return dm->TableUsers.texto("UserPass");
  }
};

TEST_F(SessaoTest, EntradasAceitesPreenchemASessao) {
  const struct {
    const char* nome;
    const char* chave;
    const char* utilizador;
    int numero;
    bool supervisor;
  } casos[] = {
      {"", "", "NORMAL", 2, false},  // an empty name is the user Normal
      {"normal", "", "NORMAL", 2, false},
      {"Supervisor", "", "SUPERVISOR", 1, true},
      {"SUPERVISOR", "", "SUPERVISOR", 1, true},
  };
  for (const auto& caso : casos) {
    id->UtilizadorNome.clear();
    id->PostoNumero = 0;
    EXPECT_EQ(IniciarSessao(*dm, *id, caso.nome, caso.chave), ResultadoSessao::Aberta) << caso.nome;
    EXPECT_EQ(id->UtilizadorNome, caso.utilizador);
    EXPECT_EQ(id->UtilizadorNumero, caso.numero);
    EXPECT_EQ(id->UtilizadorSupervisor, caso.supervisor);
    EXPECT_EQ(id->PostoNumero, 1);
  }
  EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(SessaoTest, UtilizadorDesconhecidoEChaveErradaNaoMudamASessao) {
  ASSERT_EQ(IniciarSessao(*dm, *id, "supervisor", ""), ResultadoSessao::Aberta);
  ASSERT_EQ(InserirUtilizador(dm->TableUsers, "ana", "abc", false), ResultadoUtilizador::Gravado);

  EXPECT_EQ(IniciarSessao(*dm, *id, "ninguem", ""), ResultadoSessao::UtilizadorDesconhecido);
  EXPECT_EQ(IniciarSessao(*dm, *id, "ANA", "abd"), ResultadoSessao::ChaveErrada);
  EXPECT_EQ(IniciarSessao(*dm, *id, "ana", ""), ResultadoSessao::ChaveErrada);

  ASSERT_EQ(interacao.mensagens.size(), 3u);
  EXPECT_EQ(interacao.mensagens[0].texto, "Esse Utilizador não existe.");
  EXPECT_EQ(interacao.mensagens[1].texto, "A Chave de Acesso está errada.");
  for (const auto& mensagem : interacao.mensagens) {
    EXPECT_EQ(mensagem.titulo, " Inicio de Sessão");
    EXPECT_EQ(mensagem.tipo, mtErro);
  }
  EXPECT_EQ(id->UtilizadorNome, "SUPERVISOR");
  EXPECT_TRUE(id->UtilizadorSupervisor);

  EXPECT_EQ(IniciarSessao(*dm, *id, "Ana", "ABC"), ResultadoSessao::Aberta);
  EXPECT_EQ(id->UtilizadorNome, "ANA");
  EXPECT_EQ(id->UtilizadorNumero, 3);
  EXPECT_FALSE(id->UtilizadorSupervisor);
}

TEST_F(SessaoTest, UmaChaveEmClaroPassaAProtegidaNaPrimeiraEntradaCerta) {
  GuardarEmClaro("NORMAL", "SEGREDO");

  EXPECT_EQ(IniciarSessao(*dm, *id, "normal", "errada"), ResultadoSessao::ChaveErrada);
  EXPECT_EQ(Guardada("NORMAL"), "SEGREDO");

  EXPECT_EQ(IniciarSessao(*dm, *id, "normal", "segredo"), ResultadoSessao::Aberta);
  const std::string protegida = Guardada("NORMAL");
  EXPECT_TRUE(ChaveProtegida(protegida)) << protegida;
  EXPECT_TRUE(ConferirChave(protegida, "SEGREDO"));

  // The new form survives a reopening of the database and still lets the user in.
  dm->DataModuleCreate();
  EXPECT_EQ(Guardada("NORMAL"), protegida);
  EXPECT_EQ(IniciarSessao(*dm, *id, "NORMAL", "Segredo"), ResultadoSessao::Aberta);
}

}  // namespace
