#include "shell/Paginas.h"

#include <array>

namespace {

ContextoPagina DeCodigos(std::string titulo, Tabela TDM::*tabela, std::string grelha, int esquerda,
                         int direita, std::string descricao = "DESC", std::string bloqueio = {}) {
  return {.titulo = titulo,
          .tabela = tabela,
          .campoCodigo = "CODI",
          .campoDescricao = std::move(descricao),
          .campoBloqueio = std::move(bloqueio),
          .grelha = std::move(grelha),
          .tituloImpressao = titulo,
          .margemEsquerda = esquerda,
          .margemDireita = direita};
}

ContextoPagina ComImpressao(ContextoPagina contexto, std::string tituloImpressao) {
  contexto.tituloImpressao = std::move(tituloImpressao);
  return contexto;
}

std::array<ContextoPagina, NumeroDePaginas> Contextos() {
  std::array<ContextoPagina, NumeroDePaginas> c{};
  c[1] = {.titulo = "Gestão de Firmas",
          .tabela = &TDM::TableFirmas,
          .grelha = "DBGridEhFirmas",
          .tituloImpressao = "Lista de Firmas",
          .margemEsquerda = 3,
          .margemDireita = 2};
  c[2] = {.titulo = "Ficheiro de Funcionários",
          .tabela = &TDM::TableFuncionarios,
          .grelha = "DBGridEhFuncionarios",
          .tituloImpressao = "Lista de Funcionários",
          .margemEsquerda = 3,
          .margemDireita = 2};
  c[3] = DeCodigos("Tabela de Abonos e Faltas", &TDM::TableAbonos, "DBGridEhTabAbonos", 4, 4);
  c[4] = DeCodigos("Tabela de Profissões", &TDM::TableProfissoes, "DBGridEhTabProfissoes", 6, 6);
  c[5] = DeCodigos("Tabela de Situações na Profissão", &TDM::TableSituacoes, "DBGridEhTabSitProf",
                   6, 6);
  c[6] = DeCodigos("Tabela de Habilitações Literárias", &TDM::TableHabilitacoes,
                   "DBGridEhTabHabilitacoes", 6, 6);
  c[7] = DeCodigos("Tabela de Sindicatos", &TDM::TableSindicatos, "DBGridEhTabSindicatos", 6, 6,
                   "DESC", "LOCK");
  c[8] = ComImpressao(DeCodigos("Tabela de Instrumentos de Regulamentação do Trabalho",
                                &TDM::TableIRT, "DBGridEhTabIRT", 3, 3),
                      "Tabela de Inst. Regulamentação do Trabalho");
  c[10] = DeCodigos("Tabela de Categorias", &TDM::TableCategorias, "DBGridEhTabCategorias", 5, 4);
  c[11] = DeCodigos("Tabela de Centros de Custo", &TDM::TableCCusto, "DBGridEhTabCCusto", 5, 4);
  c[12] = DeCodigos("Tabela de INSS", &TDM::TableCRSS, "DBGridEhTabCRSS", 3, 2);
  c[13] = DeCodigos("Tabela de Contratos", &TDM::TableContratos, "DBGridEhTabContratos", 6, 6);
  c[14] = DeCodigos("Tabela de Estabelecimentos", &TDM::TableEstabel, "DBGridEhTabEstabel", 3, 2,
                    "NOME");
  c[15] = DeCodigos("Tabela de Meios de Pagamento", &TDM::TableMeiosPag, "DBGridEhTabMeiosPag", 3,
                    2, "DESC", "LOCK");
  c[16] = DeCodigos("Tabela de Regimes", &TDM::TableRegimes, "DBGridEhTabRegimes", 3, 2);
  c[17] = DeCodigos("Tabela de Seguros", &TDM::TableSeguros, "DBGridEhTabSeguros", 3, 2, "DESC",
                    "LOCK");
  c[18] = DeCodigos("Tabela de Grupos de Abonos e Descontos", &TDM::TableGrupos,
                    "DBGridEhTabGrupos", 5, 4);
  c[18].intervalo = std::pair{31, 99};
  c[19] = {.titulo = "Tabela de Utilizadores",
           .tabela = &TDM::TableUsers,
           .campoBloqueio = "Lock",
           .grelha = "DBGridEhTabUsers",
           .tituloImpressao = "Tabela de Utilizadores",
           .margemEsquerda = 7,
           .margemDireita = 6};
  // The title is the processing date's, which the data module gives as the page is shown.
  c[20] = {.titulo = std::nullopt,
           .tabela = &TDM::TableFuncionarios,
           .grelha = "DBGridEhProcessamentos",
           .filtro = std::pair{std::string("ACTIVO"), std::string("S")}};
  c[21] = {.titulo = "Declaração Anual de Rendimentos (Ficheiro)",
           .tabela = &TDM::TbFichRend,
           .campoCodigo = "CODI",
           .campoDescricao = "NOME",
           .grelha = "DBGridEhFichRend",
           .tituloImpressao = "Ficheiro de Rendimentos (Funcionários)"};
  c[23] = {.titulo = "Tabela de IRT",
           .tabela = &TDM::TableIRT_AO,
           .campoCodigo = "Codigo",
           .grelha = "DBGridEhTabIRT_AO",
           .tituloImpressao = "Tabela de IRT",
           .margemEsquerda = 7,
           .margemDireita = 6};
  return c;
}

}  // namespace

const ContextoPagina& ContextoDaPagina(int pagina) {
  static const std::array<ContextoPagina, NumeroDePaginas> contextos = Contextos();
  static const ContextoPagina nenhum{};
  if (pagina < 0 || pagina >= NumeroDePaginas) return nenhum;
  return contextos[static_cast<std::size_t>(pagina)];
}
