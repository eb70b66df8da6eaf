#pragma once

class QApplication;
class QColor;
class TID;
struct Pele;

// The program's look: a widget style, a palette and a style sheet of its own (title bar, login
// panel, side menu, grids) coloured by the palette of the active theme.

// The first look, before the settings are read: the program's own colours.
void AplicarAparencia(QApplication& aplicacao);

// Gives every window the skin (none: the plain platform look) and the palette of TID at once.
void AplicarPele(QApplication& aplicacao, const Pele* pele, const TID& paleta);

// A palette colour (0xBBGGRR) as Qt's.
QColor CorDaPaleta(int bgr);
