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

// The buttons of the reference and code table pages, named after their page.
struct BotoesDeTabela {
  explicit BotoesDeTabela(int pagina)
      : editar("RzBitBtnEditar" + std::to_string(pagina)),
        inserir("RzBitBtnInserir" + std::to_string(pagina)),
        apagar("RzBitBtnApagar" + std::to_string(pagina)),
        imprimir("RzBitBtnImprimir" + std::to_string(pagina)) {}
  std::string editar, inserir, apagar, imprimir;
};

// Object names of the pages, by number.
const char* NomeDaPagina(int pagina) {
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

void TForm1::CriarPaginas() {
  const ExecutarOpcaoFn executar = [this](int numero) { ExecutarOpcao(numero); };
  for (int p = 0; p < NumeroDePaginas; ++p) {
    const QString nome = QString::fromLatin1(NomeDaPagina(p));
    const ContextoPagina& contexto = ContextoDaPagina(p);
    QWidget* pagina = nullptr;
    if (p == pagina::Login) {
      paginaLogin_ = new PaginaLogin(executar, paginas_);
      pagina = paginaLogin_;
    } else if (!contexto.tabela) {
      pagina = new QWidget(paginas_);
      pagina->setObjectName(nome);
    } else {
      Grelha* grelha = CriarGrelhaPrincipal(contexto.grelha, DM.*contexto.tabela, paginas_);
      PaginaGrelha* paginaGrelha = nullptr;
      const BotoesDeTabela tabela(p);
      switch (p) {
        case pagina::Firmas:
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{"RzBitBtnSeleccionar", "&Seleccionar"},
                                           {"RzBitBtnEditarFirma", "&Editar / Ver"},
                                           {"RzBitBtnNovaFirma", "&Nova Firma"},
                                           {"RzBitBtnApagarFirma", "Apagar Firma"},
                                           {"RzBitBtnImprimirFirmas", "&Imprimir"}},
                                          paginas_);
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
          paginaGrelha = new PaginaGrelha(
              nome, grelha,
              {{tabela.editar.c_str(), "&Editar"}, {tabela.imprimir.c_str(), "Imprimir"}},
              paginas_);
          break;
        default:
          paginaGrelha = new PaginaGrelha(nome, grelha,
                                          {{tabela.editar.c_str(), "&Editar"},
                                           {tabela.inserir.c_str(), "&Inserir"},
                                           {tabela.apagar.c_str(), "Apagar"},
                                           {tabela.imprimir.c_str(), "Imprimir"}},
                                          paginas_);
          break;
      }
      grelhas_[static_cast<std::size_t>(p)] = grelha;
      paginasGrelha_[static_cast<std::size_t>(p)] = paginaGrelha;
      pagina = paginaGrelha;
    }
    paginas_->addWidget(pagina);
  }
  LigarBotoesDasPaginas();
}

void TForm1::LigarBotoesDasPaginas() {
  const auto ligar = [this](int pagina, const std::string& botao, auto accao) {
    if (QPushButton* b = paginasGrelha_[static_cast<std::size_t>(pagina)]->botao(botao.c_str())) {
      connect(b, &QPushButton::clicked, this, accao);
    }
  };
  const auto porFazer = [this] { OpcaoPorFazer(); };
  const auto comLinhas = [this](int pagina) {
    return [this, pagina] {
      if (grelhas_[static_cast<std::size_t>(pagina)]->tabela().vazia()) {
        SinalAviso();
      } else {
        OpcaoPorFazer();
      }
    };
  };

  connect(paginaLogin_->continuar(), &QPushButton::clicked, this, &TForm1::BtnLoginClick);

  Grelha* firmas = grelhas_[pagina::Firmas];
  ligar(pagina::Firmas, "RzBitBtnSeleccionar", [this] { SeleccionarFirma(); });
  connect(firmas, &Grelha::escolhida, this, &TForm1::SeleccionarFirma);
  for (const char* botao : {"RzBitBtnEditarFirma", "RzBitBtnNovaFirma", "RzBitBtnApagarFirma",
                            "RzBitBtnImprimirFirmas"}) {
    ligar(pagina::Firmas, botao, porFazer);
  }
  connect(soFirmasAtivas_, &QCheckBox::clicked, this, &TForm1::CheckBoxSoFirmasAtivasClick);

  ligar(pagina::Funcionarios, "RzBitBtnEditarFunc", comLinhas(pagina::Funcionarios));
  connect(grelhas_[pagina::Funcionarios], &Grelha::escolhida, this,
          comLinhas(pagina::Funcionarios));
  ligar(pagina::Funcionarios, "RzBitBtnNovoFunc", porFazer);
  ligar(pagina::Funcionarios, "RzBitBtnApagarFunc", porFazer);
  ligar(pagina::Funcionarios, "RzBitBtnImprimirFunc", [this] { ExecutarOpcao(360); });

  ligar(pagina::Utilizadores, "RzBitBtnUserEdit", [this] { EditarUtilizador(); });
  ligar(pagina::Utilizadores, "RzBitBtnUserInsert", [this] { InserirUtilizador(); });
  ligar(pagina::Utilizadores, "RzBitBtnUserDelete", [this] { ApagarUtilizador(); });
  ligar(pagina::Utilizadores, "RzBitBtnUserPrint", porFazer);
  connect(grelhas_[pagina::Utilizadores], &Grelha::escolhida, this, [this] {
    if (Id.UtilizadorSupervisor) EditarUtilizador();
  });

  for (const char* botao :
       {"RzBitBtnProcManual", "RzBitBtnProcAuto", "RzBitBtnProcEfectuados", "RzBitBtnAjudaProc"}) {
    ligar(pagina::Processamentos, botao, porFazer);
  }
  connect(grelhas_[pagina::Processamentos], &Grelha::escolhida, this, porFazer);
  ligar(pagina::Processamentos, "RzBitBtnFichaFunc", comLinhas(pagina::Processamentos));

  for (const char* botao : {"RzBitBtnVerDecAnual", "RzBitBtnLimparDecAnual", "RzBitBtnRecalcular",
                            "RzBitBtnIndividual", "RzBitBtnColectiva", "RzBitBtnAjudaDecAnual"}) {
    ligar(pagina::DeclaracaoAnual, botao, porFazer);
  }
  connect(grelhas_[pagina::DeclaracaoAnual], &Grelha::escolhida, this, porFazer);

  // The reference and code tables; the withholding brackets can only be printed.
  for (int p = 3; p < NumeroDePaginas; ++p) {
    if (p == 9 || p == pagina::Utilizadores || !paginasGrelha_[static_cast<std::size_t>(p)] ||
        p == pagina::Processamentos || p == pagina::DeclaracaoAnual) {
      continue;
    }
    const BotoesDeTabela botoes(p);
    for (const std::string* botao : {&botoes.editar, &botoes.inserir, &botoes.apagar}) {
      if (QPushButton* b = paginasGrelha_[static_cast<std::size_t>(p)]->botao(botao->c_str())) {
        b->setEnabled(p != pagina::TabelaIRT);
      }
      ligar(p, *botao, porFazer);
    }
    ligar(p, botoes.imprimir, porFazer);
    if (p != pagina::TabelaIRT)
      connect(grelhas_[static_cast<std::size_t>(p)], &Grelha::escolhida, this, porFazer);
  }
}
