// Switching between the pages of the main window, and the page context each sets (and undoes
// when it is left).

#include <QPushButton>
#include <QStackedWidget>

#include "shell/TID.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/PaginaGrelha.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TForm1.h"
#include "storage/Sql.h"
#include "storage/TDM.h"

int TForm1::PaginaActual() const {
  return paginas_->currentIndex();
}

void TForm1::IrParaPagina(int pagina) {
  if (pagina == pagina::Firmas) ModoSeleccaoFirmas();
  MostrarPagina(pagina);
}

void TForm1::MostrarPagina(int pagina) {
  if (pagina < 0 || pagina >= NumeroDePaginas) return;
  const int anterior = PaginaActual();
  if (anterior != pagina) SairDaPagina(anterior);

  TabelaPagina = nullptr;
  CampoCodigoPagina.clear();
  CampoDescricaoPagina.clear();
  CampoBloqueioPagina.clear();
  GrelhaPagina = nullptr;
  ModoInsercao = false;
  MargemEsquerdaImpressao = 6;
  MargemDireitaImpressao = 6;
  OpcoesImpressao = {};

  paginas_->setCurrentIndex(pagina);
  // The blank page stands in while a dialog shows, and the login page hides the side menu.
  if (pagina != pagina::Vazia && pagina != pagina::Login) painelLateral_->seguirPagina(pagina);
  EntrarNaPagina(pagina);
}

void TForm1::EntrarNaPagina(int pagina) {
  const ContextoPagina& contexto = ContextoDaPagina(pagina);
  if (pagina == pagina::Processamentos) {
    DM.MostrarEstado();
    DefinirTitulo(QString::fromStdString(tituloProcessamentos_));
  } else if (contexto.titulo) {
    DefinirTitulo(QString::fromStdString(*contexto.titulo));
  }
  if (contexto.tabela) TabelaPagina = &(DM.*contexto.tabela);
  CampoCodigoPagina = contexto.campoCodigo;
  CampoDescricaoPagina = contexto.campoDescricao;
  CampoBloqueioPagina = contexto.campoBloqueio;
  if (contexto.tituloImpressao) TituloImpressao = *contexto.tituloImpressao;
  MargemEsquerdaImpressao = contexto.margemEsquerda;
  MargemDireitaImpressao = contexto.margemDireita;
  if (TabelaPagina && contexto.intervalo) {
    TabelaPagina->definirIntervalo({contexto.intervalo->first}, {contexto.intervalo->second});
  }
  if (TabelaPagina && contexto.filtro) {
    TabelaPagina->definirFiltro(Identificador(contexto.filtro->first) + " = ?",
                                {Valor(contexto.filtro->second)});
    TabelaPagina->filtrar(true);
  }
  if (pagina == pagina::Utilizadores) {
    for (const char* botao : {"RzBitBtnUserEdit", "RzBitBtnUserInsert", "RzBitBtnUserDelete"}) {
      paginasGrelha_[pagina::Utilizadores]->botao(botao)->setEnabled(Id.UtilizadorSupervisor);
    }
  }
  GrelhaPagina = grelhas_[static_cast<std::size_t>(pagina)];
  if (GrelhaPagina) {
    GrelhaPagina->recarregar();
    GrelhaPagina->setFocus();
  }
}

void TForm1::SairDaPagina(int pagina) {
  const ContextoPagina& contexto = ContextoDaPagina(pagina);
  if (!contexto.tabela) return;
  Tabela& tabela = DM.*contexto.tabela;
  if (pagina == pagina::Firmas) PosicionarFirmaCorrente();
  if (pagina == pagina::Funcionarios && tabela.ordem() != "CODI") tabela.definirOrdem("CODI");
  if (contexto.intervalo) tabela.limparIntervalo();
  if (contexto.filtro) tabela.filtrar(false);
}

void TForm1::OrdenarPorCodigo() {
  if (TabelaPagina && TabelaPagina->ordem() != "CODI") TabelaPagina->definirOrdem("CODI");
}

void TForm1::PosicionarFirmaCorrente() {
  Tabela& firmas = DM.TableFirmas;
  if (!firmas.aberta()) return;
  if (firmas.ordem() != "CODI") firmas.definirOrdem("CODI");
  firmas.procurarMaisProximo({Valor(Estado.FirmaCorrente)});
  if (PaginaActual() == pagina::Firmas) grelhas_[pagina::Firmas]->recarregar();
}
