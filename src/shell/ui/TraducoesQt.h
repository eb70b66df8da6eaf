#pragma once

class QApplication;

// Qt's own texts (the file dialogs' labels, columns and context menu, the standard buttons) in
// European Portuguese, from the Qt translations the system installed (Debian's
// qt6-translations-l10n). False when they are not installed: those texts stay in English.
// Call it before any window is made.
bool InstalarTraducoesQt(QApplication& aplicacao);
