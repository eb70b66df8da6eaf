// The users page: only a supervisor inserts, edits and deletes users.

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/Utilizadores.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "shell/ui/TFormTabUsers.h"
#include "storage/TDM.h"

void TForm1::InserirUtilizador() {
  if (!Id.UtilizadorSupervisor) return;
  ModoInsercao = true;
  FormTabUsers->Mostrar();
  Grelha* grelha = grelhas_[pagina::Utilizadores];
  grelha->recarregar();
  grelha->setFocus();
}

void TForm1::EditarUtilizador() {
  if (!Id.UtilizadorSupervisor) return;
  Tabela& users = DM.TableUsers;
  if (users.vazia()) {
    SinalAviso();
    return;
  }
  ModoInsercao = false;
  FormTabUsers->Mostrar();
  Grelha* grelha = grelhas_[pagina::Utilizadores];
  grelha->recarregar();
  grelha->setFocus();
}

void TForm1::ApagarUtilizador() {
  if (!Id.UtilizadorSupervisor) return;
  Tabela& users = DM.TableUsers;
  Grelha* grelha = grelhas_[pagina::Utilizadores];
  if (users.vazia()) {
    SinalAviso();
    return;
  }
  if (UtilizadorApagavel(users) &&
      FormApagarRegisto->Confirmar(QStringLiteral("Utilizador:"),
                                   QString::fromStdString(users.texto("UserName")))) {
    users.apagar();
    SinalAviso();
  }
  grelha->recarregar();
  grelha->setFocus();
}
