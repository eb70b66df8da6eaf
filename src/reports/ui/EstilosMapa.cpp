/*
 * Reads named styles from JSON and works out the style each item prints with. A key that was not
 * written stays an empty optional, and that absence is what lets Estilo::sobre take it from the
 * style beneath. Faults travel as FalhaLeitura, gaining the style's name in LerEstilos and
 * becoming a message in LerFicheiroEstilos. ResolverEstilos needs the model's styles already read.
 */
#include "reports/ui/EstilosMapa.h"

namespace relatorio {

namespace {

QColor LerCor(Atributos& atributos, const QString& chave, bool vaziaPermitida) {
  const QString texto = atributos.texto(chave);
  if (vaziaPermitida && texto.isEmpty()) return QColor();
  const QColor cor = QColor::fromString(texto);
  if (!cor.isValid())
    throw FalhaLeitura{"a cor \"" + texto + "\" do atributo \"" + chave +
                           "\" não é válida (escreva-a como \"#RRGGBB\").",
                       {}};
  return cor;
}

// Adds up the sides as bits: "esquerda, inferior" gives Esquerda | Inferior, with spaces ignored
// and repeats harmless. "tudo" and "nenhuma" are accepted only alone, and a trailing comma fails,
// because it leaves an empty name.
int LerMoldura(const QString& texto) {
  if (texto == "tudo") return TodosOsLados;
  if (texto == "nenhuma" || texto.isEmpty()) return 0;
  int lados = 0;
  for (const QString& lado : texto.split(',')) {
    const QString nome = lado.trimmed();
    if (nome == "esquerda") {
      lados |= Esquerda;
    } else if (nome == "superior") {
      lados |= Superior;
    } else if (nome == "direita") {
      lados |= Direita;
    } else if (nome == "inferior") {
      lados |= Inferior;
    } else {
      throw FalhaLeitura{"lado de moldura desconhecido: \"" + nome +
                             "\" (use \"tudo\", \"nenhuma\" ou \"esquerda,superior,direita,"
                             "inferior\").",
                         {}};
    }
  }
  return lados;
}

template <class T>
void Sobrepor(std::optional<T>& destino, const std::optional<T>& base) {
  if (!destino) destino = base;
}

}  // namespace

// This style wins and base only fills the gaps. A written false or 0 counts as present, so an item
// can switch off the bold of its style.
Estilo Estilo::sobre(const Estilo& base) const {
  Estilo e = *this;
  Sobrepor(e.letra, base.letra);
  Sobrepor(e.tamanho, base.tamanho);
  Sobrepor(e.negrito, base.negrito);
  Sobrepor(e.italico, base.italico);
  Sobrepor(e.cor, base.cor);
  Sobrepor(e.fundo, base.fundo);
  Sobrepor(e.moldura, base.moldura);
  Sobrepor(e.corMoldura, base.corMoldura);
  Sobrepor(e.espessuraMoldura, base.espessuraMoldura);
  return e;
}

// Each key is read only when present: a default stored here would look written and hide the value
// of the style beneath.
Estilo LerEstilo(Atributos& a) {
  Estilo e;
  if (a.tem("letra")) e.letra = a.texto("letra");
  if (a.tem("tamanho")) {
    e.tamanho = a.numero("tamanho");
    if (*e.tamanho < 1 || *e.tamanho > 200)
      throw FalhaLeitura{"o tamanho da letra deve estar entre 1 e 200 pontos.", {}};
  }
  if (a.tem("negrito")) e.negrito = a.booleano("negrito", false);
  if (a.tem("italico")) e.italico = a.booleano("italico", false);
  if (a.tem("cor")) e.cor = LerCor(a, "cor", false);
  // An empty "fundo" is stored as an invalid colour in a filled optional, so it removes the
  // background of the style beneath instead of inheriting it.
  if (a.tem("fundo")) e.fundo = LerCor(a, "fundo", true);
  if (a.tem("moldura")) e.moldura = LerMoldura(a.texto("moldura"));
  if (a.tem("corMoldura")) e.corMoldura = LerCor(a, "corMoldura", false);
  if (a.tem("espessuraMoldura")) e.espessuraMoldura = a.numero("espessuraMoldura");
  return e;
}

Estilos LerEstilos(const QJsonObject& objecto) {
  Estilos estilos;
  for (auto i = objecto.begin(); i != objecto.end(); ++i) {
    try {
      if (!i.value().isObject())
        throw FalhaLeitura{"o estilo deve ser um objecto entre chavetas.", {}};
      Atributos atributos(i.value().toObject());
      estilos[i.key()] = LerEstilo(atributos);
      atributos.semOutros();
    } catch (FalhaLeitura& falha) {
      // A place already set is kept, as it is nearer the fault. The exception is caught by
      // reference, so the rethrow carries the name added here.
      if (falha.local.isEmpty()) falha.local = "estilo \"" + i.key() + "\"";
      throw;
    }
  }
  return estilos;
}

bool LerFicheiroEstilos(const QByteArray& json, const QString& nomeFicheiro, Estilos& estilos,
                        QString& erro) {
  try {
    Atributos documento(LerDocumento(json));
    estilos = LerEstilos(documento.objecto("estilos"));
    documento.semOutros();
    return true;
  } catch (const FalhaLeitura& falha) {
    erro = MensagemDeFalha("Estilos \"" + nomeFicheiro + "\"", {}, falha);
    return false;
  }
}

// Ignores case and outer spaces: " Courier New " gives "DejaVu Sans Mono". Any name not listed,
// even an empty one, falls to "DejaVu Sans".
QString FamiliaImpressa(const QString& familia) {
  const QString nome = familia.trimmed().toLower();
  if (nome == "dejavu sans mono" || nome == "courier new" || nome == "courier")
    return "DejaVu Sans Mono";
  if (nome == "dejavu serif" || nome == "times new roman") return "DejaVu Serif";
  return "DejaVu Sans";
}

// Layers three levels. With a style of size 12 in bold and an item that sets negrito to false, the
// item prints at 12, not bold, and in the default black. The defaults fill all nine keys, so every
// optional of efectivo has a value and can be read without a test. The item's own keys stay
// untouched in proprio.
void ResolverEstilos(Modelo& modelo) {
  Estilo defeito;
  defeito.letra = "DejaVu Sans";
  defeito.tamanho = 10;
  defeito.negrito = false;
  defeito.italico = false;
  defeito.cor = QColor(Qt::black);
  defeito.fundo = QColor();
  defeito.moldura = 0;
  defeito.corMoldura = QColor(Qt::black);
  defeito.espessuraMoldura = 0.2;
  for (Banda& banda : modelo.bandas) {
    for (Item& item : banda.itens) {
      const auto estilo = modelo.estilos.find(item.estilo);
      // An item whose style name is not found prints with the defaults and raises no fault.
      const Estilo base = estilo == modelo.estilos.end() ? defeito : estilo->second.sobre(defeito);
      item.efectivo = item.proprio.sobre(base);
      item.efectivo.letra = FamiliaImpressa(*item.efectivo.letra);
    }
  }
}

}  // namespace relatorio
