#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Data.h"
#include "storage/BaseDados.h"
#include "storage/Esquema.h"
#include "storage/Tabela.h"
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

// Each error a callback received, and the answer it gives: the program's callbacks refresh the
// table before they answer when another workstation changed or deleted the row.
struct Chamadas {
  std::vector<int> codigos;
  std::vector<std::string> mensagens;
  AccaoErro resposta = AccaoErro::Abortar;
  bool refrescar = false;

  Tabela::ChamadaErro chamada() {
    return [this](Tabela& tabela, const ErroBD& erro) {
      codigos.push_back(erro.codigo);
      mensagens.push_back(erro.mensagem);
      if (refrescar) tabela.refrescar();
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
    for (const std::string& sql : SqlCriarTabela(Definicao(tabela)))
      Executar(sql);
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

  // The first column of every row, separated by commas.
  std::string Todas(std::string_view sql) {
    Instrucao consulta = base.preparar(sql);
    std::string linhas;
    while (consulta.passo())
      linhas += (linhas.empty() ? "" : ",") + consulta.coluna(0).comoTexto();
    EXPECT_FALSE(consulta.erro()) << consulta.erro().mensagem;
    return linhas;
  }

  // Reference table rows whose code and description orders differ, in letter case and accents.
  void CriarHabilitacoes() {
    Criar("habi");
    PreencherHabilitacoes();
  }
  void PreencherHabilitacoes() {
    Executar("DELETE FROM habi");
    Executar(
        "INSERT INTO habi (CODI, DESC) VALUES (1, 'Bruno'), (2, 'alberto'), (3, 'Álvaro'), "
        "(4, 'carlos')");
  }
};

TEST_F(TabelaTest, LinhasPelaPosicaoParaAsGrelhas) {
  Criar("habi");
  for (int codigo = 1; codigo <= 150; ++codigo) {
    Executar("INSERT INTO habi (CODI, DESC) VALUES (?, ?)",
             {Valor(codigo), Valor("Habilitação " + std::to_string(1000 - codigo))});
  }
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_2");
  habi.abrir();
  ASSERT_EQ(habi.posicao(), 0u);

  // More than a block, read without moving the cursor; places past the end are not invented.
  const auto linhas = habi.linhasNasPosicoes(60, 100);
  ASSERT_EQ(linhas.size(), 90u);
  EXPECT_EQ(linhas.front()[1].comoTexto(), "Habilitação 910");
  EXPECT_EQ(linhas.back()[1].comoTexto(), "Habilitação 999");
  EXPECT_EQ(habi.posicao(), 0u);
  EXPECT_EQ(habi.texto("DESC"), "Habilitação 850");

  ASSERT_TRUE(habi.irParaPosicao(149));
  EXPECT_EQ(habi.inteiro("CODI"), 1);
  EXPECT_FALSE(habi.irParaPosicao(150));
  EXPECT_EQ(habi.posicao(), 149u);
  // A search puts the cursor on a row whose place is then known.
  ASSERT_TRUE(habi.procurarChave({Valor("Habilitação 900")}));
  EXPECT_EQ(habi.posicao(), 50u);

  // A row another workstation deleted comes back empty at its place until the next refresh.
  Executar("DELETE FROM habi WHERE CODI = 100");
  EXPECT_TRUE(habi.linhasNasPosicoes(50, 1).front().empty());
  habi.refrescar();
  EXPECT_EQ(habi.linhasNasPosicoes(50, 1).front()[0].comoInteiro(), 99);
}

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
  // Byte order would put "alberto" after "B".
  habi.procurarMaisProximo({"b"});
  EXPECT_EQ(habi.texto("DESC"), "Bruno");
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
    Executar(
        "INSERT INTO proc (C_FUNC, DATA, VALO) VALUES (2, ?, 200), (1, ?, 100), (2, ?, 250), "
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
  // Wherever the detail stood, it starts again at the new master's first row.
  EXPECT_TRUE(automaticos.ultimo());
  EXPECT_TRUE(funcionarios.ultimo());
  EXPECT_EQ(automaticos.real("VALO"), 7000);

  // A new detail row belongs to the master's current row.
  ASSERT_TRUE(funcionarios.procurarChave({2}));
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
}

TEST_F(TabelaTest, InserirComAsOmissoesEGravar) {
  CriarHabilitacoes();
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_1");
  habi.abrir();
  habi.ultimo();
  EXPECT_FALSE(habi.definir("DESC", "Fora de edição"));
  EXPECT_FALSE(habi.gravar());

  ASSERT_TRUE(habi.inserir());
  EXPECT_EQ(habi.estado(), EstadoTabela::Inserir);
  EXPECT_EQ(habi.texto("CodigoQP"), "000");
  EXPECT_TRUE(habi.valor("CODI").nulo());
  EXPECT_TRUE(habi.valor("LOCK").nulo());
  EXPECT_TRUE(habi.definir("codi", 5));
  EXPECT_TRUE(habi.definir("DESC", "Doutoramento"));
  EXPECT_FALSE(habi.definir("NAO_EXISTE", 1));
  ASSERT_TRUE(habi.gravar());

  EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
  EXPECT_EQ(Consultar("SELECT DESC || '/' || CodigoQP || '/' || ifnull(LOCK, 'nulo') FROM habi "
                      "WHERE CODI = 5"),
            "Doutoramento/000/nulo");
  // The new row takes its place in the order, with the cursor on it.
  EXPECT_EQ(habi.texto("DESC"), "Doutoramento");
  EXPECT_FALSE(habi.eof());
  EXPECT_EQ(habi.contar(), 5);
  EXPECT_TRUE(habi.anterior());
  EXPECT_EQ(habi.texto("DESC"), "carlos");
}

TEST_F(TabelaTest, InserirNumaTabelaVazia) {
  Criar("habi");
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_1");
  habi.abrir();

  // Deleting a record not yet saved only drops it.
  ASSERT_TRUE(habi.inserir());
  EXPECT_TRUE(habi.apagar());
  EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
  EXPECT_TRUE(habi.vazia());

  ASSERT_TRUE(habi.inserir());
  habi.definir("CODI", 1);
  habi.definir("DESC", "Primária");
  ASSERT_TRUE(habi.gravar());
  // The saved row is the current one: a loop over the table sees it.
  EXPECT_FALSE(habi.eof());
  EXPECT_FALSE(habi.bof());
  EXPECT_FALSE(habi.vazia());
  EXPECT_EQ(habi.texto("DESC"), "Primária");
  EXPECT_EQ(Adiante(habi, "DESC"), (Linhas{"Primária"}));
}

TEST_F(TabelaTest, EditarEGravarMudaALinhaDeLugar) {
  CriarHabilitacoes();
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_1");
  habi.abrir();
  ASSERT_TRUE(habi.procurarChave({2}));
  ASSERT_TRUE(habi.editar());
  EXPECT_EQ(habi.estado(), EstadoTabela::Editar);
  habi.definir("CODI", 9);
  habi.definir("DESC", "Alberto");
  ASSERT_TRUE(habi.gravar());

  EXPECT_EQ(Todas("SELECT CODI || '=' || DESC FROM habi ORDER BY CODI"),
            "1=Bruno,3=Álvaro,4=carlos,9=Alberto");
  EXPECT_EQ(habi.texto("DESC"), "Alberto");
  EXPECT_FALSE(habi.proximo());
  EXPECT_TRUE(habi.anterior());
  EXPECT_EQ(habi.texto("DESC"), "carlos");
}

TEST_F(TabelaTest, CancelarDevolveALinhaComoEstava) {
  CriarHabilitacoes();
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_1");
  habi.abrir();
  ASSERT_TRUE(habi.procurarChave({3}));

  ASSERT_TRUE(habi.editar());
  habi.definir("DESC", "Outro");
  habi.definir("LOCK", true);
  habi.cancelar();
  EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
  EXPECT_EQ(habi.texto("DESC"), "Álvaro");
  EXPECT_FALSE(habi.booleano("LOCK"));

  ASSERT_TRUE(habi.inserir());
  habi.definir("CODI", 7);
  habi.cancelar();
  EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
  EXPECT_EQ(habi.inteiro("CODI"), 3);
  EXPECT_TRUE(habi.proximo());
  EXPECT_EQ(habi.inteiro("CODI"), 4);

  EXPECT_EQ(habi.contar(), 4);
  EXPECT_EQ(Todas("SELECT DESC FROM habi WHERE LOCK IS NULL ORDER BY CODI"),
            "Bruno,alberto,Álvaro,carlos");
}

TEST_F(TabelaTest, ApagarPassaParaALinhaSeguinte) {
  CriarHabilitacoes();
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.definirOrdem("KEY_2");
  habi.abrir();  // alberto, Álvaro, Bruno, carlos

  ASSERT_TRUE(habi.procurarChave({"Álvaro"}));
  ASSERT_TRUE(habi.apagar());
  EXPECT_EQ(habi.texto("DESC"), "Bruno");
  EXPECT_EQ(habi.contar(), 3);
  EXPECT_EQ(Consultar("SELECT count(*) FROM habi WHERE CODI = 3"), "0");

  // The last row in the order: the cursor goes back to the new last.
  ASSERT_TRUE(habi.ultimo());
  ASSERT_TRUE(habi.apagar());
  EXPECT_EQ(habi.texto("DESC"), "Bruno");
  EXPECT_FALSE(habi.proximo());
  EXPECT_EQ(Adiante(habi, "DESC"), (Linhas{"alberto", "Bruno"}));

  // Deleting while editing drops the edit and deletes the row as stored.
  ASSERT_TRUE(habi.primeiro());
  ASSERT_TRUE(habi.editar());
  habi.definir("DESC", "Editado");
  ASSERT_TRUE(habi.apagar());
  EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
  EXPECT_EQ(habi.texto("DESC"), "Bruno");

  // The only row left.
  ASSERT_TRUE(habi.apagar());
  EXPECT_TRUE(habi.vazia());
  EXPECT_TRUE(habi.eof());
  EXPECT_TRUE(habi.bof());
  EXPECT_FALSE(habi.apagar());
  EXPECT_EQ(Consultar("SELECT count(*) FROM habi"), "0");
}

TEST_F(TabelaTest, ValidacaoAoGravar) {
  Criar("habi");
  Criar("Utilizadores");
  Criar("auto");
  struct Caso {
    std::string_view tabela;
    std::string_view coluna;
    Valor valor;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"habi", "CODI", Valor(), "O campo 'Código' tem de ter um valor"},
      {"habi", "CODI", 100,
       "100 não é um valor válido para o campo 'Código'. Valores válidos entre 1 e 99"},
      {"habi", "CODI", 99.5,
       "99,5 não é um valor válido para o campo 'Código'. Valores válidos entre 1 e 99"},
      {"habi", "DESC", "Licenciatura em Artes",  // 21 characters
       "O campo 'Descrição' aceita no máximo 20 caracteres"},
      {"Utilizadores", "UserName", "", "O campo 'Utilizador' tem de ter um valor"},
      // A small integer without a declared range keeps to what its type holds; a column
      // without a caption is named.
      {"auto", "C_FUNC", 40000,
       "40 000 não é um valor válido para o campo 'C_FUNC'. Valores válidos entre -32 768 e "
       "32 767"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.tabela) + "." + std::string(caso.coluna));
    Tabela tabela("Tabela", base, Definicao(caso.tabela));
    Chamadas gravacao;
    tabela.AoFalharGravacao = gravacao.chamada();
    tabela.abrir();
    ASSERT_TRUE(tabela.inserir());
    tabela.definir("CODI", 5);
    tabela.definir("DESC", "Mestrado");
    tabela.definir("UserName", "novo");
    tabela.definir("C_ABON", 1);
    tabela.definir(caso.coluna, caso.valor);

    EXPECT_FALSE(tabela.gravar());
    EXPECT_EQ(gravacao.codigos, std::vector<int>{ebValidacao});
    EXPECT_EQ(gravacao.mensagens, std::vector<std::string>{caso.mensagem});
    EXPECT_EQ(tabela.ultimoErro().codigo, ebValidacao);
    // The record stays as it was, for the user to put right.
    EXPECT_EQ(tabela.estado(), EstadoTabela::Inserir);
    EXPECT_EQ(tabela.valor(caso.coluna), caso.valor);
    EXPECT_TRUE(tabela.vazia());
  }

