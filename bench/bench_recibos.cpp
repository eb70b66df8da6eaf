// Payslips of N employees in two copies to PDF through the report frame and the band renderer,
// beside a floor that draws the same texts on the same number of pages straight with QPainter
// on a QPdfWriter, without a template; and a 1,000-row listing beside its own floor.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>

#include "ImpressaoBench.h"
#include "reports/Recibos.h"
#include "reports/ui/Relatorio.h"
#include "shell/Formatos.h"

namespace {

// The payslips of a firm, from the dialog's request to the PDF file; the pages written.
int RecibosEmPdf(Firma& firma, const std::filesystem::path& pdf, Etapas& etapas) {
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  Recibos recibos(mapas);
  const int paginas = MapaEmPdf(
      mapas,
      recibos.Descricao({.data = DataDoMes, .vias = 2, .primeiro = ReciboInicial(DataDoMes)}), pdf,
      etapas);
  recibos.Fechar();
  return paginas;
}

// The texts of one payslip, placed in millimetres as a hand-made layout would place them.
struct Texto {
  double x, y;
  std::string texto;
};
using Recibo = std::vector<Texto>;

// What the payslips print, read from the lines the frame builds: the header, each movement
// line's six columns, the totals, the year's figures and the signature.
std::vector<Recibo> TextosDosRecibos(Firma& firma) {
  Mapas mapas(firma.dm(), firma.id(), firma.estado());
  Recibos recibos(mapas);
  std::vector<Ligacao> ligacoes;
  mapas.PrepararDados(recibos.Descricao({.data = DataDoMes, .vias = 2, .primeiro = 1}), ligacoes);
  Mapas::DesfazerLigacoes(ligacoes);
  Instrucao linhas = firma.dm().DatabaseMemoria.preparar(
      "SELECT recFunc, recNome, recRecN, RecCopia, rec_CODI, rec_DESI, rec_QUAN, rec_VALO, "
      "rec_ABON, rec_DESC, recSegs, recIRS, recTaxa, recT_Abon, recT_Desc, recLIQ "
      "FROM memRecibos ORDER BY recNome COLLATE PT_NOCASE, rowid");
  std::vector<Recibo> textos;
  int linha = 0;
  while (linhas.passo()) {
    const auto valor = [&](int coluna) { return linhas.coluna(coluna); };
    const auto moeda = [&](int coluna) { return TextoMoeda(valor(coluna).comoReal()); };
    if (linha % LinhasPorRecibo == 0) {
      textos.emplace_back(Recibo{{10, 10, "Firma de Teste, Lda."},
                                 {10, 15, "NIF 5417000000"},
                                 {120, 10, "Recibo N.º " + valor(2).comoTexto()},
                                 {120, 15, "Via " + valor(3).comoTexto()},
                                 {10, 20, "Valores Processados entre 01/08/2012 e 31/08/2012"},
                                 {10, 26, valor(0).comoTexto()},
                                 {30, 26, valor(1).comoTexto()},
                                 {10, 31, "Categoria"},
                                 {80, 31, "NIF"},
                                 {130, 31, "INSS"}});
    }
    Recibo& recibo = textos.back();
    const double y = 40 + (linha % LinhasPorRecibo) * 4.5;
    if (valor(4).comoInteiro() != 0) {
      for (auto [x, texto] :
           std::initializer_list<std::pair<double, std::string>>{{10, valor(4).comoTexto()},
                                                                 {20, valor(5).comoTexto()},
                                                                 {70, valor(6).comoTexto()},
                                                                 {90, moeda(7)},
                                                                 {120, moeda(8)},
                                                                 {160, moeda(9)}}) {
        recibo.push_back({x, y, texto});
      }
    }
    if (++linha % LinhasPorRecibo == 0) {
      for (auto [x, y2, coluna] : std::initializer_list<std::tuple<double, double, int>>{
               {10, 110, 10}, {60, 110, 11}, {110, 110, 13}, {160, 110, 14}, {120, 118, 15}}) {
        recibo.push_back({x, y2, moeda(coluna)});
      }
      recibo.push_back({60, 114, valor(12).comoTexto() + " %"});
      recibo.push_back({10, 130, "O Funcionário"});
    }
  }
  return textos;
}

void BM_RecibosPdf(benchmark::State& estado) {
  MedirImpressao(estado, "recibos.pdf", RecibosEmPdf);
}

void BM_RecibosChao(benchmark::State& estado) {
  Firma& firma = FirmaProcessada(static_cast<int>(estado.range(0)));
  const std::vector<Recibo> recibos = TextosDosRecibos(firma);
  const auto pdf = firma.pasta() / "Temp" / "chao.pdf";
  for (auto _ : estado) {
    FolhaDoChao folha(pdf, 8);
    for (std::size_t i = 0; i < recibos.size(); ++i) {
      if (i > 0 && i % 2 == 0) folha.escritor.newPage();
      const double metade = (i % 2) * 148.5;
      for (const Texto& texto : recibos[i])
        folha.texto(texto.x, texto.y + metade, 60, texto.texto, Qt::AlignLeft);
    }
  }
  estado.counters["paginas"] = static_cast<double>((recibos.size() + 1) / 2);
}

// A listing of 1,000 employees' salaries, one row each, with a total.
constexpr const char* Listagem = R"({
  "bandas": [
    { "tipo": "CabecalhoPagina", "altura": 6, "itens": [
      { "tipo": "texto", "x": 0, "y": 0, "largura": 120, "altura": 5, "texto": "[FirmaNome]" } ] },
    { "tipo": "Detalhe", "fonte": "frxMapas", "altura": 4.5, "itens": [
      { "tipo": "campo", "x": 0, "y": 0, "largura": 20, "altura": 4.5, "campo": "frxMapas.CODI",
        "formato": "inteiro" },
      { "tipo": "campo", "x": 20, "y": 0, "largura": 130, "altura": 4.5, "campo": "frxMapas.NOME" },
      { "tipo": "campo", "x": 150, "y": 0, "largura": 40, "altura": 4.5, "campo": "frxMapas.VENC",
        "formato": "moeda", "alinhamento": "direita" } ] },
    { "tipo": "Sumario", "altura": 6, "itens": [
      { "tipo": "texto", "x": 110, "y": 0, "largura": 80, "altura": 5,
        "texto": "Total: [Soma(frxMapas.VENC)]", "formato": "moeda", "alinhamento": "direita" } ] },
    { "tipo": "RodapePagina", "altura": 5, "itens": [
      { "tipo": "texto", "x": 0, "y": 0, "largura": 190, "altura": 5,
        "texto": "Página [Pagina] de [TotalPaginas]", "alinhamento": "direita" } ] } ] })";

