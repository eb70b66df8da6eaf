// The import of version 2's processings file: a year of a firm of 2,000 employees (eight
// movements a month each) read from PROC.DBF into proc, beside its two parts alone — reading
// the dBase file, and the floor of writing the same rows, already converted, with one prepared
// statement in one transaction.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/storage/FicheirosDBF.h"
#include "InstalacaoBench.h"
#include "shell/Ficheiros.h"
#include "storage/BaseDados.h"
#include "storage/Esquema.h"
#include "storage/ImportacaoV2.h"
#include "storage/LeitorDBF.h"
#include "storage/MapeamentoImportacao.h"

namespace {

constexpr int Funcionarios = 2000;

// A program folder whose old-version folder holds the processings file.
class ImportacaoBench : public InstalacaoBench {
 public:
  ImportacaoBench() : tabela_(*ProcurarTabela(EsquemaFirma(), "proc")), base_("DatabaseFirma") {
    EscreverDBF(pasta(), pasta() / "Antigo", "proc", Linhas());
    std::string erro;
    const auto mapeamento = LerMapeamento(
        LerFicheiro(pasta() / "System/Import/SM_proc.smi").value_or(""), tabela_, erro);
    if (!mapeamento) throw std::runtime_error(erro);
    if (const ErroBD falha = base_.abrir(firma(), "")) throw std::runtime_error(falha.mensagem);
    mapeamento_ = *mapeamento;
  }

  std::filesystem::path dbf() const { return ProcurarFicheiro(pasta() / "Antigo", "proc.dbf"); }
  BaseDados& base() { return base_; }

  EstatisticaImportacao Importar() {
    const EstatisticaImportacao r =
        ImportarFicheiro(base_, tabela_, mapeamento_, dbf(),
                         [](const std::string& mensagem) { throw std::runtime_error(mensagem); });
    if (!r.substituida) throw std::runtime_error(r.erro);
    return r;
  }

 private:
  // Each month's last day, eight allowances and discounts with quantities and amounts.
  static std::vector<LinhaDBF> Linhas() {
    std::vector<LinhaDBF> linhas;
    for (int f = 1; f <= Funcionarios; ++f) {
      for (int mes = 1; mes <= 12; ++mes) {
        const Data fim = FimDoMes(*Data::DeDiaMesAno(1, mes, 2012));
        char data[9];
        std::snprintf(data, sizeof data, "%04d%02d%02d", 2012, mes, fim.dia());
        for (int abono = 1; abono <= 8; ++abono) {
          const double valor = 1000 + (f * 7919 + abono * 104729) % 500000 / 100.0;
          const std::string texto = std::to_string(valor).substr(0, 10);
          linhas.push_back({{"C_FUNC", std::to_string(f)},
                            {"DATA", data},
                            {"C_REND", "1"},
                            {"C_GRUP", std::to_string(abono * 10)},
                            {"C_TIPO", abono < 7 ? "A" : "D"},
                            {"C_ABON", std::to_string(abono)},
                            {"QUAN", "1.00"},
                            {"VALO", texto},
                            {"TOTA", texto},
                            {"VSUJ", texto}});
        }
      }
    }
    return linhas;
  }

  const DefTabela& tabela_;
  MapeamentoImportacao mapeamento_;
  BaseDados base_;
};

ImportacaoBench& Instalacao() {
  static ImportacaoBench instalacao;
  return instalacao;
}

void BM_ImportarProc(benchmark::State& estado) {
  ImportacaoBench& i = Instalacao();
  int importados = 0;
  for (auto _ : estado)
    importados = i.Importar().importados;
  estado.counters["linhas"] = importados;
}

void BM_LerDBF(benchmark::State& estado) {
  ImportacaoBench& i = Instalacao();
  std::size_t registos = 0;
  for (auto _ : estado) {
    std::string erro;
    const auto dbf = LerFicheiroDBF(i.dbf(), erro);
    if (!dbf) throw std::runtime_error(erro);
    registos = dbf->registos.size();
  }
  estado.counters["linhas"] = static_cast<double>(registos);
}

// The floor: the imported rows, read back once, deleted and inserted again.
void BM_EscreverProc_Piso(benchmark::State& estado) {
  ImportacaoBench& i = Instalacao();
  i.Importar();
  std::vector<std::vector<Valor>> linhas;
  Instrucao leitura = i.base().preparar("SELECT * FROM proc");
  while (leitura.passo()) {
    std::vector<Valor> linha;
    for (int c = 0; c < leitura.colunas(); ++c)
      linha.push_back(leitura.coluna(c));
    linhas.push_back(std::move(linha));
  }
  const std::size_t colunas = linhas.front().size();
  std::string marcas = "?";
  for (std::size_t c = 1; c < colunas; ++c)
    marcas += ", ?";
  for (auto _ : estado) {
    Transaccao transaccao(i.base());
    i.base().executar("DELETE FROM proc");
    Instrucao insercao = i.base().preparar("INSERT INTO proc VALUES (" + marcas + ")");
    for (const std::vector<Valor>& linha : linhas)
      if (!insercao.ligar(linha).executar()) throw std::runtime_error(insercao.erro().mensagem);
    if (transaccao.confirmar()) throw std::runtime_error("confirmar");
  }
  estado.counters["linhas"] = static_cast<double>(linhas.size());
}

}  // namespace

BENCHMARK(BM_ImportarProc)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_LerDBF)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_EscreverProc_Piso)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
