// Style files: each of the four shipped files restyles a template's styles of the same names.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "AjudaRelatorios.h"
#include "support/PastaTemporaria.h"

namespace {

const std::filesystem::path Estilos = std::filesystem::path(CORVAPAG_MAPAS) / "Styles";

// Two boxes: one in a style the files define, one in the template's own style.
const std::string ComCaixas = Modelo(
    R"({"tipo": "TituloMapa", "altura": 30, "itens": [
         {"tipo": "caixa", "x": 0, "y": 0, "largura": 50, "altura": 20, "estilo": "Cabecalho"},
         {"tipo": "caixa", "x": 60, "y": 0, "largura": 50, "altura": 20, "estilo": "Proprio"}]})",
    R"("Cabecalho": {"fundo": "#00FF00"}, "Proprio": {"fundo": "#0000FF"})");

// The colours at the boxes' middles, at 72 dpi (a point a millimetre is 72 / 25.4 dots).
std::pair<QColor, QColor> Cores(const Relatorio& relatorio) {
  const QImage pagina = relatorio.pagina(1, 72);
  const auto em = [&](double x, double y) {
    return pagina.pixelColor(static_cast<int>(x * 72 / 25.4), static_cast<int>(y * 72 / 25.4));
  };
  return {em(35, 20), em(95, 20)};
}

TEST(Estilos, FicheiroSubstituiOsEstilosDoMesmoNome) {
  const struct {
    const char* ficheiro;
    QColor cabecalho;
  } casos[] = {{"Estilo Azul.fs3", QColor("#DCE6F2")},
               {"Estilo Cinzento.fs3", QColor("#E6E6E6")},
               {"Estilo Mono.fs3", QColor(Qt::white)},  // no background
               {"Estilo Vivo.fs3", QColor("#FFE4B5")}};
  Relatorio relatorio;
  Carregar(relatorio, ComCaixas);
  EXPECT_EQ(Cores(relatorio), std::make_pair(QColor("#00FF00"), QColor("#0000FF")));
  for (const auto& caso : casos) {
    Carregar(relatorio, ComCaixas);
    std::string erro;
    ASSERT_TRUE(relatorio.carregarEstilos(Estilos / caso.ficheiro, erro)) << erro;
    EXPECT_EQ(Cores(relatorio), std::make_pair(caso.cabecalho, QColor("#0000FF"))) << caso.ficheiro;
  }
}

TEST(Estilos, OsQuatroFicheirosDefinemOsMesmosNomes) {
  const char* nomes[] = {"Titulo", "Cabecalho", "CabecalhoColuna", "Dados",
                         "Total",  "Destaque",  "Rodape"};
  for (const char* ficheiro :
       {"Estilo Azul.fs3", "Estilo Cinzento.fs3", "Estilo Mono.fs3", "Estilo Vivo.fs3"}) {
    for (const char* nome : nomes) {
      // A template whose only style is cut down to nothing: the file must give it its colour.
      Relatorio relatorio;
      Carregar(relatorio, Modelo(R"({"tipo": "TituloMapa", "altura": 30, "itens": [
                 {"tipo": "caixa", "x": 0, "y": 0, "largura": 50, "altura": 20, "estilo": ")" +
                                     std::string(nome) + R"("}]})",
                                 "\"" + std::string(nome) + R"(": {"fundo": "#FF00FF"})"));
      std::string erro;
      ASSERT_TRUE(relatorio.carregarEstilos(Estilos / ficheiro, erro)) << erro;
      EXPECT_NE(Cores(relatorio).first, QColor("#FF00FF")) << ficheiro << " " << nome;
    }
  }
}

TEST(Estilos, FicheiroErradoNomeiaFicheiroEEstilo) {
  PastaTemporaria pasta;
  EscreverBytes(pasta / "Mau.fs3", R"({"estilos": {"Titulo": {"cor": "azulado"}}})");
  Relatorio relatorio;
  Carregar(relatorio, ComCaixas);
  std::string erro;
  EXPECT_FALSE(relatorio.carregarEstilos(pasta / "Mau.fs3", erro));
  EXPECT_EQ(erro,
            "Estilos \"Mau.fs3\", estilo \"Titulo\": a cor \"azulado\" do atributo \"cor\" não é "
            "válida (escreva-a como \"#RRGGBB\").");
  EXPECT_FALSE(relatorio.carregarEstilos(pasta / "Falta.fs3", erro));
  EXPECT_EQ(erro, "Estilos \"Falta.fs3\": o ficheiro não existe.");
  EXPECT_EQ(Cores(relatorio).first, QColor("#00FF00"));  // the template's styles stay
}

}  // namespace
