#pragma once

class ProcAuto22A;
class Tabela;
class TDM;
struct CodigoAbono;

// What an automatic allowance (auto) comes to each month, by the engine's rules for its code.
struct ValoresDoAbono {
  double Quantidade = 0;  // rounded to cents
  double ValUnit = 0;     // rounded to cents
  double ValTotal = 0;    // the unrounded quantity times the unrounded unit value, rounded
};

// motor: the engine on the firm and the employee; codigo: the code's rules (Q_FORM, V_FORM,
// PERC); quantidade, valor: the row's QUAN and VALO.
ValoresDoAbono CalcularAbonoAutomatico(const ProcAuto22A& motor, const CodigoAbono& codigo,
                                       double quantidade, double valor);

// TbAutoProcCalcFields: gives TbAutoProc the columns Quantidade, ValUnit and ValTotal, valued for
// the current firm of TableFirmas and the current employee of TableFuncionarios (as edited).
void LigarValoresDosAbonos(TDM& dm);

// The allowance editor's save of the current row of TbAutoProc: a quantity or unit value the
// code's rules compute is stored as 0. A row without a code is refused with the message that
// names "Tipo de Abono". False when the row was not saved.
bool GravarAbonoAutomatico(Tabela& automaticos);
