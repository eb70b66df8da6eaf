#pragma once

#include <functional>
#include <vector>

#include "shell/LegendasAngola.h"

class QAbstractItemView;
class QFrame;
class QLabel;
class QString;
class QWidget;

// Places a dialog over its owner (usually the main window): centred, and with ajustar a little
// lower and, over the main window with its side menu, over the page rather than the menu.
void CentrarJanela(QWidget& janela, const QWidget& dono, bool ajustar = true, int deslocamento = 0);
// Stop and resume repainting a window; resuming redraws the window and all its children.
void SuspenderDesenho(QWidget* janela);
void RetomarDesenho(QWidget* janela);
// Applies a window's Angola captions to the controls it has.
void AplicarLegendas(QWidget& janela, const std::vector<LegendaAngola>& legendas);
// Lets the window system work for ms milliseconds (a pause that keeps windows painted).
void Esperar(int ms);
// The heading of a dialog ("RzPanelTitulo"): its title, centred, in bold.
QLabel* CriarTitulo(const QString& texto, QWidget* parent);
// The raised panel that frames a dialog without a border of its own.
QFrame* CriarMoldura(QWidget* parent);
// Enter (or Return) in a grid runs accao, as a double click does, instead of moving down.
void AoPremirEnter(QAbstractItemView* grelha, std::function<void()> accao);
