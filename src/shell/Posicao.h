#pragma once

// Where a dialog goes over its owner (CentrarJanela): centred, and when asked to adjust, a
// little lower (30 pixels), less 24 over the main window when its toolbars are hidden, and
// 91 pixels to the right of centre over the main window with its side menu, so that it sits
// over the page rather than over the side menu.

struct Rectangulo {
  int esquerda = 0;
  int topo = 0;
  int largura = 0;
  int altura = 0;
};

struct Ponto {
  int x = 0;
  int y = 0;
};

struct DonoDaJanela {
  Rectangulo rectangulo;
  bool principal = false;  // the owner is the main window
  bool barraFerramentas = true;
  bool menuLateral = true;
};

Ponto PosicaoCentrada(const DonoDaJanela& dono, int largura, int altura, bool ajustar,
                      int deslocamento);
