// The pages of the main window: their grids and buttons, and what each button does.

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/BarraPaginasIniciais.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/GrelhasPrincipais.h"
#include "shell/ui/PaginaGrelha.h"
#include "shell/ui/PaginaLogin.h"
#include "shell/ui/TForm1.h"
#include "storage/Sql.h"
#include "storage/TDM.h"

namespace {

using Botao = PaginaGrelha::Botao;

// Object names of the pages, by number.
const char* NomeDaPagina(int pagina) {
  // Indexed directly by page number, so the order must follow the constants in pagina and the
  // argument must lie between 0 and NumeroDePaginas - 1; 3 gives "TAB_ABONOS". A surplus name
  // fails to compile, but a missing one leaves a null entry.
  static const char* const nomes[NumeroDePaginas] = {
      "TAB_CLEAN",          "TAB_FIRMAS",    "TAB_FUNCIONARIOS", "TAB_ABONOS",
      "TAB_PROFISSOES",     "TAB_SITUACOES", "TAB_HABILITACOES", "TAB_SINDICATOS",
      "TAB_IRCT",           "TAB_9",         "TAB_CATEGORIAS",   "TAB_CCUSTO",
      "TAB_CRSS",           "TAB_CONTRATOS", "TAB_ESTABEL",      "TAB_MEIOSPAG",
      "TAB_REGIMES",        "TAB_SEGUROS",   "TAB_GRUPOS",       "TAB_USERS",
      "TAB_PROCESSAMENTOS", "TAB_DECANUAL",  "TAB_LOGIN",        "TAB_IRT_AO",
  };
  return nomes[pagina];
}

}  // namespace

// Each pass adds exactly one widget to the stack, in page order, so a page's index in paginas_
// equals its number. That is why a page without a table still gets an empty widget: leaving it out
// would shift the pages after it.
void TForm1::CriarPaginas() {
  const ExecutarOpcaoFn executar = [this](int numero) { ExecutarOpcao(numero); };
  for (int p = 0; p < NumeroDePaginas; ++p) {
    const QString nome = QString::fromLatin1(NomeDaPagina(p));
    const ContextoPagina& contexto = ContextoDaPagina(p);
    // This local does not hide the namespace of the same name: in pagina::Login, the name before
    // :: is looked up among namespaces and types, not variables.
    QWidget* pagina = nullptr;
    if (p == pagina::Login) {
      paginaLogin_ = new PaginaLogin(executar, paginas_);
      pagina = paginaLogin_;
    } else if (!contexto.tabela) {
      pagina = new QWidget(paginas_);
      pagina->setObjectName(nome);
    } else {
      // contexto.tabela is a pointer to a member of TDM, so DM.* picks the table this page lists;
      // the null case was taken by the branch before.
      Grelha* grelha = CriarGrelhaPrincipal(contexto.grelha, DM.*contexto.tabela, paginas_);
      PaginaGrelha* paginaGrelha = nullptr;
      const BotoesDeTabela tabela(p);
      switch (p) {
        case pagina::Firmas:
          // The names are the keys LigarBotao looks buttons up by, so a rename here has to be made
          // where the button is wired as well. An & in a caption marks the Alt shortcut:
          // "&Seleccionar" answers to Alt+S.
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{"RzBitBtnSeleccionar", "&Seleccionar"},
                                           {"RzBitBtnEditarFirma", "&Editar / Ver"},
                                           {"RzBitBtnNovaFirma", "&Nova Firma"},
                                           {"RzBitBtnApagarFirma", "Apagar Firma"},
                                           {"RzBitBtnImprimirFirmas", "&Imprimir"}},
                                          paginas_);
          // The main menus and toolbar are hidden on the firm list, so this page carries a bar of
          // its own that runs options through the same executar.
          paginaGrelha->acrescentarNoTopo(new BarraPaginasIniciais(
              QStringLiteral("SpTBXToolbarFirmas"),
              QStringLiteral("Selecção e Manutenção de Firmas"), executar, paginaGrelha));
          soFirmasAtivas_ =
              new QCheckBox(QStringLiteral("Mostrar só as firmas ativas"), paginaGrelha);
          soFirmasAtivas_->setObjectName(QStringLiteral("CheckBoxSoFirmasAtivas"));
          paginaGrelha->barraDeBotoes()->addWidget(soFirmasAtivas_);
          break;
        case pagina::Funcionarios:
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{"RzBitBtnEditarFunc", "&Editar / Ver"},
                                           {"RzBitBtnNovoFunc", "&Novo Funcionário"},
                                           {"RzBitBtnApagarFunc", "Apagar  Funcionário"},
                                           {"RzBitBtnImprimirFunc", "Imprimir"}},
                                          paginas_);
          break;
        case pagina::Utilizadores:
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{"RzBitBtnUserEdit", "&Editar"},
                                           {"RzBitBtnUserInsert", "&Inserir"},
                                           {"RzBitBtnUserDelete", "Apagar"},
                                           {"RzBitBtnUserPrint", "Imprimir"}},
                                          paginas_);
          break;
        case pagina::Processamentos:
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{"RzBitBtnProcManual", "Processamento Manual"},
                                           {"RzBitBtnProcAuto", "Processamento Automatico"},
                                           {"RzBitBtnProcEfectuados", "Processamentos efectuados"},
                                           {"RzBitBtnFichaFunc", "Ficha do Funcionário"},
                                           {"RzBitBtnAjudaProc", "Ajuda"}},
                                          paginas_);
          break;
        case pagina::DeclaracaoAnual:
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{"RzBitBtnVerDecAnual", "&Ver / Editar"},
                                           {"RzBitBtnLimparDecAnual", "Limpar"},
                                           {"RzBitBtnRecalcular", "&Recalcular"},
                                           {"RzBitBtnIndividual", "Individual"},
                                           {"RzBitBtnColectiva", "Colectiva"},
                                           {"RzBitBtnAjudaDecAnual", "Ajuda"}},
                                          paginas_);
          break;
        case pagina::Grupos:
          // Groups can only be edited and printed. The button names come from BotoesDeTabela,
          // which LigarPaginasDeAbonos also builds for this page number, so the two sides agree
          // without repeating the strings.
          paginaGrelha = new PaginaGrelha(
              nome, grelha,
              {{tabela.editar.c_str(), "&Editar"}, {tabela.imprimir.c_str(), "Imprimir"}},
              paginas_);
          break;
        default:
          // The common set for the remaining table pages. The tax bracket page gets it too, and
          // LigarPaginasDeAbonos then disables its insert and delete buttons.
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{tabela.editar.c_str(), "&Editar"},
                                           {tabela.inserir.c_str(), "&Inserir"},
                                           {tabela.apagar.c_str(), "Apagar"},
                                           {tabela.imprimir.c_str(), "Imprimir"}},
                                          paginas_);
          break;
      }
      // Filled only for pages with a table; the login page and the empty pages keep null in both
      // arrays, so LigarBotao and SeHouverLinhas must not be given their numbers.
      grelhas_[static_cast<std::size_t>(p)] = grelha;
      paginasGrelha_[static_cast<std::size_t>(p)] = paginaGrelha;
      pagina = paginaGrelha;
    }
    paginas_->addWidget(pagina);
  }
  // Has to wait for the end of the loop, as the wiring reads paginaLogin_ and the grids and
  // buttons of many pages.
  LigarBotoesDasPaginas();
}

