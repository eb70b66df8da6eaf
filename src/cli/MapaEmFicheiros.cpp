// What the commands that print share: a windowless Qt application, and a map's print with
// files in place of the preview.

#include <QGuiApplication>
#include <iostream>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "reports/Mapas.h"
#include "reports/ui/CarregarRelatorio.h"
#include "reports/ui/Relatorio.h"

int ComAplicacaoGrafica(const std::function<int()>& trabalho) {
  // Qt's fonts need a platform; a windowless one will do.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char nome[] = "corvapag-cli";
  char* argv[] = {nome, nullptr};
  QGuiApplication aplicacao(argc, argv);
  return trabalho();
}

std::optional<int> MapaEmFicheiros(Mapas& mapas, const DescricaoMapa& mapa,
                                   const std::filesystem::path& pdf,
                                   const std::filesystem::path& csv) {
  std::vector<Ligacao> ligacoes;
  std::optional<int> paginas;
  try {
    mapas.PrepararDados(mapa, ligacoes);
    const CargaMapa carga = mapas.CarregarMapa(mapa.modelo);
    Relatorio relatorio;
    std::string erro;
    if (!carga.modeloExiste) {
      std::cerr << "O modelo do mapa " << carga.modelo.string() << " não existe.\n";
    } else if (const auto falha = CarregarRelatorio(relatorio, mapas, mapa, carga)) {
      std::cerr << ParaConsola(*falha) << '\n';
    } else if (const std::string vazio = mapa.semNadaAImprimir ? mapa.semNadaAImprimir() : "";
               !vazio.empty()) {
      std::cerr << ParaConsola(vazio) << " Nenhum ficheiro foi escrito.\n";
    } else {
      const int feitas = relatorio.preparar();
      if (!relatorio.exportarPdf(pdf, erro)) {
        std::cerr << ParaConsola(erro) << '\n';
      } else if (!csv.empty() && !relatorio.exportarCsv(csv, erro)) {
        std::cerr << ParaConsola(erro) << " O PDF foi escrito: " << pdf.string() << '\n';
      } else {
        paginas = feitas;
      }
    }
  } catch (const std::exception& erro) {
    std::cerr << ParaConsola(erro.what()) << '\n';
  }
  Mapas::DesfazerLigacoes(ligacoes);
  return paginas;
}
