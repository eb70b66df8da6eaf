#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "shell/FicheiroIni.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

const Data Omissao = *Data::DeDiaMesAno(1, 1, 2000);

class FicheiroIniTest : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  fs::path caminho = pasta / "CorvaPag.ini";
  FicheiroIni ini{caminho};

  std::string Bytes() const { return LerBytes(caminho); }
  void Escrever(const std::string& bytes) { EscreverBytes(caminho, bytes); }
};

TEST_F(FicheiroIniTest, SemFicheiroValemAsOmissoes) {
  EXPECT_EQ(ini.nome(), "CorvaIni");
  EXPECT_FALSE(ini.existe("Mapas", "Margem"));
  EXPECT_EQ(ini.lerTexto("Mapas", "Margem", "x"), "x");
  EXPECT_EQ(ini.lerInteiro("Mapas", "Margem", 10), 10);
  EXPECT_TRUE(ini.lerBooleano("Mapas", "Margem", true));
  EXPECT_EQ(ini.lerData("Mapas", "Margem", Omissao), Omissao);
  EXPECT_FALSE(fs::exists(caminho));
}

TEST_F(FicheiroIniTest, GravaEmWindows1252ComCRLF) {
  EXPECT_TRUE(ini.gravarTexto("Seguranças", "Data da ultima reposição.....", "01/01/2000"));
  EXPECT_TRUE(ini.gravarInteiro("Mapas", "Margem", -7));
  EXPECT_TRUE(ini.gravarBooleano("Seguranças", "Ligado", true));
  EXPECT_EQ(Bytes(),
            "[Seguran\xE7"
            "as]\r\n"
            "Data da ultima reposi\xE7\xE3o.....=01/01/2000\r\n"
            "Ligado=1\r\n"
            "\r\n"
            "[Mapas]\r\n"
            "Margem=-7\r\n");
  EXPECT_EQ(ini.lerTexto("Seguranças", "Data da ultima reposição.....", ""), "01/01/2000");
  EXPECT_EQ(ini.lerInteiro("Mapas", "Margem", 0), -7);
  EXPECT_TRUE(ini.lerBooleano("Seguranças", "Ligado", false));
}

TEST_F(FicheiroIniTest, ValoresDosQuatroTipos) {
  const Data data = *Data::DeDiaMesAno(15, 3, 2011);
  ini.gravarData("S", "Data", data);
  ini.gravarBooleano("S", "Falso", false);
  ini.gravarTexto("S", "Pasta", "/home/ana/Os Meus Documentos");
  EXPECT_EQ(ini.lerData("S", "Data", Omissao), data);
  EXPECT_FALSE(ini.lerBooleano("S", "Falso", true));
  EXPECT_EQ(ini.lerTexto("S", "Pasta", ""), "/home/ana/Os Meus Documentos");
  // A value never breaks out of its line.
  ini.gravarTexto("S", "Pasta", "a\r\n[Outra]\nb");
  EXPECT_EQ(ini.lerTexto("S", "Pasta", ""), "a  [Outra] b");
  EXPECT_FALSE(ini.existe("Outra", "b"));
}

