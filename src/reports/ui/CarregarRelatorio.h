#pragma once

#include <optional>
#include <string>

class Mapas;
class Relatorio;
struct CargaMapa;
struct DescricaoMapa;

// Loads the template CarregarMapa chose into relatorio (an empty report when it is missing, for
// the designer) with its style file, the program's variables then the map's, and the common
// datasets with the map's own; with verificar, checks that the template's datasets and fields
// exist. The first of the renderer's messages (naming the file, the band and the item at
// fault), if any.
std::optional<std::string> CarregarRelatorio(Relatorio& relatorio, Mapas& mapas,
                                             const DescricaoMapa& mapa, const CargaMapa& carga,
                                             bool verificar = true);
