#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Before the QApplication is made: the offscreen platform shows one screen of this size, with
// window frames, as a clerk's laptop does (1280×720, 1366×768), instead of its default 800×600.
// The platform reads its screens from a file, written to the temporary folder.
inline void DefinirEcraDeTeste(int largura, int altura) {
  const QString ficheiro =
      QDir::temp().filePath(QStringLiteral("corvapag-ecra-%1x%2.json").arg(largura).arg(altura));
  QFile configuracao(ficheiro);
  if (configuracao.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    configuracao.write(QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": "
                                      "\"Ecra\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": "
                                      "%2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}")
                           .arg(largura)
                           .arg(altura)
                           .toUtf8());
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ficheiro).toLocal8Bit());
}
