#include <gtest/gtest.h>

#include "payroll/ApagarProcessamentos.h"
#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace {

Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

// Four processing dates of two employees, with observations on some of them.
class ApagarProcessamentosTest : public InstalacaoTest {
 protected:
  void SetUp() override {
    InstalarEAbrir();
    ASSERT_TRUE(dm->FirmaAberta());
    Preencher();
  }

  void Preencher() {
    Firma("DELETE FROM proc");
    Firma("DELETE FROM obse");
    for (const Data data : datas) {
      for (int funcionario : {1, 2}) {
        ASSERT_FALSE(dm->DatabaseFirma.executar(
            "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_GRUP, C_TIPO, QUAN, VALO, TOTA) "
            "VALUES (?, ?, 1, 1, 'A', 30, 100, 3000)",
            {Valor(funcionario), Valor(data)}));
      }
      ASSERT_FALSE(dm->DatabaseFirma.executar(
          "INSERT INTO obse (C_FUNC, DATA, OBSS) VALUES (1, ?, 'nota')", {Valor(data)}));
    }
  }

  void Firma(const std::string& sql) { ASSERT_FALSE(dm->DatabaseFirma.executar(sql)) << sql; }

  // The dates left in a table, read through a connection of another workstation.
  std::vector<Data> DatasEm(const char* tabela) {
    BaseDados outra("outra");
    EXPECT_FALSE(outra.abrir(programa / "UserQvl/Firma999.abs", ""));
    std::vector<Data> restantes;
    Instrucao leitura =
        outra.preparar("SELECT DISTINCT DATA FROM " + std::string(tabela) + " ORDER BY DATA");
    while (leitura.passo())
      restantes.push_back(leitura.coluna(0).comoData());
    return restantes;
  }

  Data DataDaFirma() {
    Instrucao leitura = dm->DatabaseComum.preparar("SELECT DAT_PROC FROM firm WHERE CODI = '999'");
    return leitura.passo() ? leitura.coluna(0).comoData() : Data();
  }

  const std::vector<Data> datas = {D(31, 7, 2012), D(31, 8, 2012), D(15, 9, 2012), D(30, 9, 2012)};
};

TEST_F(ApagarProcessamentosTest, ApagaOsMovimentosEAsObservacoesDoIntervalo) {
  struct Caso {
    const char* nome;
    Data desde, ate;
    std::vector<Data> ficam;
  };
  const Caso casos[] = {
      {"uma data", datas[1], datas[1], {datas[0], datas[2], datas[3]}},
      {"um intervalo", datas[1], datas[3], {datas[0]}},
      {"datas fora das existentes", D(1, 8, 2012), D(20, 9, 2012), {datas[0], datas[3]}},
      {"primeira depois da segunda", datas[3], datas[1], datas},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preencher();
    EXPECT_TRUE(ApagarProcessamentos(*dm, estado, caso.desde, caso.ate));
    EXPECT_EQ(DatasEm("proc"), caso.ficam);
    EXPECT_EQ(DatasEm("obse"), caso.ficam);
    EXPECT_EQ(dm->ProcessamentosFeitos(), caso.ficam);
  }
  EXPECT_TRUE(interacao.mensagens.empty());
}

// The firm's processing date (in the common database) and the main window's.
TEST_F(ApagarProcessamentosTest, AsDatasDeProcessamentoApagadasPassamParaAUltimaQueFica) {
  struct Caso {
    const char* nome;
    Data daFirma;
    Data desde, ate;
    Data depois;  // of both
  };
  const Caso casos[] = {
      {"a última", datas[3], datas[3], datas[3], datas[2]},
      {"uma do meio", datas[1], datas[1], datas[1], datas[3]},
      {"num intervalo", datas[2], datas[1], datas[3], datas[0]},
      {"todas", datas[3], datas[0], datas[3], Data()},
      {"outra data fica", datas[0], datas[3], datas[3], datas[0]},
      {"nenhuma", Data(), datas[3], datas[3], Data()},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Preencher();
    ASSERT_FALSE(dm->DatabaseComum.executar("UPDATE firm SET DAT_PROC = ? WHERE CODI = '999'",
                                            {Valor(caso.daFirma)}));
    dm->TableFirmas.refrescar();
    estado.DataProcessamento = caso.daFirma;
    EXPECT_TRUE(ApagarProcessamentos(*dm, estado, caso.desde, caso.ate));
    EXPECT_EQ(DataDaFirma(), caso.depois);
    EXPECT_EQ(estado.DataProcessamento, caso.depois);
    ASSERT_TRUE(dm->TableFirmas.localizar("CODI", Valor("999")));
    EXPECT_EQ(dm->TableFirmas.data("DAT_PROC"), caso.depois) << "the firm list reads it again";
  }
}

TEST_F(ApagarProcessamentosTest, UmaFalhaNaoApagaNada) {
  ASSERT_FALSE(
      dm->DatabaseComum.executar("UPDATE firm SET DAT_PROC = ? WHERE CODI = '999'", {datas[3]}));
  estado.DataProcessamento = datas[3];
  Firma(
      "CREATE TRIGGER falha BEFORE DELETE ON obse "
      "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
  EXPECT_FALSE(ApagarProcessamentos(*dm, estado, datas[0], datas[3]));
  EXPECT_EQ(DatasEm("proc"), datas) << "the movements already deleted come back";
  EXPECT_EQ(DatasEm("obse"), datas);
  EXPECT_EQ(estado.DataProcessamento, datas[3]);
  EXPECT_EQ(DataDaFirma(), datas[3]) << "the firm points at a date that is there";
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].texto,
            "Ocorreu um erro durante a operação.\r\n\r\nA operação foi abortada !");
  EXPECT_EQ(interacao.mensagens[0].titulo, " Erro de acesso à Base de Dados");
  EXPECT_EQ(interacao.mensagens[0].tipo, mtErro);

  // The file is not left locked: the next deletion goes through.
  Firma("DROP TRIGGER falha");
  EXPECT_TRUE(ApagarProcessamentos(*dm, estado, datas[0], datas[0]));
  EXPECT_EQ(DatasEm("proc").size(), 3u);
}

}  // namespace
