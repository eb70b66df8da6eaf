// Cost of the settings store, which reads the whole file on every read: one read and the full
// start-up load against the baseline of reading the file's bytes.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "shell/Definicoes.h"
#include "shell/Ficheiros.h"
#include "shell/Numeros.h"
#include "shell/TID.h"

namespace {

// A program folder whose settings file the first start has written.
class Programa {
 public:
  Programa() {
    std::string modelo =
        (std::filesystem::temp_directory_path() / "corvapag-bench-XXXXXX").string();
    pasta_ = mkdtemp(modelo.data());
    TID id("CorvaPag", 20120812, "3.3.00", pasta_, Local());
    EstadoPrincipal estado;
    LerConfiguracaoPrincipal(id.Ini(), estado);
  }
  ~Programa() { std::filesystem::remove_all(pasta_); }
  const std::string& pasta() const { return pasta_; }
  std::filesystem::path ini() const { return std::filesystem::path(pasta_) / "CorvaPag.ini"; }
  Plataforma Local() const { return {.tipoUnidade = 3, .pastaTempSistema = "/tmp"}; }

 private:
  std::string pasta_;
};

void BM_LerBytesDoFicheiro(benchmark::State& estado) {
  Programa programa;
  for (auto _ : estado)
    benchmark::DoNotOptimize(LerFicheiro(programa.ini()));
}
BENCHMARK(BM_LerBytesDoFicheiro);

void BM_LerUmInteiro(benchmark::State& estado) {
  Programa programa;
  FicheiroIni ini(programa.ini());
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ini.lerInteiro(secao::Mapas, chave::MargemInferior, 10));
  }
}
BENCHMARK(BM_LerUmInteiro);

void BM_ArranqueDoTID(benchmark::State& estado) {
  Programa programa;
  for (auto _ : estado) {
    TID id("CorvaPag", 20120812, "3.3.00", programa.pasta(), programa.Local());
    benchmark::DoNotOptimize(id.TemaActivo);
  }
}
BENCHMARK(BM_ArranqueDoTID);

void BM_Arredondar(benchmark::State& estado) {
  double valor = 1234.5678;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(Arredondar(2, valor));
    valor += 0.001;
  }
}
BENCHMARK(BM_Arredondar);

}  // namespace

BENCHMARK_MAIN();
