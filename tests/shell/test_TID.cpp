#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// The file the first start writes, with the main window's two keys.
const std::string PrimeiroFicheiro =
    "[Programa]\r\n"
    "Nome e vers\xE3o................=CorvaPag 3.3.00\r\n"
    "Publica\xE7\xE3o...................=12/08/2012\r\n"
    "Build........................=20120812\r\n"
    "\r\n"
    "[Sistema e Interface]\r\n"
    "Tema activo..................=13\r\n"
    "Mostrar menu lateral.........=1\r\n"
    "Mostrar abas nas janelas.....=1\r\n"
    "Mostrar barra de ferramentas.=1\r\n"
    "Ultima firma seleccionada....=999\r\n"
    "\r\n"
    "[Seguran\xE7"
    "as]\r\n"
    "Data da ultima copia.........=01/01/2000\r\n"
    "Data da ultima reposi\xE7\xE3o.....=01/01/2000\r\n"
    "Manter seguran\xE7"
    "as em dias....=744\r\n"
    "Lembrar seguran\xE7"
    "as em dias...=30\r\n"
    "Copiar por defeito para......=0\r\n"
    "Disco por defeito............=0\r\n"
    "\r\n"
    "[Mapas]\r\n"
    "Estilo dos mapas (cores).....=0\r\n"
    "Margem superior nos mapas....=10\r\n"
    "Margem esquerda nos mapas....=10\r\n"
    "Margem direita nos mapas.....=10\r\n"
    "Margem inferior nos mapas....=10\r\n"
    "\r\n"
    "[Configura\xE7\xE3o]\r\n"
    "Arredondamento do IRS........=0\r\n";

class TIDTest : public ::testing::Test {
 protected:
  PastaTemporaria programa;
  PastaTemporaria casa;
  PastaTemporaria temporariaSistema;

  Plataforma Local(int tipo = 3) const {
    return {.unidadePrograma = "/",
            .tipoUnidade = tipo,
            .pastaDocumentos = (casa / "Documentos").string(),
            .pastaTempSistema = temporariaSistema.caminho().string(),
            .unidadeWindows = casa.caminho().string(),
            .nomeComputador = "POSTO1",
            .nomeUtilizador = "ana"};
  }
  TID Criar(const Plataforma& plataforma) const {
    return TID("CorvaPag", 20120812, "3.3.00", programa.caminho().string(), plataforma);
  }
  fs::path Ini() const { return programa / "CorvaPag.ini"; }
};

TEST_F(TIDTest, PrimeiroArranqueEscreveAsOmissoes) {
  {
    TID id = Criar(Local());
    EXPECT_EQ(id.Ini().caminho(), Ini());
    EXPECT_EQ(id.Ini().nome(), "CorvaIni");
    EstadoPrincipal configuracao;
    LerConfiguracaoPrincipal(id.Ini(), configuracao);
    EXPECT_EQ(configuracao.FirmaCorrente, "999");
    EXPECT_EQ(configuracao.ArredondamentoIRS, 0);
    EXPECT_EQ(configuracao.CalculoFeriasNatal, 0);
    EXPECT_EQ(configuracao.MinimoNacional, 485.0);
  }
  EXPECT_EQ(LerBytes(Ini()), PrimeiroFicheiro);

  // A second start finds everything in place and changes nothing.
  const auto data = fs::last_write_time(Ini());
  TID outra = Criar(Local());
  EstadoPrincipal estado;
  LerConfiguracaoPrincipal(outra.Ini(), estado);
  EXPECT_EQ(LerBytes(Ini()), PrimeiroFicheiro);
  EXPECT_EQ(fs::last_write_time(Ini()), data);
}

TEST_F(TIDTest, BuildDiferenteEReescritoNoArranque) {
  std::string antigo = PrimeiroFicheiro;
  antigo.replace(antigo.find("=20120812"), 9, "=20100101");
  antigo.replace(antigo.find("Tema activo..................=13"), 32,
                 "Tema activo..................=5");
  antigo +=
      "\r\n[Mapa Seguran\xE7"
      "a Social]\r\nPasta de destino.............=/srv/dri\r\n";
  EscreverBytes(Ini(), antigo);

  TID id = Criar(Local());
  std::string esperado = antigo;
  esperado.replace(esperado.find("=20100101"), 9, "=20120812");
  EXPECT_EQ(LerBytes(Ini()), esperado);
  EXPECT_EQ(id.TemaActivo, 5);
}

TEST_F(TIDTest, LeOsValoresGuardadosEGuardaOsQueMudam) {
  EscreverBytes(
      Ini(),
      "[Sistema e Interface]\r\nTema activo..................=7\r\n"
      "Mostrar menu lateral.........=0\r\nMostrar abas nas janelas.....=2\r\n"
      "[Seguran\xE7"
      "as]\r\nData da ultima copia.........=15/03/2011\r\n"
      "Manter seguran\xE7"
      "as em dias....=abc\r\n"
      "[Mapas]\r\nEstilo dos mapas (cores).....=4\r\nMargem direita nos mapas.....=25\r\n");
  TID id = Criar(Local());
  EXPECT_EQ(id.TemaActivo, 7);
  EXPECT_FALSE(id.MostrarMenuLateral);
  EXPECT_TRUE(id.MostrarAbas);
  EXPECT_TRUE(id.MostrarBarraFerramentas);
  EXPECT_EQ(id.DataUltimaCopia, Data::DeDiaMesAno(15, 3, 2011));
  EXPECT_EQ(id.DataUltimaReposicao, Data::DeDiaMesAno(1, 1, 2000));
  EXPECT_EQ(id.ManterSegurancasDias, 744);
  EXPECT_EQ(id.EstiloMapas, 4);
  EXPECT_EQ(id.MargemDireita, 25);
  EXPECT_EQ(id.MargemSuperior, 10);
  // The groups were all present, so nothing of them was rewritten.
  EXPECT_EQ(id.Ini().lerTexto("Seguranças", "Manter seguranças em dias....", ""), "abc");

  id.TemaActivo = 2;
  id.MargemEsquerda = 12;
  id.GravarDefinicoes(gdInterface);
  EXPECT_EQ(id.Ini().lerInteiro("Sistema e Interface", "Tema activo..................", 0), 2);
  EXPECT_EQ(id.Ini().lerInteiro("Mapas", "Margem esquerda nos mapas....", 0), 0);
  id.TemaActivo = 0;
  id.CarregarDefinicoes(gdInterface);
  EXPECT_EQ(id.TemaActivo, 2);
}

