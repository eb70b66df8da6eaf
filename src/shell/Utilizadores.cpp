#include "shell/Utilizadores.h"

#include <string>

#include "shell/ChaveAcesso.h"
#include "shell/Interacao.h"
#include "shell/Maiusculas.h"
#include "storage/Tabela.h"

namespace {

ResultadoUtilizador Gravar(Tabela& users) {
  if (users.gravar()) return ResultadoUtilizador::Gravado;
  users.cancelar();
  return ResultadoUtilizador::NaoGravado;
}

// Without its protected form a key is never stored, not even in clear.
ResultadoUtilizador ChaveNaoProtegida() {
  MostrarMensagem("Não foi possível proteger a chave de acesso; o utilizador não foi gravado.",
                  mtErro, mbOK);
  return ResultadoUtilizador::NaoGravado;
}

}  // namespace

ResultadoUtilizador InserirUtilizador(Tabela& users, std::string_view nome, std::string_view chave,
                                      bool supervisor) {
  if (nome.empty()) {
    SinalAviso();
    return ResultadoUtilizador::NomeVazio;
  }
  const std::string maiusculas = Maiusculas(nome);
  if (users.procurarChave({Valor(maiusculas)})) {
    MostrarMensagem("Já existe um utilizador com o nome " + maiusculas, mtAviso, mbOK,
                    " Erro de introdução");
    return ResultadoUtilizador::NomeRepetido;
  }
  const auto protegida = ProtegerChave(chave);
  if (!protegida) return ChaveNaoProtegida();
  if (!users.inserir()) return ResultadoUtilizador::NaoGravado;
  users.definir("UserName", Valor(maiusculas));
  users.definir("UserPass", Valor(*protegida));
  users.definir("IsSupervisor", Valor(supervisor));
  users.definir("Lock", Valor(false));
  return Gravar(users);
}

ResultadoUtilizador AlterarUtilizador(Tabela& users, std::string_view nome, std::string_view chave,
                                      bool supervisor) {
  const auto protegida = chave.empty() ? std::nullopt : ProtegerChave(chave);
  if (!chave.empty() && !protegida) return ChaveNaoProtegida();
  if (!users.editar()) return ResultadoUtilizador::NaoGravado;
  if (!users.booleano("Lock")) {
    users.definir("UserName", Valor(Maiusculas(nome)));
    users.definir("IsSupervisor", Valor(supervisor));
  }
  if (protegida) users.definir("UserPass", Valor(*protegida));
  return Gravar(users);
}

bool UtilizadorApagavel(Tabela& users) {
  if (!users.booleano("Lock")) return true;
  MostrarMensagem(
      "Os utilizadores SUPERVISOR e NORMAL não\r\npodem ser apagados.\r\n\r\n"
      "No entanto, pode alterar a chave de acesso\r\npara esses utilizadores. ",
      mtAviso, mbOK, " Registo protegido");
  return false;
}
