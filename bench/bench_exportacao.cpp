// A grid of 10,000 employees saved in each of the five formats of "Gravar tudo como ...",
// beside the floor of writing the CSV's bytes, already made, the same way (temporary name,
// rename): what building each format costs above the write itself.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/ExportarGrelha.h"
#include "shell/Ficheiros.h"

namespace {

constexpr int Linhas = 10000;

// The employees page's usual columns: code, name, admission, base pay, meal allowance, net pay.
const GrelhaExportada& Grelha() {
  static const GrelhaExportada grelha = [] {
    GrelhaExportada g;
    g.titulos = {"Código", "Nome", "Admissão", "Vencimento", "Subsídio", "Líquido"};
    for (int i = 1; i <= Linhas; ++i) {
      const double venc = 60000 + (i * 7919) % 540000;
      g.linhas.push_back({CelulaGrelha::DeTexto(std::to_string(100000 + i).substr(1)),
                          CelulaGrelha::DeTexto("Funcionário Número " + std::to_string(i)),
                          CelulaGrelha::DeData(*Data::DeDiaMesAno(1 + i % 28, 1 + i % 12, 2005)),
                          CelulaGrelha::DeNumero(venc, 2), CelulaGrelha::DeNumero(1000, 2),
                          CelulaGrelha::DeNumero(venc * 0.83, 2)});
    }
    return g;
  }();
  return grelha;
}

std::filesystem::path Ficheiro(std::string_view extensao) {
  return std::filesystem::temp_directory_path() /
         ("corvapag-bench-grelha." + std::string(extensao));
}

void BM_Exportar(benchmark::State& estado) {
  const FiltroGrelha& filtro = FiltrosDaGrelha()[static_cast<std::size_t>(estado.range(0))];
  const std::filesystem::path ficheiro = Ficheiro(filtro.extensao);
  for (auto _ : estado) {
    std::string erro;
    if (!ExportarGrelha(Grelha(), filtro.formato, ficheiro, erro)) throw std::runtime_error(erro);
  }
  estado.SetLabel(std::string(filtro.extensao));
  estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ficheiro));
  std::filesystem::remove(ficheiro);
}

void BM_Exportar_Piso(benchmark::State& estado) {
  const std::string bytes = GrelhaEmTexto(Grelha(), ';');
  const std::filesystem::path ficheiro = Ficheiro("piso");
  for (auto _ : estado)
    if (!EscreverFicheiroAtomicamente(ficheiro, bytes)) throw std::runtime_error("escrever");
  estado.counters["bytes"] = static_cast<double>(bytes.size());
  std::filesystem::remove(ficheiro);
}

}  // namespace

BENCHMARK(BM_Exportar)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exportar_Piso)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
