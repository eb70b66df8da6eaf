/*
 * Checks the IRT income tax tables from the template file to the tables in use. The published
 * brackets are written out here as an independent reference, and the engine's look-up and formula
 * are run on the template's brackets and compared with it. Other tests cover the validation of a
 * bracket list and its installation, which replaces the brackets in DatabaseComum and records the
 * table's name and date in the settings. Failed installations are compared with a snapshot taken
 * before, since neither the brackets nor the settings may change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "masterdata/TabelasIRT.h"
#include "shell/Definicoes.h"
#include "storage/BaseDados.h"
#include "support/InstalacaoTest.h"

namespace {

// A bracket as the laws publish it: above L up to U, the fixed amount plus the rate on the
// excess over L.
struct EscalaoPublicado {
  double l, u, fixo, taxa;
};

// The engine's own mark for an open upper limit, so the last published bracket and the last one in
// the template end at the same value.
const double SemLimite = MaximoAberto;

const std::vector<EscalaoPublicado> Publicados2026 = {
    {0, 150000, 0, 0},
    {150000, 200000, 12500, 16},
    {200000, 300000, 31250, 18},
    {300000, 500000, 49250, 19},
    {500000, 1000000, 87250, 20},
    {1000000, 1500000, 187250, 21},
    {1500000, 2000000, 292250, 22},
    {2000000, 2500000, 402250, 23},
    {2500000, 5000000, 517250, 24},
    {5000000, 10000000, 1117250, 24.5},
    {10000000, SemLimite, 2342250, 25},
};

const std::vector<EscalaoPublicado> Publicados2024 = {
    {0, 100000, 0, 0},
    {100000, 150000, 0, 13},
    {150000, 200000, 12500, 16},
    {200000, 300000, 31250, 18},
    {300000, 500000, 49250, 19},
    {500000, 1000000, 87250, 20},
    {1000000, 1500000, 187249, 21},
    {1500000, 2000000, 292249, 22},
    {2000000, 2500000, 402249, 23},
    {2500000, 5000000, 517249, 24},
    {5000000, 10000000, 1117249, 24.5},
    {10000000, SemLimite, 2342248, 25},
};

// The published tax of an income: the bracket above whose L and up to whose U it lies.
double ImpostoPublicado(const std::vector<EscalaoPublicado>& tabela, double rendimento) {
  for (const EscalaoPublicado& e : tabela) {
    // The first bracket whose U reaches the income wins, so the list must be ascending and U
    // belongs to its own bracket. In 2026, 200 000 is still in the second: 12 500 + 16 % of 50 000
    // = 20 500.
    if (rendimento <= e.u) return e.fixo + e.taxa / 100 * (rendimento - std::max(e.l, 0.0));
  }
  // No tax is negative, so -1 marks an income beyond the last bracket.
  return -1;
}

// The engine's tax of an income from brackets: its look-up and its formula, no subsidies.
double ImpostoDoMotor(const std::vector<EscalaoIRT>& escaloes, double rendimento) {
  TabelaIRT tabela;
  tabela.definir(escaloes);
  const EscalaoIRT* escalao = tabela.escalao(rendimento);
  // escalao gives a null pointer when no bracket holds the income, and that becomes -1 instead of
  // being dereferenced.
  return escalao ? ImpostoIRT(*escalao, rendimento, 0) : -1;
}

class TabelasIRTTest : public InstalacaoTest {
 protected:
  void SetUp() override { InstalarEAbrir(); }

  // Uses EXPECT_ because ASSERT_ cannot be used in a function that returns a value. After a failed
  // read the test goes on with whatever was filled in.
  std::vector<EscalaoIRT> DoModelo(const std::string& nome) {
    std::vector<EscalaoIRT> escaloes;
    EXPECT_FALSE(LerTabelaIRT(modelo, nome, escaloes)) << nome;
    return escaloes;
  }
  // Loads a fresh TabelaIRT at each call, so the result is what the database holds now and can be
  // compared before and after a change.
  std::vector<EscalaoIRT> EmUso() {
    TabelaIRT tabela;
    EXPECT_FALSE(tabela.carregar(dm->DatabaseComum));
    return tabela.escaloes();
  }

  // Initialised when the fixture is constructed, from the base class's programa; the file is read
  // only later, in the tests, after SetUp has installed.
  const std::filesystem::path modelo = programa / TDM::ModeloComum;
};

}  // namespace

TEST_F(TabelasIRTTest, OModeloListaAsTresTabelasComAnoEFonte) {
  std::vector<TabelaIRTModelo> tabelas;
  ASSERT_FALSE(ListarTabelasIRT(modelo, tabelas));
  ASSERT_EQ(tabelas.size(), 3u);
  const char* nomes[] = {"IRT 2012", "IRT 2024", "IRT 2026"};
  const int anos[] = {2012, 2024, 2026};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tabelas[i].nome, nomes[i]);
    EXPECT_EQ(tabelas[i].ano, anos[i]);
    EXPECT_FALSE(tabelas[i].fonte.empty()) << nomes[i];
    EXPECT_EQ(ProblemaDosEscaloes(DoModelo(nomes[i])), "") << nomes[i];
  }
  EXPECT_NE(tabelas[2].fonte.find("Lei n.º 14/25"), std::string::npos);
  // The shipped brackets are the 2012 table.
  EXPECT_EQ(DoModelo("IRT 2012"), EmUso());
}

// At each bracket's L, L + 1 and U, the engine on the template's brackets gives the tax the
// law publishes.
TEST_F(TabelasIRTTest, ImpostoDoMotorIgualAoPublicadoEmCadaLimite) {
  const struct {
    const char* nome;
    const std::vector<EscalaoPublicado>& publicados;
  } tabelas[] = {{"IRT 2024", Publicados2024}, {"IRT 2026", Publicados2026}};
  for (const auto& t : tabelas) {
    const std::vector<EscalaoIRT> escaloes = DoModelo(t.nome);
    ASSERT_EQ(escaloes.size(), t.publicados.size()) << t.nome;
    for (const EscalaoPublicado& e : t.publicados) {
      // L itself still belongs to the bracket below and L + 1 is the first whole amount inside: in
      // 2026, 150 000 pays 0 and 150 001 pays 12 500.16. The last bracket has no U to test, so
      // twice its L, 20 000 000, stands in for it.
      for (const double rendimento : {e.l, e.l + 1, e.u == SemLimite ? 2 * e.l : e.u}) {
        EXPECT_NEAR(ImpostoDoMotor(escaloes, rendimento),
                    ImpostoPublicado(t.publicados, rendimento), 1e-6)
            << t.nome << ", rendimento " << rendimento;
      }
    }
  }
  // The shipped table keeps its own figures.
  const std::vector<EscalaoIRT> escaloes2012 = DoModelo("IRT 2012");
  EXPECT_NEAR(ImpostoDoMotor(escaloes2012, 30000), 249.90, 1e-6);
  EXPECT_NEAR(ImpostoDoMotor(escaloes2012, 30001), 250, 1e-6);
}

TEST_F(TabelasIRTTest, TabelaComIntervaloOuSobreposicaoRecusada) {
  // Brackets 2 and 3 of 2026; only the third's Minimo changes.
  const auto com = [this](double minimo3) {
    std::vector<EscalaoIRT> escaloes = DoModelo("IRT 2026");
    escaloes[2].minimo = minimo3;
    return escaloes;
  };
  // The copy gets code 12 but keeps the same open maximum as bracket 11, which breaks the
  // ascending order.
  std::vector<EscalaoIRT> repetido = DoModelo("IRT 2026");
  repetido.push_back(repetido.back());
  repetido.back().codigo = 12;
  std::vector<EscalaoIRT> fechada = DoModelo("IRT 2026");
  fechada.back().maximo = 20000000;
  std::vector<EscalaoIRT> taxa = DoModelo("IRT 2026");
  taxa[5].taxa = 120;
  std::vector<EscalaoIRT> comecaTarde = DoModelo("IRT 2026");
  comecaTarde[0].minimo = 1000;

  const struct {
    std::vector<EscalaoIRT> escaloes;
    std::string problema;
  } casos[] = {
      {com(199999), ""},  // the published "excess over L"
      {com(200000), ""},
      {com(200001), ""},  // the shipped convention
      {com(200002),
       "Há um intervalo entre o escalão 2 (até 200 000) e o escalão 3 (a partir de 200 002)."},
      {com(199998), "O escalão 3 (a partir de 199 998) sobrepõe-se ao escalão 2 (até 200 000)."},
      {com(300000), "O mínimo do escalão 3 (300 000) não é inferior ao seu máximo (300 000)."},
      {repetido,
       "Os escalões devem estar por ordem crescente: o máximo do escalão 12 (999 999 999) não é "
       "superior ao do escalão 11 (999 999 999)."},
      {fechada,
       "O último escalão deve ficar sem limite, com o máximo 999 999 999: o escalão 11 termina em "
       "20 000 000."},
      {taxa, "A taxa do escalão 6 deve estar entre 0 e 100 %."},
      {comecaTarde, "O primeiro escalão deve começar em 0, não em 1 000 (escalão 1)."},
      {{}, "A tabela não tem escalões."},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(ProblemaDosEscaloes(caso.escaloes), caso.problema);

  // Refused before anything is written.
  const std::vector<EscalaoIRT> antes = EmUso();
  const ErroBD recusa = GravarEscaloesIRT(dm->DatabaseComum, com(200002));
  // The code tells a refusal by validation from a database error.
  EXPECT_EQ(recusa.codigo, ebValidacao);
  EXPECT_EQ(EmUso(), antes);
}

TEST_F(TabelasIRTTest, InstalarSubstituiTodosOsEscaloesERegista) {
  const Data hoje = *Data::DeDiaMesAno(16, 12, 2026);
  ASSERT_FALSE(InstalarTabelaIRT(modelo, "IRT 2026", dm->DatabaseComum, id->Ini(), hoje));
  // Whole lists are compared, so a bracket left over from the previous table would show as well as
  // a missing one.
  EXPECT_EQ(EmUso(), DoModelo("IRT 2026"));
  EXPECT_EQ(id->Ini().lerTexto(secao::Configuracao, chave::TabelaIRTInstalada, ""), "IRT 2026");
  // The default is a blank date, so a date that was not recorded cannot pass for hoje.
  EXPECT_EQ(id->Ini().lerData(secao::Configuracao, chave::DataTabelaIRT, Data()), hoje);

  // Back to the shipped brackets.
  ASSERT_FALSE(InstalarTabelaIRT(modelo, "IRT 2012", dm->DatabaseComum, id->Ini(), hoje));
  EXPECT_EQ(EmUso(), DoModelo("IRT 2012"));
}

// A failure anywhere leaves IRT_AO and the settings as they were: the insert of the fifth
// bracket fails, a name the template lacks, a template table with a gap.
TEST_F(TabelasIRTTest, InstalacaoFalhadaDeixaTudoComoEstava) {
  const std::vector<EscalaoIRT> antes = EmUso();
  const Data hoje = *Data::DeDiaMesAno(16, 12, 2026);
  // Lets brackets 1 to 4 go in and stops the fifth, after the old rows have been touched. Only
  // undoing the whole installation brings back the earlier table.
  ASSERT_FALSE(
      dm->DatabaseComum.executar("CREATE TRIGGER falha BEFORE INSERT ON IRT_AO WHEN NEW.Codigo = 5 "
                                 "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
  const ErroBD falha = InstalarTabelaIRT(modelo, "IRT 2026", dm->DatabaseComum, id->Ini(), hoje);
  EXPECT_NE(falha.mensagem.find("disco cheio"), std::string::npos) << falha.mensagem;
  EXPECT_EQ(EmUso(), antes);
  // Removed so that the refusals below come from their own causes and not from this trigger.
  ASSERT_FALSE(dm->DatabaseComum.executar("DROP TRIGGER falha"));

  EXPECT_EQ(InstalarTabelaIRT(modelo, "IRT 1999", dm->DatabaseComum, id->Ini(), hoje).mensagem,
            "O modelo não tem a tabela de IRT \"IRT 1999\".");
  {
    BaseDados modeloAlterado("teste");
    ASSERT_FALSE(modeloAlterado.abrir(modelo, ""));
    ASSERT_FALSE(
        modeloAlterado.executar("UPDATE IRT_AO_2026 SET Minimo = 250000 WHERE Codigo = 3"));
  }
  EXPECT_EQ(InstalarTabelaIRT(modelo, "IRT 2026", dm->DatabaseComum, id->Ini(), hoje).mensagem,
            "A tabela \"IRT 2026\" não pode ser instalada. Há um intervalo entre o escalão 2 (até "
            "200 000) e o escalão 3 (a partir de 250 000).");
  EXPECT_EQ(EmUso(), antes);
  // The setting is still absent after all three attempts, so its name is not recorded ahead of a
  // successful installation.
  EXPECT_FALSE(id->Ini().existe(secao::Configuracao, chave::TabelaIRTInstalada));
}
