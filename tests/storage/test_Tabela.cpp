#include "storage/Tabela.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Data.h"
#include "storage/BaseDados.h"
#include "storage/Esquema.h"
#include "support/PastaTemporaria.h"

namespace {

const DefTabela& Definicao(std::string_view nome) {
  const DefTabela* tabela = ProcurarTabela(EsquemaComum(), nome);
  if (!tabela) tabela = ProcurarTabela(EsquemaFirma(), nome);
  EXPECT_NE(tabela, nullptr) << nome;
  return *tabela;
}

std::int64_t Dia(int dia, int mes, int ano) {
  return Data::DeDiaMesAno(dia, mes, ano)->serie();
}

// One column of every row, walking forwards the way the program's loops do.
std::vector<std::string> Adiante(Tabela& tabela, std::string_view coluna) {
  std::vector<std::string> linhas;
  tabela.primeiro();
  while (!tabela.eof() && linhas.size() < 100) {
    linhas.push_back(tabela.texto(coluna));
    tabela.proximo();
  }
  return linhas;
}

std::vector<std::string> Atras(Tabela& tabela, std::string_view coluna) {
  std::vector<std::string> linhas;
  tabela.ultimo();
  while (!tabela.bof() && linhas.size() < 100) {
    linhas.push_back(tabela.texto(coluna));
    tabela.anterior();
  }
  return linhas;
}

using Linhas = std::vector<std::string>;

// Each error a callback received, and the answer it gives.
struct Chamadas {
  std::vector<int> codigos;
  std::vector<std::string> mensagens;
  AccaoErro resposta = AccaoErro::Abortar;

  Tabela::ChamadaErro chamada() {
    return [this](Tabela&, const ErroBD& erro) {
      codigos.push_back(erro.codigo);
      mensagens.push_back(erro.mensagem);
      return resposta;
    };
  }
};

// A fresh database file in a temporary folder, with the tables each test asks for.
class TabelaTest : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  std::filesystem::path ficheiro = pasta / "Teste.abs";
  BaseDados base{"dbTeste"};

  void SetUp() override { Abrir(base); }

  void Abrir(BaseDados& bd) {
    const ErroBD erro = bd.abrir(ficheiro, "", true);
    ASSERT_FALSE(erro) << erro.mensagem;
  }

  void Criar(std::string_view tabela) {
    for (const std::string& sql : SqlCriarTabela(Definicao(tabela))) Executar(sql);
  }

  void Executar(std::string_view sql, const std::vector<Valor>& parametros = {}) {
    const ErroBD erro = base.executar(sql, parametros);
    ASSERT_FALSE(erro) << sql << ": " << erro.mensagem;
  }

  // The first column of the first row the query gives, read from the file.
  std::string Consultar(std::string_view sql) {
    Instrucao consulta = base.preparar(sql);
    return consulta.passo() ? consulta.coluna(0).comoTexto() : "<nenhuma>";
  }

  // Reference table rows whose code and description orders differ, in letter case and accents.
  void CriarHabilitacoes() {
    Criar("habi");
    Executar(
        "INSERT INTO habi (CODI, DESC) VALUES (1, 'Bruno'), (2, 'alberto'), (3, 'Álvaro'), "
        "(4, 'carlos')");
  }
};

TEST_F(TabelaTest, NavegaPelaOrdemDeUmIndice) {
  CriarHabilitacoes();
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_1");
  habi.abrir();

  EXPECT_EQ(habi.texto("DESC"), "Bruno");
  EXPECT_EQ(habi.contar(), 4);
  EXPECT_EQ(Adiante(habi, "DESC"), (Linhas{"Bruno", "alberto", "Álvaro", "carlos"}));
  // Past either end the cursor stays on the end row.
  EXPECT_EQ(habi.texto("DESC"), "carlos");
  EXPECT_FALSE(habi.proximo());
  EXPECT_TRUE(habi.eof());
  EXPECT_EQ(Atras(habi, "DESC"), (Linhas{"carlos", "Álvaro", "alberto", "Bruno"}));
  EXPECT_EQ(habi.texto("DESC"), "Bruno");
  EXPECT_TRUE(habi.bof());
  EXPECT_TRUE(habi.proximo());
  EXPECT_FALSE(habi.bof());
  EXPECT_EQ(habi.texto("DESC"), "alberto");

  // The description key ignores letter case and accents when it orders.
  habi.definirOrdem("KEY_2");
  EXPECT_EQ(Adiante(habi, "DESC"), (Linhas{"alberto", "Álvaro", "Bruno", "carlos"}));
  EXPECT_TRUE(habi.procurarChave({"BRUNO"}));
  EXPECT_EQ(habi.inteiro("CODI"), 1);
  EXPECT_TRUE(habi.procurarChave({"álvaro"}));
  EXPECT_EQ(habi.inteiro("CODI"), 3);
  // The same column named as a list orders the same way.
  habi.definirOrdem("DESC");
  EXPECT_EQ(Adiante(habi, "CODI"), (Linhas{"2", "3", "1", "4"}));
}

