#include "shell/ui/TForm1.h"

#include "shell/Definicoes.h"
#include "shell/TID.h"

TForm1::TForm1(TID& id, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromStdString(id.TituloPrograma) + QStringLiteral(" (Angola)"));
  resize(1024, 700);

  const ConfiguracaoPrincipal configuracao = LerConfiguracaoPrincipal(id.Ini());
  FirmaCorrente = configuracao.FirmaCorrente;
  ArredondamentoIRS = configuracao.ArredondamentoIRS;
  CalculoFeriasNatal = configuracao.CalculoFeriasNatal;
  MinimoNacional = configuracao.MinimoNacional;
}
