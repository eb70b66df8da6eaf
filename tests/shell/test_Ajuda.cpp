/*
 * Checks the help guide on disk against the tables that lead into it, and the mail and web
 * addresses behind the menu options. The first two tests go over the guide's folder: the pages
 * named by topics, contexts and main pages must exist, and so must the files the pages link to.
 * The next follows button tags, page numbers and window names to their topic or context. The last
 * two build addresses from an EnderecosInternet, filled by hand or read from a settings file in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "shell/Ajuda.h"
#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "shell/Paginas.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// The guide as the build installs it beside the program.
const fs::path Guia = CORVAPAG_DOCS;

TEST(Ajuda, CadaTopicoEContextoTemPaginaNoGuia) {
  for (const PaginaDeAjuda& p : PaginasDeAjuda()) {
    EXPECT_TRUE(fs::is_regular_file(Guia / p.ficheiro)) << p.contexto << " " << p.ficheiro;
  }
  // Covers the whole range of page numbers, so a page added to the program needs a file here too;
  // one without a topic of its own may share the introduction, as page 9 does.
  for (int pagina = 0; pagina < NumeroDePaginas; ++pagina) {
    EXPECT_TRUE(fs::is_regular_file(Guia / FicheiroDaPaginaPrincipal(pagina))) << pagina;
  }
  EXPECT_TRUE(fs::is_regular_file(Guia / PaginaConteudo));
}

// Every page's links (pages, anchors of pages, the style sheet) lead somewhere that exists,
// and every page of the folder can be reached from the contents page.
TEST(Ajuda, LigacoesDoGuiaLevamAPaginasQueExistem) {
  // Captures what stands between the double quotes of href or src. The backslash before the last
  // quote keeps the raw string from ending there, as a bracket followed directly by a quote would
  // close it.
  const std::regex ligacao(R"((?:href|src)="([^"]*)\")");
  // The contents page is put in from the start, since it need not link to itself to pass the last
  // loop.
  std::set<std::string> ligadas{std::string(PaginaConteudo)};
  int paginas = 0;
  for (const auto& entrada : fs::directory_iterator(Guia)) {
    if (entrada.path().extension() != ".html") continue;
    ++paginas;
    const std::string html = LerBytes(entrada.path());
    EXPECT_NE(html.find("<title>"), std::string::npos) << entrada.path();
    for (std::sregex_iterator m(html.begin(), html.end(), ligacao), fim; m != fim; ++m) {
      const std::string alvo = (*m)[1].str();
      // Addresses outside the guide are not looked up.
      if (alvo.starts_with("http") || alvo.starts_with("mailto:")) continue;
      // Cuts off the anchor: "pagina.html#ponto" leaves "pagina.html", while "#ponto" leaves
      // nothing and is skipped as a link within the same page.
      const std::string ficheiro = alvo.substr(0, alvo.find('#'));
      if (ficheiro.empty()) continue;
      EXPECT_TRUE(fs::is_regular_file(Guia / ficheiro))
          << entrada.path().filename() << " -> " << alvo;
      // Links found on other pages do not count, so a page must be linked directly from the
      // contents page.
      if (entrada.path().filename() == PaginaConteudo) ligadas.insert(ficheiro);
    }
  }
  // Guards against a folder with hardly any pages, over which the loops would pass without proving
  // much.
  EXPECT_GT(paginas, 1);
  for (const auto& entrada : fs::directory_iterator(Guia)) {
    if (entrada.path().extension() != ".html") continue;
    EXPECT_TRUE(ligadas.contains(entrada.path().filename().string()))
        << entrada.path().filename() << " não está no índice";
  }
}

TEST(Ajuda, BotoesPaginasEJanelasLevamAoSeuTopico) {
  struct Caso {
    int tag;
    std::string_view ficheiro;
  };
  // The first four tags have topics of their own; 0 and 610 fall back to the introduction, as the
  // unknown topic below does.
  for (const Caso& c :
       {Caso{420, "Processamento_Normal.html"}, Caso{421, "Declaracao_Anual_de_Rendimento.html"},
        Caso{422, "Entrar_no_programa.html"}, Caso{423, "Quadros_de_Pessoal.html"},
        Caso{0, "Apresentacao.html"}, Caso{610, "Apresentacao.html"}}) {
    EXPECT_EQ(FicheiroDoTopico(TopicoDoBotao(c.tag)), c.ficheiro) << c.tag;
  }
  EXPECT_EQ(FicheiroDoTopico("Sem_Topico"), "Apresentacao.html");

  EXPECT_EQ(ContextoDaPaginaPrincipal(pagina::Processamentos), 2870);
  EXPECT_EQ(ContextoDaPaginaPrincipal(pagina::Funcionarios), 2780);
  EXPECT_EQ(ContextoDaPaginaPrincipal(12), 2850);
  // 0 stands for no context, both for a page without one and for NumeroDePaginas, which is one
  // past the last page.
  EXPECT_EQ(ContextoDaPaginaPrincipal(9), 0);
  EXPECT_EQ(ContextoDaPaginaPrincipal(NumeroDePaginas), 0);
  EXPECT_EQ(FicheiroDaPaginaPrincipal(9), "Apresentacao.html");
  EXPECT_EQ(FicheiroDaPaginaPrincipal(pagina::Login), "Entrar_no_programa.html");

  // The name is accepted with or without the leading T, so both spellings give 3050.
  EXPECT_EQ(ContextoDaJanela("FormIndexar"), 3050);
  EXPECT_EQ(ContextoDaJanela("TFormIndexar"), 3050);
  EXPECT_EQ(ContextoDaJanela("TfmBackupsTBX"), 3040);
  EXPECT_EQ(ContextoDaJanela("FormDesconhecido"), 0);
  EXPECT_EQ(FicheiroDoContexto(0), "");
  EXPECT_EQ(FicheiroDoContexto(9999), "");
}

TEST(Ajuda, EmailsLevamAssuntoECorpoCodificados) {
  EnderecosInternet e;
  e.emailSuporte = "suporte@corvapag.ao";
  // Subject and body are percent-encoded byte by byte from UTF-8: Ç becomes %C3%87 and a space
  // %20. The # must become %23, or it would start a fragment and cut the address short.
  EXPECT_EQ(EnderecoDaOpcao(651, e),
            "mailto:suporte@corvapag.ao?subject=SUPORTE-CORVAPAG%20%23"
            "&Body=DESCRI%C3%87%C3%83O%3A%20");
  EXPECT_EQ(EnderecoDaOpcao(653, e),
            "mailto:suporte@corvapag.ao?subject=ASSINAR-CORVAPAG%20%23"
            "&Body=Subscrever%20lista%3A%20CorvaPag");
  // An address typed in the settings cannot add fields of its own to the message.
  e.emailSuporte = "a@b.ao?cc=outro@x.ao&bcc=y";
  // The ?, = and & typed by the user come out as %3F, %3D and %26, so the typed text stays within
  // the recipient and the first real ? is the one before subject.
  EXPECT_TRUE(
      EnderecoDaOpcao(652, e).starts_with("mailto:a@b.ao%3Fcc%3Doutro@x.ao%26bcc%3Dy?subject="));
  EXPECT_EQ(EnderecoDaOpcao(650, e), "");
}

TEST(Ajuda, EnderecosVemDoFicheiroDeDefinicoesComValoresPorOmissao) {
  PastaTemporaria pasta;
  FicheiroIni ini(pasta / "CorvaPag.ini");
  const EnderecosInternet omissao = LerEnderecosInternet(ini);
  EXPECT_EQ(EnderecoDaOpcao(641, omissao), "https://www.corvapag.ao/");
  // The defaults are written, for the user to change.
  EXPECT_EQ(ini.lerTexto(secao::Internet, chave::EmailSuporte, ""), "suporte@corvapag.ao");
  ini.gravarTexto(secao::Internet, chave::CentroSuporte, "https://apoio.exemplo.ao/");
  // Read again from the settings, because omissao holds the values as they were before the change.
  EXPECT_EQ(EnderecoDaOpcao(643, LerEnderecosInternet(ini)), "https://apoio.exemplo.ao/");
}

}  // namespace
