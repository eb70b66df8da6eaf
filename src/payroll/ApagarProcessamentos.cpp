#include "payroll/ApagarProcessamentos.h"

#include "shell/Interacao.h"
#include "storage/TDM.h"

namespace {

ErroBD ApagarNaTransaccao(BaseDados& firma, Data desde, Data ate) {
  Transaccao transaccao(firma);
  if (transaccao.erro()) return transaccao.erro();
  const std::vector<Valor> intervalo = {Valor(desde), Valor(ate)};
  for (const char* apagar : {"DELETE FROM \"proc\" WHERE \"DATA\" >= ? AND \"DATA\" <= ?",
                             "DELETE FROM \"obse\" WHERE \"DATA\" >= ? AND \"DATA\" <= ?"}) {
    if (ErroBD erro = firma.executar(apagar, intervalo)) return erro;
  }
  return transaccao.confirmar();
}

}  // namespace

bool ApagarProcessamentos(TDM& dm, Data desde, Data ate) {
  const ErroBD erro = ApagarNaTransaccao(dm.DatabaseFirma, desde, ate);
  dm.TableProcess.refrescar();
  dm.TableObserv.refrescar();
  if (erro) {
    MostrarMensagem("Ocorreu um erro durante a operação.\r\n\r\nA operação foi abortada !", mtErro,
                    mbOK, " Erro de acesso à Base de Dados");
    return false;
  }
  return true;
}
