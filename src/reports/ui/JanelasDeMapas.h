#pragma once

class QWidget;

// Gives a report window (preview, designer) the whole screen its owner is on, up to the
// 1280×720 screen every window must fit, and places it over the owner.
void OcuparEcra(QWidget& janela);