TEST_F(TIDTest, SalarioMinimoEmCentimos) {
  struct Caso {
    const char* guardado;
    double minimo;
  };
  for (const Caso caso :
       {Caso{nullptr, 485.0}, Caso{"50000", 500.0}, Caso{"48501", 485.01}, Caso{"x", 485.0}}) {
    fs::remove(Ini());
    TID id = Criar(Local());
    if (caso.guardado)
      id.Ini().gravarTexto("Configuração", "Salario minimo Nacional......", caso.guardado);
    EstadoPrincipal estado;
    LerConfiguracaoPrincipal(id.Ini(), estado);
    EXPECT_EQ(estado.MinimoNacional, caso.minimo) << (caso.guardado ? caso.guardado : "sem chave");
  }
}

TEST_F(TIDTest, IdentidadeEPastas) {
  const fs::path inicial = fs::current_path();
  {
    TID id = Criar(Local());
    EXPECT_EQ(id.NomePrograma, "CorvaPag");
    EXPECT_EQ(id.TituloPrograma, "Gestão de Pessoal CorvaPag");
    EXPECT_EQ(id.VersaoPrograma, "3.3.00");
    EXPECT_EQ(id.VersaoPrincipal, "3");
    EXPECT_EQ(id.BuildPrograma, 20120812);
    EXPECT_EQ(id.DataPublicacao, "12/08/2012");
    EXPECT_FALSE(id.ModoProgramador);
    EXPECT_EQ(id.PastaInicial, inicial.string());
    EXPECT_EQ(id.PastaPrograma, programa.caminho().string());
    EXPECT_EQ(id.PastaSistema, "System");
    EXPECT_EQ(id.PastaDados, "UserQvl");
    EXPECT_EQ(id.NomeComputador, "POSTO1");
    EXPECT_EQ(id.NomeUtilizadorSistema, "ana");
    EXPECT_EQ(id.PostoNumero, 1);
    EXPECT_EQ(id.DataTrabalho, Data::Hoje());
    // Relative paths of the program resolve against its folder while it runs.
    EXPECT_EQ(fs::current_path(), programa.caminho());
  }
  EXPECT_EQ(fs::current_path(), inicial);

  EscreverBytes(programa / "CorvaPag.map", "");
  TID outro("OutroProduto", 20240131, "5.0.1", programa.caminho().string() + "/", Local());
  EXPECT_EQ(outro.TituloPrograma, "OutroProduto");
  EXPECT_EQ(outro.DataPublicacao, "31/01/2024");
  EXPECT_EQ(outro.PastaPrograma, programa.caminho().string());
  EXPECT_FALSE(outro.ModoProgramador);
  EXPECT_TRUE(Criar(Local()).ModoProgramador);
}

TEST_F(TIDTest, NumDiscoLocalAjudaETemporariosFicamNoPrograma) {
  TID id = Criar(Local());
  EXPECT_EQ(id.FicheiroAjuda, "System/Docs/index.html");
  EXPECT_EQ(id.PastaTemporaria, (programa / "Temp").string());
  EXPECT_TRUE(fs::is_directory(programa / "Temp"));
  EXPECT_FALSE(fs::exists(casa / "Corva"));
}

TEST_F(TIDTest, SemPastaTempNoProgramaUsaADoSistema) {
  EscreverBytes(programa / "Temp", "um ficheiro onde devia estar a pasta");
  EXPECT_EQ(Criar(Local()).PastaTemporaria, temporariaSistema.caminho().string());
}

// The guide is read where it is installed; only the temporary files move to the user's disk.
TEST_F(TIDTest, NumDiscoDeRedeTemporariosVaoParaOUtilizador) {
  fs::create_directories(programa / "System/Docs");
  EscreverBytes(programa / "System/Docs/index.html", "<html></html>");
  for (int tipo : {4, 0}) {
    fs::remove_all(casa / "Corva");
    TID id = Criar(Local(tipo));
    EXPECT_EQ(id.FicheiroAjuda, "System/Docs/index.html") << tipo;
    EXPECT_FALSE(fs::exists(casa / "Corva/Local"));
    EXPECT_EQ(id.PastaTemporaria, (casa / "Corva/Temp/CorvaPag3").string());
    EXPECT_TRUE(fs::is_directory(id.PastaTemporaria));
  }
}

TEST_F(TIDTest, NumDiscoDeRedeSemSitioLocalFicaComOQueHa) {
  Plataforma plataforma = Local(4);
  plataforma.unidadeWindows = (casa / "ficheiro").string();
  EscreverBytes(casa / "ficheiro", "não é uma pasta");
  TID id = Criar(plataforma);
  EXPECT_EQ(id.PastaTemporaria, temporariaSistema.caminho().string());

  plataforma.unidadeWindows.clear();
  EXPECT_EQ(Criar(plataforma).PastaTemporaria, temporariaSistema.caminho().string());
}

}  // namespace
