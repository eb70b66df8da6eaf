// The backup of every data file of a firm of 10,000 employees with a year of processings, and
// its restore, beside a plain libzip archive of the same files at the same level and their plain
// extraction: the checks (the read-back, each database's integrity check, the work folder, the
// moves) are what the ratio prices.

#include <benchmark/benchmark.h>
#include <zip.h>

#include <array>
#include <fstream>

#include "AnoProcessado.h"
#include "shell/Copias.h"

namespace fs = std::filesystem;

namespace {

constexpr int Funcionarios = 10000;

Firma& Dados() {
  Firma& firma = AnoProcessado(Funcionarios);
  static const bool fechada = (firma.dm().FecharBasesDados(), true);
  (void)fechada;
  return firma;
}

fs::path PastaDeDados() {
  return Dados().pasta() / "UserQvl";
}

void ZipSimples(const fs::path& arquivo) {
  int erro = 0;
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  for (const auto& entrada : fs::directory_iterator(PastaDeDados())) {
    if (entrada.path().extension() != ".abs") continue;
    zip_source_t* fonte = zip_source_file(zip, entrada.path().c_str(), 0, -1);
    const zip_int64_t i =
        zip_file_add(zip, entrada.path().filename().c_str(), fonte, ZIP_FL_OVERWRITE);
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 9);
  }
  zip_close(zip);
}

void UnzipSimples(const fs::path& arquivo, const fs::path& pasta) {
  int erro = 0;
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  std::array<char, 1 << 16> bloco;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    const auto indice = static_cast<zip_uint64_t>(i);
    zip_file_t* entrada = zip_fopen_index(zip, indice, 0);
    std::ofstream saida(pasta / zip_get_name(zip, indice, 0), std::ios::binary);
    zip_int64_t n = 0;
    while ((n = zip_fread(entrada, bloco.data(), bloco.size())) > 0)
      saida.write(bloco.data(), n);
    zip_fclose(entrada);
  }
  zip_discard(zip);
}

double MegaBytes() {
  double soma = 0;
  for (const auto& entrada : fs::directory_iterator(PastaDeDados()))
    if (entrada.path().extension() == ".abs") soma += static_cast<double>(entrada.file_size());
  return soma / 1e6;
}

void BM_ZipSimples(benchmark::State& estado) {
  const fs::path arquivo = Dados().pasta() / "Temp/simples.zip";
  for (auto _ : estado)
    ZipSimples(arquivo);
  estado.counters["MB"] = MegaBytes();
  estado.counters["MB zip"] = static_cast<double>(fs::file_size(arquivo)) / 1e6;
}
BENCHMARK(BM_ZipSimples)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CopiaGlobal(benchmark::State& estado) {
  for (auto _ : estado) {
    const ResultadoCopia copia =
        FazerCopia(PastaDeDados(), Dados().pasta() / "Backups", ConjuntoCopia::Global, "999");
    if (!copia.erro.empty()) estado.SkipWithError(copia.erro.c_str());
  }
  estado.counters["MB"] = MegaBytes();
}
BENCHMARK(BM_CopiaGlobal)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_UnzipSimples(benchmark::State& estado) {
  const fs::path arquivo = Dados().pasta() / "Temp/simples.zip";
  ZipSimples(arquivo);
  const fs::path pasta = Dados().pasta() / "Temp/extraidos";
  fs::create_directories(pasta);
  for (auto _ : estado)
    UnzipSimples(arquivo, pasta);
}
BENCHMARK(BM_UnzipSimples)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReposicaoGlobal(benchmark::State& estado) {
  const ResultadoCopia copia =
      FazerCopia(PastaDeDados(), Dados().pasta() / "Backups", ConjuntoCopia::Global, "999");
  int vez = 0;
  for (auto _ : estado) {
    const fs::path guardar = Dados().pasta() / "Backups/Substituidos" / std::to_string(++vez);
    const ResultadoReposicao r =
        ReporCopia(PastaDeDados(), copia.arquivo, ConjuntoCopia::Global, "999", guardar);
    if (!r.erro.empty()) estado.SkipWithError(r.erro.c_str());
    estado.PauseTiming();
    fs::remove_all(guardar);
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_ReposicaoGlobal)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
