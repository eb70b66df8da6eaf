#pragma once

#include <QDialog>
#include <functional>

#include "shell/ui/Navegador.h"

class ModeloTabela;
class QLabel;
class QTableView;
class RodapeDeSomas;
class Tabela;
class TDM;
class TForm1;
class TFormDecAnualManutencao;
class TID;
struct EstadoPrincipal;

// The annual accumulations of one employee: the rows of the employee current on the annual
// declaration page (a range on the employee over the primary order), their withheld tax and
// income summed under the grid, a navigator over the employees and the buttons that view,
// edit, insert and delete one row through the maintenance dialog. The range lives only while
// the editor is open.
class TFormDecAnualEdit final : public QDialog {
  Q_OBJECT

 public:
  // funcionarios: the page's employee list, which the navigator moves.
  TFormDecAnualEdit(QWidget* dono, TDM& dm, Tabela& funcionarios, EstadoPrincipal& estado, TID& id);
  ~TFormDecAnualEdit() override;

  int Mostrar();

  // Texts of the sums under the grid (withheld tax, income), as shown.
  QString SomaRetida() const;
  QString SomaSujeita() const;

 protected:
  void showEvent(QShowEvent* evento) override;
  void done(int resultado) override;

 private:
  void FormShow();
  // The current employee's title, rows (the cursor on the last) and sums.
  void MostrarFuncionario();
  // The grid read again, its current row where the dataset's cursor stands, and the sums.
  void Recarregar();
  void RzDBNavigator1Click(Navegador::Passo passo);
  // Opens the maintenance dialog in modo (TFormDecAnualManutencao::Modo) with the editor
  // dimmed meanwhile.
  void Manutencao(int modo);
  void RzBitBtnApagarClick();
  bool SemLinhas();

  QWidget* dono_;
  TDM& dm_;
  Tabela& funcionarios_;
  EstadoPrincipal& estado_;
  TID& id_;
  QLabel* titulo_;
  ModeloTabela* modelo_;
  QTableView* grelha_;
  RodapeDeSomas* rodape_;
  Navegador* navegador_;
  TFormDecAnualManutencao* manutencao_ = nullptr;
  bool aSincronizar_ = false;  // the grid follows the dataset, not the other way round
};
