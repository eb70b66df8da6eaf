#include "shell/DataDigitada.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "shell/Texto.h"

namespace {

constexpr int PrimeiroAno = 1900;
constexpr int UltimoAno = 2099;
constexpr int AnosDepoisDoTrabalho = 20;

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

// Only digits, from minimo to maximo of them.
bool Numero(std::string_view parte, std::size_t minimo, std::size_t maximo) {
  return parte.size() >= minimo && parte.size() <= maximo &&
         std::all_of(parte.begin(), parte.end(), Digito);
}

// Day, month and year as typed; the year keeps its width (2 or 4 digits).
struct Partes {
  std::string_view dia, mes, ano;
};

std::optional<Partes> Separar(std::string_view texto) {
  if (Numero(texto, 6, 6) || Numero(texto, 8, 8)) {
    return Partes{texto.substr(0, 2), texto.substr(2, 2), texto.substr(4)};
  }
  constexpr std::string_view separadores = "/-.";
  const auto primeiro = texto.find_first_of(separadores);
  if (primeiro == std::string_view::npos) return {};
  const auto segundo = texto.find_first_of(separadores, primeiro + 1);
  if (segundo == std::string_view::npos) return {};
  const Partes partes{texto.substr(0, primeiro), texto.substr(primeiro + 1, segundo - primeiro - 1),
                      texto.substr(segundo + 1)};
  if (!Numero(partes.dia, 1, 2) || !Numero(partes.mes, 1, 2)) return {};
  if (!Numero(partes.ano, 2, 2) && !Numero(partes.ano, 4, 4)) return {};
  return partes;
}

int AnoDeDoisDigitos(int digitos, Data trabalho) {
  const int limite = trabalho.ano() + AnosDepoisDoTrabalho;
  const int ano = limite - (limite % 100) + digitos;
  return ano > limite ? ano - 100 : ano;
}

}  // namespace

DataDigitada LerDataDigitada(std::string_view texto, Data trabalho) {
  texto = Aparado(texto);
  if (texto.empty()) return {};
  const std::optional<Partes> partes = Separar(texto);
  if (!partes) {
    return {{},
            "Data incompleta ou mal escrita: \"" + std::string(texto) +
                "\". Escreva o dia, o mês e o ano, por exemplo 12/04/1980."};
  }
  const int dia = *InteiroDoTexto(partes->dia);
  const int mes = *InteiroDoTexto(partes->mes);
  int ano = *InteiroDoTexto(partes->ano);
  if (partes->ano.size() == 2) ano = AnoDeDoisDigitos(ano, trabalho);

  char escrita[32];
  std::snprintf(escrita, sizeof escrita, "%02d/%02d/%04d", dia, mes, ano);
  if (ano < PrimeiroAno || ano > UltimoAno) {
    return {{}, "A data " + std::string(escrita) + " está fora dos anos aceites (1900 a 2099)."};
  }
  const std::optional<Data> data = Data::DeDiaMesAno(dia, mes, ano);
  if (!data) return {{}, "A data " + std::string(escrita) + " não existe."};
  return {*data, {}};
}
