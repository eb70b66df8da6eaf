#pragma once

#include <QByteArray>
#include <QString>

#include "reports/ui/LeituraJson.h"
#include "reports/ui/ModeloMapa.h"

// Named styles: read from a template or a style file (.fs3), and resolved for every item.
namespace relatorio {

// The style keys present among the attributes (a style object, or an item that overrides its
// style's keys); fails on a wrong value.
Estilo LerEstilo(Atributos& atributos);
// An object of name → style; a fault names the style it is in.
Estilos LerEstilos(const QJsonObject& objecto);
// A style file: {"estilos": {...}}. False with a message naming the file and the style.
bool LerFicheiroEstilos(const QByteArray& json, const QString& nomeFicheiro, Estilos& estilos,
                        QString& erro);

// Every family prints in the DejaVu fonts, so that a PDF looks the same on every computer.
QString FamiliaImpressa(const QString& familia);

// Each item's effective style: its own keys over its named style over the defaults.
void ResolverEstilos(Modelo& modelo);

}  // namespace relatorio
