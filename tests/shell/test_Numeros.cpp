#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "shell/Numeros.h"

namespace {

struct CasoArredondar {
  int casas;
  double valor;
  double esperado;
};

void PrintTo(const CasoArredondar& caso, std::ostream* saida) {
  *saida << "casas " << caso.casas << ", valor " << caso.valor;
}

class ArredondarTest : public ::testing::TestWithParam<CasoArredondar> {};

TEST_P(ArredondarTest, SegueARegraDaFolha) {
  const auto& caso = GetParam();
  EXPECT_EQ(Arredondar(caso.casas, caso.valor), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArredondarTest,
    ::testing::Values(
        // A positive half rounds up.
        CasoArredondar{2, 2.345, 2.35}, CasoArredondar{0, 2.5, 3.0}, CasoArredondar{2, 0.125, 0.13},
        CasoArredondar{1, 0.05, 0.1}, CasoArredondar{4, 1.23456, 1.2346},
        CasoArredondar{3, 2.0004, 2.0},
        // A negative value is cut toward zero, never rounded away from it.
        CasoArredondar{0, -2.5, -2.0}, CasoArredondar{0, -2.7, -2.0},
        CasoArredondar{2, -1.555, -1.55}, CasoArredondar{2, -0.004, 0.0},
        // Decimals outside 1-4 round to units.
        CasoArredondar{7, 2.6, 3.0}, CasoArredondar{-1, 7.5, 8.0}, CasoArredondar{5, 1.4, 1.0},
        // The scaled product is a double before it is cut: 1.005 * 100 is 100.49999…
        CasoArredondar{2, 1.005, 1.0}, CasoArredondar{2, 0.0, 0.0},
        CasoArredondar{2, 123456789.125, 123456789.13},
        // Beyond what a 64-bit integer holds a value is already whole.
        CasoArredondar{2, 1e20, 1e20}, CasoArredondar{0, -1e300, -1e300}));

TEST(Arredondar, NaoUmNumeroFicaComoEsta) {
  EXPECT_TRUE(std::isnan(Arredondar(2, std::numeric_limits<double>::quiet_NaN())));
}

TEST(NuloOuZero, NuloEZeroSaoVerdadeiros) {
  EXPECT_TRUE(NuloOuZero(std::nullopt));
  EXPECT_TRUE(NuloOuZero(0.0));
  EXPECT_TRUE(NuloOuZero(-0.0));
  EXPECT_FALSE(NuloOuZero(0.01));
  EXPECT_FALSE(NuloOuZero(-3.0));
}

}  // namespace
