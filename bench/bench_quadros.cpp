// The personnel tables file of a firm of 10,000 employees with a year of processings, beside
// the floor of writing the same bytes whole (temporary name, rename): what the script, the
// master tables and the record layout cost above the write itself.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "AnoProcessado.h"
#include "reports/Mapas.h"
#include "shell/Ficheiros.h"
#include "statutory/QuadrosPessoal.h"

namespace {

constexpr int Funcionarios = 10000;

PedidoQuadrosPessoal Pedido(Firma& firma) {
  return {AnoDoBench, firma.id().PastaTemporaria, {}, firma.id().VersaoPrograma};
}

// The file the export writes, read back as its records.
FicheiroFixo FicheiroDoAno(Firma& firma) {
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  const ResultadoQuadrosPessoal r = ExportarQuadrosPessoal(mapas, "999", Pedido(firma));
  if (!r.exportacao.erro.empty()) throw std::runtime_error(r.exportacao.erro);
  const std::string bytes = LerFicheiro(r.exportacao.ficheiro).value_or("");
  FicheiroFixo ficheiro;
  for (std::size_t inicio = 0, fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos;
       inicio = fim + 2)
    ficheiro.acrescentar(std::string_view(bytes).substr(inicio, fim - inicio));
  return ficheiro;
}

void BM_QuadrosPessoal(benchmark::State& state) {
  Firma& firma = AnoProcessado(Funcionarios);
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  int registos = 0;
  for (auto _ : state) {
    const ResultadoQuadrosPessoal r = ExportarQuadrosPessoal(mapas, "999", Pedido(firma));
    if (!r.exportacao.erro.empty()) {
      state.SkipWithError(r.exportacao.erro.c_str());
      break;
    }
    registos = r.exportacao.registos;
  }
  state.counters["registos"] = registos;
}

// The floor: the same records written whole under a temporary name and renamed.
void BM_QuadrosPessoalSoAEscrita(benchmark::State& state) {
  Firma& firma = AnoProcessado(Funcionarios);
  const FicheiroFixo ficheiro = FicheiroDoAno(firma);
  const std::filesystem::path caminho =
      std::filesystem::path(firma.id().PastaTemporaria) / "chao_2012.txt";
  for (auto _ : state) {
    const ResultadoExportacao r = GravarFicheiroFixo(caminho, ficheiro);
    if (!r.erro.empty()) {
      state.SkipWithError(r.erro.c_str());
      break;
    }
  }
  state.counters["registos"] = ficheiro.registos();
  state.counters["bytes"] = static_cast<double>(ficheiro.bytes().size());
}

}  // namespace

BENCHMARK(BM_QuadrosPessoal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QuadrosPessoalSoAEscrita)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
