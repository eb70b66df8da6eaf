#include <gtest/gtest.h>
#include <unistd.h>

#include <locale>
#include <stdexcept>

#include "shell/Sistema.h"
#include "support/Ambiente.h"

namespace {

TEST(Sistema, NomesDoComputadorEDoUtilizador) {
  char nome[257] = {};
  ASSERT_EQ(gethostname(nome, 256), 0);
  EXPECT_EQ(NomeDoComputador(), nome[0] ? nome : "Desconhecido");
  EXPECT_FALSE(NomeDoUtilizadorWindows().empty());
}

TEST(Sistema, SeparadorDecimalDaLocalizacao) {
  {
    VariavelDeAmbiente c{"LC_ALL", "C"};
    EXPECT_EQ(SeparadorDecimal(), ".");
  }
  // A locale the system does not have leaves the neutral separator.
  {
    VariavelDeAmbiente inexistente{"LC_ALL", "xx_YY.NADA"};
    EXPECT_EQ(SeparadorDecimal(), ".");
  }
  try {
    std::locale("pt_PT.UTF-8");
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "pt_PT.UTF-8 is not installed";
  }
  VariavelDeAmbiente portugues{"LC_ALL", "pt_PT.UTF-8"};
  EXPECT_EQ(SeparadorDecimal(), ",");
}

}  // namespace
