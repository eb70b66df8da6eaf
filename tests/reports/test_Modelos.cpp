// Templates that cannot be used: the message names the file, the band and the item at fault.
#include <gtest/gtest.h>

#include "AjudaRelatorios.h"
#include "support/PastaTemporaria.h"

namespace {

// One template that must not load. The message is compared only as far as the text given here, so
// a case can leave out a long ending such as the list of accepted types.
struct ModeloErrado {
  const char* caso;
  std::string modelo;
  std::string mensagem;  // the start of the message
};

// Left without its closing brace on purpose: a case adds "}" to finish the item, or a comma and
// one more attribute first. The height of 5 matters to the case whose band is only 4 high.
const std::string Texto =
    R"({"tipo": "texto", "nome": "Valor", "x": 0, "y": 0, "largura": 50, "altura": 5,
        "texto": "x")";

class ModelosErrados : public testing::TestWithParam<ModeloErrado> {};

TEST_P(ModelosErrados, MensagemNomeiaFicheiroBandaItem) {
  Relatorio relatorio;
  std::string erro;
  // The template comes from the string. "Teste.FR3" is passed beside it and shows up as the file
  // name in the message.
  EXPECT_FALSE(relatorio.carregarTexto(GetParam().modelo, "Teste.FR3", erro));
  // substr stops at the end of a shorter message, so a message cut short fails the comparison
  // instead of throwing. The whole text is shown on failure.
  EXPECT_EQ(erro.substr(0, GetParam().mensagem.size()), GetParam().mensagem) << erro;
  EXPECT_EQ(relatorio.paginas(), 1);  // an empty report
}

INSTANTIATE_TEST_SUITE_P(
    Carregar, ModelosErrados,
    testing::Values(
        ModeloErrado{"sintaxe", "{\"bandas\": [\n  {\"tipo\": \"Detalhe\" \"altura\": 5}\n]}",
                     "Mapa \"Teste.FR3\", linha 2, coluna 23: falta uma vírgula ou uma chaveta "
                     "\"}\"."},
        ModeloErrado{"banda desconhecida", Modelo(R"({"tipo": "Detalhes", "altura": 5})"),
                     "Mapa \"Teste.FR3\", banda \"Detalhes\" (1): o atributo \"tipo\" não aceita "
                     "\"Detalhes\" (use \"TituloMapa\""},
        ModeloErrado{"item desconhecido", Modelo(R"({"tipo": "Sumario", "altura": 5, "itens": [
                         {"tipo": "textoo", "nome": "A", "x": 0, "y": 0}]})"),
                     "Mapa \"Teste.FR3\", banda \"Sumario\" (1), item \"A\" (1): o atributo "
                     "\"tipo\" não aceita \"textoo\""},
        ModeloErrado{"falta atributo",
                     Modelo(R"({"tipo": "TituloMapa", "nome": "Cima", "altura": 5, "itens": [)" +
                            Texto + R"(}, {"tipo": "texto", "x": 0, "y": 0, "largura": 5,
                            "altura": 5}]})"),
                     "Mapa \"Teste.FR3\", banda \"Cima\" (1), item \"texto\" (2): falta o "
                     "atributo \"texto\"."},
        ModeloErrado{"tipo errado", Modelo(R"({"tipo": "Sumario", "altura": "5"})"),
                     "Mapa \"Teste.FR3\", banda \"Sumario\" (1): o atributo \"altura\" deve ser "
                     "um número."},
        ModeloErrado{"fora da banda",
                     Modelo(R"({"tipo": "Sumario", "altura": 4, "itens": [)" + Texto + "}]}"),
                     "Mapa \"Teste.FR3\", banda \"Sumario\" (1), item \"Valor\" (1): o item sai "
                     "da banda"},
        ModeloErrado{"fora da banda repetido",
                     Modelo(R"({"tipo": "Sumario", "altura": 20, "itens": [{"tipo": "repetir",
                         "nome": "Linhas", "vezes": 6, "dy": 5, "item": {"tipo": "linha",
                         "x": 0, "y": 0, "largura": 190}}]})"),
                     "Mapa \"Teste.FR3\", banda \"Sumario\" (1), item \"Linhas\" (1): o item sai "
                     "da banda"},
        ModeloErrado{"estilo desconhecido",
                     Modelo(R"({"tipo": "Sumario", "altura": 5, "itens": [)" + Texto +
                            R"(, "estilo": "Negrito"}]})"),
                     "Mapa \"Teste.FR3\", banda \"Sumario\" (1), item \"Valor\" (1): o estilo "
                     "\"Negrito\" não existe."},
        ModeloErrado{"atributo mal escrito",
                     Modelo(R"({"tipo": "Sumario", "altura": 5, "itens": [)" + Texto +
                            R"(, "alinhamneto": "direita"}]})"),
                     "Mapa \"Teste.FR3\", banda \"Sumario\" (1), item \"Valor\" (1): atributo "
                     "desconhecido: \"alinhamneto\"."},
        ModeloErrado{"cor do estilo", Modelo("", R"("Titulo": {"cor": "azulado"})"),
                     "Mapa \"Teste.FR3\", estilo \"Titulo\": a cor \"azulado\""},
        ModeloErrado{"rodapé sem grupo",
                     Modelo(R"({"tipo": "CabecalhoGrupo", "nome": "Dept", "chave": "DEPT",
                                "altura": 5},
                               {"tipo": "RodapeGrupo", "nome": "Fim", "grupo": "Seccao",
                                "altura": 5})"),
                     "Mapa \"Teste.FR3\", banda \"Fim\" (2): não há cabeçalho de grupo "
                     "\"Seccao\"."},
        ModeloErrado{"dois detalhes", Modelo(R"({"tipo": "Detalhe", "fonte": "frxL", "altura": 5},
                               {"tipo": "Detalhe", "nome": "Outro", "fonte": "frxL",
                                "altura": 5})"),
                     "Mapa \"Teste.FR3\", banda \"Outro\" (2): um mapa só pode ter uma banda "
                     "Detalhe."}),
    [](const testing::TestParamInfo<ModeloErrado>& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so spaces are
      // dropped: "falta atributo" becomes "faltaatributo". Names must also stay unique after that,
      // so two cases may not differ in spaces or punctuation alone.
      std::string nome;
      for (const char* c = info.param.caso; *c; ++c) {
        // The cast is needed because the bytes of accented letters may be negative as char, which
        // isalnum does not allow.
        if (std::isalnum(static_cast<unsigned char>(*c))) nome += *c;
      }
      return nome;
    });

