#pragma once

// What the print benchmarks share: the processed firm, the steps' clock, and the floor's page
// that draws texts straight with QPainter on a QPdfWriter.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <filesystem>

#include "FirmaBench.h"
#include "payroll/Processamento.h"
#include "reports/Mapas.h"
#include "reports/ui/CarregarRelatorio.h"
#include "reports/ui/Relatorio.h"

inline double MemoriaMaximaMb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The test firm with n employees, processed for the month.
inline Firma& FirmaProcessada(int n) {
  Firma& firma = FirmaCom(n);
  static std::map<int, bool> processadas;
  if (!processadas[n]) {
    ProcessamentoAutomatico(firma.dm(), firma.estado(), {DataDoMes, 30, 22, 1, 9999},
                            [](const std::string&) {});
    firma.estado().DataProcessamento = DataDoMes;
    firma.estado().NomeFirmaCorrente = "Firma de Teste, Lda.";
    firma.estado().NifFirmaCorrente = "5417000000";
    processadas[n] = true;
  }
  return firma;
}

// How long each step of a print took, in milliseconds.
struct Etapas {
  double dados = 0, paginacao = 0, pdf = 0;
};

inline double Desde(std::chrono::steady_clock::time_point& inicio) {
  const auto agora = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(agora - inicio).count();
  inicio = agora;
  return ms;
}

// A map's print from its description to the PDF file, each step timed; the pages written. The
// links are undone; the map's own data are the caller's to release.
inline int MapaEmPdf(Mapas& mapas, const DescricaoMapa& mapa, const std::filesystem::path& pdf,
                     Etapas& etapas) {
  auto inicio = std::chrono::steady_clock::now();
  std::vector<Ligacao> ligacoes;
  mapas.PrepararDados(mapa, ligacoes);
  const CargaMapa carga = mapas.CarregarMapa(mapa.modelo);
  Relatorio relatorio;
  if (auto erro = CarregarRelatorio(relatorio, mapas, mapa, carga)) throw std::runtime_error(*erro);
  etapas.dados += Desde(inicio);
  const int paginas = relatorio.preparar();
  etapas.paginacao += Desde(inicio);
  std::string erro;
  if (!relatorio.exportarPdf(pdf, erro)) throw std::runtime_error(erro);
  etapas.pdf += Desde(inicio);
  Mapas::DesfazerLigacoes(ligacoes);
  return paginas;
}

// A print benchmark's counters: the pages, each step's mean time and the memory's peak.
inline void Contar(benchmark::State& estado, const Etapas& etapas, int paginas) {
  estado.counters["paginas"] = paginas;
  const double vezes = static_cast<double>(estado.iterations());
  estado.counters["dados_ms"] = etapas.dados / vezes;
  estado.counters["paginacao_ms"] = etapas.paginacao / vezes;
  estado.counters["pdf_ms"] = etapas.pdf / vezes;
  estado.counters["memoria_max_MB"] = MemoriaMaximaMb();
}

// A print benchmark over the processed firm of estado.range(0) employees: imprimir writes the
// map to Temp/ficheiro, as often as the benchmark runs; the counters as Contar gives them.
inline void MedirImpressao(benchmark::State& estado, const char* ficheiro,
                           int (*imprimir)(Firma&, const std::filesystem::path&, Etapas&)) {
  Firma& firma = FirmaProcessada(static_cast<int>(estado.range(0)));
  const auto pdf = firma.pasta() / "Temp" / ficheiro;
  int paginas = 0;
  Etapas etapas;
  for (auto _ : estado)
    paginas = imprimir(firma, pdf, etapas);
  Contar(estado, etapas, paginas);
}

// The floor's page: an A4 PDF with one DejaVu Sans size, written straight, in millimetres.
struct FolhaDoChao {
  FolhaDoChao(const std::filesystem::path& pdf, double pontos)
      : escritor(QString::fromStdString(pdf.string())) {
    escritor.setPageSize(QPageSize(QPageSize::A4));
    escritor.setResolution(1200);
    pintor.begin(&escritor);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSizeF(pontos);
    pintor.setFont(letra);
  }
  void texto(double x, double y, double largura, const std::string& texto, int alinhar) {
    const double mm = escritor.resolution() / 25.4;
    pintor.drawText(QRectF(x * mm, y * mm, largura * mm, 4.5 * mm), alinhar | Qt::AlignVCenter,
                    QString::fromStdString(texto));
  }
  QPdfWriter escritor;
  QPainter pintor;
};
