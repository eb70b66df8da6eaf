/*
 * Checks the report frame that the printed maps share: period captions, style files, translation
 * of scripts to the database's SQL, template variables, and the running of a script with its
 * parameters and table links. The first tests call free functions and VariaveisMapa directly.
 * Those on MapasTest write small scripts or templates into the test installation, pass them
 * through Mapas, and read the outcome from memory tables, the query's rows or the error text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "reports/FirmaComRecibos.h"
#include "storage/Tabela.h"

// Equal ends give the one-date caption; different ends name both dates, the start first.
TEST(Mapas, TextoPeriodo) {
  EXPECT_EQ(TextoPeriodo(D(31, 8, 2012), D(31, 8, 2012)), "Valores Processados em 31/08/2012");
  EXPECT_EQ(TextoPeriodo(D(1, 8, 2012), D(31, 8, 2012)),
            "Valores Processados entre 01/08/2012 e 31/08/2012");
}

// Values 0 and 1 share the blue file, and a value outside 0 to 4 yields no file, which the
// comparison below turns into an empty name. The path is relative, so the folder is checked apart
// from the name.
TEST(Mapas, FicheiroDeEstiloPorValor) {
  const std::vector<std::pair<int, std::string>> casos = {{0, "Estilo Azul.fs3"},
                                                          {1, "Estilo Azul.fs3"},
                                                          {2, "Estilo Cinzento.fs3"},
                                                          {3, "Estilo Mono.fs3"},
                                                          {4, "Estilo Vivo.fs3"},
                                                          {5, ""},
                                                          {-1, ""},
                                                          {99, ""}};
  for (const auto& [valor, ficheiro] : casos) {
    const auto estilo = FicheiroDeEstilo(valor);
    EXPECT_EQ(estilo ? estilo->filename().string() : "", ficheiro) << valor;
    if (estilo) {
      EXPECT_EQ(estilo->parent_path(), std::filesystem::path("System/Reports/Styles"));
    }
  }
}

// INTO MEMORY moves to the front as CREATE TABLE ... AS, keeping the table name's case. The
// semicolon inside the quotes must not end the statement, nor the one in the line comment, which
// is dropped up to its line break; the closing semicolon is then added.
TEST(Mapas, TraduzAsFormasDeMemoria) {
  EXPECT_EQ(TraduzirScript("DROP TABLE if exists MEMORY CS98;\n"
                           "select a, b\n  into memory cs99\n  from abon where x = ';' -- c;\n"),
            "DROP TABLE IF EXISTS MEMORY.\"CS98\";\n"
            "CREATE TABLE MEMORY.\"cs99\" AS SELECT a, b\n  from abon where x = ';' \n;\n");
  // INTO MEMORY inside a comment must not create a table. The comment becomes one space, which
  // with its two neighbours makes the three before FROM.
  EXPECT_EQ(TraduzirScript("SELECT 1 /* INTO MEMORY X */ FROM t"), "SELECT 1   FROM t;\n");
}

// A category is stored with a leading space and no expression, and looking it up finds nothing.
// Other entries keep an expression in the template's syntax, with text quoted and its apostrophes
// doubled, while valor gives back the plain value and ignores the case of the name.
TEST(Mapas, VariaveisCitadasEmOrdem) {
  VariaveisMapa v;
  v.adicionarCategoria("Firma");
  v.adicionarTexto("FirmaNome", "O'Neil & Filhos");
  v.adicionarInteiro("Estilo do Mapa", 3);
  v.adicionarBooleano("Angola", true);
  v.adicionarData("DataProc", D(31, 8, 2012));
  ASSERT_EQ(v.lista().size(), 5u);
  EXPECT_EQ(v.lista()[0].nome, " Firma");
  EXPECT_FALSE(v.lista()[0].expressao);
  EXPECT_EQ(*v.lista()[1].expressao, "'O''Neil & Filhos'");
  EXPECT_EQ(*v.lista()[2].expressao, "3");
  EXPECT_EQ(*v.lista()[3].expressao, "True");
  EXPECT_EQ(*v.lista()[4].expressao, "'31/08/2012'");
  EXPECT_EQ(v.valor("firmanome")->comoTexto(), "O'Neil & Filhos");
  EXPECT_EQ(v.valor("Estilo do Mapa")->comoInteiro(), 3);
  EXPECT_TRUE(v.valor("Angola")->comoBooleano());
  EXPECT_FALSE(v.valor(" Firma"));
  EXPECT_FALSE(v.valor("Outra"));
}

