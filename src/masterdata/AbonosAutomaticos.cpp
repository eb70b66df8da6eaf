#include "masterdata/AbonosAutomaticos.h"

#include "payroll/DadosCalculo.h"
#include "payroll/ProcAuto22A.h"
#include "shell/Interacao.h"
#include "shell/Numeros.h"
#include "storage/TDM.h"

ValoresDoAbono TbAutoProcCalcFields(TDM& dm, const Tabela& automatico) {
  CodigoAbono codigo;
  codigo.Q_FORM = static_cast<int>(automatico.inteiro("Q_FORM"));
  codigo.V_FORM = static_cast<int>(automatico.inteiro("V_FORM"));
  codigo.PERC = static_cast<int>(automatico.inteiro("PERC"));
  // A fresh engine each time: the firm database it prepares its statements on may have been
  // closed and another opened since the last row was shown. The code tables it reads in a run
  // play no part in these two rules.
  static const TabelasCalculo semTabelas;
  ProcAuto22A motor(semTabelas, {}, dm.DatabaseFirma);
  motor.definirFirma(DadosFirma::Do(dm.TableFirmas));
  motor.definirFuncionario(DadosFuncionario::Do(dm.TableFuncionarios));
  const double q = motor.CalcQuantidade(codigo.Q_FORM, automatico.real("QUAN"));
  const double v = motor.CalcValorUnitario(codigo, automatico.real("VALO"));
  return {Arredondar(2, q), Arredondar(2, v), Arredondar(2, q * v)};
}

void LigarValoresDosAbonos(TDM& dm) {
  Tabela& automaticos = dm.TbAutoProc;
  automaticos.adicionarCalculado("Quantidade", [&dm](const Tabela& a) {
    return Valor(TbAutoProcCalcFields(dm, a).Quantidade);
  });
  automaticos.adicionarCalculado(
      "ValUnit", [&dm](const Tabela& a) { return Valor(TbAutoProcCalcFields(dm, a).ValUnit); });
  automaticos.adicionarCalculado(
      "ValTotal", [&dm](const Tabela& a) { return Valor(TbAutoProcCalcFields(dm, a).ValTotal); });
}

bool GravarAbonoAutomatico(Tabela& automaticos) {
  if (automaticos.valor("C_ABON").nulo()) {
    MostrarMensagem("O campo 'Tipo de Abono' tem de ter um valor", mtErro, mbOK);
    return false;
  }
  if (automaticos.inteiro("Q_FORM") > 1) automaticos.definir("QUAN", 0.0);
  if (automaticos.inteiro("V_FORM") > 1) automaticos.definir("VALO", 0.0);
  return automaticos.gravar();
}
