#include <gtest/gtest.h>

#include <filesystem>

#include "shell/Pastas.h"
#include "support/Ambiente.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

class PastaEspecialTest : public ::testing::Test {
 protected:
  PastaTemporaria casa;
  VariavelDeAmbiente home{"HOME", casa.caminho().string()};
  VariavelDeAmbiente configuracao{"XDG_CONFIG_HOME", std::nullopt};
  VariavelDeAmbiente dados{"XDG_DATA_HOME", std::nullopt};
  VariavelDeAmbiente temporaria{"TMPDIR", std::nullopt};

  std::string Casa(const std::string& resto) const { return (casa / resto).string(); }
};

TEST_F(PastaEspecialTest, DocumentosVemDasPastasDoUtilizador) {
  fs::create_directories(casa / ".config");
  fs::create_directories(casa / "Os Meus Documentos");
  EscreverBytes(casa / ".config/user-dirs.dirs",
                "# gerado\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                "XDG_DOCUMENTS_DIR=\"$HOME/Os Meus Documentos/\"\n");
  EXPECT_EQ(PastaEspecial(cpDocumentos), Casa("Os Meus Documentos"));
  // Any code below 20 that has no folder of its own answers the documents.
  EXPECT_EQ(PastaEspecial(7), Casa("Os Meus Documentos"));
  EXPECT_EQ(PastaEspecial(-1), Casa("Os Meus Documentos"));
}

TEST_F(PastaEspecialTest, DocumentosSemPastaPropriaCaiNaCasa) {
  EXPECT_EQ(PastaEspecial(cpDocumentos), casa.caminho().string());
  fs::create_directories(casa / "Documents");
  EXPECT_EQ(PastaEspecial(cpDocumentos), Casa("Documents"));
}

TEST_F(PastaEspecialTest, OutrasPastas) {
  EXPECT_EQ(PastaEspecial(cpDadosLocais), Casa(".local/share"));
  EXPECT_EQ(PastaEspecial(cpTemporariaSistema), "/tmp");
  {
    VariavelDeAmbiente tmpdir{"TMPDIR", casa.caminho().string() + "/"};
    EXPECT_EQ(PastaEspecial(cpTemporariaSistema), casa.caminho().string());
  }
  EXPECT_FALSE(PastaEspecial(cpWindows).empty());
  EXPECT_FALSE(PastaEspecial(cpProgramas).empty());
  EXPECT_EQ(PastaEspecial(21), "");
  EXPECT_EQ(UnidadeLocalDoUtilizador(), casa.caminho().string());
}

TEST_F(PastaEspecialTest, SemCasaNaoHaDocumentos) {
  VariavelDeAmbiente semCasa{"HOME", std::nullopt};
  EXPECT_EQ(PastaEspecial(cpDocumentos), "");
  EXPECT_EQ(PastaEspecial(cpDadosLocais), "");
  EXPECT_EQ(UnidadeLocalDoUtilizador(), "");
}

TEST(Unidade, TiposDosSistemasDeFicheiros) {
  for (const char* remoto : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"}) {
    EXPECT_EQ(TipoDoSistemaDeFicheiros(remoto), tuRemota) << remoto;
  }
  EXPECT_EQ(TipoDoSistemaDeFicheiros("ext4"), tuLocal);
  EXPECT_EQ(TipoDoSistemaDeFicheiros("tmpfs"), tuMemoria);
  EXPECT_EQ(TipoDoSistemaDeFicheiros("iso9660"), tuDiscoOptico);
}

TEST(Unidade, APastaDoProgramaEstaNumaMontagem) {
  PastaTemporaria pasta;
  const Unidade unidade = UnidadeDe(pasta.caminho().string());
  ASSERT_FALSE(unidade.raiz.empty());
  EXPECT_TRUE(pasta.caminho().string().starts_with(unidade.raiz));
  EXPECT_NE(unidade.tipo, tuDesconhecida);
  EXPECT_EQ(UnidadeDe("/").raiz, "/");
}

TEST(Unidade, PastaDoExecutavel) {
  EXPECT_EQ(PastaDoExecutavel(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

}  // namespace
