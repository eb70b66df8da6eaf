/*
 * Measures text in millimetres and makes it fit a width, by shrinking, cutting or breaking it into
 * lines. Fonts are made once by letra() and known from then on by their index, which the other
 * methods take; PrepararLetras stores that index in each item of a template. All metrics come from
 * one reference image of fixed resolution, so they don't depend on the screen.
 */
#include "reports/ui/MedidasTexto.h"

#include <QTextBoundaryFinder>
#include <cmath>

namespace relatorio {

namespace {

// Dots of the reference image to millimetres, with 25.4 mm to the inch.
constexpr double MmPorPonto = 25.4 / ResolucaoDasMedidas;
constexpr qsizetype LargurasGuardadas = 100000;

}  // namespace

// Nothing is painted on this image; one pixel is enough to carry the resolution, which Qt takes in
// dots per metre.
Medidas::Medidas() : referencia_(1, 1, QImage::Format_RGB32) {
  const int pontosPorMetro = static_cast<int>(std::lround(ResolucaoDasMedidas / 0.0254));
  referencia_.setDotsPerMeterX(pontosPorMetro);
  referencia_.setDotsPerMeterY(pontosPorMetro);
}

int Medidas::letra(const QString& familia, double tamanho, bool negrito, bool italico) {
  // Sizes are told apart by hundredths of a point, so 9.996 and 10 share one font.
  const QString chave =
      QString("%1|%2|%3%4").arg(familia).arg(std::lround(tamanho * 100)).arg(negrito).arg(italico);
  const auto encontrada = porChave_.constFind(chave);
  if (encontrada != porChave_.constEnd()) return *encontrada;

  QFont fonte(familia);
  fonte.setPointSizeF(tamanho);
  fonte.setBold(negrito);
  fonte.setItalic(italico);
  // Hinting would bend the widths to the pixel grid, while ajustar counts on their growing with
  // the size.
  fonte.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metricas(fonte, &referencia_);
  letras_.push_back({fonte, metricas, metricas.ascent() * MmPorPonto,
                     (metricas.ascent() + metricas.descent()) * MmPorPonto,
                     metricas.lineSpacing() * MmPorPonto});
  const int numero = static_cast<int>(letras_.size()) - 1;
  porChave_.insert(chave, numero);
  return numero;
}

double Medidas::medir(int letra, const QString& texto) const {
  return letras_[static_cast<std::size_t>(letra)].metricas.horizontalAdvance(texto) * MmPorPonto;
}

// The remembered form of medir(), for whole texts that come back often. When full, the store is
// simply emptied and fills again.
double Medidas::largura(int letra, const QString& texto) {
  const QPair<int, QString> chave(letra, texto);
  const auto guardada = larguras_.constFind(chave);
  if (guardada != larguras_.constEnd()) return *guardada;
  if (larguras_.size() >= LargurasGuardadas) larguras_.clear();
  const double largura = medir(letra, texto);
  larguras_.insert(chave, largura);
  return largura;
}

// Halves its way through the grapheme boundaries, so a letter made of several code units is never
// split. The result is trimmed, and empty when not even the first letter fits.
QString Medidas::cortar(const QString& texto, int letra, double largura) const {
  std::vector<qsizetype> limites;
  QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, texto);
  for (qsizetype p = letras.toNextBoundary(); p > 0; p = letras.toNextBoundary())
    limites.push_back(p);
  // The longest start that fits: limites[0, cabem) fit, the rest do not.
  std::size_t cabem = 0, fim = limites.size();
  while (cabem < fim) {
    const std::size_t meio = (cabem + fim) / 2;
    if (medir(letra, texto.left(limites[meio])) <= largura) {
      cabem = meio + 1;
    } else {
      fim = meio;
    }
  }
  return cabem == 0 ? QString() : texto.left(limites[cabem - 1]).trimmed();
}

Medidas::Linha Medidas::ajustar(const QString& texto, int numero, double largura, bool encolher,
                                double tamanhoMinimo) {
  if (this->largura(numero, texto) <= largura) return {numero, texto};
  const QFont fonte = this->fonte(numero);  // a copy: letra() may add fonts
  const double tamanho = fonte.pointSizeF();
  if (encolher && tamanho > tamanhoMinimo) {
    // Widths grow with the size: start near the size that fits, in half points.
    double t = std::min(std::floor(2 * tamanho * largura / this->largura(numero, texto)) / 2,
                        tamanho - 0.5);
    // A 10 pt text 50 mm wide in a 42 mm space starts at 8 pt: 2 × 10 × 42 / 50 is 16.8, floored
    // to 16 and halved. A start below the minimum skips the loop.
    for (; t >= tamanhoMinimo; t -= 0.5) {
      const int menor = letra(fonte.family(), t, fonte.bold(), fonte.italic());
      if (this->largura(menor, texto) <= largura) return {menor, texto};
    }
    // The half-point steps may jump over the minimum itself. At that size cortar keeps the whole
    // text if it fits and otherwise shortens it.
    numero = letra(fonte.family(), tamanhoMinimo, fonte.bold(), fonte.italic());
  }
  return {numero, cortar(texto, numero, largura)};
}

// Words are joined again by one space, so runs of spaces shrink to one; an empty paragraph still
// gives an empty line.
QStringList Medidas::quebrar(const QString& texto, int letra, double largura) {
  QStringList linhas;
  for (const QString& paragrafo : texto.split('\n')) {
    QString linha;
    for (const QString& palavra : paragrafo.split(' ', Qt::SkipEmptyParts)) {
      const QString junta = linha.isEmpty() ? palavra : linha + ' ' + palavra;
      if (medir(letra, junta) <= largura) {
        linha = junta;
        continue;
      }
      if (!linha.isEmpty()) linhas << linha;
      linha = palavra;
      // A word wider than the line is cut into pieces. Each turn removes at least one character,
      // so the loop ends, and the next word may join the last piece.
      while (medir(letra, linha) > largura) {
        QString parte = cortar(linha, letra, largura);
        if (parte.isEmpty()) parte = linha.left(1);  // not even one letter fits: one per line
        linhas << parte;
        linha = linha.mid(parte.size());
      }
    }
    linhas << linha;
  }
  return linhas;
}

// Needs every item's efectivo complete, since its font attributes are dereferenced here. The
// stored index has a meaning only with this same medidas.
void PrepararLetras(Modelo& modelo, Medidas& medidas) {
  for (Banda& banda : modelo.bandas) {
    for (Item& item : banda.itens) {
      const Estilo& e = item.efectivo;
      item.letra = medidas.letra(*e.letra, *e.tamanho, *e.negrito, *e.italico);
    }
  }
}

}  // namespace relatorio
