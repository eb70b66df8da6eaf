#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "reports/ui/ModeloMapa.h"

// Fonts, and text measured at one fixed resolution, so that a text shrinks, is cut and wraps the
// same way on a printer, in a PDF and on screen. Sizes in millimetres.
namespace relatorio {

// Dots per inch at which texts are measured (and laid out, whatever the device).
inline constexpr double ResolucaoDasMedidas = 1200;

class Medidas {
 public:
  Medidas();

  // The font's number (the same font always has the same number).
  int letra(const QString& familia, double tamanho, bool negrito, bool italico);
  const QFont& fonte(int letra) const { return letras_[static_cast<std::size_t>(letra)].fonte; }
  double largura(int letra, const QString& texto);
  double ascendente(int letra) const { return letras_[static_cast<std::size_t>(letra)].ascendente; }
  // From the top of the highest letter to the bottom of the lowest.
  double altura(int letra) const { return letras_[static_cast<std::size_t>(letra)].altura; }
  double entrelinha(int letra) const { return letras_[static_cast<std::size_t>(letra)].entrelinha; }

  struct Linha {
    int letra;
    QString texto;
  };
  // One line in the width: whole when it fits; else, when encolher, in the largest half-point
  // size down to tamanhoMinimo at which it fits; else cut after the last whole letter that fits.
  Linha ajustar(const QString& texto, int letra, double largura, bool encolher,
                double tamanhoMinimo);
  // The text wrapped at words (and at its line breaks) in the width; a word wider than the width
  // is cut between letters.
  QStringList quebrar(const QString& texto, int letra, double largura);

 private:
  struct Letra {
    QFont fonte;
    QFontMetricsF metricas;
    double ascendente, altura, entrelinha;
  };

  double medir(int letra, const QString& texto) const;
  // The longest start of the text (whole letters, accents included) that fits in the width.
  QString cortar(const QString& texto, int letra, double largura) const;

  QImage referencia_;
  std::vector<Letra> letras_;
  QHash<QString, int> porChave_;
  QHash<QPair<int, QString>, double> larguras_;
};

// Gives every item its font, from its effective style.
void PrepararLetras(Modelo& modelo, Medidas& medidas);

}  // namespace relatorio
