// The data module on a large firm: 5,000 employees and 500,000 processed movements. Opening both
// databases, and walking one employee's processings through the dataset, each against the
// baseline of the bare SQLite work underneath; and archiving the firm's file as its deletion
// does, against a plain copy of it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "InstalacaoBench.h"
#include "shell/Zip.h"

namespace {

constexpr int Funcionarios = 5000;
constexpr int DatasPorFuncionario = 10;
constexpr int LinhasPorData = 10;

// The installation with a firm of the size above, built once.
class Instalacao : public InstalacaoBench {
 public:
  Instalacao() { Preencher(firma()); }

 private:
  static void Preencher(const std::filesystem::path& ficheiro) {
    BaseDados base("firma");
    base.abrir(ficheiro, "");
    Transaccao transaccao(base);
    base.executar("DELETE FROM func");
    Instrucao funcionario = base.preparar(
        "INSERT INTO func (CODI, NOME, CASA, TITU, VENC, HORS, ACTIVO) "
        "VALUES (?, ?, 'N', 1, 150000, 40, 'S')");
    Instrucao movimento = base.preparar(
        "INSERT INTO proc (C_FUNC, DATA, C_REND, C_GRUP, C_TIPO, C_ABON, QUAN, VALO, TOTA, "
        "VSUJ, MREF) VALUES (?, ?, 0, 1, 'A', ?, 1, 1000, 1000, 1000, ?)");
    const Data inicio = *Data::DeDiaMesAno(31, 1, 2012);
    for (int codigo = 1; codigo <= Funcionarios; ++codigo) {
      funcionario.ligar({Valor(codigo), Valor("Funcionário " + std::to_string(codigo))});
      funcionario.executar();
      for (int mes = 0; mes < DatasPorFuncionario; ++mes) {
        const Data data = Data::DaSerie(inicio.serie() + 30 * mes);
        for (int linha = 1; linha <= LinhasPorData; ++linha) {
          movimento.ligar({Valor(codigo), Valor(data), Valor(linha), Valor(data)});
          movimento.executar();
        }
      }
    }
    transaccao.confirmar();
  }
};

Instalacao& Grande() {
  static Instalacao instalacao;
  return instalacao;
}

// Baseline: open the firm file and read its version record with the bare SQLite API.
void BM_AbrirFicheiroSqlite(benchmark::State& estado) {
  Grande();
  for (auto _ : estado) {
    BaseDados base("firma");
    base.abrir(Grande().firma(), "");
    Instrucao versao = base.preparar("SELECT Build FROM CONTROL");
    benchmark::DoNotOptimize(versao.passo());
  }
}
BENCHMARK(BM_AbrirFicheiroSqlite)->Unit(benchmark::kMicrosecond);

// Both databases and every dataset on them, as the program's start-up opens them.
void BM_AbrirBasesDados(benchmark::State& estado) {
  TDM dm(Grande().id(), Grande().estado());
  dm.DataModuleCreate();
  for (auto _ : estado) {
    dm.FecharBasesDados();
    dm.AbrirBasesDados();
    benchmark::DoNotOptimize(dm.TableProcess.inteiro("C_FUNC"));
  }
}
BENCHMARK(BM_AbrirBasesDados)->Unit(benchmark::kMicrosecond);

// Baseline: one employee's 100 movements by the index, with a prepared statement.
void BM_MovimentosPorSql(benchmark::State& estado) {
  BaseDados base("firma");
  base.abrir(Grande().firma(), "");
  Instrucao consulta =
      base.preparar("SELECT rowid, * FROM proc WHERE C_FUNC = ? ORDER BY C_FUNC, DATA, rowid");
  int codigo = 1;
  for (auto _ : estado) {
    consulta.reiniciar();
    consulta.ligar(1, Valor(codigo));
    double total = 0;
    while (consulta.passo())
      total += consulta.coluna(9).comoReal();
    benchmark::DoNotOptimize(total);
    codigo = codigo % Funcionarios + 1;
  }
}
BENCHMARK(BM_MovimentosPorSql)->Unit(benchmark::kMicrosecond);

// The same 100 movements through TableProcess: a key range on the employee, then first to last.
void BM_MovimentosPeloDataset(benchmark::State& estado) {
  TDM dm(Grande().id(), Grande().estado());
  dm.DataModuleCreate();
  int codigo = 1;
  for (auto _ : estado) {
    dm.TableProcess.definirIntervalo({Valor(codigo)}, {Valor(codigo)});
    double total = 0;
    for (bool ha = dm.TableProcess.primeiro(); ha; ha = dm.TableProcess.proximo()) {
      total += dm.TableProcess.real("TOTA");
    }
    benchmark::DoNotOptimize(total);
    codigo = codigo % Funcionarios + 1;
  }
}
BENCHMARK(BM_MovimentosPeloDataset)->Unit(benchmark::kMicrosecond);

// Finding an employee's first movement by key on the whole table.
void BM_ProcurarChave(benchmark::State& estado) {
  TDM dm(Grande().id(), Grande().estado());
  dm.DataModuleCreate();
  dm.TableProcess.contar();  // the whole table's order is read once, as a grid would
  int codigo = 1;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(dm.TableProcess.procurarChave({Valor(codigo)}));
    codigo = codigo % Funcionarios + 1;
  }
}
BENCHMARK(BM_ProcurarChave)->Unit(benchmark::kMicrosecond);

// Baseline: a plain copy of the firm's file.
void BM_CopiarFicheiroFirma(benchmark::State& estado) {
  const std::filesystem::path copia = Grande().pasta() / "Temp/copia.abs";
  for (auto _ : estado) {
    std::filesystem::copy_file(Grande().firma(), copia,
                               std::filesystem::copy_options::overwrite_existing);
  }
  estado.counters["MB"] = static_cast<double>(std::filesystem::file_size(copia)) / 1e6;
}
BENCHMARK(BM_CopiarFicheiroFirma)->Unit(benchmark::kMillisecond);

// The archive of a deleted firm: compressed, then read back whole before it counts.
void BM_ArquivarFicheiroFirma(benchmark::State& estado) {
  const std::filesystem::path zip = Grande().pasta() / "Temp/QVL_Firma999.zip";
  std::string erro;
  for (auto _ : estado) {
    if (!CriarZip(zip, {{"Firma999.abs", Grande().firma()}}, {}, erro)) {
      estado.SkipWithError(erro.c_str());
      break;
    }
  }
  estado.counters["MB"] = static_cast<double>(std::filesystem::file_size(zip)) / 1e6;
}
BENCHMARK(BM_ArquivarFicheiroFirma)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
