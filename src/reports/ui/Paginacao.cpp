/*
 * Measures the groups of a report, then places its bands down the pages. Somar compares keys row
 * by row to find where groups begin and end; Paginar walks the same rows again and relies on the
 * row counts recorded, not on the keys. Both move the cursor of the detail dataset, and fields and
 * conditions are read from the row it stands on, so the rows must come in the same order on each
 * walk. Without a destination the flow only counts pages.
 */
#include "reports/ui/Paginacao.h"

#include <climits>

namespace relatorio {

namespace {

// Slack in millimetres, so that rounding in added heights does not push a band that ends exactly
// on the limit to the next page.
constexpr double Folga = 1e-6;

// The bands of a template by their part in the flow.
struct Estrutura {
  // Headers take their level from their order in the template. Footers need a second loop, as
  // their slots are sized only once the headers are counted; a footer's nivel must be below that
  // count.
  explicit Estrutura(const Modelo& modelo) {
    for (const Banda& banda : modelo.bandas) {
      switch (banda.tipo) {
        case TipoBanda::TituloMapa:
          titulo = &banda;
          break;
        case TipoBanda::CabecalhoPagina:
          cabecalhoPagina = &banda;
          break;
        case TipoBanda::CabecalhoColunas:
          colunas = &banda;
          break;
        case TipoBanda::CabecalhoGrupo:
          cabecalhos.push_back(&banda);
          break;
        case TipoBanda::Detalhe:
          detalhe = &banda;
          break;
        case TipoBanda::Sumario:
          sumario = &banda;
          break;
        case TipoBanda::RodapePagina:
          rodapePagina = &banda;
          break;
        case TipoBanda::RodapeGrupo:
          break;
      }
    }
    rodapes.assign(cabecalhos.size(), nullptr);
    for (const Banda& banda : modelo.bandas) {
      if (banda.tipo == TipoBanda::RodapeGrupo && banda.nivel >= 0)
        rodapes[static_cast<std::size_t>(banda.nivel)] = &banda;
    }
  }

  std::size_t niveis() const { return cabecalhos.size(); }
  FonteMapa* dados() const { return detalhe ? detalhe->dados : nullptr; }

  const Banda* titulo = nullptr;
  const Banda* cabecalhoPagina = nullptr;
  const Banda* colunas = nullptr;
  const Banda* detalhe = nullptr;
  const Banda* sumario = nullptr;
  const Banda* rodapePagina = nullptr;
  std::vector<const Banda*> cabecalhos;
  std::vector<const Banda*> rodapes;
};

// The height a band takes at the current row: none when its condition is false.
double AlturaVisivel(const Banda* banda) {
  return banda && Verdadeira(banda->condicao, {}) ? banda->altura : 0;
}

std::vector<Valor> ChaveDe(const Banda& cabecalho) {
  std::vector<Valor> chave;
  for (const Segmento& campo : cabecalho.camposChave)
    chave.push_back(ValorDe(campo, {}));
  return chave;
}

class Fluxo {
 public:
  Fluxo(const Modelo& modelo, const Resumo& resumo, Destino* destino)
      : modelo_(modelo), resumo_(resumo), destino_(destino), e_(modelo) {
    // The page footer's space is kept even where its condition hides it: height 297, margin 10 and
    // footer 5 give a limit of 282.
    limite_ = modelo.pagina.altura - modelo.pagina.inferior -
              (e_.rodapePagina ? e_.rodapePagina->altura : 0);
  }

  int correr() {
    FonteMapa* dados = e_.dados();
    // The cursor must be on the first row before page 1 starts, because the headings placed there
    // may read fields.
    emDetalhe_ = dados && dados->primeiro();
    iniciarPagina();
    if (emDetalhe_) detalhes(*dados);
    emDetalhe_ = false;
    colocar(e_.sumario, &resumo_.somasMapa);
    terminarPagina();
    return pagina_;
  }

 private:
  void detalhes(FonteMapa& dados) {
    const std::size_t niveis = e_.niveis();
    std::vector<std::size_t> ocorrencia(niveis, 0);
    std::vector<int> restam(niveis, 0);
    std::vector<const Ocorrencia*> actual(niveis, nullptr);
    do {
      // A counter at 0 means a new group. With 3 rows, the header goes out before the first and
      // the footer after the third, when the counter is back at 0. Footers run from the innermost
      // out and before proximo(), while the cursor is still on the group's last row.
      for (std::size_t g = 0; g < niveis; ++g) {
        if (restam[g] > 0) continue;
        actual[g] = ocorrenciaSeguinte(g, ocorrencia[g]);
        restam[g] = actual[g] ? actual[g]->linhas : INT_MAX;
        if (actual[g] && e_.cabecalhos[g]->manterJunto) manterJunto(actual[g]->altura);
        colocar(e_.cabecalhos[g], actual[g] ? &actual[g]->somas : nullptr);
      }
      colocar(e_.detalhe, &resumo_.somasMapa);
      for (std::size_t g = niveis; g-- > 0;) {
        if (--restam[g] == 0) colocar(e_.rodapes[g], actual[g] ? &actual[g]->somas : nullptr);
      }
      if (destino_ && destino_->terminado()) return;
    } while (dados.proximo());
  }

  const Ocorrencia* ocorrenciaSeguinte(std::size_t nivel, std::size_t& seguinte) const {
    const auto& lista = resumo_.grupos[nivel];
    return seguinte < lista.size() ? &lista[seguinte++] : nullptr;
  }

