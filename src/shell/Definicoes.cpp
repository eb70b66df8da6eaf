#include "shell/Definicoes.h"

#include <cmath>

#include "shell/FicheiroIni.h"
#include "shell/Numeros.h"

namespace {

constexpr std::string_view FirmaDeTeste = "999";
constexpr int SalarioMinimoEmCentimos = 48500;

// The minimum wage is held as a currency value with four decimals.
double Moeda(double valor) {
  return std::round(valor * 10000.0) / 10000.0;
}

}  // namespace

void LerConfiguracaoPrincipal(FicheiroIni& ini, EstadoPrincipal& estado) {
  if (!ini.existe(secao::SistemaInterface, chave::UltimaFirma)) {
    ini.gravarTexto(secao::SistemaInterface, chave::UltimaFirma, FirmaDeTeste);
  }
  if (!ini.existe(secao::Configuracao, chave::ArredondamentoIRS)) {
    ini.gravarInteiro(secao::Configuracao, chave::ArredondamentoIRS, 0);
  }
  estado.FirmaCorrente = ini.lerTexto(secao::SistemaInterface, chave::UltimaFirma, FirmaDeTeste);
  estado.ArredondamentoIRS = ini.lerInteiro(secao::Configuracao, chave::ArredondamentoIRS, 0);
  estado.CalculoFeriasNatal = ini.lerInteiro(secao::Configuracao, chave::CalculoFeriasNatal, 0);
  const int centimos =
      ini.lerInteiro(secao::Configuracao, chave::SalarioMinimo, SalarioMinimoEmCentimos);
  estado.MinimoNacional = Moeda(Arredondar(2, centimos / 100.0));
}
