#pragma once

#include <span>
#include <string>
#include <string_view>

#include "statutory/RegistoFixo.h"

class Mapas;
class TDM;

// The annual accumulations of the firm table rend: per employee, tax year and income type, the
// income, the tax withheld and the amounts the annual declaration reports beside them. They are
// recalculated from the stored processings by the script System/SQL/DecAnualCalcAcum.SQL (what
// it counts is told at its top), corrected by hand, and cleared for a year and a range.

// A year and a range of employee numbers, both ends included.
struct IntervaloAcumulados {
  int ano = 0;
  int desde = 0;
  int ate = 9999;
};

// Why the year (1900–2999) or the employee range (0–9999, not reversed) is refused, or empty.
std::string RecusaDoIntervaloAcumulados(const IntervaloAcumulados& intervalo);

// Runs DecAnualCalcAcum.SQL for the year and range and, in one transaction, updates the first
// rend row found in key order (C_FUNC, ANO, C_REND) for each of its rows, or appends one: VSUJ,
// VRET, Descontos, Sindicato and TaxaRet2011 are set; REPO, ALTE, TaxasLiber, CompensaIRS and
// TaxaSuj2011 of an existing row are never touched; rows the script does not return stay as
// they are. Ends with the frame's FecharMapa; the data module's rend table, when open, is
// refreshed. Returns the number of rows written (updated and
// appended). Throws ErroMapa on a script error, a refused interval or a failed write; then
// nothing was written.
int RecalcularAcumulados(Mapas& mapas, const IntervaloAcumulados& intervalo);

// Deletes, in one transaction, the year's rows of the employees in the range (the data module's
// rend table, when open, is refreshed); the number deleted. Throws ErroMapa on a refused interval
// or a failed delete (then nothing was deleted).
int LimparAcumulados(TDM& dm, const IntervaloAcumulados& intervalo);

// "Os acumulados do ano 2012 foram recalculados." / "Os acumulados do ano 2012 foram anulados."
std::string MensagemRecalculados(int ano);
std::string MensagemAnulados(int ano);

// The 14 income types (C_REND 1–14, "A - Trabalho dependente" first) and the 4 change codes
// (ALTE 0–3, "Sem alteração" first), in list order, with their texts.
std::span<const std::string_view> TiposDeRendimento();
std::span<const std::string_view> CodigosDeAlteracao();

// The letter code the declaration file writes for an income type ("A", "B1"); empty for the
// types without one (13, 14) and for a code outside 1–14.
std::string_view LetraDoRendimento(int tipo);
