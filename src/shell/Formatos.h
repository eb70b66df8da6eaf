#pragma once

#include <string>

// How amounts and rates read on screen: a blank between thousands and a decimal comma.

// "1 234 567,50", with casas decimals.
std::string TextoMoeda(double valor, int casas = 2);
// A percentage with one decimal: "5,0 %".
std::string TextoTaxa(double taxa);
