/*
 * Keeps a loaded template, its datasets and its variables in one state, and turns them into pages
 * on a paged device or in an image. Loading parses the text; new styles, datasets or variables
 * only clear the preparado flag. The next call that needs pages resolves the references, adds up
 * the totals and counts the pages. Painting then runs the same Paginar again with a painter, so
 * text printed on page 1 can already show the number of the last one.
 */
#include "reports/ui/Relatorio.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "reports/ui/EstadoRelatorio.h"
#include "reports/ui/EstilosMapa.h"
#include "reports/ui/LeituraModelo.h"
#include "reports/ui/PinturaMapa.h"
#include "reports/ui/ReferenciasMapa.h"
#include "shell/Ficheiros.h"

using namespace relatorio;

namespace {

QString NomeDe(const std::filesystem::path& caminho) {
  return QString::fromStdString(caminho.filename().string());
}

// The file's text, or false with a message: documento names it ("Mapa "X.FR3"").
bool LerTexto(const std::filesystem::path& caminho, const QString& documento, std::string& texto,
              std::string& erro) {
  // The error_code overload reports a bad path by returning false instead of throwing. A folder is
  // no regular file either, so it gets the "não existe" message.
  std::error_code falha;
  if (!std::filesystem::is_regular_file(caminho, falha)) {
    erro = (documento + ": o ficheiro não existe.").toStdString();
    return false;
  }
  const std::optional<std::string> lido = LerFicheiro(caminho);
  if (!lido) {
    erro = (documento + ": não foi possível ler o ficheiro.").toStdString();
    return false;
  }
  texto = *lido;
  return true;
}

}  // namespace

// Each step feeds the next: ResolverModelo fills somas, Somar works from them, and Paginar needs
// the totals in resumo. With a null painter Paginar only counts, and its result goes into
// resumo.paginas for the painting pass. The message in erro is dropped here, since an unresolved
// reference reads as empty; verificar is the call that reports it.
void Relatorio::Estado::preparar() {
  if (preparado) return;
  QString erro;
  ResolverModelo(modelo, fontes, variaveis, documento(), somas, erro);
  ResolverEstilos(modelo);
  PrepararLetras(modelo, medidas);
  resumo = Somar(modelo, somas);
  resumo.paginas = Paginar(modelo, resumo, nullptr);
  preparado = true;
}

// Paginar goes through the same flow as in the counting pass, and the Pintor is given the range
// desde..ate and the callback that starts a new sheet.
void Relatorio::Estado::pintar(QPainter& painter, double pontosPorPolegada, int desde, int ate,
                               const std::function<void()>& novaPagina) {
  preparar();
  Pintor pintor(painter, pontosPorPolegada, modelo, medidas, desde, ate, novaPagina);
  Paginar(modelo, resumo, &pintor);
}

QString Relatorio::Estado::documento() const {
  return DocumentoMapa(nomeFicheiro);
}

Relatorio::Relatorio() : estado_(std::make_unique<Estado>()) {}
Relatorio::~Relatorio() = default;

bool Relatorio::carregar(const std::filesystem::path& modelo, std::string& erro) {
  std::string texto;
  if (!LerTexto(modelo, DocumentoMapa(NomeDe(modelo)), texto, erro)) {
    // The previous template must not stay behind when the new one cannot be read.
    limpar();
    return false;
  }
  return carregarTexto(texto, modelo.filename().string(), erro);
}

bool Relatorio::carregarTexto(const std::string& texto, const std::string& origem,
                              std::string& erro) {
  // Clearing comes first, so nothing of the old template mixes with the new one. The text is kept
  // before it is parsed: a refused template can still be read back through texto().
  limpar();
  estado_->texto = texto;
  estado_->nomeFicheiro = QString::fromStdString(origem);
  QString falha;
  if (LerModelo(QByteArray::fromStdString(texto), estado_->nomeFicheiro, estado_->modelo, falha))
    return true;
  erro = falha.toStdString();
  return false;
}

// Datasets and variables stay, so another template can be loaded over the same data. Styles merged
// by carregarEstilos live in the model and go with it, so a style file has to be loaded after the
// template.
void Relatorio::limpar() {
  estado_->texto.clear();
  estado_->nomeFicheiro = "sem nome";
  estado_->modelo = Modelo();
  estado_->preparado = false;
}