class MapasTest : public FirmaComRecibos {
 protected:
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before a print reads it.
  void Script(const std::string& nome, const std::string& texto) {
    std::ofstream(programa / ("System/SQL/" + nome)) << texto;
  }
  // Runs a script by the same PrepararDados step a print uses. The executar flag is set because
  // the main script here builds a table; the test that reads the query's rows leaves the flag at
  // its default.
  ResumoRecibos Executar(const std::string& script,
                         std::vector<std::pair<std::string, Valor>> parametros) {
    DescricaoMapa mapa;
    mapa.script = script;
    mapa.parametros = std::move(parametros);
    mapa.executar = true;
    mapas->PrepararDados(mapa, ligacoes);
    return {};
  }
};

TEST_F(MapasTest, CarregarMapaPreparaAsVariaveisDoPrograma) {
  estado.NomeFirmaCorrente = "Firma de Teste";
  estado.NifFirmaCorrente = "5417000000";
  estado.DataProcessamento = D(31, 8, 2012);
  id->EstiloMapas = 2;
  // A leftover from an earlier map: the exact list of names below fails if CarregarMapa does not
  // clear it.
  mapas->Variaveis.adicionarTexto("De outro mapa", "x");
  std::ofstream(programa / "System/Reports/Teste.FR3") << "{}";

  CargaMapa carga = mapas->CarregarMapa("Teste.FR3");
  ASSERT_EQ(carga.accao, CargaMapa::Accao::Mostrar);
  EXPECT_TRUE(carga.modeloExiste);
  EXPECT_EQ(carga.estilos->filename(), "Estilo Cinzento.fs3");
  std::vector<std::string> nomes;
  for (const VariavelMapa& v : mapas->Variaveis.lista())
    nomes.push_back(v.nome);
  // The order counts as well as the names, and the entries with a leading space are the category
  // headings.
  const std::vector<std::string> esperados = {" Variaveis do Programa",
                                              "Pasta do utilizador",
                                              "Pasta do sistema",
                                              "Data de Trabalho",
                                              "Estilo do Mapa",
                                              " Firma",
                                              "FirmaNome",
                                              "FirmaNumero",
                                              "FirmaContrib",
                                              "DataTrab",
                                              "DataProc",
                                              "MesProc"};
  EXPECT_EQ(nomes, esperados);
  EXPECT_EQ(mapas->Variaveis.valor("MesProc")->comoTexto(), "Agosto");
  EXPECT_EQ(mapas->Variaveis.valor("FirmaNumero")->comoTexto(), "999");
  EXPECT_EQ(mapas->Variaveis.valor("DataProc")->comoTexto(), "31/08/2012");

  // A missing template shows nothing, except to the designer; the results mode shows the rows.
  EXPECT_EQ(mapas->CarregarMapa("NaoExiste.FR3").accao, CargaMapa::Accao::NadaAMostrar);
  mapas->Modo = ModoMapas::Desenho;
  carga = mapas->CarregarMapa("NaoExiste.FR3");
  EXPECT_EQ(carga.accao, CargaMapa::Accao::Mostrar);
  EXPECT_FALSE(carga.modeloExiste);
  // The template exists this time, yet the mode decides: the results are shown instead of it.
  mapas->Modo = ModoMapas::Resultados;
  EXPECT_EQ(mapas->CarregarMapa("Teste.FR3").accao, CargaMapa::Accao::MostrarResultados);
}

