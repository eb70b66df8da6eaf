// Renders the program's main windows and dialogs to PNG files (the list is in the README's
// "Screenshots"), offscreen on a 1280×720 screen, over a fresh program folder, so that the look
// can be checked without a display.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

#include "EcraDeTeste.h"
#include "ProgramaAberto.h"
#include "payroll/Processamento.h"
#include "reports/Mapas.h"
#include "reports/MapasMensais.h"
#include "reports/Recibos.h"
#include "reports/ui/CarregarRelatorio.h"
#include "reports/ui/Relatorio.h"
#include "shell/Temas.h"
#include "shell/ui/AjudaContextual.h"
#include "shell/ui/Aparencia.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/JanelaAjuda.h"
#include "shell/ui/ListagemGrelha.h"
#include "shell/ui/TraducoesQt.h"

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

// A map's first page as the printer gets it.
bool CapturarPagina(Mapas& mapas, const DescricaoMapa& mapa, const QDir& pasta, const char* nome) {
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
      const QString ficheiro = pasta.filePath(QString::fromLatin1(nome) + QStringLiteral(".png"));
      feito = relatorio.pagina(1, 110).save(ficheiro);
      if (feito) std::printf("%s\n", qPrintable(ficheiro));
    }
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "%s\n", erro.what());
  }
  Mapas::DesfazerLigacoes(feitas);
  return feito;
}

// A map dialog opened from the main window's option, then its preview; escolher makes the
// dialog's choices before the print.
bool CapturarDialogo(TForm1& janela, int opcao, const QDir& pasta, const char* nome,
                     const std::function<void(QWidget&)>& escolher = {}) {
  bool feito = true;
  const QString previsualizacao = QString::fromLatin1(nome) + QStringLiteral("-previsualizacao");
  const bool abriu = NaJanelaQueAbre(
      [&] { janela.ExecutarOpcao(opcao); },
      [&](QWidget* dialogo) {
        if (escolher) escolher(*dialogo);
        feito = Capturar(*dialogo, pasta, nome) && feito;
        feito = NaJanelaQueAbre(
                    [&] {
                      dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnImprimir"))->click();
                    },
                    [&](QWidget* pre) {
                      feito = Capturar(*pre, pasta, qPrintable(previsualizacao)) && feito;
                    }) &&
                feito;
      });
  return abriu && feito;
}

}  // namespace

