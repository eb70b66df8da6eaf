#include <gtest/gtest.h>

#include "shell/Formatos.h"

namespace {

TEST(Formatos, MoedaComEspacosEVirgula) {
  const struct {
    double valor;
    int casas;
    const char* texto;
  } casos[] = {
      {0, 2, "0,00"},
      {5, 2, "5,00"},
      {999.5, 2, "999,50"},
      {1000, 2, "1 000,00"},
      {1234567.5, 2, "1 234 567,50"},
      {999999999, 2, "999 999 999,00"},
      {-25750, 2, "-25 750,00"},
      {-0.001, 2, "0,00"},
      {12.345, 0, "12"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TextoMoeda(caso.valor, caso.casas), caso.texto) << caso.valor;
}

TEST(Formatos, TaxaComUmaCasaEPercentagem) {
  EXPECT_EQ(TextoTaxa(5), "5,0 %");
  EXPECT_EQ(TextoTaxa(0), "0,0 %");
  EXPECT_EQ(TextoTaxa(17.26), "17,3 %");
}

}  // namespace
