#pragma once

#include <initializer_list>

class CampoDigitado;
class CampoNumero;
class QWidget;
struct EstadoPrincipal;
class TID;

// The number boxes of the annual declaration's dialogs: a year or an employee number, typed
// as whole numbers; what cannot be read is refused by the box itself, and the ranges are
// checked by the dialog's button with the core's refusal.
CampoNumero* CampoInteiroDecAnual(const char* nome, QWidget* parent);
// The box's whole number; an empty box reads as -1 and a number beyond any range the boxes
// take is held to ±1 000 000, so that the range checks refuse it rather than overflow.
int InteiroDe(const CampoNumero& campo);
// Reads what was typed in each box; false at the first refusal (its message shown).
bool ConfirmarCampos(std::initializer_list<CampoDigitado*> campos);
// The processing date's year; the working date's when no processing date is set.
int AnoDoProcessamento(const EstadoPrincipal& estado, const TID& id);
