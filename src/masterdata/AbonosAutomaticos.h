#pragma once

class Tabela;
class TDM;

// What an automatic allowance (auto) comes to each month, by the engine's rules for its code.
struct ValoresDoAbono {
  double Quantidade = 0;  // rounded to cents
  double ValUnit = 0;     // rounded to cents
  double ValTotal = 0;    // the unrounded quantity times the unrounded unit value, rounded
};

// The derived values of the automatic allowance TbAutoProc stands on (its code's rules looked
// up beside it), for the current firm of TableFirmas and the current employee of
// TableFuncionarios, as edited.
ValoresDoAbono TbAutoProcCalcFields(TDM& dm, const Tabela& automatico);
// Gives TbAutoProc the columns Quantidade, ValUnit and ValTotal, computed for every row shown.
void LigarValoresDosAbonos(TDM& dm);

// The allowance editor's save of the current row of TbAutoProc: a quantity or unit value the
// code's rules compute is stored as 0. A row without a code is refused with the message that
// names "Tipo de Abono". False when the row was not saved.
bool GravarAbonoAutomatico(Tabela& automaticos);
