#pragma once

#include <QByteArray>
#include <QString>

#include "reports/ui/ModeloMapa.h"

namespace relatorio {

// Reads a template (JSON) and checks what can be checked without the data: attribute types and
// values, band and item kinds, styles named, items inside their bands, group footers matched to
// headers. False with a message naming the file (nomeFicheiro), the band and the item.
bool LerModelo(const QByteArray& json, const QString& nomeFicheiro, Modelo& modelo, QString& erro);

// "Mapa "NOME"", how messages name a template.
QString DocumentoMapa(const QString& nomeFicheiro);

}  // namespace relatorio
