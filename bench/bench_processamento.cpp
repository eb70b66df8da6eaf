// The automatic run over N active employees with six automatic allowances of mixed rules each
// (9,999 being the most a firm can number),
// against a baseline that only deletes and inserts the same proc rows with prepared statements,
// 250 employees per transaction as the run commits them.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "FirmaBench.h"
#include "payroll/Processamento.h"

namespace {

constexpr int LinhasPorFuncionario = 6 + 8;  // six allowances and the eight deduction rows

void BM_ProcessamentoAutomatico(benchmark::State& estado) {
  Firma& firma = FirmaCom(static_cast<int>(estado.range(0)));
  const PedidoProcessamento pedido{DataDoMes, 30, 22, 1, 9999};
  for (auto _ : estado) {
    const auto resultado =
        ProcessamentoAutomatico(firma.dm(), firma.estado(), pedido, [](const std::string&) {});
    if (resultado.erro || resultado.processados != firma.n()) {
      estado.SkipWithError(resultado.erro.mensagem.c_str());
    }
  }
  estado.SetItemsProcessed(estado.iterations() * firma.n());
}
BENCHMARK(BM_ProcessamentoAutomatico)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(9999)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same deletions and the same number of proc rows, nothing calculated.
void BM_ApagarEInserirMovimentos(benchmark::State& estado) {
  Firma& firma = FirmaCom(static_cast<int>(estado.range(0)));
  BaseDados& base = firma.dm().DatabaseFirma;
  Instrucao apagarMovimentos = base.preparar("DELETE FROM proc WHERE C_FUNC = ? AND DATA = ?");
  Instrucao apagarObservacoes = base.preparar("DELETE FROM obse WHERE C_FUNC = ? AND DATA = ?");
  Instrucao inserir = base.preparar(
      "INSERT INTO proc (C_FUNC, DATA, MREF, C_ABON, C_REND, C_GRUP, C_TIPO, QUAN, VALO, TOTA, "
      "VSUJ) VALUES (?, ?, ?, ?, 0, 1, 'A', 1, 1000, 1000, 1000)");
  for (auto _ : estado) {
    auto transaccao = std::make_unique<Transaccao>(base);
    for (int codigo = 1; codigo <= firma.n(); ++codigo) {
      apagarMovimentos.ligar({Valor(codigo), Valor(DataDoMes)});
      apagarMovimentos.executar();
      apagarObservacoes.ligar({Valor(codigo), Valor(DataDoMes)});
      apagarObservacoes.executar();
      for (int linha = 0; linha < LinhasPorFuncionario; ++linha) {
        inserir.ligar({Valor(codigo), Valor(DataDoMes), Valor(DataDoMes), Valor(linha + 1)});
        inserir.executar();
      }
      if (codigo % 250 == 0) {
        transaccao->confirmar();
        transaccao = std::make_unique<Transaccao>(base);
      }
    }
    transaccao->confirmar();
  }
  estado.SetItemsProcessed(estado.iterations() * firma.n());
}
BENCHMARK(BM_ApagarEInserirMovimentos)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(9999)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