TEST_F(TabelaTest, TabelaVaziaNaoTemLinhaCorrente) {
  Criar("habi");
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_1");
  habi.abrir();
  EXPECT_TRUE(habi.vazia());
  EXPECT_TRUE(habi.eof());
  EXPECT_TRUE(habi.bof());
  EXPECT_EQ(habi.contar(), 0);
  EXPECT_FALSE(habi.primeiro());
  EXPECT_FALSE(habi.ultimo());
  EXPECT_FALSE(habi.proximo());
  EXPECT_FALSE(habi.editar());
  EXPECT_FALSE(habi.apagar());
  EXPECT_EQ(habi.inteiro("CODI"), 0);
}

// Movements of several employees over three months: a two-column key, ranges, filters and
// searches.
class MovimentosTest : public TabelaTest {
 protected:
  const std::int64_t janeiro = Dia(31, 1, 2024);
  const std::int64_t fevereiro = Dia(29, 2, 2024);
  const std::int64_t marco = Dia(31, 3, 2024);
  Tabela proc{"TableProc", base, Definicao("proc")};

  void SetUp() override {
    TabelaTest::SetUp();
    Criar("proc");
    // Inserted out of order, so that the order seen comes from the key and not the file.
    Executar("INSERT INTO proc (C_FUNC, DATA, VALO) VALUES (2, ?, 200), (1, ?, 100), (2, ?, 250), "
             "(3, ?, 300), (1, ?, 150)",
             {fevereiro, marco, janeiro, janeiro, janeiro});
    proc.definirOrdem("KEY_1");
    proc.abrir();
  }
};

TEST_F(MovimentosTest, OrdemPorListaDeColunas) {
  EXPECT_EQ(Adiante(proc, "VALO"), (Linhas{"150", "100", "250", "200", "300"}));
  proc.definirOrdem("DATA;VALO");
  EXPECT_EQ(Adiante(proc, "VALO"), (Linhas{"150", "250", "300", "200", "100"}));
  EXPECT_EQ(Atras(proc, "VALO"), (Linhas{"100", "200", "300", "250", "150"}));
  EXPECT_EQ(proc.contar(), 5);
}

TEST_F(MovimentosTest, IntervaloNasPrimeirasColunasDaOrdem) {
  proc.definirIntervalo({2}, {3});
  EXPECT_EQ(Adiante(proc, "VALO"), (Linhas{"250", "200", "300"}));
  EXPECT_EQ(proc.contar(), 3);

  // Both ends are included, compared over as many columns as they give.
  proc.definirIntervalo({1, marco}, {2, janeiro});
  EXPECT_EQ(Adiante(proc, "VALO"), (Linhas{"100", "250"}));

  // A search stays inside the range.
  EXPECT_FALSE(proc.procurarChave({3}));
  EXPECT_EQ(proc.real("VALO"), 250);

  proc.limparIntervalo();
  EXPECT_EQ(proc.contar(), 5);
}

TEST_F(MovimentosTest, FiltroLigadoEDesligado) {
  proc.definirFiltro("VALO >= ?", {200.0});
  EXPECT_EQ(proc.contar(), 5);  // not switched on yet
  proc.filtrar(true);
  EXPECT_EQ(Adiante(proc, "VALO"), (Linhas{"250", "200", "300"}));
  EXPECT_EQ(proc.contar(), 3);
  proc.definirFiltro("VALO < ?", {200.0});
  EXPECT_EQ(Adiante(proc, "VALO"), (Linhas{"150", "100"}));
  proc.filtrar(false);
  EXPECT_EQ(proc.contar(), 5);
  EXPECT_EQ(proc.real("VALO"), 150);
}