FonteLinhas LinhasDaListagem() {
  std::vector<std::vector<Valor>> linhas;
  for (int i = 1; i <= 1000; ++i) {
    linhas.push_back({Valor(i), Valor("Funcionário número " + std::to_string(i)),
                      Valor(60000.0 + (i * 7919) % 540000)});
  }
  return FonteLinhas({"CODI", "NOME", "VENC"}, std::move(linhas));
}

void BM_Listagem(benchmark::State& estado) {
  FonteLinhas linhas = LinhasDaListagem();
  VariaveisMapa variaveis;
  variaveis.adicionarTexto("FirmaNome", "Firma de Teste, Lda.");
  const auto pdf = std::filesystem::temp_directory_path() / "corvapag-listagem.pdf";
  int paginas = 0;
  for (auto _ : estado) {
    Relatorio relatorio;
    std::string erro;
    if (!relatorio.carregarTexto(Listagem, "Listagem.FR3", erro)) throw std::runtime_error(erro);
    relatorio.definirFontes({{"frxMapas", &linhas}});
    relatorio.definirVariaveis(variaveis);
    paginas = relatorio.preparar();
    if (!relatorio.exportarPdf(pdf, erro)) throw std::runtime_error(erro);
  }
  estado.counters["paginas"] = paginas;
  std::filesystem::remove(pdf);
}

void BM_ListagemChao(benchmark::State& estado) {
  FonteLinhas linhas = LinhasDaListagem();
  const auto pdf = std::filesystem::temp_directory_path() / "corvapag-listagem-chao.pdf";
  const int porPagina = static_cast<int>((297 - 20 - 6 - 5) / 4.5);
  for (auto _ : estado) {
    FolhaDoChao folha(pdf, 10);
    const int paginas = (1000 + porPagina - 1) / porPagina;
    const auto texto = [&](double x, double y, double largura, const std::string& t, int alinhar) {
      folha.texto(10 + x, 10 + y, largura, t, alinhar);
    };
    double soma = 0;
    int linha = 0;
    for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo(), ++linha) {
      if (linha > 0 && linha % porPagina == 0) folha.escritor.newPage();
      if (linha % porPagina == 0) {
        texto(0, 0, 120, "Firma de Teste, Lda.", Qt::AlignLeft);
        texto(0, 272, 190,
              "Página " + std::to_string(linha / porPagina + 1) + " de " + std::to_string(paginas),
              Qt::AlignRight);
      }
      const double y = 6 + (linha % porPagina) * 4.5;
      texto(0, y, 20, linhas.valor(0).comoTexto(), Qt::AlignLeft);
      texto(20, y, 130, linhas.valor(1).comoTexto(), Qt::AlignLeft);
      texto(150, y, 40, TextoMoeda(linhas.valor(2).comoReal()), Qt::AlignRight);
      soma += linhas.valor(2).comoReal();
    }
    texto(110, 6 + (linha % porPagina) * 4.5, 80, "Total: " + TextoMoeda(soma), Qt::AlignRight);
  }
  std::filesystem::remove(pdf);
}

}  // namespace

BENCHMARK(BM_RecibosPdf)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_RecibosChao)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_Listagem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListagemChao)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
