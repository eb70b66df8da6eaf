#pragma once

#include <QLineEdit>
#include <optional>

// A number field that can be empty: it reads "1 234,50 €" (the program's money format with its
// unit) and shows the bare number while it is being typed, accepting a decimal comma or point.
class CampoNumero final : public QLineEdit {
  Q_OBJECT

 public:
  CampoNumero(int casas, QString unidade, QWidget* parent = nullptr);

  // Nothing when the field is empty.
  std::optional<double> valor() const;
  void definirValor(std::optional<double> valor);

 signals:
  // The field lost the focus.
  void saiu();

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  QString apresentar(std::optional<double> valor, bool aEscrever) const;

  int casas_;
  QString unidade_;
};
