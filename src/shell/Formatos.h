#pragma once

#include <string>
#include <string_view>

// How amounts and rates read on screen: a blank between thousands and a decimal comma.

// The currency sign, where an amount shows one: "1 234,50 Kz".
inline constexpr std::string_view SinalMoeda = "Kz";

// "1 234 567,50", with casas decimals.
std::string TextoMoeda(double valor, int casas = 2);
// A percentage with one decimal: "5,0 %".
std::string TextoTaxa(double taxa);
