// The annual accumulations and the annual declaration file of a firm with a year of
// processings: the recalculation of the year (with its rows already there, and from none)
// beside the script that feeds it alone; the DARC export beside a floor that writes the same
// bytes the same way (temporary name, then rename).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AnoProcessado.h"
#include "reports/Mapas.h"
#include "statutory/AcumuladosAnuais.h"
#include "statutory/DeclaracaoAnual.h"

namespace {

const IntervaloAcumulados Todos{AnoDoBench, 0, 9999};

Firma& FirmaDoAno(benchmark::State& estado) {
  return AnoProcessado(static_cast<int>(estado.range(0)));
}

// The script alone: the year's processings read and summed into CS99.
void BM_ScriptDosAcumulados(benchmark::State& estado) {
  Firma& firma = FirmaDoAno(estado);
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  DescricaoMapa consulta;
  consulta.script = "DecAnualCalcAcum.SQL";
  consulta.executar = true;
  consulta.parametros = {{"ParAno", Valor(Todos.ano)},
                         {"ParFUNC_I", Valor(Todos.desde)},
                         {"ParFUNC_F", Valor(Todos.ate)}};
  for (auto _ : estado) {
    std::vector<Ligacao> feitas;
    mapas.PrepararDados(consulta, feitas);
    mapas.FecharMapa();
  }
}

// The recalculation as the page runs it again: every row found and updated.
void BM_RecalcularAcumulados(benchmark::State& estado) {
  Firma& firma = FirmaDoAno(estado);
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  RecalcularAcumulados(mapas, Todos);
  int linhas = 0;
  for (auto _ : estado)
    linhas = RecalcularAcumulados(mapas, Todos);
  estado.counters["linhas"] = linhas;
}

// The first recalculation of the year: every row appended.
void BM_RecalcularAcumuladosDoZero(benchmark::State& estado) {
  Firma& firma = FirmaDoAno(estado);
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  int linhas = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    LimparAcumulados(firma.dm(), Todos);
    estado.ResumeTiming();
    linhas = RecalcularAcumulados(mapas, Todos);
  }
  estado.counters["linhas"] = linhas;
}

PedidoDeclaracaoAnual Pedido(Firma& firma) {
  const std::filesystem::path pasta = firma.pasta() / "Temp" / "declaracao";
  std::filesystem::create_directories(pasta);
  return {AnoDoBench, *Data::DeDiaMesAno(15, 2, AnoDoBench + 1), 0, 9999, pasta};
}

void BM_ExportarDeclaracaoAnual(benchmark::State& estado) {
  Firma& firma = FirmaDoAno(estado);
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  RecalcularAcumulados(mapas, Todos);
  const PedidoDeclaracaoAnual pedido = Pedido(firma);
  ResultadoExportacao r;
  for (auto _ : estado) {
    r = ExportarDeclaracaoAnual(mapas, "999", pedido);
    if (!r.erro.empty()) estado.SkipWithError(r.erro.c_str());
  }
  estado.counters["registos"] = r.registos;
}

// The floor: the same records written the same way, nothing read or formatted.
void BM_GravarOsMesmosBytes(benchmark::State& estado) {
  Firma& firma = FirmaDoAno(estado);
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  RecalcularAcumulados(mapas, Todos);
  const PedidoDeclaracaoAnual pedido = Pedido(firma);
  const ResultadoExportacao r = ExportarDeclaracaoAnual(mapas, "999", pedido);
  std::ifstream entrada(r.ficheiro, std::ios::binary);
  std::stringstream bytes;
  bytes << entrada.rdbuf();
  FicheiroFixo ficheiro;
  std::string registo;
  while (std::getline(bytes, registo)) {
    registo.pop_back();  // the CR
    ficheiro.acrescentar(registo);
  }
  const std::filesystem::path chao = pedido.pasta / "chao.asc";
  for (auto _ : estado)
    benchmark::DoNotOptimize(GravarFicheiroFixo(chao, ficheiro));
  estado.counters["registos"] = ficheiro.registos();
}

}  // namespace

BENCHMARK(BM_ScriptDosAcumulados)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcularAcumulados)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcularAcumuladosDoZero)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportarDeclaracaoAnual)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravarOsMesmosBytes)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