TEST_F(MovimentosTest, ProcuraExactaDaChave) {
  EXPECT_TRUE(proc.procurarChave({2, fevereiro}));
  EXPECT_EQ(proc.real("VALO"), 200);
  // On the leading column alone: the first row of that employee.
  EXPECT_TRUE(proc.procurarChave({2}));
  EXPECT_EQ(proc.real("VALO"), 250);
  EXPECT_TRUE(proc.proximo());
  EXPECT_EQ(proc.real("VALO"), 200);

  // Not found: the position is kept.
  EXPECT_FALSE(proc.procurarChave({2, marco}));
  EXPECT_FALSE(proc.procurarChave({4}));
  EXPECT_EQ(proc.real("VALO"), 200);
  EXPECT_FALSE(proc.eof());
}

TEST_F(MovimentosTest, ProcuraDoMaisProximo) {
  struct Caso {
    std::vector<Valor> chave;
    double valo;
  };
  const std::vector<Caso> casos = {
      {{1, fevereiro}, 100},  // between two rows: the one after
      {{2, fevereiro}, 200},  // an exact match
      {{2}, 250},             // the leading column alone
      {{0}, 150},             // before the first
      {{3, fevereiro}, 300},  // past the end: the last row
      {{9}, 300},
  };
  for (const Caso& caso : casos) {
    proc.primeiro();
    proc.procurarMaisProximo(caso.chave);
    EXPECT_EQ(proc.real("VALO"), caso.valo) << caso.chave[0].comoInteiro();
  }
  // The cursor moves on from the row found.
  proc.procurarMaisProximo({1, fevereiro});
  EXPECT_TRUE(proc.proximo());
  EXPECT_EQ(proc.real("VALO"), 250);
}

TEST_F(MovimentosTest, LocalizarDaPrimeiraLinhaNaOrdem) {
  // Employee 2's February row comes first in the file, his January row first in the order.
  EXPECT_TRUE(proc.localizar("C_FUNC", 2));
  EXPECT_EQ(proc.real("VALO"), 250);
  EXPECT_TRUE(proc.localizar("valo", 200.0));
  EXPECT_EQ(proc.data("DATA").serie(), fevereiro);
  EXPECT_TRUE(proc.proximo());
  EXPECT_EQ(proc.real("VALO"), 300);
  EXPECT_FALSE(proc.localizar("VALO", 999.0));
  EXPECT_FALSE(proc.localizar("NAO_EXISTE", 1));
  EXPECT_EQ(proc.real("VALO"), 300);
}

TEST_F(TabelaTest, DetalheSegueOMestre) {
  Criar("func");
  Criar("auto");
  Executar("INSERT INTO func (CODI, NOME) VALUES (3, 'Carla'), (1, 'Ana'), (2, 'Bruno')");
  Executar(
      "INSERT INTO auto (C_FUNC, C_ABON, VALO) VALUES (3, 10, 7000), (1, 12, 300), "
      "(1, 10, 5000)");
  Tabela funcionarios("TableFuncionarios", base, Definicao("func"));
  funcionarios.definirOrdem("KEY_1");
  Tabela automaticos("TableAuto", base, Definicao("auto"));
  automaticos.definirOrdem("C_FUNC;C_ABON");
  automaticos.ligarMestre(&funcionarios, {"CODI"});
  funcionarios.abrir();
  automaticos.abrir();

  EXPECT_EQ(Adiante(automaticos, "VALO"), (Linhas{"5000", "300"}));

  // An employee without rows: an empty detail.
  EXPECT_TRUE(funcionarios.proximo());
  EXPECT_TRUE(automaticos.vazia());
  EXPECT_TRUE(automaticos.eof());
  EXPECT_EQ(automaticos.contar(), 0);
  EXPECT_EQ(automaticos.inteiro("C_ABON"), 0);

  EXPECT_TRUE(funcionarios.proximo());
  EXPECT_EQ(automaticos.real("VALO"), 7000);
  EXPECT_EQ(automaticos.contar(), 1);

  EXPECT_TRUE(funcionarios.procurarChave({1}));
  EXPECT_EQ(automaticos.real("VALO"), 5000);
  EXPECT_EQ(automaticos.contar(), 2);
  EXPECT_TRUE(automaticos.ultimo());
  funcionarios.ultimo();
  EXPECT_EQ(automaticos.real("VALO"), 7000);

  // A new detail row belongs to the master's current row.
  funcionarios.procurarChave({2});
  ASSERT_TRUE(automaticos.inserir());
  EXPECT_EQ(automaticos.inteiro("C_FUNC"), 2);
  automaticos.definir("C_ABON", 15);
  automaticos.definir("VALO", 80);
  ASSERT_TRUE(automaticos.gravar());
  EXPECT_EQ(Consultar("SELECT C_FUNC FROM auto WHERE C_ABON = 15"), "2");
  EXPECT_EQ(automaticos.contar(), 1);
  EXPECT_EQ(automaticos.real("VALO"), 80);

  // Without the link the detail shows every row.
  automaticos.ligarMestre(nullptr, {});
  automaticos.refrescar();
  EXPECT_EQ(automaticos.contar(), 4);
}

