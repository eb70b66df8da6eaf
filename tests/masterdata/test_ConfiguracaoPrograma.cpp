/*
 * Loads the program settings, changes them and saves them in a test installation, then checks what
 * a save reaches: the ini keys, the in-memory estado and the irs table, which is copied from a
 * template database. The fixture fills estado from the ini first, because both loading and saving
 * the settings take it. Tables are compared as text, so a difference in any column read shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "masterdata/ConfiguracaoPrograma.h"
#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "support/InstalacaoTest.h"

namespace {

class ConfiguracaoProgramaTest : public InstalacaoTest {
 protected:
  ConfiguracaoProgramaTest() {
    InstalarEAbrir();
    LerConfiguracaoPrincipal(id->Ini(), estado);
  }

  // The rows of a table of the common database (or of the template), as one text.
  static std::string Linhas(BaseDados& base, const std::string& tabela) {
    // The ORDER BY makes the text independent of storage order, so a table and its copy compare
    // equal. The table name is concatenated because SQL cannot bind an identifier as a parameter.
    Instrucao leitura =
        base.preparar("SELECT CODI, ATE, DEPE0, DEPE5 FROM " + tabela + " ORDER BY CODI, ATE");
    std::string texto;
    while (leitura.passo()) {
      for (int i = 0; i < 4; ++i)
        texto += leitura.coluna(i).comoTexto() + (i == 3 ? "\n" : " ");
    }
    return texto;
  }
  std::string DoModelo(const std::string& tabela) {
    BaseDados base("modelo");
    // Opened for reading only, so that looking at the template cannot alter what a later save
    // copies.
    EXPECT_FALSE(base.abrirParaLeitura(modelo));
    return Linhas(base, tabela);
  }
  ErroBD Gravar(const ConfiguracaoPrograma& c) {
    return GravarConfiguracaoPrograma(c, estado, id->Ini(), dm->DatabaseComum, modelo);
  }
  // The default of -1 marks a key that was never written, which a stored 0 could not be confused
  // with.
  int Chave(std::string_view chave) { return id->Ini().lerInteiro(secao::Configuracao, chave, -1); }

  // This initialiser runs before the constructor body, so programa must already hold its path by
  // then.
  std::filesystem::path modelo = programa / TDM::ModeloComum;
};

TEST_F(ConfiguracaoProgramaTest, PrimeiraVezInstalaATabelaDe2012Continente) {
  ConfiguracaoPrograma c = LerConfiguracaoPrograma(id->Ini(), estado);
  EXPECT_EQ(c.tabela, 8);
  EXPECT_TRUE(c.instalar);
  EXPECT_EQ(TabelasIRSDoModelo()[8].legenda, "Tabela de I.R.S. de 2012 Continente");
  ASSERT_FALSE(Gravar(c));
  const std::string irs2012 = DoModelo("IRS_2012");
  // Without this check, two empty tables would compare equal and hide a copy that never happened.
  ASSERT_FALSE(irs2012.empty());
  EXPECT_EQ(Linhas(dm->DatabaseComum, "irs"), irs2012);
  EXPECT_EQ(Chave(chave::TabelaActualIRS), 8);
  EXPECT_EQ(Chave(chave::VersaoTabelaIRS), 3102);

  // Once installed, the dialog shows it and saving copies nothing.
  ASSERT_FALSE(dm->DatabaseComum.executar("UPDATE irs SET DEPE0 = 99 WHERE rowid = 1"));
  const std::string alterada = Linhas(dm->DatabaseComum, "irs");
  c = LerConfiguracaoPrograma(id->Ini(), estado);
  EXPECT_EQ(c.tabela, 8);
  EXPECT_FALSE(c.instalar);
  ASSERT_FALSE(Gravar(c));
  EXPECT_EQ(Linhas(dm->DatabaseComum, "irs"), alterada);

  // Another year, chosen by hand; "Usar tabela corrente" never copies.
  c.tabela = 3;
  c.instalar = true;
  ASSERT_FALSE(Gravar(c));
  EXPECT_EQ(Linhas(dm->DatabaseComum, "irs"), DoModelo("IRS_2010A"));
  // instalar is still true here, yet the key must stay at 3 instead of becoming 0.
  c.tabela = 0;
  ASSERT_FALSE(Gravar(c));
  EXPECT_EQ(Chave(chave::TabelaActualIRS), 3);
}

TEST_F(ConfiguracaoProgramaTest, ValoresGravadosERelidos) {
  ConfiguracaoPrograma c = LerConfiguracaoPrograma(id->Ini(), estado);
  c.instalar = false;
  c.minimoNacional = 512.35;
  c.arredondarAoCentimo = true;
  c.calculoFeriasNatal = 1;
  ASSERT_FALSE(Gravar(c));
  // The wage is stored in whole hundredths, so the conversion has to round: truncating would store
  // 51234 and read back as 512.34.
  EXPECT_EQ(Chave(chave::SalarioMinimo), 51235);  // 512.35 × 100 is 51234.999… in binary
  EXPECT_EQ(estado.ArredondamentoIRS, 2);
  // A fresh state shows that the values come from the ini, since Gravar has already updated
  // estado.
  EstadoPrincipal relido;
  LerConfiguracaoPrincipal(id->Ini(), relido);
  EXPECT_DOUBLE_EQ(relido.MinimoNacional, 512.35);
  EXPECT_EQ(relido.ArredondamentoIRS, 2);
  EXPECT_EQ(relido.CalculoFeriasNatal, 1);
  EXPECT_TRUE(LerConfiguracaoPrograma(id->Ini(), relido).arredondarAoCentimo);
}

TEST_F(ConfiguracaoProgramaTest, RecusasNaoMudamNada) {
  const std::string irs = Linhas(dm->DatabaseComum, "irs");
  // The first two values fall just outside the limits. NaN makes every ordered comparison false,
  // so a test for "below 485 or above 9999" alone would let it through.
  for (const double minimo : {484.99, 10000.0, std::numeric_limits<double>::quiet_NaN()}) {
    ConfiguracaoPrograma c = LerConfiguracaoPrograma(id->Ini(), estado);
    c.minimoNacional = minimo;
    const ErroBD erro = Gravar(c);
    EXPECT_EQ(erro.mensagem, "O salário mínimo nacional deve estar entre 485,00 e 9 999,00.");
    EXPECT_EQ(Chave(chave::VersaoTabelaIRS), -1);
  }
  // A template without the table: irs and the keys stay as they were.
  {
    // The block ends this connection before Gravar uses the same template file.
    BaseDados base("modelo");
    ASSERT_FALSE(base.abrir(modelo, ""));
    ASSERT_FALSE(base.executar("DROP TABLE IRS_2012"));
  }
  // With nothing installed yet, the loaded settings ask for table 8, so the save looks for the
  // IRS_2012 just dropped. The failed copy must leave both the rows of irs and the two keys
  // untouched.
  const ErroBD erro = Gravar(LerConfiguracaoPrograma(id->Ini(), estado));
  EXPECT_NE(erro.mensagem.find("não tem a tabela IRS_2012"), std::string::npos) << erro.mensagem;
  EXPECT_EQ(Linhas(dm->DatabaseComum, "irs"), irs);
  EXPECT_EQ(Chave(chave::VersaoTabelaIRS), -1);
  EXPECT_EQ(Chave(chave::TabelaActualIRS), -1);
}

}  // namespace