// These templates are well formed, and their mistakes lie in names that can only be checked
// against the data sources. That is why definirFontes comes before verificar.
TEST(Modelos, VerificarNomeiaCampoOuConjuntoQueNaoExiste) {
  // Both sources have columns but no rows, so a field has to be found by its column name, not by
  // its data.
  FonteLinhas recibos({"recRecN", "recNome", "rec_VALO"}, {});
  FonteLinhas linhas({"DEPT", "VALOR"}, {});
  const FontesMapa fontes = {{"frxMemRecibos", &recibos}, {"frxL", &linhas}};
  const std::string titulo = R"({"tipo": "TituloMapa", "altura": 5})";
  // Builds a whole text item, with resto supplying its "texto" and, when wanted, a "condicao".
  const auto item = [](const std::string& nome, const std::string& resto) {
    return R"({"tipo": "texto", "nome": ")" + nome +
           R"(", "x": 0, "y": 0, "largura": 20, "altura": 5, )" + resto + "}";
  };
  // Four items that must pass: a field in another letter case, a field inside Soma, a negated
  // condition, and a variable that belongs to no source. They come before the wrong item, so a
  // message naming item 5 also shows that none of them was refused.
  const std::string quatro = item("A", R"("texto": "[FrxMemRecibos.RECNOME]")") + "," +
                             item("B", R"("texto": "[Soma(frxMemRecibos.rec_VALO)]")") + "," +
                             item("C", R"("texto": "x", "condicao": "!frxL.VALOR")") + "," +
                             item("D", R"("texto": "[Variavel Livre]")") + ",";
  // The title takes the first place where it is used, which makes the faulty band number 2. A
  // group's key is written without a source and is looked up in the detail band's, so "DEPTX" is
  // reported as "frxL.DEPTX" even though the detail comes after it.
  const struct {
    std::string modelo;
    std::string mensagem;
  } casos[] = {
      {Modelo(titulo +
              R"(, {"tipo": "Detalhe", "fonte": "frxMemRecibos", "altura": 5, "itens": [)" +
              quatro + item("Valor", R"("texto": "[frxMemRecibos.recXPTO]")") + "]}"),
       "Mapa \"RecibosA4.FR3\", banda \"Detalhe\" (2), item \"Valor\" (5): o campo "
       "\"frxMemRecibos.recXPTO\" não existe."},
      {Modelo(titulo + R"(, {"tipo": "Sumario", "altura": 5, "itens": [)" + quatro +
              item("Total", R"("texto": "[Soma(frxNada.VALOR)]")") + "]}"),
       "Mapa \"RecibosA4.FR3\", banda \"Sumario\" (2), item \"Total\" (5): o conjunto de dados "
       "\"frxNada\" não existe."},
      {Modelo(R"({"tipo": "CabecalhoGrupo", "nome": "Dept", "chave": "DEPTX", "altura": 5},
                 {"tipo": "Detalhe", "fonte": "frxL", "altura": 5})"),
       "Mapa \"RecibosA4.FR3\", banda \"Dept\" (1): o campo \"frxL.DEPTX\" não existe."},
      {Modelo(R"({"tipo": "Detalhe", "fonte": "frxNada", "altura": 5})"),
       "Mapa \"RecibosA4.FR3\", banda \"Detalhe\" (1): o conjunto de dados \"frxNada\" não "
       "existe."},
      {Modelo(R"({"tipo": "Sumario", "altura": 5, "condicao": "frxL.VALORES"})"),
       "Mapa \"RecibosA4.FR3\", banda \"Sumario\" (1): o campo \"frxL.VALORES\" não existe."},
  };
  for (const auto& caso : casos) {
    Relatorio relatorio;
    Carregar(relatorio, caso.modelo, "RecibosA4.FR3");
    relatorio.definirFontes(fontes);
    std::string erro;
    EXPECT_FALSE(relatorio.verificar(erro));
    // Compared in full here, unlike the loading errors above, which are compared by their start.
    EXPECT_EQ(erro, caso.mensagem);
    EXPECT_EQ(relatorio.preparar(), 1);  // what does not resolve prints empty
  }
}

