#include <gtest/gtest.h>

#include "shell/Posicao.h"

namespace {

TEST(PosicaoCentrada, SobreAJanelaPrincipalEOutras) {
  const Rectangulo principal{100, 50, 1000, 700};
  const struct {
    bool principal, barra, lateral, ajustar;
    int largura, deslocamento;
    Ponto esperado;
  } casos[] = {
      {false, true, true, false, 400, 0, {400, 350}},   // centred
      {false, true, true, true, 400, 0, {400, 380}},    // 30 lower
      {true, true, false, true, 400, 0, {400, 380}},    // toolbars shown
      {true, false, false, true, 400, 0, {400, 356}},   // toolbars hidden: 6 lower
      {true, true, true, true, 400, 0, {491, 380}},     // side menu: over the page
      {true, true, true, true, 1000, 0, {100, 380}},    // as wide as the window
      {true, true, true, false, 400, 0, {400, 350}},    // no adjusting
      {false, true, true, true, 400, -10, {400, 370}},  // the caller's offset
  };
  for (const auto& caso : casos) {
    const DonoDaJanela dono{principal, caso.principal, caso.barra, caso.lateral};
    const Ponto p = PosicaoCentrada(dono, caso.largura, 100, caso.ajustar, caso.deslocamento);
    EXPECT_EQ(p.x, caso.esperado.x) << caso.largura << " " << caso.principal;
    EXPECT_EQ(p.y, caso.esperado.y) << caso.largura << " " << caso.principal;
  }
  // Halves are cut, as the window system's integer arithmetic does.
  EXPECT_EQ(PosicaoCentrada({{0, 0, 101, 101}}, 100, 100, false, 0).x, 0);
}

}  // namespace
