/*
 * Draws the placed bands with a QPainter whose units are the dots texts are measured in, whatever
 * the device's resolution. The flow calls pagina() and then banda() for each band on it; pages
 * outside the range are passed over without drawing. Pen and font are changed only through
 * caneta() and usarLetra(), which remember the last one set, so setting either directly on the
 * painter would leave that memory stale.
 */
#include "reports/ui/PinturaMapa.h"

#include <cmath>

namespace relatorio {

namespace {

constexpr double Recuo = 0.5;  // mm between a text and the sides of its item

bool Visivel(const QColor& cor) {
  return cor.isValid() && cor.alpha() > 0;
}

}  // namespace

Pintor::Pintor(QPainter& painter, double pontosPorPolegada, const Modelo& modelo, Medidas& medidas,
               int desde, int ate, std::function<void()> novaPagina)
    : painter_(painter),
      escala_(ResolucaoDasMedidas / 25.4),
      letraPorPonto_(ResolucaoDasMedidas / pontosPorPolegada),
      modelo_(modelo),
      medidas_(medidas),
      desde_(desde),
      ate_(ate),
      novaPagina_(std::move(novaPagina)) {
  // On a 600 dpi device the painter is scaled by 0.5 and letraPorPonto_ is 2: a 10 point font is
  // set as 20 points, which the scale brings back to 10.
  if (pontosPorPolegada != ResolucaoDasMedidas)
    painter_.scale(pontosPorPolegada / ResolucaoDasMedidas,
                   pontosPorPolegada / ResolucaoDasMedidas);
  painter_.setBrush(Qt::NoBrush);
  // Gives espessuraActual_ a real width before linhas() reuses it for its pen.
  caneta(Qt::black, 0.2);
}

void Pintor::pagina(int numero) {
  pagina_ = numero;
  if (pagina_ < desde_ || terminado()) return;
  // The painter already stands on a device page, so the first page painted needs no advance: from
  // page 3 on, novaPagina_ is first called at page 4.
  if (pintouPagina_) novaPagina_();
  pintouPagina_ = true;
}

void Pintor::banda(const Banda& banda, double y, const Contexto& contexto) {
  if (pagina_ < desde_ || terminado()) return;
  for (const Item& item : banda.itens) {
    if (!Verdadeira(item.condicao, contexto)) continue;
    const bool temTexto = item.tipo == Item::Texto || item.tipo == Item::Campo;
    const QString texto = temTexto ? TextoDe(item, contexto) : QString();
    // The text is built once for all copies; with vezes 3 and dy 10 they sit 0, 10 and 20 mm down.
    for (int k = 0; k < item.vezes; ++k)
      this->item(item, modelo_.pagina.esquerda + item.x + k * item.dx, y + item.y + k * item.dy,
                 texto);
  }
}

void Pintor::item(const Item& item, double x, double y, const QString& texto) {
  // The optionals are read unchecked, so the effective style must have every key used here set
  // before painting.
  const Estilo& e = item.efectivo;
  const QRectF caixa(x, y, item.largura, item.altura);
  if (item.tipo == Item::Linha) {
    caneta(*e.cor, item.espessura);
    painter_.drawLine(ponto(x, y), ponto(x + item.largura, y + item.altura));
    return;
  }
  // Background first, then text, then frame, so that the fill covers neither of the others.
  if (Visivel(*e.fundo))
    painter_.fillRect(
        QRectF(ponto(caixa.left(), caixa.top()), ponto(caixa.right(), caixa.bottom())), *e.fundo);
  if (item.tipo != Item::Caixa) this->texto(item, caixa, texto);
  moldura(caixa, item.tipo == Item::Caixa ? TodosOsLados : *e.moldura, *e.corMoldura,
          *e.espessuraMoldura);
}

void Pintor::texto(const Item& item, const QRectF& caixa, const QString& texto) {
  if (texto.isEmpty()) return;
  const double largura = std::max(caixa.width() - 2 * Recuo, 0.0);
  if (item.quebrar) {
    linhas(item, caixa, medidas_.quebrar(texto, item.letra, largura), item.letra);
    return;
  }
  QString linha = texto;
  linha.replace('\n', ' ');
  // The fitted line may come back in a smaller font, so its own font number is used from here on.
  const Medidas::Linha ajustada =
      medidas_.ajustar(linha, item.letra, largura, item.ajustar, item.tamanhoMinimo);
  linhas(item, caixa, {ajustada.texto}, ajustada.letra);
}

// Lines past the item's height are left out; one line always prints.
void Pintor::linhas(const Item& item, const QRectF& caixa, const QStringList& linhas, int letra) {
  const double entrelinha = medidas_.entrelinha(letra);
  const double altura = medidas_.altura(letra);
  // The last line needs only its own height: in a box of 10 with height 3 and spacing 4, (10 - 3)
  // / 4 gives 1, plus 1 makes 2 lines, a block of 7.
  const qsizetype cabem =
      std::max<qsizetype>(1, static_cast<qsizetype>((caixa.height() - altura) / entrelinha) + 1);
  const qsizetype n = std::min(linhas.size(), cabem);
  const double bloco = (n - 1) * entrelinha + altura;
  double topo = caixa.top();
  if (item.alinhamento & Qt::AlignVCenter) topo += (caixa.height() - bloco) / 2;
  if (item.alinhamento & Qt::AlignBottom) topo += caixa.height() - bloco;

  usarLetra(letra);
  // Only the colour matters to text; keeping the current width avoids needless pen changes.
  caneta(*item.efectivo.cor, espessuraActual_);
  for (qsizetype i = 0; i < n; ++i) {
    const QString& linha = linhas[i];
    double x = caixa.left() + Recuo;
    if (!(item.alinhamento & Qt::AlignLeft)) {
      const double sobra = caixa.width() - 2 * Recuo - medidas_.largura(letra, linha);
      x += item.alinhamento & Qt::AlignRight ? sobra : sobra / 2;
    }
    // drawText takes the baseline, hence the ascent added to the top of the line.
    painter_.drawText(ponto(x, topo + medidas_.ascendente(letra) + i * entrelinha), linha);
  }
}

void Pintor::moldura(const QRectF& c, int lados, const QColor& cor, double espessura) {
  if (lados == 0 || !Visivel(cor)) return;
  caneta(cor, espessura);
  if (lados & Superior) painter_.drawLine(ponto(c.left(), c.top()), ponto(c.right(), c.top()));
  if (lados & Inferior)
    painter_.drawLine(ponto(c.left(), c.bottom()), ponto(c.right(), c.bottom()));
  if (lados & Esquerda) painter_.drawLine(ponto(c.left(), c.top()), ponto(c.left(), c.bottom()));
  if (lados & Direita) painter_.drawLine(ponto(c.right(), c.top()), ponto(c.right(), c.bottom()));
}

void Pintor::caneta(const QColor& cor, double espessura) {
  if (cor.rgba() == corActual_ && espessura == espessuraActual_) return;
  corActual_ = cor.rgba();
  espessuraActual_ = espessura;
  QPen pen(cor, espessura * escala_);
  // Square caps reach half the pen's width past each end, which closes the corners of a frame
  // drawn as separate sides.
  pen.setCapStyle(Qt::SquareCap);
  painter_.setPen(pen);
}

void Pintor::usarLetra(int letra) {
  if (letra == letraActual_) return;
  letraActual_ = letra;
  const auto n = static_cast<std::size_t>(letra);
  if (letras_.size() <= n) letras_.resize(n + 1);
  // Each font is enlarged once, on first use, and kept under its number in the measures.
  if (!letras_[n]) {
    letras_[n] = medidas_.fonte(letra);
    letras_[n]->setPointSizeF(letras_[n]->pointSizeF() * letraPorPonto_);
  }
  painter_.setFont(*letras_[n]);
}

}  // namespace relatorio
