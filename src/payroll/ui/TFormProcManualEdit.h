#pragma once

#include <string>
#include <utility>
#include <vector>

#include "payroll/ui/DialogoDoEditor.h"

class CampoNumero;
class EdicaoMovimento;
class QComboBox;
class QLineEdit;

// The manual editor's movement dialog: the code chosen by its description, the quantity and
// the unit value the code's rules leave open, and the total. It answers "yes" once the
// movement passed the checks of a save.
class TFormProcManualEdit final : public DialogoDoEditor {
  Q_OBJECT

 public:
  explicit TFormProcManualEdit(QWidget* editor);

  // Every allowance code (code, description), in code order.
  void DefinirAbonos(const std::vector<std::pair<int, std::string>>& abonos);
  // True when the movement was saved; edicao then holds it.
  bool Mostrar(EdicaoMovimento& edicao, const QString& funcionario);

 private:
  void FormShow() override;
  void RzBitBtnGravarClick() override;
  void AbonoChanged();
  void QuanOuValoChanged();
  // The inputs as the movement now stands; the one being typed in is left as it is.
  void MostrarFiguras(const QLineEdit* aEscrever = nullptr);

  EdicaoMovimento* edicao_ = nullptr;
  QLineEdit* codigo_;
  QComboBox* descricao_;
  CampoNumero* quantidade_;
  CampoNumero* valor_;
  CampoNumero* total_;
};
