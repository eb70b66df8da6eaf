#pragma once

#include <string>
#include <string_view>
#include <vector>

class FicheiroIni;

// The user guide: HTML pages in System/Docs, one per topic and one per help context. The help
// buttons name a topic, F1 names a context; both end at a page file of that folder.
namespace topico {
inline constexpr std::string_view Apresentacao = "Apresentacao";
inline constexpr std::string_view ProcessamentoNormal = "Processamento_Normal";
inline constexpr std::string_view DeclaracaoAnual = "Declaracao_Anual_de_Rendimento";
inline constexpr std::string_view EntrarNoPrograma = "Entrar_no_programa";
inline constexpr std::string_view QuadrosDePessoal = "Quadros_de_Pessoal";
}  // namespace topico

// The guide's contents page, the one the help window opens on by default.
inline constexpr std::string_view PaginaConteudo = "index.html";

// The topics and the context numbers with the page each opens.
struct PaginaDeAjuda {
  int contexto;  // 0 for a topic
  std::string_view topico;
  std::string_view ficheiro;
};
const std::vector<PaginaDeAjuda>& PaginasDeAjuda();

// The page of a topic; an unknown topic opens the presentation.
std::string FicheiroDoTopico(std::string_view topico);
// The page of a context number; empty when no page carries it.
std::string FicheiroDoContexto(int contexto);
// The topic a help button opens, by its tag: 420 processing, 421 annual declaration, 422 login,
// 423 personnel tables; any other the presentation.
std::string_view TopicoDoBotao(int tag);
// The context of a page of the main window; 0 when it has none.
int ContextoDaPaginaPrincipal(int pagina);
// The help page of a page of the main window (its context's, or one of its own).
std::string FicheiroDaPaginaPrincipal(int pagina);
// The context of a window or dialog by its object name ("FormIndexar" or "TFormIndexar");
// 0 when the table does not name it.
int ContextoDaJanela(std::string_view nome);

// The web pages and the support address of the Ajuda menu, from the settings file, each key
// written with its default when missing.
struct EnderecosInternet {
  std::string paginaPrograma;
  std::string actualizacoes;
  std::string centroSuporte;
  std::string hiperligacoes;
  std::string emailSuporte;
};
EnderecosInternet LerEnderecosInternet(FicheiroIni& ini);

// "%XX" for every byte outside the unreserved set of RFC 3986 (UTF-8 bytes included).
std::string CodificarUrl(std::string_view texto);
// A mail link to endereco with the subject and the body.
std::string LigacaoEmail(std::string_view endereco, std::string_view assunto,
                         std::string_view corpo);
// What an option of the web and e-mail entries (641-644, 651-654) opens; empty for any other.
std::string EnderecoDaOpcao(int opcao, const EnderecosInternet& enderecos);