int main(int argc, char** argv) {
  // A clerk's small screen: what does not fit it shows in the captures.
  DefinirEcraDeTeste(1280, 720);
  QApplication aplicacao(argc, argv);
  AplicarAparencia(aplicacao);
  InstalarTraducoesQt(aplicacao);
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
  feito = CapturarDialogo(janela, 350, pasta, "recibos") && feito;
  Mapas& mapas = programa.arranque().mapas();
  {
    Recibos recibos(mapas);
    PedidoRecibos pedido;
    pedido.data = agosto;
    pedido.primeiro = ReciboInicial(agosto);
    feito = CapturarPagina(mapas, recibos.Descricao(pedido), pasta, "recibo-pagina") && feito;
    recibos.Fechar();
  }

  // The month's payroll sheet and the bank transfers of the first bank.
  feito = CapturarDialogo(janela, 301, pasta, "folha-vencimentos") && feito;
  feito = CapturarPagina(
              mapas, DescreverMapa(mapas, PedidoPorOmissao(MapaMensal::FolhaVencimentos, agosto)),
              pasta, "folha-vencimentos-pagina") &&
          feito;
  const auto primeiroBanco = [](QWidget& dialogo) {
    dialogo.findChild<QComboBox*>(QStringLiteral("BancoEdit"))->setCurrentIndex(1);
  };
  feito = CapturarDialogo(janela, 305, pasta, "transferencias", primeiroBanco) && feito;
  PedidoMapa banco = PedidoPorOmissao(MapaMensal::Transferencias, agosto);
  banco.banco = ListaBancos(dm)[1].codigo;
  banco.textoEscolhido = ListaBancos(dm)[1].texto;
  feito =
      CapturarPagina(mapas, DescreverMapa(mapas, banco), pasta, "transferencias-pagina") && feito;
  mapas.FecharMapa();

  // The backups' two pages and the file maintenance.
  feito =
      NaJanelaQueAbre(
          [&] { janela.ExecutarOpcao(510); },
          [&](QWidget* copias) {
            feito = Capturar(*copias, pasta, "copias") && feito;
            copias->findChild<QTabWidget*>(QStringLiteral("NxPageControl1"))->setCurrentIndex(1);
            feito = Capturar(*copias, pasta, "copias-repor") && feito;
          }) &&
      feito;
  feito = NaJanelaQueAbre([&] { janela.ExecutarOpcao(520); },
                          [&](QWidget* manutencao) {
                            feito = Capturar(*manutencao, pasta, "manutencao") && feito;
                          }) &&
          feito;
  // The social security map: its dialog as it opens (file mode), then the paper listing and its
  // preview.
  feito = NaJanelaQueAbre([&] { janela.ExecutarOpcao(303); },
                          [&](QWidget* dialogo) {
                            feito = Capturar(*dialogo, pasta, "seguranca-social") && feito;
                          }) &&
          feito;
  const auto listagem = [](QWidget& dialogo) {
    dialogo.findChild<QWidget*>(QStringLiteral("TipoMapaEdit"))
        ->findChildren<QRadioButton*>()
        .at(1)
        ->click();
  };
  feito = CapturarDialogo(janela, 303, pasta, "seguranca-social-listagem", listagem) && feito;
  // The annual declaration page, and the accumulations of the first sample employee in their
  // editor and maintenance dialog.
  for (const auto& [funcionario, ano, tipo, retido, sujeito] :
       std::vector<std::tuple<int, int, int, double, double>>{{1, 2011, 1, 84312.5, 7200000},
                                                              {1, 2011, 13, 0, 216000},
                                                              {1, 2012, 1, 56208.33, 4800000},
                                                              {2, 2011, 1, 38120, 4200000}}) {
    feito = !dm.DatabaseFirma.executar(
                "INSERT INTO rend (C_FUNC, ANO, REPO, C_REND, VRET, VSUJ, ALTE) "
                "VALUES (?, ?, 0, ?, ?, ?, 0)",
                {funcionario, ano, tipo, retido, sujeito}) &&
            feito;
  }
  dm.TableRendimentos.refrescar();
  janela.ExecutarOpcao(121);
  dm.TbFichRend.primeiro();
  programa.controlo<Grelha>("DBGridEhFichRend")->sincronizar();
  feito = Capturar(janela, pasta, "declaracao-anual") && feito;
  feito =
      NaJanelaQueAbre(
          [&] { programa.controlo<QPushButton>("RzBitBtnVerDecAnual")->click(); },
          [&](QWidget* editor) {
            feito = Capturar(*editor, pasta, "rendimentos") && feito;
            feito =
                NaJanelaQueAbre(
                    [&] {
                      editor->findChild<QPushButton*>(QStringLiteral("RzBitBtnEditar"))->click();
                    },
                    [&](QWidget* manutencao) {
                      feito = Capturar(*manutencao, pasta, "rendimentos-manutencao") && feito;
                    }) &&
                feito;
          }) &&
      feito;

  // The employees page in three screen themes, then back to the program's own.
  janela.ExecutarOpcao(102);
  for (const auto& [indice, nome] : {std::pair{0, "tema-aluminio"},
                                     {10, "tema-office2007-preto"},
                                     {SemTema, "tema-desactivado"}}) {
    janela.AplicarTema(indice);
    feito = Capturar(janela, pasta, nome) && feito;
  }
  janela.AplicarTema(TemaCorvanta);
  {
    // The printed listing of the firm list: its preview, and its first page as printed.
    janela.ExecutarOpcao(101);
    feito = NaJanelaQueAbre(
                [&] { programa.controlo<QPushButton>("RzBitBtnImprimirFirmas")->click(); },
                [&](QWidget* pre) { feito = Capturar(*pre, pasta, "firmas-listagem") && feito; }) &&
            feito;
    ListagemPreparada listagem = PrepararListagem(
        ListagemDaGrelha(*programa.controlo<Grelha>("DBGridEhFirmas"),
                         QString::fromStdString(janela.TituloImpressao),
                         janela.MargemEsquerdaImpressao, janela.MargemDireitaImpressao),
        Data::Hoje());
    Relatorio relatorio;
    std::string erro;
    const QString ficheiro = pasta.filePath(QStringLiteral("firmas-listagem-pagina.png"));
    const bool pagina = CarregarListagem(relatorio, listagem, erro) && relatorio.preparar() > 0 &&
                        relatorio.pagina(1, 110).save(ficheiro);
    if (pagina) std::printf("%s\n", qPrintable(ficheiro));
    feito = pagina && feito;
  }

  // The help window on the processing page's topic, and on its contents page.
  janela.ExecutarOpcao(120);
  programa.controlo<QPushButton>("RzBitBtnAjudaProc")->click();
  if (JanelaAjuda* ajuda = janela.Ajuda->Janela()) {
    ajuda->resize(1000, 660);
    feito = Capturar(*ajuda, pasta, "ajuda") && feito;
    ajuda->AbrirPagina(QStringLiteral("index.html"));
    feito = Capturar(*ajuda, pasta, "ajuda-indice") && feito;
    ajuda->close();
  } else {
    feito = false;
  }

  // A reference table's editor: the establishments, on the head office.
  janela.ExecutarOpcao(114);
  feito = NaJanelaQueAbre([&] { programa.controlo<QPushButton>("RzBitBtnEditar14")->click(); },
                          [&](QWidget* editor) {
                            feito = Capturar(*editor, pasta, "estabelecimento") && feito;
                          }) &&
          feito;
  return feito ? 0 : 1;
}
