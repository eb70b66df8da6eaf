#include "shell/Posicao.h"

Ponto PosicaoCentrada(const DonoDaJanela& dono, int largura, int altura, bool ajustar,
                      int deslocamento) {
  const Rectangulo& r = dono.rectangulo;
  Ponto p{(r.largura - largura) / 2 + r.esquerda, (r.altura - altura) / 2 + r.topo};
  if (ajustar) {
    p.y += 30;
    if (dono.principal) {
      if (!dono.barraFerramentas) p.y -= 24;
      if (dono.menuLateral && largura < r.largura) p.x += 91;
    }
  }
  p.y += deslocamento;
  return p;
}
