// The monthly social security files of a firm of 10,000 employees with a year of processings:
// the DRI declaration (script, memory tables, records) and INSS's remuneration file, each beside
// its floor, the same bytes written the same way (temporary name, rename).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "AnoProcessado.h"
#include "reports/Mapas.h"
#include "shell/Ficheiros.h"
#include "statutory/FolhaINSS.h"
#include "statutory/MapaSegSocial.h"

namespace {

constexpr int Empregados = 10'000;
const Data Dezembro1 = *Data::DeDiaMesAno(1, 12, AnoDoBench);
const Data Dezembro31 = *Data::DeDiaMesAno(31, 12, AnoDoBench);

std::filesystem::path Destino(Firma& firma) {
  const std::filesystem::path pasta = firma.pasta() / "Exportados";
  std::filesystem::create_directories(pasta);
  return pasta;
}

ResultadoExportacao ExportarDRI(Firma& firma) {
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  MapaSegSocial mapa(mapas);
  const EstadoPrincipal& e = firma.estado();
  ResultadoExportacao r = mapa.Exportar(Dezembro1, Dezembro31, Destino(firma), e.NomeFirmaCorrente,
                                        e.NifFirmaCorrente, e.FirmaCorrente);
  mapa.FecharTabelas();
  if (!r.erro.empty()) throw std::runtime_error(r.erro);
  return r;
}

std::filesystem::path ExportarINSS(Firma& firma) {
  TDM& dm = firma.dm();
  const ResultadoFolhaINSS r =
      ExportarFolhaINSS(dm.DatabaseComum, dm.DatabaseFirma, firma.estado().FirmaCorrente,
                        {Dezembro31, Destino(firma), {"Responsável", "rh@firma.co.ao"}});
  if (!r.erro.empty()) throw std::runtime_error(r.erro);
  return r.ficheiro;
}

// The floor: the file's bytes, already made, written as the export writes them.
void Piso(benchmark::State& estado, const std::filesystem::path& feito) {
  FicheiroFixo ficheiro;
  const std::string bytes = LerFicheiro(feito).value_or("");
  for (std::size_t inicio = 0; inicio < bytes.size();) {
    const std::size_t fim = bytes.find("\r\n", inicio);
    ficheiro.acrescentar(std::string_view(bytes).substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  const std::filesystem::path copia = feito.parent_path() / ("piso-" + feito.filename().string());
  for (auto _ : estado) {
    const ResultadoExportacao r = GravarFicheiroFixo(copia, ficheiro);
    if (!r.erro.empty()) throw std::runtime_error(r.erro);
  }
  estado.counters["registos"] = ficheiro.registos();
}

void BM_DRI(benchmark::State& estado) {
  Firma& firma = AnoProcessado(Empregados);
  int registos = 0;
  for (auto _ : estado)
    registos = ExportarDRI(firma).registos;
  estado.counters["registos"] = registos;
}

void BM_DRI_Piso(benchmark::State& estado) {
  Firma& firma = AnoProcessado(Empregados);
  Piso(estado, ExportarDRI(firma).ficheiro);
}

void BM_INSS(benchmark::State& estado) {
  Firma& firma = AnoProcessado(Empregados);
  for (auto _ : estado)
    ExportarINSS(firma);
}

void BM_INSS_Piso(benchmark::State& estado) {
  Firma& firma = AnoProcessado(Empregados);
  Piso(estado, ExportarINSS(firma));
}

}  // namespace

BENCHMARK(BM_DRI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DRI_Piso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_INSS)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_INSS_Piso)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
