#pragma once

#include <string>
#include <string_view>

class BaseDados;
class Tabela;

// The firms of an installation: rows of firm in the common database, each with a database file
// of its own whose first establishment is the head office.

// The number the new-firm dialog proposes: the highest firm number + 1, passing over 999 when
// another firm exists, in three digits; when that number is taken or past 999 (only the test
// firm 999, or a firm 998), the first free number from 001; "000" when every number is taken.
std::string ProporNumeroFirma(const BaseDados& comum);

// Why the new-firm dialog refuses a number already made complete (NumeroFirmaCompleto): it is
// not a number from 001 to 999, or a firm has it. Empty when the number is free.
std::string RecusaDoNumeroFirma(const BaseDados& comum, const std::string& numero);

// A typed firm number as the firm list keeps it: trailing blanks removed, leading zeros up to
// three digits ("7" gives "007").
std::string NumeroFirmaCompleto(std::string_view digitado);

// Whether the firm list holds this number, whatever filter the list is shown with.
bool ExisteFirma(const BaseDados& comum, const std::string& codigo);

// Appends a firm row with this number and the values a new firm starts with; the row stays in
// insert state until the firm record saves it.
bool AcrescentarFirma(Tabela& firmas, const std::string& codigo);

// Copies the firm's address, contacts, activity and staff count into its head office (the
// establishment the table stands on) and saves it; false when the save failed.
bool CopiarMoradaParaSede(const Tabela& firma, Tabela& sede);