// A failed load must not leave the earlier template in place, and the same report must still be
// able to load another file.
TEST(Modelos, FicheiroQueNaoExisteDeixaOMapaVazio) {
  PastaTemporaria pasta;
  Relatorio relatorio;
  // Loaded first so that the failed load below has something to clear; on a new report the empty
  // text would prove nothing.
  Carregar(relatorio, Modelo(R"({"tipo": "TituloMapa", "altura": 5})"));
  std::string erro;
  EXPECT_FALSE(relatorio.carregar(pasta / "Falta.FR3", erro));
  // The message gives the file name without its folder.
  EXPECT_EQ(erro, "Mapa \"Falta.FR3\": o ficheiro não existe.");
  EXPECT_TRUE(relatorio.texto().empty());
  EXPECT_EQ(relatorio.paginas(), 1);

  const std::string modelo = Modelo(R"({"tipo": "TituloMapa", "altura": 5})");
  EscreverBytes(pasta / "Bom.FR3", modelo);
  EXPECT_TRUE(relatorio.carregar(pasta / "Bom.FR3", erro)) << erro;
  // The text is kept exactly as it was read, not rebuilt from the parsed template.
  EXPECT_EQ(relatorio.texto(), modelo);
}

// The example of the templates' README loads, resolves and prints as written.
TEST(Modelos, ExemploDoLeiaMe) {
  const std::string leiaMe = LerBytes(std::filesystem::path(CORVAPAG_MAPAS) / "README.md");
  // The example is the first json block of the README, so a block put before it would be tested in
  // its place.
  const std::size_t inicio = leiaMe.find("```json\n");
  ASSERT_NE(inicio, std::string::npos);
  // 8 is the length of the opening fence with its line break. Searching from there keeps the
  // opening fence from being taken for the closing one.
  const std::size_t fim = leiaMe.find("```", inicio + 8);
  // Rows of one category stand together, and the totals expected below follow from them: 1000 + 0
  // for category 1, 250 for category 2 and 1250 overall.
  FonteLinhas mapas({"CODI", "NOME", "C_CATE", "VENC"},
                    {{1, "Ana", 1, 1000.0}, {2, "Bento", 1, 0.0}, {3, "Carla", 2, 250.0}});
  // Category 2 has no row here although Carla belongs to it, and the example must still print her
  // total.
  FonteLinhas categorias({"CODI", "DESC"}, {{1, "Técnicos"}});
  Relatorio relatorio;
  Carregar(relatorio, leiaMe.substr(inicio + 8, fim - inicio - 8), "Exemplo.FR3");
  relatorio.definirFontes({{"frxMapas", &mapas}, {"frxCate", &categorias}});
  std::string erro;
  EXPECT_TRUE(relatorio.verificar(erro)) << erro;
  PastaTemporaria pasta;
  ASSERT_TRUE(relatorio.exportarPdf(pasta / "exemplo.pdf", erro)) << erro;
  const std::vector<std::string> paginas = PaginasPdf(pasta / "exemplo.pdf");
  // Fatal, because the loop below reads the first page.
  ASSERT_EQ(paginas.size(), 1u);
  // Each text is searched for anywhere on the page, so the layout may change. The amounts must
  // keep a space between thousands and a decimal comma.
  for (const char* esperado : {"Listagem de Vencimentos", "Total: 1 000,00", "Total: 250,00",
                               "Total geral: 1 250,00 Kz", "Página 1 de 1"})
    EXPECT_NE(paginas[0].find(esperado), std::string::npos) << esperado << "\n" << paginas[0];
}

}  // namespace
