// Renders the login page and its date field's calendar, the firm list, the processing page, an
// employee record and the manual editor to PNG files, offscreen on a 1280×720 screen, over a
// fresh program folder, so that the look can be checked without a display.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <cstdio>

#include "EcraDeTeste.h"
#include "ProgramaAberto.h"
#include "payroll/Processamento.h"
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
  return feito ? 0 : 1;
}
