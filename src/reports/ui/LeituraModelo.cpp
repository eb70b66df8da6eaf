/*
 * Builds a Modelo from a template's JSON in one pass over page, styles and bands, followed by a
 * pass that links group footers to headers. LerModelo runs a LeitorModelo, which throws
 * FalhaLeitura at the first fault and keeps in local_ the place it had reached; LerModelo turns
 * both into the user's message. The order matters: items are checked against the page's width and
 * the styles' names, so both are read before any band. Attributes are read only where they have a
 * meaning, and semOutros() refuses the rest.
 */
#include "reports/ui/LeituraModelo.h"

#include "reports/ui/EstilosMapa.h"
#include "reports/ui/LeituraJson.h"
#include "reports/ui/ReferenciasMapa.h"

namespace relatorio {

namespace {

constexpr double Folga = 0.01;  // mm: rounding in hand-written positions

// A word of the template and its value, held as int so that Escolher serves enums, alignment flags
// and paper numbers alike.
struct Escolha {
  const char* nome;
  int valor;
};

// Matches the attribute's text exactly, capitals included. Absent gives porDefeito; an unknown
// word fails.
template <std::size_t N>
int Escolher(Atributos& a, const QString& chave, const Escolha (&opcoes)[N], int porDefeito) {
  if (!a.tem(chave)) return porDefeito;
  const QString texto = a.texto(chave);
  // Gathered while searching, so that by the time of the throw the message can list every accepted
  // word.
  QStringList nomes;
  for (const Escolha& opcao : opcoes) {
    if (texto == opcao.nome) return opcao.valor;
    nomes << "\"" + QString(opcao.nome) + "\"";
  }
  throw FalhaLeitura{
      "o atributo \"" + chave + "\" não aceita \"" + texto + "\" (use " + nomes.join(", ") + ").",
      {}};
}

constexpr Escolha TiposBanda[] = {
    {"TituloMapa", int(TipoBanda::TituloMapa)},
    {"CabecalhoPagina", int(TipoBanda::CabecalhoPagina)},
    {"CabecalhoColunas", int(TipoBanda::CabecalhoColunas)},
    {"CabecalhoGrupo", int(TipoBanda::CabecalhoGrupo)},
    {"Detalhe", int(TipoBanda::Detalhe)},
    {"RodapeGrupo", int(TipoBanda::RodapeGrupo)},
    {"Sumario", int(TipoBanda::Sumario)},
    {"RodapePagina", int(TipoBanda::RodapePagina)},
};
// "repetir" is no Item::Tipo: its -1 sends lerItem to lerRepeticao, which takes the kind from the
// inner item.
constexpr Escolha TiposItem[] = {{"texto", Item::Texto},
                                 {"campo", Item::Campo},
                                 {"linha", Item::Linha},
                                 {"caixa", Item::Caixa},
                                 {"repetir", -1}};
constexpr Escolha Horizontais[] = {
    {"esquerda", Qt::AlignLeft}, {"centro", Qt::AlignHCenter}, {"direita", Qt::AlignRight}};
constexpr Escolha Verticais[] = {
    {"topo", Qt::AlignTop}, {"meio", Qt::AlignVCenter}, {"fundo", Qt::AlignBottom}};
constexpr Escolha Formatos[] = {{"geral", int(Formato::Geral)},
                                {"moeda", int(Formato::Moeda)},
                                {"numero", int(Formato::Numero)},
                                {"inteiro", int(Formato::Inteiro)},
                                {"data", int(Formato::Data)}};
constexpr Escolha Papeis[] = {{"A4", 4}, {"A5", 5}};
constexpr Escolha Orientacoes[] = {{"retrato", 0}, {"paisagem", 1}};

// Fills the Modelo it is given, which must outlive it. After a throw local_ stays as it was, so
// the caller can still ask where the reading stopped.
class LeitorModelo {
 public:
  explicit LeitorModelo(Modelo& modelo) : modelo_(modelo) {}

  void ler(const QByteArray& json) {
    Atributos documento(LerDocumento(json));
    lerPagina(documento.objecto("pagina"));
    modelo_.estilos = LerEstilos(documento.objecto("estilos"));
    const QJsonArray bandas = documento.lista("bandas");
    // Checked before the bands are read, so an unknown attribute at the top is reported ahead of
    // any fault inside a band.
    documento.semOutros();
    for (qsizetype i = 0; i < bandas.size(); ++i) {
      Banda banda;
      banda.numero = static_cast<int>(i) + 1;
      modelo_.bandas.push_back(lerBanda(bandas[i], banda));
    }
    local_.clear();
    // Only now, with all bands stored: a footer needs every header known, and ligarGrupos keeps
    // pointers into the vector, which must not grow any more.
    ligarGrupos();
  }

