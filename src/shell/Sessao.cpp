#include "shell/Sessao.h"

#include <string>

#include "shell/ChaveAcesso.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "storage/TDM.h"

namespace {

constexpr const char* TituloSessao = " Inicio de Sessão";

// The user's record number: its place among the users in the order they were created.
int NumeroDoRegisto(TDM& dm, const std::string& nome) {
  Tabela fisica("Utilizadores", dm.DatabaseComum, dm.TableUsers.definicao());
  fisica.abrir();
  int numero = 1;
  for (bool ha = fisica.primeiro(); ha; ha = fisica.proximo(), ++numero) {
    if (fisica.texto("UserName") == nome) return numero;
  }
  return 0;
}

}  // namespace

ResultadoSessao IniciarSessao(TDM& dm, TID& id, std::string_view nome, std::string_view chave) {
  Tabela& users = dm.TableUsers;
  const std::string procurado = nome.empty() ? std::string("Normal") : std::string(nome);
  if (!users.procurarChave({Valor(procurado)})) {
    MostrarMensagem("Esse Utilizador não existe.", mtErro, mbOK, TituloSessao);
    return ResultadoSessao::UtilizadorDesconhecido;
  }
  const std::string guardada = users.texto("UserPass");
  if (!ConferirChave(guardada, chave)) {
    MostrarMensagem("A Chave de Acesso está errada.", mtErro, mbOK, TituloSessao);
    return ResultadoSessao::ChaveErrada;
  }
  // A key an earlier version kept in clear is replaced by its protected form.
  if (!ChaveProtegida(guardada)) {
    const auto protegida = ProtegerChave(chave);
    if (protegida && users.editar()) {
      users.definir("UserPass", Valor(*protegida));
      if (!users.gravar()) users.cancelar();
    }
  }
  id.UtilizadorNome = users.texto("UserName");
  id.UtilizadorNumero = NumeroDoRegisto(dm, id.UtilizadorNome);
  id.PostoNumero = 1;
  id.UtilizadorSupervisor = users.booleano("IsSupervisor");
  return ResultadoSessao::Aberta;
}