void TForm1::LigarBotao(int pagina, const char* botao, std::function<void()> accao) {
  // A name the page has no button for connects nothing and raises no error.
  if (QPushButton* b = paginasGrelha_[static_cast<std::size_t>(pagina)]->botao(botao)) {
    connect(b, &QPushButton::clicked, this, std::move(accao));
  }
}

// Wraps accao without running it. The table is tested at each click, not when the button is wired:
// a list that is empty at start-up and gains a row later runs the action from then on. accao is
// moved into the returned function, which therefore owns it and can outlive this call.
std::function<void()> TForm1::SeHouverLinhas(int pagina, std::function<void()> accao) {
  return [this, pagina, accao = std::move(accao)] {
    if (grelhas_[static_cast<std::size_t>(pagina)]->tabela().vazia()) {
      SinalAviso();
    } else {
      accao();
    }
  };
}

// Runs in the constructor, before CriarDialogos, so the handlers may only refer to the dialogs
// through this and must not copy their pointers, which are still null.
void TForm1::LigarBotoesDasPaginas() {
  connect(paginaLogin_->continuar(), &QPushButton::clicked, this, &TForm1::BtnLoginClick);

  LigarPaginaFirmas();
  LigarPaginaFuncionarios();
  LigarPaginasDeAbonos();
  LigarPaginaProcessamentos();

  LigarBotao(pagina::Utilizadores, "RzBitBtnUserEdit", [this] { EditarUtilizador(); });
  LigarBotao(pagina::Utilizadores, "RzBitBtnUserInsert", [this] { InserirUtilizador(); });
  LigarBotao(pagina::Utilizadores, "RzBitBtnUserDelete", [this] { ApagarUtilizador(); });
  LigarBotao(pagina::Utilizadores, "RzBitBtnUserPrint", [this] { Tab2FAutoImprimir(); });
  // The supervisor flag is read when a row is chosen, so it reflects the user logged in at that
  // moment; for other users, choosing a row does nothing here.
  connect(grelhas_[pagina::Utilizadores], &Grelha::escolhida, this, [this] {
    if (Id.UtilizadorSupervisor) EditarUtilizador();
  });

  LigarPaginaDeclaracaoAnual();
  LigarPaginasDeTabelas();
  LigarListagens();
}