  const QString& local() const { return local_; }

 private:
  void lerPagina(const QJsonObject& objecto) {
    local_ = "página";
    Atributos a(objecto);
    Pagina& p = modelo_.pagina;
    // A4, also the default, leaves the measures Pagina starts with; only A5 is written out here.
    // Landscape then swaps whichever pair is in place, so A5 becomes 210 by 148.
    if (Escolher(a, "papel", Papeis, 4) == 5) {
      p.largura = 148;
      p.altura = 210;
    }
    if (Escolher(a, "orientacao", Orientacoes, 0) == 1) std::swap(p.largura, p.altura);
    Atributos margens(a.objecto("margens"));
    p.esquerda = margens.numero("esquerda", 10);
    p.superior = margens.numero("superior", 10);
    p.direita = margens.numero("direita", 10);
    p.inferior = margens.numero("inferior", 10);
    margens.semOutros();
    a.semOutros();
    // At least 10 mm must remain each way. An upright A5 with 100 mm above and 105 below keeps
    // only 5 of its 210 and is refused.
    if (p.esquerda < 0 || p.superior < 0 || p.direita < 0 || p.inferior < 0 ||
        p.larguraUtil() < 10 || p.altura - p.superior - p.inferior < 10)
      throw FalhaLeitura{"as margens não deixam espaço na página.", {}};
    local_.clear();
  }

  Banda lerBanda(const QJsonValue& valor, Banda& banda) {
    // Until the name is read, the band is known by its number alone.
    local_ = "banda " + QString::number(banda.numero);
    if (!valor.isObject()) throw FalhaLeitura{"a banda deve ser um objecto entre chavetas.", {}};
    Atributos a(valor.toObject());
    const QString tipo = a.texto("tipo");
    // A band without a name takes its kind's. The place is updated before the kind is checked, so
    // that a wrong kind is reported with the band's name.
    banda.nome = a.texto("nome", tipo);
    local_ = "banda \"" + banda.nome + "\" (" + QString::number(banda.numero) + ")";
    // The default 0 is never used: the reading of "tipo" above has already failed if it is
    // missing.
    banda.tipo = static_cast<TipoBanda>(Escolher(a, "tipo", TiposBanda, 0));
    banda.altura = a.numero("altura");
    if (banda.altura < 0) throw FalhaLeitura{"a altura não pode ser negativa.", {}};
    banda.condicao = AnalisarCondicao(a.texto("condicao", {}));
    banda.novaPagina = a.booleano("novaPagina", false);
    // "chave" is read only for this kind; on a Detalhe band it stays unread and semOutros()
    // reports it. The same holds for "grupo" and "fonte" below.
    if (banda.tipo == TipoBanda::CabecalhoGrupo) {
      // Empty parts are dropped: "A;;B" gives A and B, while ";" gives no key at all and fails.
      banda.chave = a.texto("chave").split(';', Qt::SkipEmptyParts);
      if (banda.chave.isEmpty()) throw FalhaLeitura{"a chave do grupo está vazia.", {}};
      banda.manterJunto = a.booleano("manterJunto", false);
    }
    if (banda.tipo == TipoBanda::RodapeGrupo) banda.grupo = a.texto("grupo", {});
    if (banda.tipo == TipoBanda::Detalhe) banda.fonte = a.texto("fonte");
    const QJsonArray itens = a.tem("itens") ? a.lista("itens") : QJsonArray();
    a.semOutros();
    // Each item replaces local_ with its own place, built on the band's, which is put back after
    // the last item.
    const QString localBanda = local_;
    for (qsizetype i = 0; i < itens.size(); ++i) {
      Item item;
      item.numero = static_cast<int>(i) + 1;
      local_ = localBanda + ", item " + QString::number(item.numero);
      banda.itens.push_back(lerItem(itens[i], item, banda, localBanda));
    }
    local_ = localBanda;
    return banda;
  }

