#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "masterdata/Firmas.h"
#include "shell/ApagarFirma.h"
#include "shell/Ficheiros.h"
#include "support/InstalacaoTest.h"

namespace fs = std::filesystem;

namespace {

// The names and contents of a zip's entries, read back with libzip.
std::map<std::string, std::string> ConteudoDoZip(const fs::path& caminho) {
  std::map<std::string, std::string> conteudo;
  int erro = 0;
  zip_t* zip = zip_open(caminho.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
  if (!zip) return conteudo;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t dados;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &dados);
    std::string bytes(dados.size, '\0');
    zip_file_t* entrada = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    zip_fread(entrada, bytes.data(), bytes.size());
    zip_fclose(entrada);
    conteudo[dados.name] = bytes;
  }
  zip_close(zip);
  return conteudo;
}

class ApagarFirmaTest : public InstalacaoTest {
 protected:
  ApagarFirmaTest() {
    InstalarEAbrir();
    EXPECT_TRUE(AcrescentarFirma(dm->TableFirmas, "012"));
    dm->TableFirmas.definir("NOME", Valor("Pescas do Namibe"));
    EXPECT_TRUE(dm->TableFirmas.gravar());
    EXPECT_TRUE(dm->CriarFicheiroFirma());
    original = LerFicheiro(Ficheiro()).value_or("");
  }

  fs::path Ficheiro() const { return programa / "UserQvl/Firma012.abs"; }
  fs::path Zip() const { return programa / "Backups/Arquivo/QVL_Firma012.zip"; }
  bool Apagar() {
    return ApagarFirma(*dm, programa.caminho(), "012",
                       [this](int posicao, const std::string&) { posicoes.push_back(posicao); });
  }

  std::string original;
  std::vector<int> posicoes;
};

TEST_F(ApagarFirmaTest, ArquivaOFicheiroAntesDeOApagar) {
  ASSERT_TRUE(dm->AbrirFirma("999"));
  ASSERT_TRUE(Apagar());

  EXPECT_FALSE(fs::exists(Ficheiro()));
  EXPECT_FALSE(ExisteFirma(dm->DatabaseComum, "012"));
  const auto conteudo = ConteudoDoZip(Zip());
  ASSERT_EQ(conteudo.size(), 1u);
  EXPECT_EQ(conteudo.at("Firma012.abs"), original);
  // Another firm's database was open: it is closed all the same.
  EXPECT_FALSE(dm->FirmaAberta());
  ASSERT_FALSE(posicoes.empty());
  EXPECT_EQ(posicoes.back(), 120);
  EXPECT_GE(posicoes.front(), 10);
  EXPECT_FALSE(fs::exists(programa / "Backups/Arquivo/QVL_Firma012.zip.tmp"));
}

TEST_F(ApagarFirmaTest, SubstituiOArquivoDeUmaFirmaComOMesmoNumero) {
  fs::create_directories(Zip().parent_path());
  std::ofstream(Zip()) << "arquivo antigo";
  ASSERT_TRUE(Apagar());
  EXPECT_EQ(ConteudoDoZip(Zip()).at("Firma012.abs"), original);
}

TEST_F(ApagarFirmaTest, SemFicheiroApagaSoORegistoEmSilencio) {
  fs::remove(Ficheiro());
  ASSERT_TRUE(Apagar());
  EXPECT_FALSE(ExisteFirma(dm->DatabaseComum, "012"));
  EXPECT_FALSE(fs::exists(Zip()));
  EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(ApagarFirmaTest, ArquivoQueNaoSePodeEscreverGuardaAFirma) {
  // As root a read-only folder can still be written, so the archive is blocked by what is in
  // its way: a file where the folder should be, or a folder where the archive should be.
  for (const char* obstaculo : {"Backups/Arquivo", "Backups/Arquivo/QVL_Firma012.zip/x"}) {
    SCOPED_TRACE(obstaculo);
    fs::remove_all(programa / "Backups");
    fs::create_directories((programa / obstaculo).parent_path());
    std::ofstream(programa / obstaculo) << "no caminho";
    interacao.mensagens.clear();

    EXPECT_FALSE(Apagar());
    EXPECT_EQ(LerFicheiro(Ficheiro()).value_or(""), original);
    EXPECT_TRUE(ExisteFirma(dm->DatabaseComum, "012"));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_NE(interacao.mensagens[0].texto.find("A firma não foi apagada."), std::string::npos);
    EXPECT_FALSE(fs::exists(programa / "Backups/Arquivo/QVL_Firma012.zip.tmp"));
  }
}

}  // namespace
