// The report's files: complete under their names, or nothing at all.
#include <gtest/gtest.h>

#include <QImage>

#include "AjudaRelatorios.h"
#include "support/PastaTemporaria.h"

namespace {

// Sorted because directory_iterator gives no fixed order. Folders are listed as well, but not what
// is inside them.
std::vector<std::string> Conteudo(const std::filesystem::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta))
    nomes.push_back(entrada.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

class Saidas : public testing::Test {
 protected:
  // The data is chosen for the CSV: a name with a separator and quotes, and an empty amount.
  Saidas()
      : fonte_({"CODI", "NOME", "VENC"},
               {{1, "Ana; \"Nita\"", 150000.5}, {2, "João Gonçalves", Valor()}}) {
    // Two rows a page over an A5 page: the page break comes from a new page after each row.
    Carregar(relatorio_, R"({"pagina": {"papel": "A5"}, "bandas": [
        {"tipo": "Detalhe", "fonte": "frxFunc", "altura": 10, "novaPagina": true, "itens": [
          {"tipo": "campo", "x": 0, "y": 0, "largura": 60, "altura": 10,
           "campo": "frxFunc.NOME"}]}]})");
    relatorio_.definirFontes({{"frxFunc", &fonte_}});
  }

  PastaTemporaria pasta_;
  // Must outlive relatorio_, which holds its address, so it is declared first.
  FonteLinhas fonte_;
  Relatorio relatorio_;
};

TEST_F(Saidas, PdfSubstituiOFicheiroSemDeixarTemporarios) {
  // An older file under the same name, so the export has to replace it.
  EscreverBytes(pasta_ / "mapa.pdf", "antigo");
  std::string erro;
  ASSERT_TRUE(relatorio_.exportarPdf(pasta_ / "mapa.pdf", erro)) << erro;
  EXPECT_EQ(LerBytes(pasta_ / "mapa.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(Conteudo(pasta_.caminho()), std::vector<std::string>{"mapa.pdf"});
  // One page for each of the two rows.
  EXPECT_EQ(PaginasPdf(pasta_ / "mapa.pdf").size(), 2u);
}

TEST_F(Saidas, FicheiroQueNaoSePodeGravarNaoDeixaNada) {
  // The name is taken by a folder: the rename at the end fails.
  std::filesystem::create_directory(pasta_ / "ocupado.pdf");
  std::string erro;
  EXPECT_FALSE(relatorio_.exportarPdf(pasta_ / "ocupado.pdf", erro));
  EXPECT_NE(
      erro.find("Não foi possível gravar o ficheiro \"" + (pasta_ / "ocupado.pdf").string() + "\""),
      std::string::npos)
      << erro;
  // The folder is still there, with no temporary file beside it or, as checked next, inside it.
  EXPECT_EQ(Conteudo(pasta_.caminho()), std::vector<std::string>{"ocupado.pdf"});
  EXPECT_TRUE(std::filesystem::is_empty(pasta_ / "ocupado.pdf"));

  const std::filesystem::path semPasta = pasta_ / "falta" / "mapa.csv";
  EXPECT_FALSE(relatorio_.exportarCsv(semPasta, erro));
  // The whole message is compared, so nothing of the previous error may remain in erro.
  EXPECT_EQ(erro, "Não foi possível gravar o ficheiro \"" + semPasta.string() +
                      "\": a pasta não existe.");
  EXPECT_FALSE(relatorio_.exportarPng(pasta_ / "falta" / "mapa.png", 50, erro));
  EXPECT_EQ(Conteudo(pasta_.caminho()), std::vector<std::string>{"ocupado.pdf"});
}

TEST_F(Saidas, PngUmPorPagina) {
  std::string erro;
  ASSERT_TRUE(relatorio_.exportarPng(pasta_ / "mapa.png", 100, erro)) << erro;
  // The first page keeps the name given and the second gets "-2". That one sorts first because '-'
  // comes before '.'.
  EXPECT_EQ(Conteudo(pasta_.caminho()), (std::vector<std::string>{"mapa-2.png", "mapa.png"}));
  const QImage primeira(QString::fromStdString((pasta_ / "mapa.png").string()));
  // 148 mm / 25.4 * 100 = 582.7 and 210 mm / 25.4 * 100 = 826.8, rounded.
  EXPECT_EQ(primeira.size(), QSize(583, 827));  // A5 at 100 dpi
  // Converted because QImage also compares formats, and a PNG may load in another one.
  EXPECT_EQ(relatorio_.pagina(2, 100),
            QImage(QString::fromStdString((pasta_ / "mapa-2.png").string()))
                .convertToFormat(QImage::Format_RGB32));
}

TEST_F(Saidas, CsvDasLinhasDoDetalhe) {
  std::string erro;
  ASSERT_TRUE(relatorio_.exportarCsv(pasta_ / "mapa.csv", erro)) << erro;
  // The columns of the source are written, though the model prints just NOME. The byte order mark
  // is a literal of its own: joined to "CODI", its last escape would take the C as another hex
  // digit. Quotes are doubled inside a quoted field, and the empty amount leaves an empty field.
  EXPECT_EQ(LerBytes(pasta_ / "mapa.csv"),
            "\xEF\xBB\xBF"
            "CODI;NOME;VENC\n"
            "1;\"Ana; \"\"Nita\"\"\";150000,5\n"
            "2;João Gonçalves;\n");
}

}  // namespace