  // A group that does not fit in the rest of the page, but would on an empty one, starts a page.
  void manterJunto(double altura) {
    // With the limit at 282, the body from 30 and y_ at 200, a group of 90 would end at 290; from
    // the top it ends at 120, so the page breaks.
    if (y_ + altura > limite_ + Folga && y_ > topoCorpo_ + Folga &&
        topoCorpo_ + altura <= limite_ + Folga)
      quebrar();
  }

  void colocar(const Banda* banda, const std::vector<double>* somas) {
    if (!banda) return;
    const Contexto contexto{pagina_, resumo_.paginas, somas};
    if (!Verdadeira(banda->condicao, contexto)) return;
    // A band too tall for any page is still placed at the top of the body, since breaking there
    // would only leave an empty body behind. A break asked for by novaPagina waits in pendente_
    // for the next visible band, so none follows the last one.
    if (pendente_ || (y_ + banda->altura > limite_ + Folga && y_ > topoCorpo_ + Folga)) quebrar();
    entregar(*banda, somas);
  }

  void entregar(const Banda& banda, const std::vector<double>* somas) {
    if (destino_) destino_->banda(banda, y_, {pagina_, resumo_.paginas, somas});
    y_ += banda.altura;
    pendente_ = banda.novaPagina;
  }

  void colocarNoTopo(const Banda* banda) {
    // No test of fit: these bands are placed from within quebrar(), which must not be entered
    // again.
    if (banda && Verdadeira(banda->condicao, {pagina_, resumo_.paginas, &resumo_.somasMapa}))
      entregar(*banda, &resumo_.somasMapa);
  }

  void iniciarPagina() {
    ++pagina_;
    y_ = modelo_.pagina.superior;
    pendente_ = false;
    if (destino_) destino_->pagina(pagina_);
    colocarNoTopo(e_.cabecalhoPagina);
    if (pagina_ == 1) colocarNoTopo(e_.titulo);
    // A title that asks for a new page keeps the column headings off page 1; they come on the next
    // page if rows are still being placed.
    if (!pendente_ && (pagina_ == 1 || emDetalhe_)) colocarNoTopo(e_.colunas);
    topoCorpo_ = y_;
  }

  void terminarPagina() {
    y_ = limite_;
    colocarNoTopo(e_.rodapePagina);
  }

  void quebrar() {
    terminarPagina();
    iniciarPagina();
  }

  const Modelo& modelo_;
  const Resumo& resumo_;
  Destino* destino_;
  Estrutura e_;
  double limite_ = 0;
  double y_ = 0;
  double topoCorpo_ = 0;
  int pagina_ = 0;
  bool pendente_ = false;
  bool emDetalhe_ = false;
};

}  // namespace

Resumo Somar(const Modelo& modelo, const std::vector<Soma>& somas) {
  const Estrutura e(modelo);
  const std::size_t niveis = e.niveis();
  Resumo resumo;
  resumo.somasMapa.assign(somas.size(), 0);
  resumo.grupos.resize(niveis);
  FonteMapa* dados = e.dados();
  if (!dados || !dados->primeiro()) return resumo;

  std::vector<std::vector<Valor>> chaves(niveis);
  std::vector<double> rodape(niveis, 0);  // the footer's height, were the group to end here
  // A band of group g counts in the height of g and of every group around it.
  auto somarAltura = [&](std::size_t g, double altura) {
    for (std::size_t k = 0; k <= g && k < niveis; ++k)
      resumo.grupos[k].back().altura += altura;
  };
  bool primeira = true;
  do {
    std::size_t inicio = niveis;
    for (std::size_t g = 0; g < niveis; ++g) {
      std::vector<Valor> chave = ChaveDe(*e.cabecalhos[g]);
      // The outermost level whose key changed restarts every level inside it: from (A, 1) to (B,
      // 1) both groups begin anew.
      if ((primeira || chave != chaves[g]) && inicio == niveis) inicio = g;
      chaves[g] = std::move(chave);
    }
    // The cursor is already on the new row, so closing footers use the heights saved at the row
    // before. This must precede the push_back below, while back() is still the ending group.
    for (std::size_t g = niveis; !primeira && g-- > inicio;)
      somarAltura(g, rodape[g]);
    for (std::size_t g = inicio; g < niveis; ++g) {
      resumo.grupos[g].push_back({0, 0, std::vector<double>(somas.size(), 0)});
      somarAltura(g, AlturaVisivel(e.cabecalhos[g]));
    }
    const bool visivel = Verdadeira(e.detalhe->condicao, {});
    if (visivel) somarAltura(niveis, e.detalhe->altura);
    for (std::size_t s = 0; s < somas.size(); ++s) {
      if (!somas[s].primeiro && !visivel) continue;
      const double valor = somas[s].dados ? somas[s].dados->valor(somas[s].indice).comoReal() : 0;
      // A first row's value is taken once, when its group (or the report) begins.
      if (!somas[s].primeiro || primeira) resumo.somasMapa[s] += valor;
      for (auto& grupo : resumo.grupos) {
        if (!somas[s].primeiro || grupo.back().linhas == 0) grupo.back().somas[s] += valor;
      }
    }
    for (std::size_t g = 0; g < niveis; ++g) {
      // Hidden rows count too, because the flow counts down on every row. Raised only after the
      // sums, which take linhas == 0 as the group's first row.
      ++resumo.grupos[g].back().linhas;
      rodape[g] = AlturaVisivel(e.rodapes[g]);
    }
    primeira = false;
  } while (dados->proximo());
  for (std::size_t g = niveis; g-- > 0;)
    somarAltura(g, rodape[g]);
  return resumo;
}

int Paginar(const Modelo& modelo, const Resumo& resumo, Destino* destino) {
  return Fluxo(modelo, resumo, destino).correr();
}

}  // namespace relatorio
