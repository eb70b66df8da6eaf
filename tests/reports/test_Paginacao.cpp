// The flow over pages: page count and numbers, column headers, groups, totals, conditions and
// keep-together, read back from the PDF the report writes.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <cstdio>

#include "AjudaRelatorios.h"
#include "support/PastaTemporaria.h"

namespace {

// Three padded digits keep the names the same length up to 999, so a search for one never hits
// part of another: "Pessoa 005" is not inside "Pessoa 052".
std::string Nome(int n) {
  char nome[16];
  std::snprintf(nome, sizeof nome, "Pessoa %03d", n);
  return nome;
}

// One text item as JSON, at y 0 and 5 mm high. resto is pasted as it stands before the closing
// brace, so it must hold complete members with no comma at the end; nome is not escaped either.
std::string Item(const std::string& nome, double x, double largura, const std::string& resto) {
  return R"({"tipo": "texto", "nome": ")" + nome + R"(", "x": )" + std::to_string(x) +
         R"(, "y": 0, "largura": )" + std::to_string(largura) + R"(, "altura": 5, )" + resto + "}";
}

// A listing of NOME and VALOR: page header, column header, 5 mm rows and a page footer leave
// room for 52 rows a page.
const std::string Listagem =
    Modelo(R"({"tipo": "CabecalhoPagina", "altura": 5, "itens": [)" +
           Item("Cabecalho", 0, 100, R"("texto": "Listagem de [Firma]")") + R"(]},
       {"tipo": "CabecalhoColunas", "altura": 5, "itens": [)" +
           Item("Colunas", 0, 100, R"("texto": "Nome e valor")") + R"(]},
       {"tipo": "Detalhe", "fonte": "frxL", "altura": 5, "itens": [)" +
           Item("Nome", 0, 100, R"("texto": "[frxL.NOME]")") + "," +
           Item("Valor", 100, 40, R"("texto": "[frxL.VALOR]", "formato": "moeda")") + R"(]},
       {"tipo": "RodapePagina", "altura": 5, "itens": [)" +
           Item("Pagina", 100, 90, R"("texto": "Página [Pagina] de [TotalPaginas]")") + "]}");

// A test sets fonte_ first, through Preencher or directly, then loads the model with ComModelo,
// calls preparar for the page count and reads the text back with Pdf.
class Paginacao : public testing::Test {
 protected:
  // Row n is worth n * 1.5, so row 120 shows 180,00. With 0 the source has its two columns and no
  // rows.
  void Preencher(int linhas) {
    std::vector<std::vector<Valor>> dados;
    for (int n = 1; n <= linhas; ++n)
      dados.push_back({Nome(n), n * 1.5});
    fonte_ = std::make_unique<FonteLinhas>(std::vector<std::string>{"NOME", "VALOR"}, dados);
  }
  ::Relatorio& ComModelo(const std::string& modelo) {
    Carregar(relatorio_, modelo);
    // The report gets a plain pointer: fonte_ must be set before this and stay in place while the
    // report uses it.
    relatorio_.definirFontes({{"frxL", fonte_.get()}});
    VariaveisMapa variaveis;
    variaveis.adicionarTexto("Firma", "Águas do Cuanza");
    relatorio_.definirVariaveis(variaveis);
    return relatorio_;
  }
  // Text of each page of the exported file. A second call in the same test writes to the same
  // mapa.pdf. The check is an EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  std::vector<std::string> Pdf() {
    std::string erro;
    EXPECT_TRUE(relatorio_.exportarPdf(pasta_ / "mapa.pdf", erro)) << erro;
    return PaginasPdf(pasta_ / "mapa.pdf");
  }

  PastaTemporaria pasta_;
  // Declared before relatorio_, so it is destroyed after the report that points to it.
  std::unique_ptr<FonteLinhas> fonte_;
  ::Relatorio relatorio_;
};

TEST_F(Paginacao, ListagemEmTresPaginasNumeradas) {
  // At 52 rows a page, 120 rows make 52 + 52 + 16: three pages.
  Preencher(120);
  EXPECT_EQ(ComModelo(Listagem).preparar(), 3);
  const std::vector<std::string> paginas = Pdf();
  ASSERT_EQ(paginas.size(), 3u);
  for (int p = 0; p < 3; ++p) {
    EXPECT_NE(paginas[p].find("Listagem de Águas do Cuanza"), std::string::npos);
    EXPECT_NE(paginas[p].find("Nome e valor"), std::string::npos) << "página " << p + 1;
    // Page 1 already says "de 3", so the total has to be known before the first footer is written.
    EXPECT_NE(paginas[p].find("Página " + std::to_string(p + 1) + " de 3"), std::string::npos);
  }
  EXPECT_NE(paginas[0].find(Nome(52)), std::string::npos);
  EXPECT_EQ(paginas[0].find(Nome(53)), std::string::npos);
  EXPECT_NE(paginas[1].find(Nome(53)), std::string::npos);
  // Name and value belong to the same band, so they come back on one line.
  EXPECT_NE(paginas[2].find(Nome(120) + " 180,00"), std::string::npos) << paginas[2];

  // Printing one page of the middle: still numbered among all of them.
  {
    // The inner block destroys the writer, and so finishes the file, before PaginasPdf opens it.
    QPdfWriter escritor(QString::fromStdString((pasta_ / "p2.pdf").string()));
    relatorio_.imprimir(escritor, 2, 2);
  }
  const std::vector<std::string> segunda = PaginasPdf(pasta_ / "p2.pdf");
  ASSERT_EQ(segunda.size(), 1u);
  EXPECT_NE(segunda[0].find("Página 2 de 3"), std::string::npos);
  EXPECT_NE(segunda[0].find(Nome(53)), std::string::npos);
}

TEST_F(Paginacao, SemLinhasUmaPaginaComCabecalhos) {
  Preencher(0);
  // The headers and the footer print even without a detail row, so there is one page rather than
  // none.
  EXPECT_EQ(ComModelo(Listagem).preparar(), 1);
  const std::vector<std::string> paginas = Pdf();
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_NE(paginas[0].find("Nome e valor"), std::string::npos);
  EXPECT_NE(paginas[0].find("Página 1 de 1"), std::string::npos);
}

// Groups on DEPT: the header already shows the group's sum, the footer reads the group's last
// row, the summary adds up the report, and a zero value does not print.
TEST_F(Paginacao, TotaisDeGrupoEDoMapa) {
  // Rows of a department stand together. A adds up to 10,5 + 0 + 20 = 30,50, B to 1 000 000 +
  // 234,5 = 1 000 234,50, and the report to 1 000 265,00.
  fonte_ = std::make_unique<FonteLinhas>(std::vector<std::string>{"DEPT", "NOME", "VALOR"},
                                         std::vector<std::vector<Valor>>{{"A", "Ana1", 10.5},
                                                                         {"A", "Ana2", 0.0},
                                                                         {"A", "Ana3", 20},
                                                                         {"B", "Bento1", 1000000},
                                                                         {"B", "Bento2", 234.5}});
  // The key is the bare column name here and frxL.DEPT in the keep-together test; both forms work.
  // The condition of Valor is the amount itself, so 0 hides the item.
  const std::string modelo = Modelo(
      R"({"tipo": "CabecalhoGrupo", "nome": "Dept", "chave": "DEPT", "altura": 5, "itens": [)" +
      Item("Cab", 0, 150, R"("texto": "Grupo [frxL.DEPT] soma [Soma(frxL.VALOR)]",
           "formato": "moeda")") +
      R"(]}, {"tipo": "Detalhe", "fonte": "frxL", "altura": 5, "itens": [)" +
      Item("Nome", 0, 50, R"("texto": "[frxL.NOME]")") + "," +
      Item("Valor", 50, 50, R"("texto": "[frxL.VALOR]", "formato": "moeda",
           "condicao": "frxL.VALOR")") +
      R"(]}, {"tipo": "RodapeGrupo", "altura": 5, "itens": [)" +
      Item("Fim", 0, 150, R"("texto": "Fim [frxL.DEPT] [frxL.NOME]: [Soma(frxL.VALOR)]",
           "formato": "moeda")") +
      R"(]}, {"tipo": "Sumario", "altura": 5, "itens": [)" +
      Item("Total", 0, 150, R"("texto": "Total geral: [Soma(frxL.VALOR)]", "formato": "moeda")") +
      "]}");
  EXPECT_EQ(ComModelo(modelo).preparar(), 1);
  const std::vector<std::string> paginas = Pdf();
  ASSERT_EQ(paginas.size(), 1u);
  const std::string& texto = paginas[0];
  for (const char* esperado :
       {"Grupo A soma 30,50", "Fim A Ana3: 30,50", "Grupo B soma 1 000 234,50",
        "Fim B Bento2: 1 000 234,50", "Total geral: 1 000 265,00", "Ana1", "10,50"})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  // The rest of this line, trailing spaces aside, must be the name alone: a printed zero would
  // follow it. Without a line break find gives npos, and substr runs to the end of the text.
  const std::size_t ana2 = texto.find("Ana2");
  ASSERT_NE(ana2, std::string::npos);
  const std::string linha = texto.substr(ana2, texto.find('\n', ana2) - ana2);
  EXPECT_EQ(linha.substr(0, linha.find_last_not_of(' ') + 1), "Ana2");
  EXPECT_LT(texto.find("Grupo A"), texto.find("Ana1"));
  EXPECT_LT(texto.find("Fim A"), texto.find("Grupo B"));
}

// A group that does not fit in the rest of the page starts the next one when kept together.
TEST_F(Paginacao, GrupoMantidoJuntoComecaNovaPagina) {
  // 50 rows in A, 10 in B. With its 6 mm header A takes 256 mm. The 52 rows and 15 mm of other
  // bands in Listagem show that a page holds at least 275 mm, so B's header and a row still fit,
  // but not its whole 56 mm.
  std::vector<std::vector<Valor>> dados;
  for (int n = 1; n <= 60; ++n)
    dados.push_back({n <= 50 ? "A" : "B", Nome(n), 1.0});
  fonte_ = std::make_unique<FonteLinhas>(std::vector<std::string>{"DEPT", "NOME", "VALOR"}, dados);
  const auto modelo = [](bool junto) {
    return Modelo(R"({"tipo": "CabecalhoGrupo", "chave": "frxL.DEPT", "altura": 6,
                      "manterJunto": )" +
                  std::string(junto ? "true" : "false") + R"(, "itens": [)" +
                  Item("Cab", 0, 150, R"("texto": "Grupo [frxL.DEPT]")") +
                  R"(]}, {"tipo": "Detalhe", "fonte": "frxL", "altura": 5, "itens": [)" +
                  Item("Nome", 0, 50, R"("texto": "[frxL.NOME]")") + "]}");
  };
  // Both models give two pages, so the count cannot tell them apart; the page that holds "Grupo B"
  // does.
  EXPECT_EQ(ComModelo(modelo(false)).preparar(), 2);
  EXPECT_NE(Pdf()[0].find("Grupo B"), std::string::npos);

  EXPECT_EQ(ComModelo(modelo(true)).preparar(), 2);
  const std::vector<std::string> paginas = Pdf();
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[0].find("Grupo B"), std::string::npos);
  // A stays where it was: its last row is still on the first page.
  EXPECT_NE(paginas[0].find(Nome(50)), std::string::npos);
  EXPECT_NE(paginas[1].find("Grupo B"), std::string::npos);
}

}  // namespace
