// What the run dialogs' log costs on the screen: 10,000 lines (one per employee of the largest
// firm) appended to a log, painted after every line or at most 25 times a second, against the
// baseline of appending them unpainted. Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

namespace {

constexpr int Linhas = 10000;

enum class Desenho { Nunca, ACadaLinha, A25PorSegundo };

void Registar(benchmark::State& estado, Desenho desenho) {
  QPlainTextEdit registo;
  registo.resize(600, 400);
  registo.show();
  QApplication::processEvents();
  for (auto _ : estado) {
    registo.clear();
    QElapsedTimer desdeOUltimo;
    desdeOUltimo.start();
    for (int i = 1; i <= Linhas; ++i) {
      registo.appendPlainText(QStringLiteral("%1 - Funcionário %1 processado").arg(i));
      if (desenho == Desenho::ACadaLinha ||
          (desenho == Desenho::A25PorSegundo && desdeOUltimo.hasExpired(40))) {
        registo.viewport()->repaint();
        desdeOUltimo.start();
      }
    }
  }
}

void BM_RegistoSemDesenho(benchmark::State& estado) {
  Registar(estado, Desenho::Nunca);
}
BENCHMARK(BM_RegistoSemDesenho)->Unit(benchmark::kMillisecond);

void BM_RegistoDesenhadoACadaLinha(benchmark::State& estado) {
  Registar(estado, Desenho::ACadaLinha);
}
BENCHMARK(BM_RegistoDesenhadoACadaLinha)->Unit(benchmark::kMillisecond);

void BM_RegistoDesenhadoA25PorSegundo(benchmark::State& estado) {
  Registar(estado, Desenho::A25PorSegundo);
}
BENCHMARK(BM_RegistoDesenhadoA25PorSegundo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
