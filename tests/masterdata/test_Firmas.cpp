/*
 * Exercises the rules for numbering firms and for filling their records against a real
 * installation. The free functions that propose, complete and refuse numbers query DatabaseComum,
 * while the fixture adds firms through the table dm->TableFirmas, so a test saves rows first and
 * then asks. The remaining tests check the defaults a new firm receives and the copy of its
 * address to the head office table.
 */
#include <gtest/gtest.h>

#include "masterdata/Firmas.h"
#include "support/InstalacaoTest.h"

namespace {

class Firmas : public InstalacaoTest {
 protected:
  Firmas() { InstalarEAbrir(); }

  // Returns void because gtest's ASSERT_ macros need it. A failed ASSERT_ here leaves only this
  // helper, and the calling test goes on with the firm missing.
  void Acrescentar(const std::string& codigo, bool ativa = true) {
    ASSERT_TRUE(AcrescentarFirma(dm->TableFirmas, codigo));
    dm->TableFirmas.definir("NOME", Valor("Firma " + codigo));
    dm->TableFirmas.definir("FirmaAtiva", Valor(ativa));
    ASSERT_TRUE(dm->TableFirmas.gravar());
  }
};

TEST_F(Firmas, NumeroPropostoPassaPor999) {
  // The installation starts with the test firm 999 only.
  EXPECT_EQ(ProporNumeroFirma(dm->DatabaseComum), "001");
  Acrescentar("001");
  Acrescentar("002");
  EXPECT_EQ(ProporNumeroFirma(dm->DatabaseComum), "003");
  // Hidden firms count too: the number must be free in the whole list.
  Acrescentar("041", false);
  // The filter hides inactive firm 041 in the table, but the number is sought in the database, so
  // 041 + 1 = 042 is still proposed.
  dm->TableFirmas.filtrar(true);
  EXPECT_EQ(ProporNumeroFirma(dm->DatabaseComum), "042");
  EXPECT_TRUE(ExisteFirma(dm->DatabaseComum, "041"));
  EXPECT_FALSE(ExisteFirma(dm->DatabaseComum, "040"));
}

TEST_F(Firmas, DepoisDo998PropoeOPrimeiroLivre) {
  Acrescentar("001");
  Acrescentar("003");
  Acrescentar("998");
  // With 998 taken and 999 held by the test firm there is no next number, so the search turns to
  // the gaps: 001 is used, 002 is free.
  EXPECT_EQ(ProporNumeroFirma(dm->DatabaseComum), "002");
  // Fills what is left of 001 to 998. substr('00' || i, -3) keeps the last three characters, so 7
  // gives 007 and 120 stays 120, and NOT IN skips the firms already there.
  ASSERT_FALSE(dm->DatabaseComum.executar(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 998) "
      "INSERT INTO firm (CODI, NOME) SELECT substr('00' || i, -3), 'F' FROM n "
      "WHERE substr('00' || i, -3) NOT IN (SELECT CODI FROM firm)"));
  EXPECT_EQ(ProporNumeroFirma(dm->DatabaseComum), "000") << "every number is taken";
}

TEST_F(Firmas, NumeroRecusadoDizPorque) {
  const std::string invalido = "O número da firma tem de ser um número de 001 a 999.";
  struct Caso {
    const char* digitado;
    std::string recusa;
  };
  const Caso casos[] = {
      {"0", invalido},  {"", invalido},     {"1 2", invalido},
      {"-1", invalido}, {"1000", invalido}, {"999", "Já existe uma firma com esse número"},
      {"7", ""},        {"998", ""},
  };
  for (const Caso& caso : casos) {
    // The typed text is completed before it is judged: an empty field becomes 000 and is refused
    // as out of range, while 7 becomes 007 and passes.
    EXPECT_EQ(RecusaDoNumeroFirma(dm->DatabaseComum, NumeroFirmaCompleto(caso.digitado)),
              caso.recusa)
        << caso.digitado;
  }
}

TEST_F(Firmas, NumeroDigitadoFicaComTresDigitos) {
  struct Caso {
    const char* digitado;
    const char* numero;
  };
  for (const Caso caso : {Caso{"7", "007"}, Caso{"7  ", "007"}, Caso{"12", "012"},
                          Caso{"120", "120"}, Caso{"", "000"}, Caso{"0", "000"}}) {
    EXPECT_EQ(NumeroFirmaCompleto(caso.digitado), caso.numero) << caso.digitado;
  }
}

TEST_F(Firmas, FirmaNovaComAsOmissoes) {
  Acrescentar("005");
  Tabela& firmas = dm->TableFirmas;
  ASSERT_TRUE(firmas.localizar("CODI", Valor("005")));
  EXPECT_EQ(firmas.real("DIA_VENC"), 30);
  EXPECT_EQ(firmas.real("DIA_ALIM"), 22);
  EXPECT_EQ(firmas.real("VAL_DIUT"), 10);
  EXPECT_EQ(firmas.inteiro("DIA_ANTE"), 45);
  EXPECT_EQ(firmas.real("CT_RECIB"), 1);
  EXPECT_TRUE(firmas.booleano("FirmaAtiva"));
}

TEST_F(Firmas, MoradaCopiadaParaASede) {
  Tabela& firmas = dm->TableFirmas;
  ASSERT_TRUE(firmas.localizar("CODI", Valor("999")));
  ASSERT_TRUE(firmas.editar());
  firmas.definir("MORA", Valor("Rua Major Kanhangulo, 12"));
  firmas.definir("LOCA", Valor("Luanda"));
  // The firm keeps 12 characters of telephone, the head office 11.
  firmas.definir("TELF", Valor("222 333 4445"));
  firmas.definir("NPES", Valor(14.0));
  ASSERT_TRUE(firmas.gravar());

  Tabela& sede = dm->TableEstabel;
  ASSERT_TRUE(sede.primeiro());
  ASSERT_TRUE(CopiarMoradaParaSede(firmas, sede));
  // Read again from the database, so the values below are the saved ones.
  sede.refrescar();
  EXPECT_EQ(sede.texto("MORA"), "Rua Major Kanhangulo, 12");
  EXPECT_EQ(sede.texto("LOCA"), "Luanda");
  EXPECT_EQ(sede.texto("TELF"), "222 333 444");
  EXPECT_EQ(sede.real("NPES"), 14);
  EXPECT_EQ(sede.estado(), EstadoTabela::Navegar);
}

}  // namespace
