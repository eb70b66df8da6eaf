#pragma once

#include <QDialog>

#include "shell/ui/FechoDaFicha.h"

class CampoNumero;
class QComboBox;
class QLineEdit;
class QPushButton;
class Tabela;

// "Manutenção de Rendimentos": one accumulation row of an employee, over the annual
// accumulations dataset. View mode shows the current row and writes nothing; edit mode writes
// the boxes back to it; insert mode adds a row of the employee, for the processing year. The
// boxes are checked before anything is written, and a row the data module refuses to save
// leaves the dialog open with what was typed.
class TFormDecAnualManutencao final : public QDialog {
  Q_OBJECT

 public:
  enum Modo { Ver = 1, Editar = 2, Inserir = 3 };

  // rendimentos: the accumulations dataset, ranged on the employee by the editor.
  TFormDecAnualManutencao(QWidget* editor, Tabela& rendimentos);

  // Shows the dialog in modo for the employee (number and name); ano: the year an inserted row
  // takes. True when a row was saved.
  bool Mostrar(Modo modo, int funcionario, const QString& nome, int ano);

  static constexpr int AnoMinimo = 1900;
  static constexpr int AnoMaximo = 2999;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void FormShow();
  void RzBitBtnGravarClick();
  // The boxes' values into the row in edit or insert state.
  void EscreverCampos();
  // Why the boxes cannot be saved (the box at fault takes the focus), or empty.
  std::string Recusa();

  QWidget* editor_;
  Tabela& rendimentos_;
  Modo modo_ = Ver;
  int funcionario_ = 0;
  int ano_ = 0;
  QLineEdit* codigo_;
  QLineEdit* nome_;
  CampoNumero* anoImp_;
  CampoNumero* anoRep_;
  QComboBox* tipRen_;
  CampoNumero* valRet_;
  CampoNumero* valSuj_;
  QComboBox* altera_;
  CampoNumero* valDesc_;
  CampoNumero* valSind_;
  CampoNumero* tax2011_;
  CampoNumero* compIRS_;
  CampoNumero* taxLiber_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
  ValoresDosCampos mostrados_;
};
