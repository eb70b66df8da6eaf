#include <gtest/gtest.h>

#include "shell/ChaveAcesso.h"
#include "shell/Maiusculas.h"

namespace {

TEST(Maiusculas, LetrasPortuguesasEVizinhas) {
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"", ""},
      {"normal", "NORMAL"},
      {"João Conceição", "JOÃO CONCEIÇÃO"},
      {"àéîõü ñ ÿ", "ÀÉÎÕÜ Ñ Ÿ"},
      {"łódź", "ŁÓDŹ"},
      {"x-1/2 #", "X-1/2 #"},
      {"ÇÁ", "ÇÁ"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Maiusculas(caso.texto), caso.esperado) << caso.texto;
}

TEST(ChaveAcesso, AFormaProtegidaEUmHashArgon2ComSalDaChaveEmMaiusculas) {
  const std::string a = ProtegerChave("segredo").value();
  const std::string b = ProtegerChave("segredo").value();
  EXPECT_TRUE(a.starts_with("$argon2id$")) << a;
  EXPECT_NE(a, b);  // each carries its own salt
  EXPECT_EQ(a.find("segredo"), std::string::npos);
  EXPECT_EQ(a.find("SEGREDO"), std::string::npos);
  EXPECT_TRUE(ChaveProtegida(a));

  for (const char* igual : {"segredo", "SEGREDO", "Segredo"})
    EXPECT_TRUE(ConferirChave(a, igual)) << igual;
  for (const char* diferente : {"", "segredo ", "segred", "outra"})
    EXPECT_FALSE(ConferirChave(a, diferente)) << diferente;
}

TEST(ChaveAcesso, UmaChaveGuardadaEmClaroComparaSemMaiusculas) {
  EXPECT_FALSE(ChaveProtegida("SEGREDO"));
  EXPECT_FALSE(ChaveProtegida(""));
  EXPECT_TRUE(ConferirChave("SEGREDO", "segredo"));
  EXPECT_TRUE(ConferirChave("ação", "AÇÃO"));
  EXPECT_TRUE(ConferirChave("", ""));
  EXPECT_FALSE(ConferirChave("SEGREDO", "segredos"));
  EXPECT_FALSE(ConferirChave("", "x"));
}

TEST(ChaveAcesso, OsUtilizadoresDosModelosTemAChaveVazia) {
  // The hash the templates ship for SUPERVISOR.
  const char* supervisor =
      "$argon2id$v=19$m=65536,t=2,p=1$RJe9i7eI3POaP1b6gwzDZg$"
      "Cqs6kH2ZyIOCgaUyq/kWt3qwBv+gJ48ClAHJJA5yR2c";
  EXPECT_TRUE(ConferirChave(supervisor, ""));
  EXPECT_FALSE(ConferirChave(supervisor, "SUPERVISOR"));
}

}  // namespace
