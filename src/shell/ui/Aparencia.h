#pragma once

class QApplication;

// The program's look: the Fusion style with a light palette and a few touches of its own
// (title bar, login panel, side menu). Screen themes may replace it later.
void AplicarAparencia(QApplication& aplicacao);
