#include "shell/Ajuda.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "shell/Paginas.h"

const std::vector<PaginaDeAjuda>& PaginasDeAjuda() {
  static const std::vector<PaginaDeAjuda> paginas = {
      {0, topico::Apresentacao, "Apresentacao.html"},
      {0, topico::ProcessamentoNormal, "Processamento_Normal.html"},
      {0, topico::DeclaracaoAnual, "Declaracao_Anual_de_Rendimento.html"},
      {0, topico::EntrarNoPrograma, "Entrar_no_programa.html"},
      {0, topico::QuadrosDePessoal, "Quadros_de_Pessoal.html"},
      {1, {}, "Apresentacao.html"},
      {3130, {}, "Firmas.html"},
      {2780, {}, "Funcionarios.html"},
      {2680, {}, "Abonos_e_Faltas.html"},
      {2700, {}, "Profissoes.html"},
      {2690, {}, "Situacoes_na_Profissao.html"},
      {2710, {}, "Habilitacoes_Literarias.html"},
      {2720, {}, "Sindicatos.html"},
      {2740, {}, "Instrumentos_de_Regulamentacao.html"},
      {2790, {}, "Categorias.html"},
      {2820, {}, "Centros_de_Custo.html"},
      {2850, {}, "Centros_INSS.html"},
      {2830, {}, "Contratos.html"},
      {2860, {}, "Estabelecimentos.html"},
      {2810, {}, "Meios_de_Pagamento.html"},
      {2840, {}, "Regimes.html"},
      {2730, {}, "Seguros.html"},
      {2770, {}, "Grupos.html"},
      {3100, {}, "Utilizadores.html"},
      {2870, {}, "Processamentos.html"},
      {2990, {}, "Declaracao_Anual_de_Rendimento.html"},
      {1170, {}, "Margens_dos_Mapas.html"},
      {2910, {}, "Folha_de_Vencimentos.html"},
      {2920, {}, "Mapa_de_Liquidacao.html"},
      {2930, {}, "Mapa_para_a_Contabilidade.html"},
      {2940, {}, "Mapa_INSS.html"},
      {2950, {}, "Transferencias_Bancarias.html"},
      {2960, {}, "Acumulados_Mensais.html"},
      {2970, {}, "Mapa_de_Abonos_e_Faltas.html"},
      {2980, {}, "Alteracoes_Mensais.html"},
      {3000, {}, "Mapa_de_Ferias.html"},
      {3010, {}, "Quadros_de_Pessoal.html"},
      {3020, {}, "Mapa_do_Seguro.html"},
      {3030, {}, "Mapa_do_Sindicato.html"},
      {3040, {}, "Copias_de_Seguranca.html"},
      {3050, {}, "Manutencao.html"},
      {3060, {}, "Configuracao.html"},
      {3110, {}, "Importacao.html"},
      {3180, {}, "Fichas_dos_Funcionarios.html"},
  };
  return paginas;
}

std::string FicheiroDoTopico(std::string_view nome) {
  for (const PaginaDeAjuda& p : PaginasDeAjuda()) {
    if (p.contexto == 0 && p.topico == nome) return std::string(p.ficheiro);
  }
  return FicheiroDoTopico(topico::Apresentacao);
}

std::string FicheiroDoContexto(int contexto) {
  if (contexto <= 0) return {};
  for (const PaginaDeAjuda& p : PaginasDeAjuda()) {
    if (p.contexto == contexto) return std::string(p.ficheiro);
  }
  return {};
}

std::string_view TopicoDoBotao(int tag) {
  switch (tag) {
    case 420:
      return topico::ProcessamentoNormal;
    case 421:
      return topico::DeclaracaoAnual;
    case 422:
      return topico::EntrarNoPrograma;
    case 423:
      return topico::QuadrosDePessoal;
    default:
      return topico::Apresentacao;
  }
}

int ContextoDaPaginaPrincipal(int pagina) {
  static constexpr std::array<int, NumeroDePaginas> contextos = {
      1,    3130, 2780, 2680, 2700, 2690, 2710, 2720, 2740, 0,    2790, 2820,
      2850, 2830, 2860, 2810, 2840, 2730, 2770, 3100, 2870, 2990, 0,    0,
  };
  if (pagina < 0 || pagina >= NumeroDePaginas) return 0;
  return contextos[static_cast<std::size_t>(pagina)];
}

std::string FicheiroDaPaginaPrincipal(int pagina) {
  // The login page and the IRT brackets carry no context number but have pages of their own.
  if (pagina == pagina::Login) return FicheiroDoTopico(topico::EntrarNoPrograma);
  if (pagina == pagina::TabelaIRT) return "Tabela_de_IRT.html";
  const std::string ficheiro = FicheiroDoContexto(ContextoDaPaginaPrincipal(pagina));
  return ficheiro.empty() ? FicheiroDoTopico(topico::Apresentacao) : ficheiro;
}