TEST_F(FicheiroIniTest, UmaChaveNovaEntraNoFimDaSuaSecao) {
  Escrever("; comentário\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  ini.gravarInteiro("A", "z", 3);
  EXPECT_EQ(Bytes(), "; comentário\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
  ini.gravarInteiro("A", "x", 9);
  EXPECT_EQ(Bytes(), "; comentário\r\n[A]\r\nx=9\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
  EXPECT_TRUE(ini.apagarChave("A", "x"));
  EXPECT_EQ(Bytes(), "; comentário\r\n[A]\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
  EXPECT_TRUE(ini.apagarChave("A", "nenhuma"));
}

TEST_F(FicheiroIniTest, AsChavesComparamSeExactamente) {
  Escrever("[Mapas]\r\nEstilo dos mapas (cores)....=3\r\n  Margem  =  12  \r\n");
  EXPECT_FALSE(ini.existe("Mapas", "Estilo dos mapas (cores)....."));
  EXPECT_EQ(ini.lerInteiro("Mapas", "Estilo dos mapas (cores).....", 0), 0);
  EXPECT_EQ(ini.lerInteiro("Mapas", "Margem", 0), 12);
  EXPECT_FALSE(ini.existe("mapas", "Margem"));
}

struct CasoMau {
  const char* nome;
  std::string conteudo;
};

void PrintTo(const CasoMau& caso, std::ostream* saida) {
  *saida << caso.nome;
}

// Damaged files: what cannot be read yields the default; every other section and key reads as
// it was written; no case stops the program.
class FicheiroEstragadoTest : public FicheiroIniTest,
                              public ::testing::WithParamInterface<CasoMau> {};

TEST_P(FicheiroEstragadoTest, LeOQuePodeEGuardaORestoAoGravar) {
  Escrever(GetParam().conteudo);
  EXPECT_EQ(ini.lerInteiro("Mapas", "Margem", 10), 10);
  EXPECT_EQ(ini.lerData("Mapas", "Data", Omissao), Omissao);
  EXPECT_EQ(ini.lerTexto("Configuração", "Firma", ""), "012");

  EXPECT_TRUE(ini.gravarInteiro("Mapas", "Margem", 15));
  EXPECT_EQ(ini.lerInteiro("Mapas", "Margem", 10), 15);
  EXPECT_EQ(ini.lerTexto("Configuração", "Firma", ""), "012");
  EXPECT_EQ(ini.lerTexto("Outra", "k", ""), "v");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FicheiroEstragadoTest,
    ::testing::Values(
        CasoMau{"TextoOndeSeEsperaNumero",
                "[Mapas]\r\nMargem=abc\r\nData=32/13/2000\r\n[Configura\xE7\xE3o]\r\n"
                "Firma=012\r\n[Outra]\r\nk=v\r\n"},
        CasoMau{"LinhasSemIgual",
                "lixo sem igual\r\n[Mapas]\r\nMargem\r\n\x01\x02\xFF\r\n[Configura\xE7\xE3o]\r\n"
                "Firma=012\r\n[Outra]\r\nk=v\r\n"},
        CasoMau{"UltimaLinhaCortada",
                "[Mapas]\r\nMargem=1x\r\n[Configura\xE7\xE3o]\r\nFirma=012\r\n[Outra]\r\nk=v"},
        CasoMau{"Utf8ComAssinatura",
                "\xEF\xBB\xBF[Mapas]\nMargem=\n[Configuração]\nFirma=012\n[Outra]\nk=v\n"},
        CasoMau{"FimDeLinhaSoCR",
                "[Mapas]\rMargem=9999999999999\r[Configura\xE7\xE3o]\rFirma=012\r"
                "[Outra]\rk=v\r"},
        CasoMau{"BytesNulos", std::string("[Mapas]\r\nMargem=") + '\0' +
                                  "\r\n[Configura\xE7\xE3o]\r\nFirma=012\r\n[Outra]\r\nk=v\r\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FicheiroIniTest, Utf8ComAssinaturaVoltaAoCodigoDoWindows) {
  Escrever("\xEF\xBB\xBF[Configuração]\r\nFirma=012\r\n");
  ini.gravarInteiro("Configuração", "Arredondamento", 2);
  EXPECT_EQ(Bytes(), "[Configura\xE7\xE3o]\r\nFirma=012\r\nArredondamento=2\r\n");
}

TEST_F(FicheiroIniTest, FicheiroSoDeLeituraNaoMuda) {
  const std::string original = "[Mapas]\r\nMargem=12\r\n";
  Escrever(original);
  fs::permissions(caminho, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(ini.lerInteiro("Mapas", "Margem", 10), 12);
  EXPECT_FALSE(ini.gravarInteiro("Mapas", "Margem", 15));
  EXPECT_FALSE(ini.apagarChave("Mapas", "Margem"));
  EXPECT_EQ(Bytes(), original);
}

TEST_F(FicheiroIniTest, FicheiroIlegivelNaoEReescrito) {
  // A folder where the file should be cannot be read as a file, even by the superuser.
  fs::create_directory(caminho);
  EXPECT_EQ(ini.lerInteiro("Mapas", "Margem", 10), 10);
  EXPECT_FALSE(ini.gravarInteiro("Mapas", "Margem", 15));
  EXPECT_TRUE(fs::is_directory(caminho));
}

TEST_F(FicheiroIniTest, SubstituiOFicheiroInteiroEGuardaAsPermissoes) {
  Escrever("[Mapas]\r\nMargem=12\r\n");
  fs::permissions(caminho, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const auto antes = fs::status(caminho).permissions();
  ASSERT_TRUE(ini.gravarInteiro("Mapas", "Margem", 15));
  EXPECT_EQ(fs::status(caminho).permissions(), antes);
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
}

TEST_F(FicheiroIniTest, PastaSemEscritaNaoDeixaNada) {
  const fs::path semPasta = pasta / "nao existe" / "CorvaPag.ini";
  FicheiroIni perdido(semPasta);
  EXPECT_FALSE(perdido.gravarInteiro("Mapas", "Margem", 15));
  EXPECT_FALSE(fs::exists(semPasta.parent_path()));
}

}  // namespace
