#include "shell/Sistema.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string_view>

#include "shell/Texto.h"

namespace {

constexpr const char* Desconhecido = "Desconhecido";

std::string CortadoOuDesconhecido(std::string_view nome, std::size_t maximo) {
  if (nome.empty()) return Desconhecido;
  std::u32string caracteres = ParaUtf32(nome);
  if (caracteres.size() > maximo) caracteres.resize(maximo);
  return ParaUtf8(caracteres);
}

}  // namespace

std::string NomeDoComputador() {
  std::array<char, 257> nome{};
  if (gethostname(nome.data(), nome.size() - 1) != 0) return Desconhecido;
  return CortadoOuDesconhecido(nome.data(), 256);
}

std::string NomeDoUtilizadorWindows() {
  if (const passwd* conta = getpwuid(geteuid()); conta && conta->pw_name) {
    return CortadoOuDesconhecido(conta->pw_name, 255);
  }
  for (const char* variavel : {"USER", "LOGNAME"}) {
    if (const char* nome = std::getenv(variavel)) return CortadoOuDesconhecido(nome, 255);
  }
  return Desconhecido;
}

std::string SeparadorDecimal() {
  char separador = '.';
  try {
    separador = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
  } catch (const std::runtime_error&) {
    // A locale the C library does not know: the neutral "." stands.
  }
  return separador == '.' ? "." : ",";
}
