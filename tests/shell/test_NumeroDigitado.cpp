#include <gtest/gtest.h>

#include "shell/NumeroDigitado.h"

namespace {

// The days of a run: one decimal, 0 to 99, never empty.
const RegrasNumero Dias{1, 0, 99, true};
// An amount of money: two decimals, any sign, may be empty.
const RegrasNumero Quantia{};

TEST(NumeroDigitado, LeAVirgulaOPontoOsMilharesEAUnidade) {
  const struct {
    const char* texto;
    const char* unidade;
    RegrasNumero regras;
    std::optional<double> valor;
  } casos[] = {
      {"30,5", "", Dias, 30.5},
      {"30.5", "", Dias, 30.5},
      {" 30 ", "", Dias, 30.0},
      {"30,50", "", Dias, 30.5},
      {"30,", "", Dias, 30.0},
      {",5", "", Dias, 0.5},
      {"0", "", Dias, 0.0},
      {"99", "", Dias, 99.0},
      {"1 234,5", "", Quantia, 1234.5},
      {"1 234 567,50 Kz", "Kz", Quantia, 1234567.5},
      {"1234.5Kz", "Kz", Quantia, 1234.5},
      {"12 %", "%", Quantia, 12.0},
      {"-1", "", Quantia, -1.0},
      {"-0,00", "", Quantia, 0.0},
      {"", "", Quantia, std::nullopt},
      {"  Kz", "Kz", Quantia, std::nullopt},
  };
  for (const auto& caso : casos) {
    const NumeroDigitado lido = LerNumeroDigitado(caso.texto, caso.unidade, caso.regras);
    EXPECT_EQ(lido.erro, "") << caso.texto;
    EXPECT_EQ(lido.valor, caso.valor) << caso.texto;
  }
}

TEST(NumeroDigitado, RecusaOQueNaoEUmNumeroDoCampoDizendoPorque) {
  const struct {
    const char* texto;
    RegrasNumero regras;
    const char* erro;
  } casos[] = {
      {"abc", Quantia, "\"abc\" não é um número. Escreva, por exemplo, 1 234,50."},
      {"nan", Quantia, "\"nan\" não é um número. Escreva, por exemplo, 1 234,50."},
      {"inf", Quantia, "\"inf\" não é um número. Escreva, por exemplo, 1 234,50."},
      {"1e5", Quantia, "\"1e5\" não é um número. Escreva, por exemplo, 1 234,50."},
      {"1.234,50", Quantia, "\"1.234,50\" não é um número. Escreva, por exemplo, 1 234,50."},
      {"-", Quantia, "\"-\" não é um número. Escreva, por exemplo, 1 234,50."},
      {"--1", Quantia, "\"--1\" não é um número. Escreva, por exemplo, 1 234,50."},
      {"-1", Dias, "O valor tem de estar entre 0,0 e 99,0."},
      {"99,5", Dias, "O valor tem de estar entre 0,0 e 99,0."},
      {"1000", Dias, "O valor tem de estar entre 0,0 e 99,0."},
      {"30,55", Dias, "Este campo aceita no máximo 1 casa decimal."},
      {"1,234", Quantia, "Este campo aceita no máximo 2 casas decimais."},
      {"12,5", RegrasNumero{0}, "Este campo aceita apenas números inteiros."},
      {"", Dias, "Indique um valor. O valor tem de estar entre 0,0 e 99,0."},
      {"-5", RegrasNumero{2, 0}, "O valor não pode ser inferior a 0,00."},
      {"1 000 000 000", RegrasNumero{2, 0, 999999999.99},
       "O valor tem de estar entre 0,00 e 999 999 999,99."},
  };
  for (const auto& caso : casos) {
    const NumeroDigitado lido = LerNumeroDigitado(caso.texto, "", caso.regras);
    EXPECT_EQ(lido.erro, caso.erro) << caso.texto;
    EXPECT_FALSE(lido.valor) << caso.texto;
  }
}

}  // namespace
