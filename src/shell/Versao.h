#pragma once

#include <cstdint>
#include <string_view>

// What the front ends pass when they create the identity object.
inline constexpr std::string_view NomeProduto = "CorvaPag";
inline constexpr std::string_view VersaoProduto = "3.3.00";
inline constexpr std::int32_t BuildProduto = 20120812;
