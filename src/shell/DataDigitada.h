#pragma once

#include <string>
#include <string_view>

#include "shell/Data.h"

// What a date field makes of the text typed into it.
struct DataDigitada {
  Data data;         // the zero date for a blank text
  std::string erro;  // why the text is refused; empty when it is accepted
};

// Reads a date typed as day, month and year, the parts apart ("12/04/1980", "12-4-80",
// "12.04.1980") or together ("12041980", "120480"). A two-digit year is the one that falls from
// 79 years before to 20 years after the working date's year (working in 2012: "32" is 2032,
// "33" is 1933). Incomplete or impossible dates, and years outside 1900 to 2099, are refused.
DataDigitada LerDataDigitada(std::string_view texto, Data trabalho);