TEST_F(MapasTest, ParametrosPorNomeEErrosDoScript) {
  // The script starts by dropping CS91, so it can run again. Names are given without the colon,
  // and the range 2 to 3 includes both ends, hence two rows.
  Script("Teste.SQL",
         "DROP TABLE if exists MEMORY CS91;\n"
         "SELECT CODI, NOME, :Par_Data AS D, :Par_Sim AS S, :Par_Texto AS T INTO MEMORY CS91 "
         "FROM func WHERE CODI BETWEEN :Par_I AND :Par_F;");
  Executar("Teste.SQL", {{"Par_I", Valor(2)},
                         {"Par_F", Valor(3)},
                         {"Par_Data", Valor(D(31, 8, 2012))},
                         {"Par_Sim", Valor(true)},
                         {"Par_Texto", Valor("Luanda")}});
  TabelaMemoria cs91("TBcs91");
  cs91.abrir(dm->DatabaseFirma, "CS91", "CODI");
  ASSERT_EQ(cs91.tabela().contar(), 2);
  EXPECT_EQ(cs91.tabela().inteiro("CODI"), 2);
  EXPECT_EQ(cs91.tabela().data("D"), D(31, 8, 2012));
  EXPECT_TRUE(cs91.tabela().booleano("S"));
  EXPECT_EQ(cs91.tabela().texto("T"), "Luanda");
  // Closed before Teste.SQL is used again below, as that script begins by dropping this table.
  cs91.fechar();

  // Returns the text of an ErroMapa, or "sem erro" when nothing is thrown, so a missing error
  // fails the searches below. Each message has to name its culprit: the parameter, the script file
  // or the table.
  const auto mensagem = [&](const std::string& script,
                            std::vector<std::pair<std::string, Valor>> parametros) {
    try {
      Executar(script, std::move(parametros));
    } catch (const ErroMapa& erro) {
      return std::string(erro.what());
    }
    return std::string("sem erro");
  };
  EXPECT_NE(mensagem("Teste.SQL", {{"Par_Outro", Valor(1)}}).find("\"Par_Outro\" não existe"),
            std::string::npos);
  EXPECT_NE(mensagem("Falta.SQL", {}).find("Falta.SQL"), std::string::npos);
  Script("Errado.SQL", "SELECT * FROM tabela_que_nao_ha;");
  EXPECT_NE(mensagem("Errado.SQL", {}).find("tabela_que_nao_ha"), std::string::npos);
}

TEST_F(MapasTest, AsLinhasDaConsultaServemDeMestre) {
  // The descending order shows that the employees follow the query's rows and not their own order:
  // 4 comes first, then 2.
  Script("Lista.SQL", "SELECT CODI AS RC_FUNC FROM func WHERE CODI IN (2, 4) ORDER BY CODI DESC;");
  DescricaoMapa mapa;
  mapa.script = "Lista.SQL";
  mapa.ligacoes = {{&dm->TableFuncionarios, nullptr, "RC_FUNC"}};
  mapas->PrepararDados(mapa, ligacoes);
  FontesMapa fontes = mapas->FontesComuns();
  FonteMapa& linhas = *fontes.at("frxMapas");
  FonteMapa& func = *fontes.at("frxfunc");
  std::vector<std::int64_t> seguidos;
  for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo())
    seguidos.push_back(func.valor(func.indice("CODI")).comoInteiro());
  EXPECT_EQ(seguidos, (std::vector<std::int64_t>{4, 2}));
  Mapas::DesfazerLigacoes(ligacoes);
  // While linked, the table is narrowed to the current row's employee; more than two records show
  // that the restriction is gone.
  EXPECT_GT(dm->TableFuncionarios.contar(), 2);
}

TEST_F(MapasTest, FecharMapaApagaAsTabelasDeTrabalho) {
  mapas->FecharMapa();  // none exist yet: nothing to complain about
  // One table is created in lower case and looked up in upper case, so the case of the name must
  // not matter. CS90 is there to show that FecharMapa leaves other memory tables alone.
  dm->DatabaseFirma.executar(
      "CREATE TABLE MEMORY.CS91 (x); CREATE TABLE MEMORY.cs99 (x); CREATE TABLE MEMORY.CS90 (x)");
  mapas->FecharMapa();
  EXPECT_FALSE(dm->DatabaseFirma.existeTabela("CS91", "MEMORY"));
  EXPECT_FALSE(dm->DatabaseFirma.existeTabela("CS99", "MEMORY"));
  EXPECT_TRUE(dm->DatabaseFirma.existeTabela("CS90", "MEMORY"));
}
