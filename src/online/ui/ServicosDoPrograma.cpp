#include "online/ui/ServicosDoPrograma.h"

#include <QProcess>

#include "online/EnderecosOnline.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"

bool IniciarDesligado(const std::filesystem::path& programa) {
  const QString caminho = QString::fromStdString(programa.string());
  return QProcess::startDetached(caminho, {}, QString::fromStdString(programa.parent_path()));
}

ServicosOnline ServicosDoPrograma(TForm1& principal, Descarregador& descarregador,
                                  const ChavePublica& chave) {
  ServicosOnline servicos{LerEnderecosOnline(principal.Id.Ini()).servidor, descarregador, chave};
  servicos.iniciar = IniciarDesligado;
  servicos.esperar = [&principal](int ms) { Esperar(principal.Pausas ? ms : 0); };
  return servicos;
}
