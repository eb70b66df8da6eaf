// Renders the login page and its date field's calendar, the firm list, the processing page, an
// employee record, the manual editor, the payslip dialog, its preview and a payslip page to PNG
// files, offscreen on a 1280×720 screen, over a
// fresh program folder, so that the look can be checked without a display.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <cstdio>

#include "EcraDeTeste.h"
#include "ProgramaAberto.h"
#include "payroll/Processamento.h"
#include "reports/Mapas.h"
#include "reports/Recibos.h"
#include "reports/ui/CarregarRelatorio.h"
#include "reports/ui/MapasDeTeste.h"
#include "reports/ui/Relatorio.h"
#include "shell/ui/Aparencia.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Grelha.h"

namespace {

bool Capturar(QWidget& janela, const QDir& pasta, const char* nome) {
  QApplication::processEvents();
  const QString ficheiro = pasta.filePath(QString::fromLatin1(nome) + QStringLiteral(".png"));
  if (!janela.grab().save(ficheiro)) {
    std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(ficheiro));
    return false;
  }
  std::printf("%s\n", qPrintable(ficheiro));
  return true;
}

// A payslip page as the printer gets it: the test firm's payslips of the month, its first page.
bool CapturarRecibo(Mapas& mapas, Data data, const QDir& pasta) {
  Recibos recibos(mapas);
  PedidoRecibos pedido;
  pedido.data = data;
  pedido.primeiro = ReciboInicial(data);
  const DescricaoMapa mapa = recibos.Descricao(pedido);
  std::vector<Ligacao> feitas;
  bool feito = false;
  try {
    mapas.PrepararDados(mapa, feitas);
    Relatorio relatorio;
    const std::optional<std::string> erro =
        CarregarRelatorio(relatorio, mapas, mapa, mapas.CarregarMapa(mapa.modelo));
    if (erro) {
      std::fprintf(stderr, "%s\n", erro->c_str());
    } else if (relatorio.preparar() > 0) {
      const QString ficheiro = pasta.filePath(QStringLiteral("recibo-pagina.png"));
      feito = relatorio.pagina(1, 110).save(ficheiro);
      if (feito) std::printf("%s\n", qPrintable(ficheiro));
    }
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "%s\n", erro.what());
  }
  Mapas::DesfazerLigacoes(feitas);
  recibos.Fechar();
  return feito;
}

}  // namespace

int main(int argc, char** argv) {
  // A clerk's small screen: what does not fit it shows in the captures.
  DefinirEcraDeTeste(1280, 720);
  QApplication aplicacao(argc, argv);
  AplicarAparencia(aplicacao);
  // Made absolute now: the program makes its own folder the working directory when it starts.
  const QDir pasta(
      QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens")).absolutePath());
  if (!QDir().mkpath(pasta.path())) return 1;

  ProgramaAberto programa;
  TForm1& janela = programa.janela();
  janela.resize(1280, 720);
  bool feito = Capturar(janela, pasta, "login");
  {
    // The calendar of the login page's date field, open on the working date.
    auto* data = programa.controlo<CampoData>("RzDataTrab");
    data->abrirCalendario();
    feito = Capturar(*data->calendario(), pasta, "calendario") && feito;
    data->calendario()->hide();
  }
  programa.Entrar(QStringLiteral("supervisor"));
  feito = Capturar(janela, pasta, "firmas") && feito;
  {
    // The record of the test firm, from the firm list.
    EsperaDeDialogo espera(
        [&](QWidget* ficha) { feito = Capturar(*ficha, pasta, "firma") && feito; });
    programa.controlo<QPushButton>("RzBitBtnEditarFirma")->click();
    feito = espera.abriu() && feito;
  }
  programa.controlo<QPushButton>("RzBitBtnSeleccionar")->click();
  feito = Capturar(janela, pasta, "processamentos") && feito;
  {
    // The record of the first sample employee, from the processing page.
    EsperaDeDialogo espera(
        [&](QWidget* ficha) { feito = Capturar(*ficha, pasta, "funcionario") && feito; });
    programa.controlo<QPushButton>("RzBitBtnFichaFunc")->click();
    feito = espera.abriu() && feito;
  }

  // The manual editor of the first sample employee, once the month is processed.
  TDM& dm = programa.dm();
  const ResultadoProcessamento mes = ProcessamentoAutomatico(
      dm, janela.Estado, PedidoAutomaticoPorOmissao(dm, janela.Estado, programa.id().DataTrabalho),
      [](const std::string&) {});
  feito = !mes.erro && feito;
  dm.TableFuncionarios.primeiro();
  programa.controlo<Grelha>("DBGridEhProcessamentos")->recarregar();
  {
    EsperaDeDialogo espera([&](QWidget* editor) {
      editor->resize(900, 640);
      feito = Capturar(*editor, pasta, "processamento-manual") && feito;
    });
    programa.controlo<QPushButton>("RzBitBtnProcManual")->click();
    feito = espera.abriu() && feito;
  }

  // The payslips of August 2012: the dialog, its preview and a page.
  const Data agosto = *Data::DeDiaMesAno(31, 8, 2012);
  const ResultadoProcessamento recibos = ProcessamentoAutomatico(
      dm, janela.Estado, {agosto, 30, 22, 1, 9999}, [](const std::string&) {});
  feito = !recibos.erro && feito;
  const bool previsualizou = NaJanelaQueAbre(
      [&] { janela.ExecutarOpcao(350); },
      [&](QWidget* dialogo) {
        feito = Capturar(*dialogo, pasta, "recibos") && feito;
        feito = NaJanelaQueAbre(
                    [&] {
                      dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnImprimir"))->click();
                    },
                    [&](QWidget* pre) {
                      feito = Capturar(*pre, pasta, "recibos-previsualizacao") && feito;
                    }) &&
                feito;
      });
  feito = previsualizou && feito;
  feito = CapturarRecibo(programa.arranque().mapas(), agosto, pasta) && feito;
  return feito ? 0 : 1;
}