int ContextoDaJanela(std::string_view nome) {
  // The dialogs opened from a page share the page's context.
  static const std::array<std::pair<std::string_view, int>, 26> janelas = {{
      {"FormAcerca", 1},
      {"FormMapasMargensLIB", 1170},
      {"fmBackupsTBX", 3040},
      {"FormIndexar", 3050},
      {"FormConfigurar", 3060},
      {"FormImportar", 3110},
      {"FormFichaFirmas", 3130},
      {"FormNovaFirma", 3130},
      {"FormFichaFuncionarios", 2780},
      {"FormNovoFuncionario", 2780},
      {"FormAbonoAutomatico", 2780},
      {"FormTabAbonos", 2680},
      {"FormTabGrupos", 2770},
      {"FormTabUsers", 3100},
      {"FormProcAuto22A", 2870},
      {"FormProcAuto", 2870},
      {"FormProcEspecial", 2870},
      {"FormProcManual", 2870},
      {"FormProcEfectuados", 2870},
      {"FormApagarProcessamento", 2870},
      {"FormDecAnualEdit", 2990},
      {"FormDecAnualManutencao", 2990},
      {"FormDecAnualCalcAcum", 2990},
      {"FormDecAnualLimparAcum", 2990},
      {"FormMapaDecAnualIndividual", 2990},
      {"FormMapaDecAnualColectiva", 2990},
  }};
  if (nome.starts_with("TForm") || nome.starts_with("Tfm")) nome.remove_prefix(1);
  const auto encontrada =
      std::ranges::find(janelas, nome, &std::pair<std::string_view, int>::first);
  return encontrada == janelas.end() ? 0 : encontrada->second;
}

namespace {

std::string LerOuGravar(FicheiroIni& ini, std::string_view chave, std::string_view omissao) {
  if (!ini.existe(secao::Internet, chave)) {
    ini.gravarTexto(secao::Internet, chave, omissao);
    return std::string(omissao);
  }
  return ini.lerTexto(secao::Internet, chave, std::string(omissao));
}

}  // namespace

EnderecosInternet LerEnderecosInternet(FicheiroIni& ini) {
  return {
      .paginaPrograma = LerOuGravar(ini, chave::PaginaPrograma, "https://www.corvapag.ao/"),
      .actualizacoes =
          LerOuGravar(ini, chave::PaginaActualizacoes, "https://www.corvapag.ao/actualizacoes/"),
      .centroSuporte = LerOuGravar(ini, chave::CentroSuporte, "https://www.corvapag.ao/suporte/"),
      .hiperligacoes =
          LerOuGravar(ini, chave::Hiperligacoes, "https://www.corvapag.ao/hiperligacoes/"),
      .emailSuporte = LerOuGravar(ini, chave::EmailSuporte, "suporte@corvapag.ao"),
  };
}

std::string CodificarUrl(std::string_view texto) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string resultado;
  for (const char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    const bool livre = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                       byte == '~';
    if (livre) {
      resultado += c;
    } else {
      resultado += '%';
      resultado += Hex[byte >> 4];
      resultado += Hex[byte & 0x0F];
    }
  }
  return resultado;
}

std::string LigacaoEmail(std::string_view endereco, std::string_view assunto,
                         std::string_view corpo) {
  // The address is the user's setting: encoded as well, so that a "?" or "&" in it cannot add
  // fields to the message; "@" stays readable.
  std::string para = CodificarUrl(endereco);
  for (std::size_t p = para.find("%40"); p != std::string::npos; p = para.find("%40", p + 1)) {
    para.replace(p, 3, "@");
  }
  return "mailto:" + para + "?subject=" + CodificarUrl(assunto) + "&Body=" + CodificarUrl(corpo);
}

std::string EnderecoDaOpcao(int opcao, const EnderecosInternet& e) {
  switch (opcao) {
    case 641:
      return e.paginaPrograma;
    case 642:
      return e.actualizacoes;
    case 643:
      return e.centroSuporte;
    case 644:
      return e.hiperligacoes;
    case 651:
      return LigacaoEmail(e.emailSuporte, "SUPORTE-CORVAPAG #", "DESCRIÇÃO: ");
    case 652:
      return LigacaoEmail(e.emailSuporte, "SUGESTAO-CORVAPAG #", "DESCRIÇÃO: ");
    case 653:
      return LigacaoEmail(e.emailSuporte, "ASSINAR-CORVAPAG #", "Subscrever lista: CorvaPag");
    case 654:
      return LigacaoEmail(e.emailSuporte, "REMOVER-CORVAPAG #", "Remover da lista: CorvaPag");
    default:
      return {};
  }
}
