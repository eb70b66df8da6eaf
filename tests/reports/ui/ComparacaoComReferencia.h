#pragma once

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <optional>

// A rendered page against its committed reference picture: a change of layout, fonts or
// renderer shows here. After an intended change, write the references again by running the test
// with CORVAPAG_NOVAS_REFERENCIAS=1, and look at them before committing them. What differs, or
// nothing when the page matches.
inline std::optional<QString> DiferencaDaReferencia(const QImage& pagina,
                                                    const QString& referencia) {
  const QImage folha = pagina.convertToFormat(QImage::Format_RGB32);
  if (qEnvironmentVariableIsSet("CORVAPAG_NOVAS_REFERENCIAS") && !folha.save(referencia))
    return QStringLiteral("não foi possível gravar %1").arg(referencia);

  const QImage esperada = QImage(referencia).convertToFormat(QImage::Format_RGB32);
  if (folha.size() != esperada.size()) {
    return QStringLiteral("tamanho %1x%2, a referência %3x%4")
        .arg(folha.width())
        .arg(folha.height())
        .arg(esperada.width())
        .arg(esperada.height());
  }
  // Anti-aliasing may differ by a shade here and there; a moved or changed text does not.
  qsizetype diferentes = 0;
  for (int y = 0; y < folha.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(folha.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(esperada.constScanLine(y));
    for (int x = 0; x < folha.width(); ++x) {
      const int diferenca =
          std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
      if (diferenca > 64) ++diferentes;
    }
  }
  if (diferentes * 1000 > folha.width() * folha.height())
    return QStringLiteral("%1 pontos diferentes de %2").arg(diferentes).arg(referencia);
  return std::nullopt;
}
