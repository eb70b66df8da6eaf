#pragma once

#include <QVariantList>

class QAbstractButton;
class QCloseEvent;
class QDialog;
class QWidget;

// The close box of a record window: with edits pending it asks "Gravar as alterações?"
// (PodeFechar); Sim presses the window's "&Gravar", which closes the window when the save goes
// through and leaves it open, with its edits, when the save is refused. True when the window
// may close (its reject then drops what is left unsaved); otherwise the event is ignored.
bool PodeFecharFicha(QDialog& ficha, QCloseEvent& evento, bool comAlteracoes,
                     QAbstractButton& gravar);

// What the fields of a window hold when it opens, to tell at its close whether the user changed
// any: for windows whose edits live in their fields rather than in a dataset's row.
class ValoresDosCampos {
 public:
  void fixar(const QWidget& janela);
  bool alterados(const QWidget& janela) const;

 private:
  static QVariantList ler(const QWidget& janela);

  QVariantList valores_;
};
