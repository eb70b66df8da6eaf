// The payroll sheet "Resumido" of N employees to PDF through the report frame and the band
// renderer, beside a floor that draws the same rows' texts on the same number of pages straight
// with QPainter on a QPdfWriter, without a template.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "ImpressaoBench.h"
#include "reports/MapasMensais.h"
#include "reports/ui/Relatorio.h"
#include "shell/Formatos.h"

namespace {

// The sheet of a firm, from the dialog's choices to the PDF file; the pages written.
int FolhaEmPdf(Firma& firma, const std::filesystem::path& pdf, Etapas& etapas) {
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  const int paginas = MapaEmPdf(
      mapas, DescreverMapa(mapas, PedidoPorOmissao(MapaMensal::FolhaVencimentos, DataDoMes)), pdf,
      etapas);
  mapas.FecharMapa();
  return paginas;
}

void BM_FolhaResumidoPdf(benchmark::State& estado) {
  MedirImpressao(estado, "folha.pdf", FolhaEmPdf);
}

// The query's rows as the texts a sheet prints, each field formatted (amounts as money), and
// the pages the renderer needed for them.
struct LinhasDaFolha {
  std::vector<std::vector<std::string>> textos;
  int paginas = 0;
};

LinhasDaFolha TextosDaFolha(Firma& firma) {
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  std::vector<Ligacao> ligacoes;
  mapas.PrepararDados(
      DescreverMapa(mapas, PedidoPorOmissao(MapaMensal::FolhaVencimentos, DataDoMes)), ligacoes);
  LinhasDaFolha folha;
  FonteTabela linhas(mapas.SQLMapas.linhas());
  const int campos = static_cast<int>(linhas.campos().size());
  for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo()) {
    std::vector<std::string>& textos = folha.textos.emplace_back();
    for (int i = 0; i < campos; ++i) {
      const Valor valor = linhas.valor(i);
      textos.push_back(valor.real() ? TextoMoeda(valor.comoReal()) : valor.comoTexto());
    }
  }
  Mapas::DesfazerLigacoes(ligacoes);
  mapas.FecharMapa();
  Etapas etapas;
  folha.paginas = FolhaEmPdf(firma, firma.pasta() / "Temp" / "folha.pdf", etapas);
  return folha;
}

void BM_FolhaChao(benchmark::State& estado) {
  Firma& firma = FirmaProcessada(static_cast<int>(estado.range(0)));
  const LinhasDaFolha folha = TextosDaFolha(firma);
  const auto pdf = firma.pasta() / "Temp" / "chao.pdf";
  const std::size_t porPagina = (folha.textos.size() + folha.paginas - 1) / folha.paginas;
  for (auto _ : estado) {
    FolhaDoChao chao(pdf, 8);
    for (std::size_t i = 0; i < folha.textos.size(); ++i) {
      if (i > 0 && i % porPagina == 0) chao.escritor.newPage();
      const double y = 30 + static_cast<double>(i % porPagina) * 4.5;
      const std::vector<std::string>& textos = folha.textos[i];
      const double largura = 190.0 / static_cast<double>(textos.size());
      for (std::size_t j = 0; j < textos.size(); ++j)
        chao.texto(10 + static_cast<double>(j) * largura, y, largura, textos[j], Qt::AlignRight);
    }
  }
  estado.counters["paginas"] = folha.paginas;
}

}  // namespace

BENCHMARK(BM_FolhaResumidoPdf)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_FolhaChao)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
