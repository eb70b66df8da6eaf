#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "reports/Mapas.h"
#include "shell/Data.h"
#include "statutory/RegistoFixo.h"

// The annual income declaration: the collective file (DARC_999_2012.asc) written from the rend
// rows of a year, and the two paper maps (collective and individual) through the report frame.

struct PedidoDeclaracaoAnual {
  int ano = 0;
  Data dataDeclaracao;
  int desde = 0;
  int ate = 9999;
  std::filesystem::path pasta;  // the collective file's folder
};

// Why the request is refused (a Portuguese message), or empty: the year 1900–2100, the
// declaration date 1900–2099, the employee range 0–9999 and not reversed. The folder is checked
// by the export itself.
std::string RecusaDaDeclaracaoAnual(const PedidoDeclaracaoAnual& pedido);

// "DARC_" + firm code + "_" + year + ".asc": DARC_999_2012.asc.
std::string NomeFicheiroDeclaracaoAnual(std::string_view firmaCorrente, int ano);

// Runs MapaDecAnualColectiva.SQL and writes the collective file into pedido.pasta, whole or not
// at all (an older file of the name is as it was). A refusal, a script error or a value that
// does not fit its field ends in erro, in Portuguese, with nothing written. firmaCorrente is
// the firm's three-digit code; its tax numbers come from firm in the common database.
ResultadoExportacao ExportarDeclaracaoAnual(Mapas& mapas, std::string_view firmaCorrente,
                                            const PedidoDeclaracaoAnual& pedido);

// The paper maps through the frame. Collective: MapaDecAnualColectiva.SQL into CS99 (dataset
// frxDecAnuCol99, the employees following its rows by C_FUNC) and MapaDecAnualColectiva.FR3,
// whose cover sheet prints only when folhaDeRosto and whose closing summary sheet only when
// folhasIntercalares (the Booleans "Folha de rosto" and "Folhas intercalares"). Individual:
// MapaDecAnualIndividual.SQL into CS98 and CS99 (frxDecAnuInd98, frxDecAnuInd99) and
// MapaDecAnualIndividual.FR3 with the place. The memory tables the print opens live as long as
// the description (and any copy of it).
DescricaoMapa DescreverDeclaracaoColectiva(Mapas& mapas, const PedidoDeclaracaoAnual& pedido,
                                           bool folhaDeRosto, bool folhasIntercalares);
DescricaoMapa DescreverDeclaracaoIndividual(Mapas& mapas, const PedidoDeclaracaoAnual& pedido,
                                            const std::string& localidade);

// The individual dialog's default place: the firm's CODP from its 6th character, at most 20.
std::string LocalidadePorOmissao(std::string_view codigoPostal);
// The place box takes at most 30 characters: why a longer one is refused, or empty.
std::string RecusaDaLocalidade(std::string_view localidade);
