// The program: the identity object first, then the start-up to the login page, until the main
// window closes.

#include <QApplication>
#include <string>

#include "shell/TID.h"
#include "shell/Versao.h"
#include "shell/ui/Aparencia.h"
#include "shell/ui/Arranque.h"
#include "shell/ui/InteracaoQt.h"
#include "shell/ui/TraducoesQt.h"

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  AplicarAparencia(aplicacao);
  InstalarTraducoesQt(aplicacao);
  TID id(std::string(NomeProduto), BuildProduto, std::string(VersaoProduto),
         QCoreApplication::applicationDirPath().toStdString());

  InteracaoQt interacao;
  DefinirInteracao(&interacao);
  int resultado = 0;
  {
    Arranque arranque(id);
    resultado = QApplication::exec();
  }
  DefinirInteracao(nullptr);
  return resultado;
}
