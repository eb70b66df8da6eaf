#include "payroll/ApagarProcessamentos.h"

#include "shell/Definicoes.h"
#include "shell/Interacao.h"
#include "storage/TDM.h"

namespace {

bool Entre(Data data, Data desde, Data ate) {
  return !data.vazia() && desde <= data && data <= ate;
}

Data UltimaData(BaseDados& firma) {
  Instrucao leitura = firma.preparar("SELECT MAX(\"DATA\") FROM \"proc\"");
  return leitura.passo() ? leitura.coluna(0).comoData() : Data();
}

Data DataDaFirma(BaseDados& comum, const std::string& firma) {
  Instrucao leitura = comum.preparar("SELECT \"DAT_PROC\" FROM \"firm\" WHERE \"CODI\" = ?");
  leitura.ligar(1, Valor(firma));
  return leitura.passo() ? leitura.coluna(0).comoData() : Data();
}

// The firm row lives in the common database, a file of its own: it is written while the
// deletion is still open, so that a failure of either leaves the firm on a date that exists
// (the latest date left, which the deletion no longer removes once rolled back).
ErroBD ApagarNaTransaccao(TDM& dm, const std::string& firma, Data desde, Data ate) {
  Transaccao transaccao(dm.DatabaseFirma);
  if (transaccao.erro()) return transaccao.erro();
  const std::vector<Valor> intervalo = {Valor(desde), Valor(ate)};
  for (const char* apagar : {"DELETE FROM \"proc\" WHERE \"DATA\" >= ? AND \"DATA\" <= ?",
                             "DELETE FROM \"obse\" WHERE \"DATA\" >= ? AND \"DATA\" <= ?"}) {
    if (ErroBD erro = dm.DatabaseFirma.executar(apagar, intervalo)) return erro;
  }
  if (Entre(DataDaFirma(dm.DatabaseComum, firma), desde, ate)) {
    if (ErroBD erro =
            dm.DatabaseComum.executar("UPDATE \"firm\" SET \"DAT_PROC\" = ? WHERE \"CODI\" = ?",
                                      {Valor(UltimaData(dm.DatabaseFirma)), Valor(firma)})) {
      return erro;
    }
  }
  return transaccao.confirmar();
}

}  // namespace

bool ApagarProcessamentos(TDM& dm, EstadoPrincipal& estado, Data desde, Data ate) {
  const ErroBD erro = ApagarNaTransaccao(dm, estado.FirmaCorrente, desde, ate);
  dm.TableProcess.refrescar();
  dm.TableObserv.refrescar();
  dm.TableFirmas.refrescar();
  if (erro) {
    MostrarMensagem("Ocorreu um erro durante a operação.\r\n\r\nA operação foi abortada !", mtErro,
                    mbOK, " Erro de acesso à Base de Dados");
    return false;
  }
  if (Entre(estado.DataProcessamento, desde, ate)) {
    estado.DataProcessamento = UltimaData(dm.DatabaseFirma);
    dm.MostrarEstado();
  }
  return true;
}
