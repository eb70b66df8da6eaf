#pragma once

#include <QDialog>

#include "masterdata/TabelasReferencia.h"
#include "masterdata/ui/EditorDeTabela.h"
#include "shell/ui/FechoDaFicha.h"

class BaseDados;
class QLineEdit;
class QPushButton;
class Tabela;
class TForm1;

// The two-field editor of the situations, unions and contracts: a code and a description only
// (the other columns keep what they hold). Its fields are not the row's: a new entry is
// appended and saved only when "&Gravar" accepts its code, so a cancelled one leaves the table
// untouched.
class TFormTabSimples final : public QDialog, public EditorDeTabela {
  Q_OBJECT

 public:
  // titulo: the page's title, the editor's heading; nome: the dialog's object name.
  TFormTabSimples(TForm1& principal, Tabela& dados, BaseDados& base, const QString& titulo,
                  const char* nome);

  bool Editar(bool novo) override;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void RzBitBtnGravarClick();
  void SelecionarCodigo();

  TForm1& principal_;
  Tabela& dados_;
  BaseDados& base_;
  LimitesDoCodigo limites_;
  bool novo_ = false;
  ValoresDosCampos aoAbrir_;
  QLineEdit* codigo_;
  QLineEdit* descricao_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
};
