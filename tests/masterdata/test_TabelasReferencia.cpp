/*
 * Tests the small code tables that employees refer to: whether a code may be deleted, and which
 * numbers may be proposed or accepted for a new one. The search looks for employees using the code
 * in the open firm and, for tables common to all firms, in the other firms' files too; its result
 * then feeds the message shown to the user. The fixture swaps the employees of a firm for a known
 * few so that names and counts can be checked exactly. The plain TESTs need no installation and
 * work on the schema and on limits alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "masterdata/TabelasReferencia.h"
#include "storage/Esquema.h"
#include "support/InstalacaoTest.h"

namespace fs = std::filesystem;

namespace {

class UsoDeCodigos : public InstalacaoTest {
 protected:
  void SetUp() override { InstalarEAbrir(); }

  // The firm's employees replaced by these: number, name, category, profession.
  static void Empregar(BaseDados& firma,
                       const std::vector<std::tuple<int, std::string, int, int>>& funcionarios) {
    ASSERT_FALSE(firma.executar("DELETE FROM func"));
    for (const auto& [numero, nome, categoria, profissao] : funcionarios) {
      ASSERT_FALSE(firma.executar(
          "INSERT INTO func (CODI, NOME, CASA, TITU, C_CATE, C_PROF) VALUES (?, ?, 'N', 1, ?, ?)",
          {Valor(numero), Valor(nome), Valor(categoria), Valor(profissao)}));
    }
  }

  std::string Pasta() const { return programa.caminho().string(); }
};

TEST(TabelasDeReferencia, CadaTabelaTemASuaColunaNoFuncionario) {
  const auto temColuna = [](const std::vector<DefTabela>& esquema, std::string_view tabela,
                            std::string_view coluna) {
    for (const DefTabela& t : esquema) {
      // An empty column name asks only whether the table exists.
      if (t.nome == tabela) return coluna.empty() || t.coluna(std::string(coluna)) != nullptr;
    }
    return false;
  };
  for (const TabelaReferencia& r : TabelasReferencia()) {
    EXPECT_TRUE(temColuna(EsquemaFirma(), "func", r.coluna)) << r.coluna;
    // Common tables are sought in the common schema, the others in the firm's, following r.comum.
    EXPECT_TRUE(temColuna(r.comum ? EsquemaComum() : EsquemaFirma(), r.tabela, "CODI")) << r.tabela;
  }
  EXPECT_FALSE(TabelaDeReferencia("abon"));
}

TEST_F(UsoDeCodigos, ACategoriaEmUsoNomeiaOsDezPrimeirosEContaOsOutros) {
  std::vector<std::tuple<int, std::string, int, int>> funcionarios;
  // Inserted from 12 down to 1, so the ascending order expected below must come from the search
  // and not from the order of the rows.
  for (int numero = 12; numero >= 1; --numero)
    funcionarios.emplace_back(numero, "Funcionário " + std::to_string(numero), 5, 1);
  // Has another category and must stay out of the twelve.
  funcionarios.emplace_back(20, "Outro", 6, 1);
  Empregar(dm->DatabaseFirma, funcionarios);
  const auto firmas = FicheirosDasFirmas(dm->DatabaseComum, Pasta());

  const UsoDoCodigo uso = ProcurarUsoDoCodigo("cate", 5, dm->DatabaseFirma, "999", firmas);
  // The result keeps all twelve; the cut to ten names and the closing count of 2 are made by the
  // message.
  ASSERT_EQ(uso.funcionarios.size(), 12u);
  EXPECT_EQ(uso.funcionarios.front().numero, 1);
  EXPECT_EQ(uso.funcionarios.back().numero, 12);
  EXPECT_EQ(MensagemCodigoEmUso(uso, 5, false),
            "O código 5 não pode ser apagado porque ainda é usado pelos funcionários:"
            "\r\n   1 - Funcionário 1\r\n   2 - Funcionário 2\r\n   3 - Funcionário 3"
            "\r\n   4 - Funcionário 4\r\n   5 - Funcionário 5\r\n   6 - Funcionário 6"
            "\r\n   7 - Funcionário 7\r\n   8 - Funcionário 8\r\n   9 - Funcionário 9"
            "\r\n   10 - Funcionário 10\r\n   e mais 2."
            "\r\n\r\nAltere primeiro o código nas fichas desses funcionários.");

  const UsoDoCodigo livre = ProcurarUsoDoCodigo("cate", 7, dm->DatabaseFirma, "999", firmas);
  EXPECT_FALSE(livre.emUso());
  EXPECT_EQ(MensagemCodigoEmUso(livre, 7, false), "");
}

TEST_F(UsoDeCodigos, UmaProfissaoEUsadaPelosFuncionariosDeTodasAsFirmas) {
  Empregar(dm->DatabaseFirma, {{1, "Ana", 1, 4}});
  // Firm 001: a copy of the test firm with an employee of its own; 002 has no file; 003's file
  // is no database.
  const fs::path f001 = programa / "UserQvl/Firma001.abs";
  fs::copy_file(programa / "UserQvl/Firma999.abs", f001);
  {
    BaseDados firma001("dbOutra");
    ASSERT_FALSE(firma001.abrir(f001, ""));
    Empregar(firma001, {{7, "Bento", 1, 4}, {8, "Carla", 1, 2}});
  }
  // The stream is a temporary, so the file is written and closed by the end of this statement.
  std::ofstream(programa / "UserQvl/Firma003.abs") << "isto não é uma base de dados";
  std::vector<FicheiroDeFirma> firmas = {
      {"001", f001.string()},
      {"002", (programa / "UserQvl/Firma002.abs").string()},
      {"999", (programa / "UserQvl/Firma999.abs").string()},
  };

  // The open firm's number is passed beside its database, so that 999, which is also in the list,
  // is counted once: Ana appears a single time.
  UsoDoCodigo uso = ProcurarUsoDoCodigo("prof", 4, dm->DatabaseFirma, "999", firmas);
  ASSERT_EQ(uso.funcionarios.size(), 2u);
  EXPECT_EQ(uso.funcionarios[0].firma, "001");
  EXPECT_EQ(uso.funcionarios[0].nome, "Bento");
  EXPECT_EQ(uso.funcionarios[1].firma, "999");
  EXPECT_EQ(MensagemCodigoEmUso(uso, 4, true),
            "O código 4 não pode ser apagado porque ainda é usado pelos funcionários:"
            "\r\n   Firma 001: 7 - Bento\r\n   Firma 999: 1 - Ana"
            "\r\n\r\nAltere primeiro o código nas fichas desses funcionários.");
  // A category is the open firm's own: the other firms are not read.
  EXPECT_FALSE(ProcurarUsoDoCodigo("cate", 2, dm->DatabaseFirma, "999", firmas).emUso());

  // A firm that cannot be read may use the code: it is not deleted.
  firmas.push_back({"003", (programa / "UserQvl/Firma003.abs").string()});
  uso = ProcurarUsoDoCodigo("prof", 9, dm->DatabaseFirma, "999", firmas);
  EXPECT_TRUE(uso.funcionarios.empty());
  EXPECT_EQ(uso.firmasPorVerificar, std::vector<std::string>{"003"});
  EXPECT_EQ(MensagemCodigoEmUso(uso, 9, true),
            "O código 9 não pode ser apagado porque não foi possível verificar os funcionários "
            "da firma 003.");
}

TEST(TabelasDeReferencia, PropostasELimitesDosCodigos) {
  EXPECT_EQ(ProporCodigoInstrumento(std::nullopt), 1);
  EXPECT_EQ(ProporCodigoInstrumento(3), 4);
  EXPECT_EQ(ProporCodigoInstrumento(98), 99);
  // 99 is the highest code, so 0 stands for no proposal.
  EXPECT_EQ(ProporCodigoInstrumento(99), 0);

  const LimitesDoCodigo limites =
      LimitesDoCodigoDe(campo::Smallint("CODI", "Código", {.minimo = 1, .maximo = 99}));
  EXPECT_EQ(limites.minimo, 1);
  EXPECT_EQ(limites.maximo, 99);
  const LimitesDoCodigo semMinimo =
      LimitesDoCodigoDe(campo::Smallint("CODI", "", {.minimo = 0, .maximo = 0}));
  // The lowest code is 1 even when the field allows 0, since 0 means no code; the maximum is then
  // raised from 0 to 1 so that the range is not reversed.
  EXPECT_EQ(semMinimo.minimo, 1);
  EXPECT_EQ(semMinimo.maximo, 1) << "never below the lowest";

  // Unlike the instruments, an empty table gets no proposal here: 0 and not the minimum.
  EXPECT_EQ(ProporCodigoSimples(std::nullopt, limites), 0);
  EXPECT_EQ(ProporCodigoSimples(5, limites), 6);
  EXPECT_EQ(ProporCodigoSimples(99, limites), 0);

  struct Caso {
    int codigo;
    bool emUso;
    const char* recusa;
  };
  for (const Caso caso : {Caso{-5, false, "O código tem de ser entre 1 e 99."},
                          Caso{100, false, "O código tem de ser entre 1 e 99."},
                          Caso{3, true, "Já existe um item com o código 3"}, Caso{4, false, ""}}) {
    EXPECT_EQ(RecusaDoCodigoSimples(caso.codigo, limites, caso.emUso), caso.recusa) << caso.codigo;
  }
}

}  // namespace
