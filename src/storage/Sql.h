#pragma once

#include <string>
#include <string_view>

// How SQL spells names and constant texts: between quotes, each quote inside doubled.
std::string Identificador(std::string_view nome);  // "nome"
std::string LiteralTexto(std::string_view texto);  // 'texto'
