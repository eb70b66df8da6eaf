// The program: the identity object first, then the main window, until the window closes.

#include <QApplication>
#include <string>

#include "shell/TID.h"
#include "shell/Versao.h"
#include "shell/ui/InteracaoQt.h"
#include "shell/ui/TForm1.h"

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  TID id(std::string(NomeProduto), BuildProduto, std::string(VersaoProduto),
         QCoreApplication::applicationDirPath().toStdString());
  QApplication::setApplicationDisplayName(QString::fromStdString(id.TituloPrograma));

  InteracaoQt interacao;
  DefinirInteracao(&interacao);

  TForm1 janela(id);
  janela.show();
  const int resultado = QApplication::exec();
  DefinirInteracao(nullptr);
  return resultado;
}