  // The width counts characters, not bytes.
  Tabela habi("TableHabi", base, Definicao("habi"));
  habi.abrir();
  ASSERT_TRUE(habi.inserir());
  habi.definir("CODI", 1);
  habi.definir("DESC", "Educação pré-escolar");
  ASSERT_TRUE(habi.gravar());

  // An edit that fails keeps its state and its values, and can be put right.
  Chamadas gravacao;
  habi.AoFalharGravacao = gravacao.chamada();
  ASSERT_TRUE(habi.editar());
  habi.definir("CODI", 0);
  EXPECT_FALSE(habi.gravar());
  EXPECT_EQ(gravacao.codigos, std::vector<int>{ebValidacao});
  EXPECT_EQ(habi.estado(), EstadoTabela::Editar);
  EXPECT_EQ(habi.inteiro("CODI"), 0);
  EXPECT_EQ(Consultar("SELECT CODI FROM habi"), "1");
  habi.definir("CODI", 6);
  EXPECT_TRUE(habi.gravar());
  EXPECT_EQ(Consultar("SELECT CODI FROM habi"), "6");
}

TEST_F(TabelaTest, ChaveRepetidaNaoEGravada) {
  CriarHabilitacoes();
  Criar("Utilizadores");
  Executar("INSERT INTO Utilizadores (UserName) VALUES ('admin'), ('José')");

  Tabela habi("TableHabi", base, Definicao("habi"));
  Chamadas gravacao;
  habi.AoFalharGravacao = gravacao.chamada();
  habi.definirOrdem("KEY_1");
  habi.abrir();
  ASSERT_TRUE(habi.inserir());
  habi.definir("CODI", 2);
  habi.definir("DESC", "Repetido");
  EXPECT_FALSE(habi.gravar());
  EXPECT_EQ(gravacao.codigos, std::vector<int>{ebChaveRepetida});
  EXPECT_EQ(habi.estado(), EstadoTabela::Inserir);
  habi.definir("CODI", 5);
  EXPECT_TRUE(habi.gravar());

  ASSERT_TRUE(habi.procurarChave({1}));
  ASSERT_TRUE(habi.editar());
  habi.definir("CODI", 4);
  EXPECT_FALSE(habi.gravar());
  EXPECT_EQ(gravacao.codigos, (std::vector<int>{ebChaveRepetida, ebChaveRepetida}));
  EXPECT_EQ(Consultar("SELECT count(*) FROM habi WHERE CODI = 4"), "1");

  // User names are unique without regard to letter case.
  Tabela utilizadores("TableUtilizadores", base, Definicao("Utilizadores"));
  Chamadas falhas;
  utilizadores.AoFalharGravacao = falhas.chamada();
  utilizadores.abrir();
  for (const char* nome : {"ADMIN", "josé", "admin2"}) {
    utilizadores.cancelar();
    ASSERT_TRUE(utilizadores.inserir());
    utilizadores.definir("UserName", nome);
    utilizadores.gravar();
  }
  EXPECT_EQ(falhas.codigos, (std::vector<int>{ebChaveRepetida, ebChaveRepetida}));
  EXPECT_EQ(Todas("SELECT UserName FROM Utilizadores ORDER BY rowid"), "admin,José,admin2");
}

