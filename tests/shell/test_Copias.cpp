#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <map>
#include <stdexcept>

#include "shell/Copias.h"
#include "support/InstalacaoTest.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// Three firms and the common database, installed and closed, as the backup dialog sees them.
class CopiasTest : public InstalacaoTest {
 protected:
  CopiasTest() {
    Instalar();
    for (const char* firma : {"Firma001.abs", "Firma002.abs"})
      fs::copy_file(dados / "Firma999.abs", dados / firma);
  }

  std::map<std::string, std::string> Ficheiros() const {
    std::map<std::string, std::string> bytes;
    for (const auto& entrada : fs::directory_iterator(dados))
      bytes[entrada.path().filename().string()] = LerBytes(entrada.path());
    return bytes;
  }

  // An archive with the entries given, each an (name, bytes, unix mode) triple.
  struct Entrada {
    std::string nome, bytes;
    unsigned modo = S_IFREG | 0644;
  };
  fs::path ArquivoCom(const std::vector<Entrada>& entradas) const {
    const fs::path caminho = copias / "QVL_Completo.zip";
    int erro = 0;
    zip_t* zip = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    for (const Entrada& e : entradas) {
      zip_source_t* fonte = zip_source_buffer(zip, e.bytes.data(), e.bytes.size(), 0);
      const zip_int64_t i = zip_file_add(zip, e.nome.c_str(), fonte, ZIP_FL_OVERWRITE);
      zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(e.modo) << 16);
    }
    EXPECT_EQ(zip_close(zip), 0);
    return caminho;
  }

  fs::path dados = programa / "UserQvl";
  PastaTemporaria copias;
  fs::path guardar = copias / "Substituidos";
};

TEST_F(CopiasTest, CopiaGlobalEReposicaoDosQuatroFicheiros) {
  const auto originais = Ficheiros();
  ASSERT_EQ(originais.size(), 4u);
  std::vector<int> totais;
  const ResultadoCopia copia =
      FazerCopia(dados, copias / "Backups", ConjuntoCopia::Global, "999",
                 [&](const std::string&, int, int total) { totais.push_back(total); });
  ASSERT_EQ(copia.erro, "");
  EXPECT_EQ(copia.arquivo, copias / "Backups" / "QVL_Completo.zip");
  EXPECT_EQ(copia.ficheiros, (std::vector<std::string>{"DbFirmas.abs", "Firma001.abs",
                                                       "Firma002.abs", "Firma999.abs"}));
  ASSERT_FALSE(totais.empty());
  EXPECT_EQ(totais.back(), 100);

  for (const auto& [nome, bytes] : originais)
    EscreverBytes(dados / nome, "alterado depois da cópia");
  const ResultadoReposicao reposicao =
      ReporCopia(dados, copia.arquivo, ConjuntoCopia::Global, "999", guardar);
  ASSERT_EQ(reposicao.erro, "");
  EXPECT_EQ(reposicao.repostos.size(), 4u);
  EXPECT_EQ(Ficheiros(), originais);
  EXPECT_EQ(reposicao.guardados, guardar);
  EXPECT_EQ(LerBytes(guardar / "Firma002.abs"), "alterado depois da cópia");
  // Nothing of the work is left beside the data folder.
  for (const auto& entrada : fs::directory_iterator(programa.caminho()))
    EXPECT_EQ(entrada.path().filename().string().find(".reposicao-"), std::string::npos);
}

TEST_F(CopiasTest, CadaConjuntoComOSeuNomeESoOsSeusFicheiros) {
  const ResultadoCopia firma =
      FazerCopia(dados, copias.caminho(), ConjuntoCopia::FirmaCorrente, "002");
  ASSERT_EQ(firma.erro, "");
  EXPECT_EQ(firma.arquivo.filename(), "QVL_Firma002.zip");
  EXPECT_EQ(firma.ficheiros, std::vector<std::string>{"Firma002.abs"});
  const ResultadoCopia comuns = FazerCopia(dados, copias.caminho(), ConjuntoCopia::Comuns, "002");
  EXPECT_EQ(comuns.arquivo.filename(), "QVL_DbFirmas.zip");

  // The firm's archive restores only as that firm's.
  const ResultadoReposicao outra =
      ReporCopia(dados, firma.arquivo, ConjuntoCopia::FirmaCorrente, "001", guardar);
  EXPECT_NE(outra.erro.find("não é o ficheiro da firma 001"), std::string::npos) << outra.erro;
  const ResultadoReposicao comum =
      ReporCopia(dados, firma.arquivo, ConjuntoCopia::Comuns, "002", guardar);
  EXPECT_NE(comum.erro, "");

  const ResultadoCopia semFirma =
      FazerCopia(dados, copias.caminho(), ConjuntoCopia::FirmaCorrente, "005");
  EXPECT_NE(semFirma.erro.find("Firma005.abs não existe"), std::string::npos) << semFirma.erro;
}

