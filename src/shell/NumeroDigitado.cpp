#include "shell/NumeroDigitado.h"

#include <algorithm>
#include <charconv>

#include "shell/Formatos.h"
#include "shell/Texto.h"

namespace {

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

// texto without its blanks: plain, no-break and narrow no-break spaces.
std::string SemEspacos(std::string_view texto) {
  std::string resultado(texto);
  for (const std::string_view espaco : {"\u00a0", "\u202f", " "}) {
    for (auto i = resultado.find(espaco); i != std::string::npos; i = resultado.find(espaco, i))
      resultado.erase(i, espaco.size());
  }
  return resultado;
}

// The decimals written, trailing zeros apart.
int CasasEscritas(std::string_view decimais) {
  const auto ultimo = decimais.find_last_not_of('0');
  return ultimo == std::string_view::npos ? 0 : static_cast<int>(ultimo + 1);
}

// Why a value beyond the field's limits is refused.
std::string ForaDosLimites(const RegrasNumero& regras) {
  const bool comMinimo = regras.minimo != RegrasNumero{}.minimo;
  const bool comMaximo = regras.maximo != RegrasNumero{}.maximo;
  const auto texto = [&regras](double limite) { return TextoMoeda(limite, regras.casas); };
  if (comMinimo && comMaximo) {
    return "O valor tem de estar entre " + texto(regras.minimo) + " e " + texto(regras.maximo) +
           ".";
  }
  if (comMinimo) return "O valor não pode ser inferior a " + texto(regras.minimo) + ".";
  if (comMaximo) return "O valor não pode ser superior a " + texto(regras.maximo) + ".";
  return {};
}

}  // namespace

NumeroDigitado LerNumeroDigitado(std::string_view texto, std::string_view unidade,
                                 const RegrasNumero& regras) {
  texto = Aparado(texto);
  if (!unidade.empty() && texto.ends_with(unidade)) texto.remove_suffix(unidade.size());
  std::string numero = SemEspacos(texto);
  if (numero.empty()) {
    if (!regras.obrigatorio) return {};
    const std::string limites = ForaDosLimites(regras);
    return {{}, limites.empty() ? "Indique um valor." : "Indique um valor. " + limites};
  }

  const std::string recusa =
      "\"" + std::string(Aparado(texto)) + "\" não é um número. Escreva, por exemplo, 1 234,50.";
  std::replace(numero.begin(), numero.end(), ',', '.');
  const auto ponto = numero.find('.');
  const std::string_view inteira = std::string_view(numero).substr(0, ponto);
  const std::string_view decimais =
      ponto == std::string::npos ? std::string_view() : std::string_view(numero).substr(ponto + 1);
  const std::string_view digitos = inteira.starts_with('-') ? inteira.substr(1) : inteira;
  if (digitos.empty() && decimais.empty()) return {{}, recusa};
  if (!std::all_of(digitos.begin(), digitos.end(), Digito) ||
      !std::all_of(decimais.begin(), decimais.end(), Digito)) {
    return {{}, recusa};
  }

  double valor = 0;
  const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (erro != std::errc() || fim != numero.data() + numero.size()) return {{}, recusa};
  if (CasasEscritas(decimais) > regras.casas) {
    if (regras.casas == 0) return {{}, "Este campo aceita apenas números inteiros."};
    return {{},
            "Este campo aceita no máximo " + std::to_string(regras.casas) +
                (regras.casas == 1 ? " casa decimal." : " casas decimais.")};
  }
  if (valor < regras.minimo || valor > regras.maximo) {
    return {{}, ForaDosLimites(regras)};
  }
  return {valor == 0 ? 0.0 : valor, {}};
}