  Item lerItem(const QJsonValue& valor, Item& item, const Banda& banda, const QString& localBanda) {
    if (!valor.isObject()) throw FalhaLeitura{"o item deve ser um objecto entre chavetas.", {}};
    Atributos a(valor.toObject());
    const QString tipo = a.texto("tipo");
    item.nome = a.texto("nome", tipo);
    local_ = localBanda + ", item \"" + item.nome + "\" (" + QString::number(item.numero) + ")";
    const int tipoLido = Escolher(a, "tipo", TiposItem, 0);
    if (tipoLido < 0) {
      lerRepeticao(a, item);
    } else {
      item.tipo = static_cast<Item::Tipo>(tipoLido);
      lerConteudo(a, item);
    }
    a.semOutros();
    // Last, because the check needs the item's measures and, for a repeated one, its count and
    // steps.
    verificarDentro(item, banda);
    return item;
  }

  // Folds a repeat and its inner item into one Item: kind, position and content come from the
  // inner object, while number, name, count and steps come from the outer one. An "x" or
  // "condicao" written on the outer object is not read, so lerItem refuses it.
  void lerRepeticao(Atributos& a, Item& item) {
    const int numero = item.numero;
    const QString nome = item.nome;
    const QJsonObject repetido = a.objecto("item");
    if (repetido.isEmpty()) throw FalhaLeitura{"falta o atributo \"item\".", {}};
    Atributos b(repetido);
    const int tipo = Escolher(b, "tipo", TiposItem, 0);
    // A repeat within a repeat gives -1 here and is refused.
    if (!b.tem("tipo") || tipo < 0)
      throw FalhaLeitura{"o item repetido deve ser um texto, campo, linha ou caixa.", {}};
    item.tipo = static_cast<Item::Tipo>(tipo);
    // Read and dropped: an inner name is allowed but has no use, and without this read semOutros()
    // would reject it.
    b.texto("nome", {});
    lerConteudo(b, item);
    b.semOutros();
    item.numero = numero;
    item.nome = nome;
    // The default 0 is no valid count; "vezes" must be written, and be at least 1.
    item.vezes = a.inteiro("vezes", 0);
    if (!a.tem("vezes") || item.vezes < 1)
      throw FalhaLeitura{"o atributo \"vezes\" deve ser 1 ou mais.", {}};
    item.dx = a.numero("dx", 0);
    item.dy = a.numero("dy", 0);
  }

  void lerConteudo(Atributos& a, Item& item) {
    item.x = a.numero("x");
    item.y = a.numero("y");
    // A line may leave out either measure, which is then 0: a horizontal one needs only "largura".
    // The other kinds must give both.
    const bool linha = item.tipo == Item::Linha;
    item.largura = linha ? a.numero("largura", 0) : a.numero("largura");
    item.altura = linha ? a.numero("altura", 0) : a.numero("altura");
    if (item.largura < 0 || item.altura < 0)
      throw FalhaLeitura{"a largura e a altura não podem ser negativas.", {}};
    item.estilo = a.texto("estilo", {});
    // Works only because ler() has filled the styles before the bands.
    if (!item.estilo.isEmpty() && !modelo_.estilos.contains(item.estilo))
      throw FalhaLeitura{"o estilo \"" + item.estilo + "\" não existe.", {}};
    item.condicao = AnalisarCondicao(a.texto("condicao", {}));
    item.proprio = LerEstilo(a);
    if (linha) item.espessura = a.numero("espessura", 0.2);
    // Lines and boxes end here, so an attribute of text such as "campo" is left unread on them and
    // refused.
    if (linha || item.tipo == Item::Caixa) return;
    // A field is stored as a list of one segment, so both kinds keep their content in the same
    // place.
    item.texto = item.tipo == Item::Texto ? AnalisarTexto(a.texto("texto"))
                                          : std::vector{AnalisarReferencia(a.texto("campo"))};
    // AnalisarReferencia can also give other kinds of segment, which are not accepted for a field.
    if (item.tipo == Item::Campo && item.texto[0].tipo != Segmento::Campo)
      throw FalhaLeitura{"o campo deve ser escrito \"frxDataset.Campo\".", {}};
    // The horizontal and vertical choices are separate bits joined into one alignment; without
    // them the text is at the left and centred in height.
    item.alinhamento =
        Qt::Alignment::fromInt(Escolher(a, "alinhamento", Horizontais, Qt::AlignLeft) |
                               Escolher(a, "vertical", Verticais, Qt::AlignVCenter));
    item.formato = static_cast<Formato>(Escolher(a, "formato", Formatos, int(Formato::Geral)));
    item.casas = a.inteiro("casas", 2);
    if (item.casas < 0 || item.casas > 6)
      throw FalhaLeitura{"o atributo \"casas\" deve estar entre 0 e 6.", {}};
    item.zeroVazio = a.booleano("zeroVazio", false);
    item.ajustar = a.booleano("ajustar", true);
    item.tamanhoMinimo = a.numero("tamanhoMinimo", 6);
    if (item.tamanhoMinimo < 1)
      throw FalhaLeitura{"o atributo \"tamanhoMinimo\" deve ser 1 ou mais.", {}};
    item.quebrar = a.booleano("quebrar", false);
  }

