/*
 * Fills a report with its template, styles, variables and datasets, carrying on after a failed
 * step and returning the first message.
 */
#include "reports/ui/CarregarRelatorio.h"

#include "reports/Mapas.h"
#include "reports/ui/Relatorio.h"

std::optional<std::string> CarregarRelatorio(Relatorio& relatorio, Mapas& mapas,
                                             const DescricaoMapa& mapa, const CargaMapa& carga,
                                             bool verificar) {
  std::optional<std::string> primeiro;
  std::string erro;
  const auto falhou = [&] {
    if (!primeiro) primeiro = erro;
  };
  if (!carga.modeloExiste) {
    relatorio.limpar();
  } else if (!relatorio.carregar(carga.modelo, erro)) {
    falhou();
  }
  relatorio.definirDuasPassagens(false);
  if (carga.estilos && !relatorio.carregarEstilos(*carga.estilos, erro)) falhou();
  relatorio.definirVariaveis(mapas.VariaveisDoMapa(mapa));
  relatorio.definirFontes(mapas.FontesDoMapa(mapa));
  // Checked last, since the datasets must be in place, and skipped after a failure, whose message
  // would be the one returned anyway.
  if (verificar && !primeiro && !relatorio.verificar(erro)) falhou();
  return primeiro;
}
