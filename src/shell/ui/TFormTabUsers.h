#pragma once

#include <QDialog>

#include "shell/ui/FechoDaFicha.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

// The user dialog: a new user, or the current one of the users page, as the main window's
// ModoInsercao says. A protected user can only be given a new key.
class TFormTabUsers final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormTabUsers(TForm1& principal);

  // True when the user was saved.
  bool Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;
  // With fields changed since the dialog showed, asks whether to save them.
  void closeEvent(QCloseEvent* evento) override;

 private:
  void FormShow();
  void RzBitBtnInserirClick();

  TForm1& principal_;
  QLabel* titulo_;
  QLineEdit* nome_;
  QLineEdit* chave_;
  QCheckBox* supervisor_;
  QLabel* novo_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
  ValoresDosCampos mostrados_;
};
