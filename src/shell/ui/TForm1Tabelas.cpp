// The reference-table pages (professions to insurances): their editors, and the protection and
// use checks before an entry is edited or deleted.

#include <QPushButton>

#include "masterdata/TabelasReferencia.h"
#include "masterdata/ui/TFormTabCodigo.h"
#include "masterdata/ui/TFormTabInstrumentos.h"
#include "masterdata/ui/TFormTabSimples.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/PaginaGrelha.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "storage/TDM.h"

namespace {

enum class Proteccao { Nenhuma, Apagar, EditarEApagar };

struct PaginaDeTabela {
  int pagina;
  std::string_view tabela;
  Proteccao proteccao;
};

// The reference pages; their tables and titles are the page context's.
constexpr PaginaDeTabela PaginasDeTabelas[] = {
    {4, "prof", Proteccao::Nenhuma},        {5, "situ", Proteccao::Nenhuma},
    {6, "habi", Proteccao::Nenhuma},        {7, "sind", Proteccao::Apagar},
    {8, "irt", Proteccao::Nenhuma},         {10, "cate", Proteccao::Nenhuma},
    {11, "cust", Proteccao::Nenhuma},       {12, "crss", Proteccao::Nenhuma},
    {13, "cont", Proteccao::Nenhuma},       {14, "esta", Proteccao::Nenhuma},
    {15, "paga", Proteccao::EditarEApagar}, {16, "regi", Proteccao::Nenhuma},
    {17, "segu", Proteccao::EditarEApagar},
};

const PaginaDeTabela& DaPagina(int pagina) {
  for (const PaginaDeTabela& p : PaginasDeTabelas) {
    if (p.pagina == pagina) return p;
  }
  qFatal("page %d holds no reference table", pagina);
}

// A protected entry: the warning box, and true.
bool Protegido(Tabela& tabela, bool protege, const char* texto) {
  if (!protege || !tabela.booleano("LOCK")) return false;
  MostrarMensagem(texto, mtAviso, mbOK, " Registo protegido");
  return true;
}

}  // namespace

void TForm1::CriarEditoresDeTabelas() {
  for (const PaginaDeTabela& p : PaginasDeTabelas) {
    const ContextoPagina& contexto = ContextoDaPagina(p.pagina);
    Tabela& dados = DM.*contexto.tabela;
    std::unique_ptr<EditorDeTabela> editor;
    if (p.tabela == "situ" || p.tabela == "sind" || p.tabela == "cont") {
      static const std::map<std::string_view, const char*> nomes = {
          {"situ", "FormTabSitProf"}, {"sind", "FormTabSindicatos"}, {"cont", "FormTabContratos"}};
      BaseDados& base = p.tabela == "cont" ? DM.DatabaseFirma : DM.DatabaseComum;
      editor = std::make_unique<TFormTabSimples>(
          *this, dados, base, QString::fromStdString(contexto.titulo.value_or("")),
          nomes.at(p.tabela));
    } else if (p.tabela == "irt") {
      editor = std::make_unique<TFormTabInstrumentos>(*this);
    } else {
      editor = std::make_unique<TFormTabCodigo>(*this, dados, p.tabela);
    }
    FormsTabelas[p.pagina] = std::move(editor);
  }
}

void TForm1::LigarPaginasDeTabelas() {
  for (const PaginaDeTabela& p : PaginasDeTabelas) {
    const int pagina = p.pagina;
    if (!paginasGrelha_[static_cast<std::size_t>(pagina)]) continue;
    const BotoesDeTabela botoes(pagina);
    const auto editar = SeHouverLinhas(pagina, [this, pagina] { EditarNaTabela(pagina); });
    LigarBotao(pagina, botoes.editar.c_str(), editar);
    connect(grelhas_[static_cast<std::size_t>(pagina)], &Grelha::escolhida, this, editar);
    LigarBotao(pagina, botoes.inserir.c_str(), [this, pagina] { InserirNaTabela(pagina); });
    LigarBotao(pagina, botoes.apagar.c_str(),
               SeHouverLinhas(pagina, [this, pagina] { ApagarDaTabela(pagina); }));
    // "Imprimir" is the grid tools' listing, wired with them.
  }
}

void TForm1::InserirNaTabela(int pagina) {
  ModoInsercao = true;
  FormsTabelas.at(pagina)->Editar(true);
  Grelha* grelha = grelhas_[static_cast<std::size_t>(pagina)];
  grelha->recarregar();
  grelha->setFocus();
}

void TForm1::EditarNaTabela(int pagina) {
  Tabela& dados = DM.*ContextoDaPagina(pagina).tabela;
  Grelha* grelha = grelhas_[static_cast<std::size_t>(pagina)];
  if (!Protegido(dados, DaPagina(pagina).proteccao == Proteccao::EditarEApagar,
                 "Este código não pode ser editado.")) {
    ModoInsercao = false;
    FormsTabelas.at(pagina)->Editar(false);
  }
  grelha->recarregar();
  grelha->setFocus();
}

void TForm1::ApagarDaTabela(int pagina) {
  const ContextoPagina& contexto = ContextoDaPagina(pagina);
  const PaginaDeTabela& pagTabela = DaPagina(pagina);
  Tabela& dados = DM.*contexto.tabela;
  Grelha* grelha = grelhas_[static_cast<std::size_t>(pagina)];
  const int codigo = static_cast<int>(dados.inteiro("CODI"));
  const QString item = QStringLiteral("Código ") + QString::fromStdString(dados.texto("CODI"));
  const QString descricao = QString::fromStdString(dados.texto(contexto.campoDescricao));
  if (!Protegido(dados, pagTabela.proteccao != Proteccao::Nenhuma,
                 "Este código não pode ser apagado.")) {
    // A code an employee still holds is not deleted: the employee would point at nothing.
    const std::optional<TabelaReferencia> referencia = TabelaDeReferencia(pagTabela.tabela);
    const UsoDoCodigo uso =
        ProcurarUsoDoCodigo(pagTabela.tabela, codigo, DM.DatabaseFirma, Estado.FirmaCorrente,
                            FicheirosDasFirmas(DM.DatabaseComum, Id.PastaPrograma));
    if (uso.emUso()) {
      MostrarMensagem(MensagemCodigoEmUso(uso, codigo, referencia && referencia->comum), mtAviso,
                      mbOK, TituloCodigoEmUso);
    } else if (FormApagarRegisto->Confirmar(item, descricao)) {
      if (dados.apagar()) SinalAviso();
    }
  }
  grelha->recarregar();
  grelha->setFocus();
}
