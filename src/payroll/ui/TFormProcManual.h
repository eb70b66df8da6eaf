#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "payroll/EditorManual.h"
#include "shell/ui/Navegador.h"

class ModeloProcManual;
class PainelResumoManual;
class QLabel;
class QTableView;
class TFormProcManualAlteraIRS;
class TFormProcManualEdit;
class TFormProcManualObs;
class TForm1;
struct EstadoPrincipal;

// The manual processing editor: the current employee's processing of the processing date,
// its movements in a grid with the amounts under it, the movement, tax and observation
// dialogs, and a navigator over the employees. A changed employee is stored when it is left
// through "&Sair", the navigator or "Imprimir &Recibo".
class TFormProcManual final : public QDialog {
  Q_OBJECT

 public:
  // recibos: shows the payslip dialog.
  TFormProcManual(QWidget* dono, TDM& dm, EstadoPrincipal& estado, std::function<void()> recibos);
  ~TFormProcManual() override;

  // Loads the current employee and shows the editor; says why when it cannot be loaded.
  int Mostrar();
  // The employee the editor shows while it is open.
  std::optional<int> FuncionarioEmEdicao() const;

 protected:
  void showEvent(QShowEvent* evento) override;
  // Escape leaves as "&Sair" does, so that nothing changed is lost.
  void reject() override;

 private:
  void FormShow();
  void RzDBNavigator1Click(Navegador::Passo passo);
  void EmendarAbono();
  void EmendarAbonoComEnter();
  void RzBitBtnInserirClick();
  void RzBitBtnApagarClick();
  void RzBitBtnAlterarIRSClick();
  void RzBitBtnEditarObsClick();
  void RzBitBtnReciboClick();
  void RzBitBtnSairClick();

  // Shows the editor's employee, movements and amounts, the grid's cursor kept at linha.
  void MostrarFuncionario(std::optional<int> linha = std::nullopt);
  void EditarMovimento(EdicaoMovimento edicao);
  std::optional<std::size_t> LinhaActual() const;
  QString TextoFuncionario() const;
  // False, after telling the user what failed and why, when erro is set.
  bool Correu(const ErroBD& erro, const char* falha);

  QWidget* dono_;
  TDM& dm_;
  EstadoPrincipal& estado_;
  std::function<void()> recibos_;
  std::unique_ptr<EditorManual> editor_;
  ModeloProcManual* modelo_;
  QLabel* funcionario_;
  QTableView* grelha_;
  PainelResumoManual* resumo_;
  Navegador* navegador_;
  TFormProcManualEdit* edicao_ = nullptr;
  TFormProcManualAlteraIRS* alteraIRS_ = nullptr;
  TFormProcManualObs* observacoes_ = nullptr;
};

// Creates the editor, a child of the main window living as long as it does, and registers it
// there as the dialog "TFormProcManual"; recibos shows the payslip dialog.
void RegistarProcessamentoManual(TForm1& principal, std::function<void()> recibos);
