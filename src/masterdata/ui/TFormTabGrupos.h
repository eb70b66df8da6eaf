#pragma once

#include <QDialog>

#include "masterdata/ui/LigacoesDaFicha.h"

class QLineEdit;
class QPushButton;
class Tabela;
class TForm1;

// The group editor: only a group's accounts are changed here; groups are neither added nor
// deleted from the program.
class TFormTabGrupos final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormTabGrupos(TForm1& principal);

  // True when the group was saved.
  bool Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;
  // The close box asks whether to save the row's edits; every other way out but "&Gravar" drops
  // them.
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  Tabela& Grupos() const;
  void FormShow();
  void RzBitBtnGravarClick();

  TForm1& principal_;
  LigacoesDaFicha campos_;
  QLineEdit* codigo_;
  QLineEdit* descricao_;
  QLineEdit* debito_;
  QLineEdit* credito_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
};
