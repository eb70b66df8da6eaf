// The automatic run over N active employees with six automatic allowances of mixed rules each
// (9,999 being the most a firm can number),
// against a baseline that only deletes and inserts the same proc rows with prepared statements,
// 250 employees per transaction as the run commits them.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "InstalacaoBench.h"
#include "payroll/Processamento.h"

namespace {

const Data DataDoMes = *Data::DeDiaMesAno(31, 8, 2012);
constexpr int LinhasPorFuncionario = 6 + 8;  // six allowances and the eight deduction rows

// An installation whose test firm has n active employees.
class Firma : public InstalacaoBench {
 public:
  explicit Firma(int n) : n_(n), dm_(std::make_unique<TDM>(id(), estado())) {
    dm_->DataModuleCreate();
    Preencher();
    dm_->TableFuncionarios.refrescar();
  }

  int n() const { return n_; }
  TDM& dm() { return *dm_; }

 private:
  void Preencher() {
    BaseDados& base = dm_->DatabaseFirma;
    Transaccao transaccao(base);
    base.executar("DELETE FROM func");
    base.executar("DELETE FROM auto");
    Instrucao funcionario = base.preparar(
        "INSERT INTO func (CODI, NOME, ACTIVO, VENC, VMED, SUBA, HORA, CASA, TITU, DEFI, DEPE, "
        "C_REGI, SIND, SEGU) VALUES (?, ?, 'S', ?, ?, 1000, ?, ?, ?, 'N', ?, 1, 1, 0.5)");
    Instrucao automatico =
        base.preparar("INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (?, ?, ?, ?)");
    // Base salary (salary days), meal allowance (meal days, partly exempt), transport (a
    // typed value with an exempt part), seniority (the firm's value), overtime (hours at the
    // hourly wage plus 50%) and an advance (a discount).
    const std::map<int, std::pair<double, double>> abonos = {
        {1, {0, 0}}, {3, {0, 0}}, {4, {0, 25000}}, {5, {2, 0}}, {14, {8, 0}}, {35, {0, 5000}}};
    for (int codigo = 1; codigo <= n_; ++codigo) {
      const double venc = 60000 + (codigo * 7919) % 540000;
      const bool casado = codigo % 3 == 0;
      funcionario.ligar({Valor(codigo), Valor("Funcionário " + std::to_string(codigo)), Valor(venc),
                         Valor(venc), Valor(venc * 12 / (44 * 52)), Valor(casado ? "S" : "N"),
                         Valor(casado ? 1 : 0), Valor(codigo % 5)});
      funcionario.executar();
      for (const auto& [abono, valores] : abonos) {
        automatico.ligar(
            {Valor(codigo), Valor(abono), Valor(valores.first), Valor(valores.second)});
        automatico.executar();
      }
    }
    transaccao.confirmar();
  }

  int n_;
  std::unique_ptr<TDM> dm_;
};

Firma& FirmaCom(int n) {
  static std::map<int, std::unique_ptr<Firma>> firmas;
  auto& firma = firmas[n];
  if (!firma) firma = std::make_unique<Firma>(n);
  return *firma;
}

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
