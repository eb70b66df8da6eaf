#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/ui/LigacoesDaFicha.h"
#include "shell/ui/Navegador.h"

class CampoNumero;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Tabela;
class TForm1;

// The allowance and absence code editor: a new code, or the current one of the codes page with
// a navigator, as the main window's ModoInsercao says.
class TFormTabAbonos final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormTabAbonos(TForm1& principal);

  // True when the code was saved.
  bool Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objecto, QEvent* evento) override;
  // The close box asks whether to save the row's edits; every other way out but "&Gravar" drops
  // them.
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  Tabela& Abonos() const;
  Navegador* CriarNavegador();
  void Dispor();
  // The tick boxes of the deductions a line counts in, bound to their columns.
  QCheckBox* Marca(const char* nome, const char* legenda, const char* coluna, QWidget* parent);
  void FormShow();
  void CarregarGrupos();
  // Shows the current row and applies the rules that follow it.
  void MostrarRegisto();
  void RzDBLookupComboBoxGrupoExit();
  // ISEN only for exemption rule 1; the special-tax box only for group 5.
  void ExaminarRegras();
  void Navegar(Navegador::Passo passo);
  void RzBitBtnGravarClick();
  void RzBitBtnCancelarClick();

  TForm1& principal_;
  LigacoesDaFicha campos_;
  QLabel* titulo_;
  QLabel* novo_;
  QSpinBox* codigo_;
  QComboBox* grupo_;
  QLineEdit* tipo_;
  CampoNumero* isento_;
  QCheckBox* especial_;
  Navegador* navegador_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
};
