// The band renderer against drawing the same texts straight with QPainter: payslips of 1,000
// employees in two copies, two payslips a sheet (1,000 A4 pages), ~50 texts each, to PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "reports/FonteMapa.h"
#include "reports/ui/Relatorio.h"

namespace {

constexpr int Funcionarios = 1000;
constexpr int Copias = 2;
constexpr int Linhas = 15;

std::string Texto(const std::string& nome, double x, double y, double largura,
                  const std::string& resto) {
  return R"({"tipo": "texto", "nome": ")" + nome + R"(", "x": )" + std::to_string(x) +
         R"(, "y": )" + std::to_string(y) + R"(, "largura": )" + std::to_string(largura) +
         R"(, "altura": 4, "estilo": "Dados", )" + resto + "}";
}

// A payslip: 15 header texts, 2 per line over 15 lines, 5 in the footer.
std::string ModeloRecibo() {
  std::string cabecalho;
  for (int i = 0; i < 15; ++i) {
    const double x = (i % 3) * 63, y = (i / 3) * 5;
    const std::string campo = i % 3 == 0   ? "[frxR.recNome]"
                              : i % 3 == 1 ? "Recibo [frxR.recRecN] cópia [frxR.RecCopia]"
                                           : "[frxR.recLIQ]";
    cabecalho += (i ? "," : "") + Texto("C" + std::to_string(i), x, y, 60,
                                        R"("texto": ")" + campo + R"(", "formato": "moeda")");
  }
  std::string rodape;
  for (int i = 0; i < 5; ++i)
    rodape +=
        (i ? "," : "") + Texto("R" + std::to_string(i), i * 38, 2, 36,
                               R"("texto": "Total [Soma(frxR.rec_VALO)]", "formato": "moeda")");
  return R"({"estilos": {"Dados": {"letra": "Arial", "tamanho": 8}}, "bandas": [
      {"tipo": "CabecalhoGrupo", "chave": "recRecN;RecCopia", "altura": 27, "manterJunto": true,
       "itens": [)" +
         cabecalho + R"(]},
      {"tipo": "Detalhe", "fonte": "frxR", "altura": 5, "itens": [)" +
         Texto("Desc", 0, 0, 120, R"("texto": "[frxR.rec_DESI]")") + "," +
         Texto("Valor", 130, 0, 60,
               R"("texto": "[frxR.rec_VALO]", "formato": "moeda", "alinhamento": "direita")") +
         R"(]},
      {"tipo": "RodapeGrupo", "altura": 30, "itens": [)" +
         rodape + "]}]}";
}

FonteLinhas Recibos() {
  std::vector<std::vector<Valor>> linhas;
  for (int f = 1; f <= Funcionarios; ++f) {
    for (int c = 1; c <= Copias; ++c) {
      for (int l = 0; l < Linhas; ++l)
        linhas.push_back({f, c, "FUNCIONÁRIO NÚMERO " + std::to_string(f) + " DA SILVA GONÇALVES",
                          "Vencimento base " + std::to_string(l), 1234.5 * (l + 1), 98765.25});
    }
  }
  return FonteLinhas({"recRecN", "RecCopia", "recNome", "rec_DESI", "rec_VALO", "recLIQ"},
                     std::move(linhas));
}

void BM_RenderizadorRecibos(benchmark::State& estado) {
  FonteLinhas recibos = Recibos();
  Relatorio relatorio;
  std::string erro;
  if (!relatorio.carregarTexto(ModeloRecibo(), "Recibos.FR3", erro)) {
    estado.SkipWithError(erro.c_str());
    return;
  }
  relatorio.definirFontes({{"frxR", &recibos}});
  for (auto _ : estado) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&pdf);
    relatorio.preparar();
    relatorio.imprimir(escritor);
    estado.counters["paginas"] = relatorio.paginas();
  }
}
BENCHMARK(BM_RenderizadorRecibos)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same number of texts, of the same kinds, drawn at fixed places.
void BM_QPainterDirecto(benchmark::State& estado) {
  for (auto _ : estado) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&pdf);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&escritor);
    QFont fonte("DejaVu Sans");
    fonte.setPointSizeF(8);
    painter.setFont(fonte);
    const double mm = escritor.resolution() / 25.4;
    for (int f = 1; f <= Funcionarios; ++f) {
      if (f > 1) escritor.newPage();
      for (int c = 0; c < Copias; ++c) {
        const double topo = 10 + c * 140;
        const QString nome = QString("FUNCIONÁRIO NÚMERO %1 DA SILVA GONÇALVES").arg(f);
        for (int i = 0; i < 15; ++i)
          painter.drawText(QPointF((10 + (i % 3) * 63) * mm, (topo + (i / 3) * 5 + 3) * mm),
                           i % 3 == 0 ? nome : QString("Recibo %1 cópia %2").arg(f).arg(c + 1));
        for (int l = 0; l < Linhas; ++l) {
          const double y = (topo + 27 + l * 5 + 3) * mm;
          painter.drawText(QPointF(10 * mm, y), QString("Vencimento base %1").arg(l));
          painter.drawText(QPointF(180 * mm, y), QString("%1,50").arg(1234 * (l + 1)));
        }
        for (int i = 0; i < 5; ++i)
          painter.drawText(QPointF((10 + i * 38) * mm, (topo + 27 + 75 + 5) * mm),
                           QString("Total 123 456,%1").arg(i));
      }
    }
  }
}
BENCHMARK(BM_QPainterDirecto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