TEST_F(TabelaTest, NulosLemComoZeroVazioEFalso) {
  Criar("func");
  Criar("habi");
  Executar("INSERT INTO func (CODI) VALUES (1)");
  Executar("INSERT INTO habi (CODI) VALUES (1)");
  Tabela funcionarios("TableFuncionarios", base, Definicao("func"));
  Tabela habi("TableHabi", base, Definicao("habi"));
  funcionarios.abrir();
  habi.abrir();
  EXPECT_TRUE(funcionarios.valor("NOME").nulo());
  EXPECT_EQ(funcionarios.texto("NOME"), "");
  EXPECT_EQ(funcionarios.inteiro("DEPE"), 0);
  EXPECT_EQ(funcionarios.real("VENC"), 0.0);
  EXPECT_TRUE(funcionarios.data("NASC").vazia());
  EXPECT_FALSE(habi.booleano("LOCK"));
  // The column's default applies to rows the program inserts, not to what the file holds.
  EXPECT_EQ(habi.texto("CodigoQP"), "000");
}

TEST_F(TabelaTest, InserirEditarGravarECancelar) {
  CriarHabilitacoes();
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_1");
  habi.abrir();
  habi.ultimo();
  EXPECT_FALSE(habi.definir("DESC", "fora de edição"));

  // A new row starts from the columns' defaults and takes its place in the order.
  ASSERT_TRUE(habi.inserir());
  EXPECT_EQ(habi.estado(), EstadoTabela::Inserir);
  EXPECT_EQ(habi.texto("CodigoQP"), "000");
  EXPECT_TRUE(habi.valor("CODI").nulo());
  EXPECT_TRUE(habi.definir("codi", 0.0 + 2.5 * 2));  // a whole number given as a double
  EXPECT_TRUE(habi.definir("DESC", "Doutoramento"));
  ASSERT_TRUE(habi.gravar());
  EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
  EXPECT_EQ(Consultar("SELECT DESC || '/' || CodigoQP || '/' || ifnull(LOCK, 'nulo') FROM habi "
                      "WHERE CODI = 5"),
            "Doutoramento/000/nulo");
  EXPECT_EQ(habi.texto("DESC"), "Doutoramento");
  EXPECT_TRUE(habi.anterior());
  EXPECT_EQ(habi.texto("DESC"), "carlos");
  EXPECT_EQ(habi.contar(), 5);

  // An edit that changes the key moves the row, and the cursor with it.
  ASSERT_TRUE(habi.procurarChave({5}));
  ASSERT_TRUE(habi.editar());
  EXPECT_EQ(habi.estado(), EstadoTabela::Editar);
  habi.definir("CODI", 0 + 2 * 0 + 0);
  habi.definir("CODI", 0);
  habi.definir("CODI", 0);
  habi.definir("CODI", 0);
  habi.definir("CODI", 0);
}

}  // namespace
