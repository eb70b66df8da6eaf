#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class CampoNumero;
class EdicaoMovimento;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The manual editor's movement dialog: the code chosen by its description, the quantity and
// the unit value the code's rules leave open, and the total. It answers "yes" once the
// movement passed the checks of a save.
class TFormProcManualEdit final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormProcManualEdit(QWidget* dono);

  // Every allowance code (code, description), in code order.
  void DefinirAbonos(const std::vector<std::pair<int, std::string>>& abonos);
  // True when the movement was saved; edicao then holds it.
  bool Mostrar(EdicaoMovimento& edicao, const QString& funcionario);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormShow();
  void AbonoChanged();
  void QuanOuValoChanged();
  void RzBitBtnGravarClick();
  // The inputs as the movement now stands; the one being typed in is left as it is.
  void MostrarFiguras(const QLineEdit* aEscrever = nullptr);

  QWidget* dono_;
  EdicaoMovimento* edicao_ = nullptr;
  QLabel* funcionario_;
  QLineEdit* codigo_;
  QComboBox* descricao_;
  CampoNumero* quantidade_;
  CampoNumero* valor_;
  CampoNumero* total_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
};
