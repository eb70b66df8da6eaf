#pragma once

#include <QPainter>
#include <functional>
#include <optional>
#include <vector>

#include "reports/ui/MedidasTexto.h"
#include "reports/ui/Paginacao.h"

// Paints the bands the flow places, on any painter: a printer's, a PDF writer's or a picture's.
namespace relatorio {

class Pintor final : public Destino {
 public:
  // Paints pages desde..ate (ate 0: to the last) with painter, whose origin is the page's corner
  // and whose device has pontosPorPolegada; novaPagina moves the device to its next page.
  Pintor(QPainter& painter, double pontosPorPolegada, const Modelo& modelo, Medidas& medidas,
         int desde, int ate, std::function<void()> novaPagina);

  void pagina(int numero) override;
  void banda(const Banda& banda, double y, const Contexto& contexto) override;
  bool terminado() const override { return ate_ > 0 && pagina_ > ate_; }

 private:
  void item(const Item& item, double x, double y, const QString& texto);
  void texto(const Item& item, const QRectF& caixa, const QString& texto);
  void linhas(const Item& item, const QRectF& caixa, const QStringList& linhas, int letra);
  void moldura(const QRectF& caixa, int lados, const QColor& cor, double espessura);
  void caneta(const QColor& cor, double espessura);
  void usarLetra(int letra);
  QPointF ponto(double x, double y) const { return {x * escala_, y * escala_}; }

  QPainter& painter_;
  double escala_;  // painter units per millimetre
  // The painter draws in the dots of the measures, scaled to the device's: texts then take on
  // every device the widths they were measured with. Fonts are sized to match.
  double letraPorPonto_;
  std::vector<std::optional<QFont>> letras_;  // by the measures' font number, sized for the device
  const Modelo& modelo_;
  Medidas& medidas_;
  int desde_, ate_;
  std::function<void()> novaPagina_;
  int pagina_ = 0;
  bool pintouPagina_ = false;
  int letraActual_ = -1;
  QRgb corActual_ = 0;
  double espessuraActual_ = -1;
};

}  // namespace relatorio
