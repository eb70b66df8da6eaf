#pragma once

#include <QLineEdit>
#include <optional>

#include "shell/NumeroDigitado.h"
#include "shell/ui/CampoDigitado.h"

// A number field that can be empty: it reads "1 234,50 Kz" (the program's money format with its
// unit) and shows the bare number, "1234,50", while it is being typed in; a decimal point typed
// is taken as the comma. A value with more decimals than the field shows, or outside its
// limits, is refused with a message and the old value kept.
class CampoNumero final : public CampoDigitado {
  Q_OBJECT

 public:
  CampoNumero(int casas, QString unidade, QWidget* parent = nullptr);

  // Values outside minimo to maximo are refused; with obrigatorio, so is an empty field.
  void definirLimites(double minimo, double maximo, bool obrigatorio = false);

  // Nothing when the field is empty.
  std::optional<double> valor() const { return valor_; }
  void definirValor(std::optional<double> valor);

 signals:
  // The user changed the value: by typing, or by a refusal that put the old value back.
  void valorAlterado();

 protected:
  std::string ler(const QString& texto) override;
  void repor() override;
  void fixar() override;
  QString apresentar(bool aEscrever) const override;

 private:
  void Alterar(std::optional<double> valor);

  RegrasNumero regras_;
  QString unidade_;
  std::optional<double> valor_;
  std::optional<double> confirmado_;
};

// The unit of money fields: the currency sign.
QString UnidadeMoeda();