// Two workstations on one file: this program's connection (A) and another (B).
class DuasEstacoesTest : public TabelaTest {
 protected:
  BaseDados outra{"dbOutra"};
  Tabela habi{"TableHabi", base, Definicao("habi")};
  Chamadas edicao, gravacao, apagamento;

  void SetUp() override {
    TabelaTest::SetUp();
    CriarHabilitacoes();
    Abrir(outra);
    habi.definirOrdem("KEY_1");
    habi.AoFalharEdicao = edicao.chamada();
    habi.AoFalharGravacao = gravacao.chamada();
    habi.AoFalharApagar = apagamento.chamada();
    edicao.refrescar = apagamento.refrescar = true;
    habi.abrir();  // on 1, Bruno
  }

  void NaOutra(std::string_view sql) {
    const ErroBD erro = outra.executar(sql);
    ASSERT_FALSE(erro) << sql << ": " << erro.mensagem;
  }
};

TEST_F(DuasEstacoesTest, VeOQueAOutraGravouDepoisDeLerALista) {
  EXPECT_EQ(habi.contar(), 4);
  NaOutra("INSERT INTO habi (CODI, DESC) VALUES (5, 'Mestrado'), (7, 'Doutoramento')");
  NaOutra("DELETE FROM habi WHERE CODI = 2");

  // A row deleted since the list was read is passed over.
  EXPECT_TRUE(habi.proximo());
  EXPECT_EQ(habi.texto("DESC"), "Álvaro");

  // Searches find rows added since.
  EXPECT_TRUE(habi.procurarChave({5}));
  EXPECT_EQ(habi.texto("DESC"), "Mestrado");
  EXPECT_TRUE(habi.anterior());
  EXPECT_EQ(habi.texto("DESC"), "carlos");
  habi.procurarMaisProximo({6});
  EXPECT_EQ(habi.texto("DESC"), "Doutoramento");
  EXPECT_FALSE(habi.proximo());
  EXPECT_TRUE(habi.localizar("DESC", "Mestrado"));
  EXPECT_EQ(habi.inteiro("CODI"), 5);

  habi.refrescar();
  EXPECT_EQ(habi.inteiro("CODI"), 5);
  EXPECT_EQ(habi.contar(), 5);
}