TEST_F(CopiasTest, ArquivoComEntradaPerigosaNaoEscreveNada) {
  const std::string base = LerBytes(dados / "Firma001.abs");
  const auto originais = Ficheiros();
  struct Caso {
    Entrada entrada;
    const char* motivo;
  };
  for (const Caso& c : {
           Caso{{"../x.abs", base}, "não é um simples nome de ficheiro"},
           Caso{{"/tmp/x.abs", base}, "não é um simples nome de ficheiro"},
           Caso{{"a/b.abs", base}, "não é um simples nome de ficheiro"},
           Caso{{"a\\b.abs", base}, "não é um simples nome de ficheiro"},
           Caso{{"Firma003.abs", "/etc/passwd", S_IFLNK | 0777}, "é uma ligação"},
           Caso{{"CorvaPag.ini", "x"}, "não é um ficheiro de dados"},
           Caso{{"Firma003.abs", "isto não é uma base de dados"}, "não é uma base de dados"},
       }) {
    const fs::path arquivo = ArquivoCom({{"Firma001.abs", base}, c.entrada});
    const ResultadoReposicao r = ReporCopia(dados, arquivo, ConjuntoCopia::Global, "999", guardar);
    EXPECT_NE(r.erro.find(c.motivo), std::string::npos) << c.entrada.nome << ": " << r.erro;
    EXPECT_NE(r.erro.find("Nada foi reposto."), std::string::npos) << r.erro;
    EXPECT_EQ(Ficheiros(), originais) << c.entrada.nome;
    EXPECT_FALSE(fs::exists(guardar)) << c.entrada.nome;
    EXPECT_FALSE(fs::exists(programa / "x.abs"));
    EXPECT_FALSE(fs::exists("/tmp/x.abs"));
  }
}

TEST_F(CopiasTest, ArquivoTruncadoERecusado) {
  const ResultadoCopia copia = FazerCopia(dados, copias.caminho(), ConjuntoCopia::Global, "999");
  ASSERT_EQ(copia.erro, "");
  const std::string bytes = LerBytes(copia.arquivo);
  EscreverBytes(copia.arquivo, bytes.substr(0, bytes.size() / 2));
  const auto originais = Ficheiros();
  const ResultadoReposicao r =
      ReporCopia(dados, copia.arquivo, ConjuntoCopia::Global, "999", guardar);
  EXPECT_NE(r.erro.find("danificado"), std::string::npos) << r.erro;
  EXPECT_EQ(Ficheiros(), originais);
}

TEST_F(CopiasTest, FalhaNoUltimoPassoDeixaOsFicheirosComoEstavam) {
  const ResultadoCopia copia = FazerCopia(dados, copias.caminho(), ConjuntoCopia::Global, "999");
  ASSERT_EQ(copia.erro, "");
  EscreverBytes(dados / "Firma001.abs", "a versão de hoje");
  const auto antes = Ficheiros();
  // The last file is moved in; then the move stops, as a full disk or a kill would stop it.
  const ResultadoReposicao r = ReporCopia(dados, copia.arquivo, ConjuntoCopia::Global, "999",
                                          guardar, [](const std::string&, int, int total) {
                                            if (total == 100) throw std::runtime_error("simulada");
                                          });
  EXPECT_NE(r.erro.find("Os ficheiros de dados ficaram como estavam"), std::string::npos) << r.erro;
  EXPECT_EQ(Ficheiros(), antes);
}

TEST_F(CopiasTest, UmaCopiaQueFalhaDeixaAAnterior) {
  const ResultadoCopia primeira = FazerCopia(dados, copias.caminho(), ConjuntoCopia::Comuns, "999");
  ASSERT_EQ(primeira.erro, "");
  const std::string anterior = LerBytes(primeira.arquivo);
  EscreverBytes(dados / "DbFirmas.abs", "já não é uma base de dados");
  const ResultadoCopia segunda = FazerCopia(dados, copias.caminho(), ConjuntoCopia::Comuns, "999");
  EXPECT_NE(segunda.erro.find("não é uma base de dados utilizável"), std::string::npos)
      << segunda.erro;
  EXPECT_EQ(LerBytes(primeira.arquivo), anterior);
}

}  // namespace