const std::string& Relatorio::texto() const {
  return estado_->texto;
}

bool Relatorio::carregarEstilos(const std::filesystem::path& estilos, std::string& erro) {
  const QString documento = "Estilos \"" + NomeDe(estilos) + "\"";
  std::string texto;
  if (!LerTexto(estilos, documento, texto, erro)) return false;
  // Read into a separate map first: a style file that fails halfway leaves the template's styles
  // as they were.
  Estilos lidos;
  QString falha;
  if (!LerFicheiroEstilos(QByteArray::fromStdString(texto), NomeDe(estilos), lidos, falha)) {
    erro = falha.toStdString();
    return false;
  }
  for (auto& [nome, estilo] : lidos)
    estado_->modelo.estilos[nome] = estilo;
  estado_->preparado = false;
  return true;
}

void Relatorio::definirFontes(FontesMapa fontes) {
  estado_->fontes = std::move(fontes);
  // References are resolved to datasets during preparar, so the old resolution cannot be used with
  // the new map.
  estado_->preparado = false;
}

void Relatorio::definirVariaveis(const VariaveisMapa& variaveis) {
  estado_->variaveis = variaveis;
  estado_->preparado = false;
}

void Relatorio::definirDuasPassagens(bool) {}

bool Relatorio::verificar(std::string& erro) const {
  // Resolving writes into the model, so the check works on a copy and leaves the prepared state
  // alone.
  Modelo copia = estado_->modelo;
  std::vector<Soma> somas;
  QString falha;
  if (ResolverModelo(copia, estado_->fontes, estado_->variaveis, estado_->documento(), somas,
                     falha))
    return true;
  erro = falha.toStdString();
  return false;
}

int Relatorio::preparar() {
  // Forces a new layout even if nothing was set since the last one, whereas paginas() reuses a
  // layout that is still valid.
  estado_->preparado = false;
  estado_->preparar();
  return estado_->resumo.paginas;
}

int Relatorio::paginas() const {
  estado_->preparar();
  return estado_->resumo.paginas;
}

void Relatorio::imprimir(QPagedPaintDevice& dispositivo, int desde, int ate) {
  const Pagina& p = estado_->modelo.pagina;
  const bool deitada = p.largura > p.altura;
  // QPageSize is given upright and the orientation turns it: a template of 297 x 210 mm becomes a
  // 210 x 297 sheet in Landscape.
  const QPageSize tamanho(deitada ? QSizeF(p.altura, p.largura) : QSizeF(p.largura, p.altura),
                          QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
  QPageLayout folha(tamanho, deitada ? QPageLayout::Landscape : QPageLayout::Portrait, {},
                    QPageLayout::Millimeter);
  folha.setMode(QPageLayout::FullPageMode);  // the template's margins are its own
  dispositivo.setPageLayout(folha);
  QPainter painter;
  if (!painter.begin(&dispositivo)) return;
  const int dpi = dispositivo.logicalDpiX();
  // Cancels the offset of the device's paint rectangle so that positions count from the sheet's
  // corner; in full page mode the offset is zero.
  painter.translate(-dispositivo.pageLayout().paintRectPixels(dpi).topLeft());
  estado_->pintar(painter, dpi, std::max(desde, 1), ate, [&] { dispositivo.newPage(); });
  painter.end();
}

QImage Relatorio::pagina(int numero, int pontosPorPolegada) const {
  const Pagina& p = estado_->modelo.pagina;
  // Millimetres to pixels: 210 x 297 mm at 96 dots per inch gives 794 x 1123.
  QImage imagem(static_cast<int>(std::lround(p.largura * pontosPorPolegada / 25.4)),
                static_cast<int>(std::lround(p.altura * pontosPorPolegada / 25.4)),
                QImage::Format_RGB32);
  // An inch is 0.0254 m, so 96 dots per inch are stored as 3780 per metre.
  const int pontosPorMetro = static_cast<int>(std::lround(pontosPorPolegada / 0.0254));
  imagem.setDotsPerMeterX(pontosPorMetro);
  imagem.setDotsPerMeterY(pontosPorMetro);
  imagem.fill(Qt::white);
  QPainter painter(&imagem);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // A single page is asked for, so there is no new sheet to start.
  estado_->pintar(painter, pontosPorPolegada, numero, numero, [] {});
  return imagem;
}
