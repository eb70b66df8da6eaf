#pragma once

#include <QMargins>
#include <functional>
#include <vector>

#include "shell/LegendasAngola.h"

class QAbstractItemView;
class QCheckBox;
class QDialog;
class QLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The frame the window system draws around a window. Until it has framed the window once the
// frame is unknown (frame and window are the same): it will be the frame its owner wears.
QMargins MolduraDe(const QWidget& janela);
// Places a dialog over its owner (usually the main window): centred, and with ajustar a little
// lower and, over the main window with its side menu, over the page rather than the menu; in
// the same place at every opening, and whole on the screen.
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
// A field the user cannot change (a line or a number box): read-only, passed over by Tab, and
// drawn on the window's colour, so that it does not look like one to type in. With soLeitura
// false it becomes an ordinary field again.
void DefinirSoLeitura(QWidget& campo, bool soLeitura = true);
// The one look of a deletion's confirmation: the warning icon beside its texts, the tick box
// that enables apagar, then apagar and "&Cancelar", which refuses and is the default button.
void DisporConfirmacaoDeApagar(QDialog& janela, QLayout* textos, QCheckBox* confirmar,
                               QPushButton* apagar, QPushButton* cancelar);
// Widens the window, when needed, so that the title bar shows its whole title.
void LarguraDoTitulo(QWidget& janela);
