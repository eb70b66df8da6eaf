#pragma once

#include <QDialog>

#include "shell/ui/FechoDaFicha.h"

class QLabel;
class QLayout;
class QPushButton;

// A dialog the manual editor opens about the employee it edits: the employee's line on top,
// a save and a "&Cancelar" button at the bottom, placed over the editor each time it shows.
class DialogoDoEditor : public QDialog {
 protected:
  // nome: the form's object name; gravar: the save button's caption.
  DialogoDoEditor(QWidget* editor, const char* nome, const QString& titulo, const QString& gravar);

  // Lays the employee's line, campos and the buttons out in the dialog.
  void Dispor(QLayout* campos);
  // Shows the dialog for the employee until it closes; true when it was saved (accepted).
  bool Executar(const QString& funcionario);

  void showEvent(QShowEvent* evento) override;
  // With fields changed since the dialog showed, asks whether to save them.
  void closeEvent(QCloseEvent* evento) override;
  virtual void FormShow() = 0;
  virtual void RzBitBtnGravarClick() = 0;

 private:
  QWidget* editor_;
  QLabel* funcionario_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
  ValoresDosCampos mostrados_;
};