TEST_F(DuasEstacoesTest, EditarLinhaQueAOutraMudou) {
  NaOutra("UPDATE habi SET DESC = 'Mudado' WHERE CODI = 1");
  edicao.resposta = AccaoErro::Repetir;
  ASSERT_TRUE(habi.editar());
  EXPECT_EQ(edicao.codigos, std::vector<int>{ebAlteradoAoEditar});
  // The edit starts from what the other workstation saved.
  EXPECT_EQ(habi.estado(), EstadoTabela::Editar);
  EXPECT_EQ(habi.texto("DESC"), "Mudado");
  habi.definir("LOCK", true);
  ASSERT_TRUE(habi.gravar());
  EXPECT_EQ(Consultar("SELECT DESC || '/' || LOCK FROM habi WHERE CODI = 1"), "Mudado/1");
}

TEST_F(DuasEstacoesTest, EditarLinhaQueAOutraApagou) {
  NaOutra("DELETE FROM habi WHERE CODI = 1");
  EXPECT_FALSE(habi.editar());
  EXPECT_EQ(edicao.codigos, std::vector<int>{ebApagadoAoEditar});
  EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
  EXPECT_EQ(habi.texto("DESC"), "alberto");
}

TEST_F(DuasEstacoesTest, GravarNaoEscreveSobreOQueAOutraGravou) {
  struct Caso {
    std::string_view outra;
    int codigo;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {"UPDATE habi SET DESC = 'De B' WHERE CODI = 1", ebAlteradoAoEditar,
       "De B,alberto,Álvaro,carlos"},
      {"DELETE FROM habi WHERE CODI = 1", ebApagadoAoEditar, "alberto,Álvaro,carlos"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.outra);
    PreencherHabilitacoes();
    habi.refrescar();
    ASSERT_TRUE(habi.primeiro());
    edicao.codigos.clear();
    gravacao.codigos.clear();

    ASSERT_TRUE(habi.editar());
    habi.definir("DESC", "De A");
    NaOutra(caso.outra);
    EXPECT_FALSE(habi.gravar());
    EXPECT_EQ(edicao.codigos, std::vector<int>{caso.codigo});
    EXPECT_TRUE(gravacao.codigos.empty());
    EXPECT_EQ(Todas("SELECT DESC FROM habi ORDER BY CODI"), caso.esperado);
    // The edit ends, and the table shows what is stored.
    EXPECT_EQ(habi.estado(), EstadoTabela::Navegar);
    EXPECT_NE(habi.texto("DESC"), "De A");
  }
}

