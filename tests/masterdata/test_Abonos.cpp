/*
 * Checks the group-to-type rule and the code proposal with plain values, then runs the queries and
 * the defaults of a new record against a temporary database. The database tests create only the
 * tables they need, from the definitions in the common schema. ASSERT stops a test where later
 * lines depend on the step.
 */
#include <gtest/gtest.h>

#include "masterdata/Abonos.h"
#include "storage/Esquema.h"
#include "storage/Tabela.h"
#include "support/PastaTemporaria.h"

namespace {

TEST(Abonos, OGrupoDaOTipo) {
  struct Caso {
    int grupo;
    const char* tipo;
  };
  // The cases sit on both sides of each boundary: 19 gives A and 20 gives B, 29 B and 30 C, 39 C
  // and 40 D. Past 49 the type falls back to A, as it does for 0.
  for (const Caso caso :
       {Caso{10, "A"}, Caso{19, "A"}, Caso{20, "B"}, Caso{25, "B"}, Caso{29, "B"}, Caso{30, "C"},
        Caso{39, "C"}, Caso{40, "D"}, Caso{45, "D"}, Caso{49, "D"}, Caso{50, "A"}, Caso{0, "A"}}) {
    EXPECT_EQ(TipoDoGrupo(caso.grupo), caso.tipo) << caso.grupo;
  }
}

TEST(Abonos, CodigoProposto) {
  EXPECT_EQ(ProporCodigoAbono(std::nullopt), 1);
  EXPECT_EQ(ProporCodigoAbono(5), 6);
  EXPECT_EQ(ProporCodigoAbono(98), 99);
  // 99 is the last code proposed: the result is then 0, not 100.
  EXPECT_EQ(ProporCodigoAbono(99), 0);
}

TEST(Abonos, MaiorCodigoEGruposDaBaseComum) {
  PastaTemporaria pasta;
  BaseDados base("comum");
  ASSERT_FALSE(base.abrir(pasta / "comum.db", "", true));
  for (const char* nome : {"abon", "grup"}) {
    for (const std::string& sql : SqlCriarTabela(*ProcurarTabela(EsquemaComum(), nome)))
      ASSERT_FALSE(base.executar(sql));
  }
  // An empty table gives nullopt rather than 0, the same input for which ProporCodigoAbono
  // proposes 1.
  EXPECT_EQ(MaiorCodigoAbono(base), std::nullopt);
  EXPECT_TRUE(GruposDeAbonos(base).empty());

  ASSERT_FALSE(base.executar("INSERT INTO abon (CODI, DESC) VALUES (40, 'A'), (5, 'B')"));
  // Group 31 goes in before group 2, so the order checked below comes from the query and not from
  // insertion. The NULL description must read back as empty text.
  ASSERT_FALSE(base.executar("INSERT INTO grup (CODI, DESC) VALUES (31, 'IRT'), (2, NULL)"));
  EXPECT_EQ(MaiorCodigoAbono(base), 40);
  const std::vector<GrupoDeAbonos> grupos = GruposDeAbonos(base);
  ASSERT_EQ(grupos.size(), 2u);
  EXPECT_EQ(grupos[0].codigo, 2);
  EXPECT_EQ(grupos[0].descricao, "");
  EXPECT_EQ(grupos[1].codigo, 31);
  EXPECT_EQ(grupos[1].descricao, "IRT");
}

TEST(Abonos, CodigoNovoComAsOmissoesDoEditor) {
  PastaTemporaria pasta;
  BaseDados base("comum");
  ASSERT_FALSE(base.abrir(pasta / "comum.db", "", true));
  const DefTabela& abon = *ProcurarTabela(EsquemaComum(), "abon");
  for (const std::string& sql : SqlCriarTabela(abon))
    ASSERT_FALSE(base.executar(sql));

  Tabela abonos("TableAbonos", base, abon);
  abonos.abrir();
  ASSERT_TRUE(abonos.inserir());
  // The defaults need the record that inserir has just started, and must be in place before gravar
  // stores it.
  PreencherAbonoNovo(abonos);
  abonos.definir("CODI", 40);
  abonos.definir("DESC", "Prémio");
  ASSERT_TRUE(abonos.gravar()) << abonos.ultimoErro().mensagem;
  EXPECT_EQ(abonos.inteiro("C_GRUP"), 1);
  EXPECT_EQ(abonos.texto("C_TIPO"), "A");
  EXPECT_EQ(abonos.inteiro("PERC"), 100);
  for (const char* regra : {"Q_FORM", "V_FORM", "I_FORM", "COLU", "C_NATU"}) {
    EXPECT_EQ(abonos.inteiro(regra), 1) << regra;
  }
  EXPECT_EQ(abonos.valor("ISEN"), Valor(0.0));
  for (const char* marca : {"SEGS", "IRS", "SELO", "SIND", "SEGU"}) {
    EXPECT_EQ(abonos.valor(marca), Valor(false)) << marca;
  }
  EXPECT_EQ(abonos.valor("C_COMP"), Valor(0));
}

}  // namespace
