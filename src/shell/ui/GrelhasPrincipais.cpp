#include "shell/ui/GrelhasPrincipais.h"

#include <map>

#include "shell/ui/Grelha.h"

namespace {

using Formato = ColunaGrelha::Formato;

std::vector<ColunaGrelha> CodigoEDescricao(const char* descricao = "DESC") {
  return {{.campo = "CODI", .titulo = QStringLiteral("Código")},
          {.campo = descricao, .titulo = QStringLiteral("Descrição"), .contagem = true}};
}

const std::map<std::string, std::vector<ColunaGrelha>, std::less<>>& Colunas() {
  static const std::map<std::string, std::vector<ColunaGrelha>, std::less<>> colunas = {
      {"DBGridEhFirmas",
       {{.campo = "CODI", .titulo = QStringLiteral("#"), .etiqueta = 1},
        {.campo = "NOME",
         .titulo = QStringLiteral("Nome da Firma"),
         .etiqueta = 2,
         .contagem = true},
        {.campo = "TELF"},
        {.campo = "DAT_PROC", .titulo = QStringLiteral("Data do Ultimo Processamento")},
        {.campo = "NFiscal", .titulo = QStringLiteral("Nº Fiscal"), .visivel = false},
        {.campo = "TLFX", .visivel = false}}},
      {"DBGridEhFuncionarios",
       {{.campo = "CODI", .titulo = QStringLiteral("Nº"), .etiqueta = 1},
        {.campo = "NOME", .etiqueta = 2, .contagem = true},
        {.campo = "NFISCAL"},
        {.campo = "VENC"},
        {.campo = "TELF"}}},
      {"DBGridEhTabAbonos", CodigoEDescricao()},
      {"DBGridEhTabProfissoes", CodigoEDescricao()},
      {"DBGridEhTabSitProf", CodigoEDescricao()},
      {"DBGridEhTabHabilitacoes", CodigoEDescricao()},
      {"DBGridEhTabSindicatos", CodigoEDescricao()},
      {"DBGridEhTabIRT", CodigoEDescricao()},
      {"DBGridEhTabCategorias", CodigoEDescricao()},
      {"DBGridEhTabCCusto", CodigoEDescricao()},
      {"DBGridEhTabCRSS", CodigoEDescricao()},
      {"DBGridEhTabContratos", CodigoEDescricao()},
      {"DBGridEhTabEstabel", CodigoEDescricao("NOME")},
      {"DBGridEhTabMeiosPag", CodigoEDescricao()},
      {"DBGridEhTabRegimes", CodigoEDescricao()},
      {"DBGridEhTabSeguros", CodigoEDescricao()},
      {"DBGridEhTabGrupos", CodigoEDescricao()},
      {"DBGridEhTabUsers", {{.campo = "UserName", .contagem = true}, {.campo = "IsSupervisor"}}},
      {"DBGridEhProcessamentos",
       {{.campo = "CODI", .titulo = QStringLiteral("Nº"), .etiqueta = 1},
        {.campo = "NOME", .etiqueta = 2, .contagem = true},
        {.campo = "VENC"}}},
      {"DBGridEhFichRend",
       {{.campo = "CODI", .titulo = QStringLiteral("Nº"), .etiqueta = 1},
        {.campo = "NOME", .etiqueta = 2, .contagem = true},
        {.campo = "NFISCAL"}}},
      {"DBGridEhTabIRT_AO",
       {{.campo = "Codigo", .titulo = QStringLiteral("Código")},
        {.campo = "Minimo"},
        {.campo = "Maximo"},
        {.campo = "ValMin"},
        {.campo = "Taxa", .formato = Formato::Taxa}}},
  };
  return colunas;
}

bool FirmaInactiva(const LinhaDaGrelha& linha) {
  return !linha.valor("FirmaAtiva").comoBooleano();
}

bool FuncionarioInactivo(const LinhaDaGrelha& linha) {
  return linha.valor("ACTIVO").comoTexto() == "N";
}

}  // namespace

Grelha* CriarGrelhaPrincipal(const std::string& nome, Tabela& tabela, QWidget* parent) {
  const auto colunas = Colunas().find(nome);
  auto* grelha = new Grelha(
      QString::fromStdString(nome), tabela,
      colunas == Colunas().end() ? std::vector<ColunaGrelha>{} : colunas->second, parent);
  if (nome == "DBGridEhFirmas") grelha->modelo().Inactiva = FirmaInactiva;
  if (nome == "DBGridEhFuncionarios") grelha->modelo().Inactiva = FuncionarioInactivo;
  return grelha;
}
