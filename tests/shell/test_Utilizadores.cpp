#include <gtest/gtest.h>

#include "shell/ChaveAcesso.h"
#include "shell/TID.h"
#include "shell/Utilizadores.h"
#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace {

class UtilizadoresTest : public InstalacaoTest {
 protected:
  void SetUp() override { InstalarEAbrir(); }

  Tabela& users() { return dm->TableUsers; }
  void Ir(const std::string& nome) { ASSERT_TRUE(users().procurarChave({Valor(nome)})) << nome; }
};

TEST_F(UtilizadoresTest, InserirGuardaONomeEmMaiusculasEAChaveProtegida) {
  EXPECT_EQ(InserirUtilizador(users(), "maria joão", "chave", true), ResultadoUtilizador::Gravado);
  Ir("MARIA JOÃO");
  EXPECT_EQ(users().texto("UserName"), "MARIA JOÃO");
  EXPECT_TRUE(users().booleano("IsSupervisor"));
  EXPECT_FALSE(users().booleano("Lock"));
  EXPECT_TRUE(ChaveProtegida(users().texto("UserPass")));
  EXPECT_TRUE(ConferirChave(users().texto("UserPass"), "CHAVE"));
  EXPECT_EQ(users().contar(), 3);
  EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(UtilizadoresTest, InserirRecusaNomeVazioOuRepetido) {
  EXPECT_EQ(InserirUtilizador(users(), "", "x", false), ResultadoUtilizador::NomeVazio);
  EXPECT_EQ(interacao.sons, std::vector<Som>{Som::Aviso});
  EXPECT_TRUE(interacao.mensagens.empty());

  EXPECT_EQ(InserirUtilizador(users(), "supervisor", "x", false),
            ResultadoUtilizador::NomeRepetido);
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].texto, "Já existe um utilizador com o nome SUPERVISOR");
  EXPECT_EQ(interacao.mensagens[0].titulo, " Erro de introdução");
  EXPECT_EQ(interacao.mensagens[0].tipo, mtAviso);
  EXPECT_EQ(users().contar(), 2);
  EXPECT_EQ(users().estado(), EstadoTabela::Navegar);
}

TEST_F(UtilizadoresTest, AlterarUmUtilizadorComumMudaTudoEAChaveSoQuandoDada) {
  ASSERT_EQ(InserirUtilizador(users(), "ana", "um", false), ResultadoUtilizador::Gravado);
  Ir("ANA");
  EXPECT_EQ(AlterarUtilizador(users(), "beatriz", "", true), ResultadoUtilizador::Gravado);
  Ir("BEATRIZ");
  EXPECT_TRUE(users().booleano("IsSupervisor"));
  EXPECT_TRUE(ConferirChave(users().texto("UserPass"), "UM"));  // an empty key keeps the old

  EXPECT_EQ(AlterarUtilizador(users(), "beatriz", "dois", true), ResultadoUtilizador::Gravado);
  Ir("BEATRIZ");
  EXPECT_TRUE(ConferirChave(users().texto("UserPass"), "dois"));
  EXPECT_FALSE(users().procurarChave({Valor("ANA")}));
}

TEST_F(UtilizadoresTest, UmUtilizadorProtegidoSoMudaDeChave) {
  Ir("NORMAL");
  EXPECT_EQ(AlterarUtilizador(users(), "OUTRO", "nova", true), ResultadoUtilizador::Gravado);
  Ir("NORMAL");
  EXPECT_FALSE(users().booleano("IsSupervisor"));
  EXPECT_TRUE(users().booleano("Lock"));
  EXPECT_TRUE(ConferirChave(users().texto("UserPass"), "NOVA"));
  EXPECT_FALSE(users().procurarChave({Valor("OUTRO")}));
}

TEST_F(UtilizadoresTest, UmNomeDeOutroUtilizadorERecusadoPeloIndice) {
  ASSERT_EQ(InserirUtilizador(users(), "ana", "", false), ResultadoUtilizador::Gravado);
  Ir("ANA");
  EXPECT_EQ(AlterarUtilizador(users(), "supervisor", "", false), ResultadoUtilizador::NaoGravado);
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].titulo, " Erro: Código repetido");
  EXPECT_EQ(users().estado(), EstadoTabela::Navegar);
  EXPECT_EQ(users().texto("UserName"), "ANA");
}

TEST_F(UtilizadoresTest, OsProtegidosNaoSaoApagaveis) {
  for (const char* nome : {"SUPERVISOR", "NORMAL"}) {
    Ir(nome);
    EXPECT_FALSE(UtilizadorApagavel(users()));
  }
  ASSERT_EQ(interacao.mensagens.size(), 2u);
  EXPECT_EQ(interacao.mensagens[0].texto,
            "Os utilizadores SUPERVISOR e NORMAL não\r\npodem ser apagados.\r\n\r\n"
            "No entanto, pode alterar a chave de acesso\r\npara esses utilizadores. ");
  EXPECT_EQ(interacao.mensagens[0].titulo, " Registo protegido");

  ASSERT_EQ(InserirUtilizador(users(), "ana", "", false), ResultadoUtilizador::Gravado);
  Ir("ANA");
  EXPECT_TRUE(UtilizadorApagavel(users()));
  EXPECT_EQ(interacao.mensagens.size(), 2u);
}

}  // namespace