TEST_F(DuasEstacoesTest, ApagarLinhaQueAOutraMudouOuApagou) {
  struct Caso {
    std::string_view outra;
    int codigo;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {"UPDATE habi SET DESC = 'De B' WHERE CODI = 1", ebAlteradoAoApagar,
       "De B,alberto,Álvaro,carlos"},
      {"DELETE FROM habi WHERE CODI = 1", ebApagadoAoApagar, "alberto,Álvaro,carlos"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.outra);
    PreencherHabilitacoes();
    habi.refrescar();
    ASSERT_TRUE(habi.primeiro());
    apagamento.codigos.clear();

    NaOutra(caso.outra);
    EXPECT_FALSE(habi.apagar());
    EXPECT_EQ(apagamento.codigos, std::vector<int>{caso.codigo});
    EXPECT_EQ(Todas("SELECT DESC FROM habi ORDER BY CODI"), caso.esperado);
  }
}

// Each of these waits for the connection's lock timeout.
TEST_F(DuasEstacoesTest, FicheiroBloqueadoAoGravarRepeteDepoisDeLibertado) {
  ASSERT_TRUE(habi.editar());
  habi.definir("DESC", "De A");
  NaOutra("BEGIN IMMEDIATE");
  NaOutra("UPDATE habi SET LOCK = 1 WHERE CODI = 4");
  std::vector<int> codigos;
  habi.AoFalharGravacao = [&](Tabela&, const ErroBD& erro) {
    codigos.push_back(erro.codigo);
    if (codigos.size() > 1) return AccaoErro::Abortar;
    EXPECT_FALSE(outra.executar("COMMIT"));
    return AccaoErro::Repetir;
  };
  EXPECT_TRUE(habi.gravar());
  EXPECT_EQ(codigos, std::vector<int>{ebTabelaBloqueada});
  EXPECT_EQ(Todas("SELECT DESC || '/' || ifnull(LOCK, 0) FROM habi ORDER BY CODI"),
            "De A/0,alberto/0,Álvaro/0,carlos/1");
}