  // Checks the area covered by all the repeats together. A positive step moves the right or bottom
  // edge, a negative one the left or top: x 50, width 15, three times with dx -20 covers 10 to 65.
  void verificarDentro(const Item& item, const Banda& banda) const {
    const double direita = item.x + item.largura + (item.vezes - 1) * std::max(item.dx, 0.0);
    const double fundo = item.y + item.altura + (item.vezes - 1) * std::max(item.dy, 0.0);
    const double esquerda = item.x + (item.vezes - 1) * std::min(item.dx, 0.0);
    const double topo = item.y + (item.vezes - 1) * std::min(item.dy, 0.0);
    const double largura = modelo_.pagina.larguraUtil();
    if (esquerda < -Folga || topo < -Folga || direita > largura + Folga ||
        fundo > banda.altura + Folga)
      throw FalhaLeitura{
          QString("o item sai da banda (ocupa de %1 a %2 mm na horizontal e de %3 a %4 mm na "
                  "vertical; a banda tem %5 por %6 mm).")
              .arg(esquerda)
              .arg(direita)
              .arg(topo)
              .arg(fundo)
              .arg(largura)
              .arg(banda.altura),
          {}};
  }

  // Numbers the groups from the outermost and pairs each footer with its header.
  void ligarGrupos() {
    std::vector<const Banda*> cabecalhos;
    int detalhes = 0;
    for (Banda& banda : modelo_.bandas) {
      if (banda.tipo == TipoBanda::CabecalhoGrupo) {
        // Levels follow the order of the headers in the template: the first is 0, the next one
        // inside it 1.
        banda.nivel = static_cast<int>(cabecalhos.size());
        cabecalhos.push_back(&banda);
      }
      if (banda.tipo == TipoBanda::Detalhe && ++detalhes > 1) {
        local_ = "banda \"" + banda.nome + "\" (" + QString::number(banda.numero) + ")";
        throw FalhaLeitura{"um mapa só pode ter uma banda Detalhe.", {}};
      }
    }
    // One mark per level, so that a second footer for the same group is caught. A header without a
    // footer is accepted.
    std::vector<bool> fechado(cabecalhos.size(), false);
    for (Banda& banda : modelo_.bandas) {
      if (banda.tipo != TipoBanda::RodapeGrupo) continue;
      local_ = "banda \"" + banda.nome + "\" (" + QString::number(banda.numero) + ")";
      // A footer may leave out "grupo" only when there is a single header. The search doesn't stop
      // at a match, so between headers of equal name the innermost is taken.
      for (const Banda* cabecalho : cabecalhos) {
        if (cabecalho->nome == banda.grupo || (banda.grupo.isEmpty() && cabecalhos.size() == 1))
          banda.nivel = cabecalho->nivel;
      }
      // A level still negative means that no header matched.
      if (banda.nivel < 0)
        throw FalhaLeitura{banda.grupo.isEmpty()
                               ? "diga, no atributo \"grupo\", o cabeçalho de grupo que este "
                                 "rodapé fecha."
                               : "não há cabeçalho de grupo \"" + banda.grupo + "\".",
                           {}};
      if (fechado[static_cast<std::size_t>(banda.nivel)])
        throw FalhaLeitura{"o grupo já tem um rodapé.", {}};
      fechado[static_cast<std::size_t>(banda.nivel)] = true;
    }
    local_.clear();
  }

  Modelo& modelo_;
  QString local_;
};

}  // namespace

QString DocumentoMapa(const QString& nomeFicheiro) {
  return "Mapa \"" + nomeFicheiro + "\"";
}

// On failure modelo is left empty, not half read, and erro is set; on success erro is not touched.
// Only FalhaLeitura is caught here.
bool LerModelo(const QByteArray& json, const QString& nomeFicheiro, Modelo& modelo, QString& erro) {
  // The reader appends bands, so what an earlier reading left must go first.
  modelo = Modelo();
  LeitorModelo leitor(modelo);
  try {
    leitor.ler(json);
    return true;
  } catch (const FalhaLeitura& falha) {
    erro = MensagemDeFalha(DocumentoMapa(nomeFicheiro), leitor.local(), falha);
    modelo = Modelo();
    return false;
  }
}

}  // namespace relatorio