TEST_F(DuasEstacoesTest, FicheiroBloqueadoAoGravarEAbortado) {
  ASSERT_TRUE(habi.editar());
  habi.definir("DESC", "De A");
  NaOutra("BEGIN IMMEDIATE");
  EXPECT_FALSE(habi.gravar());
  EXPECT_EQ(gravacao.codigos, std::vector<int>{ebTabelaBloqueada});
  EXPECT_EQ(habi.estado(), EstadoTabela::Editar);
  EXPECT_EQ(habi.texto("DESC"), "De A");
  NaOutra("ROLLBACK");
  EXPECT_EQ(Consultar("SELECT DESC FROM habi WHERE CODI = 1"), "Bruno");

  // The lock is long gone when the other workstation deletes the row: a new edit reports the
  // deletion.
  habi.cancelar();
  NaOutra("DELETE FROM habi WHERE CODI = 1");
  EXPECT_FALSE(habi.editar());
  EXPECT_EQ(edicao.codigos, std::vector<int>{ebApagadoAoEditar});
}

TEST_F(DuasEstacoesTest, FicheiroBloqueadoAoApagarRepeteDepoisDeLibertado) {
  NaOutra("BEGIN IMMEDIATE");
  std::vector<int> codigos;
  habi.AoFalharApagar = [&](Tabela&, const ErroBD& erro) {
    codigos.push_back(erro.codigo);
    if (codigos.size() > 1) return AccaoErro::Abortar;
    EXPECT_FALSE(outra.executar("COMMIT"));
    return AccaoErro::Repetir;
  };
  EXPECT_TRUE(habi.apagar());
  EXPECT_EQ(codigos, std::vector<int>{ebTabelaBloqueada});
  EXPECT_EQ(Consultar("SELECT count(*) FROM habi"), "3");
}

}  // namespace
