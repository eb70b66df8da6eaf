/*
 * Edits an optional number, switching its text between the formatted and the bare form as the
 * focus comes and goes. The text is the only store: valor parses it, and definirValor and the
 * focus events rewrite it through apresentar, which rounds to casas_ decimals.
 */
#include "masterdata/ui/CampoNumero.h"

#include <QRegularExpressionValidator>

#include "shell/Formatos.h"

CampoNumero::CampoNumero(int casas, QString unidade, QWidget* parent)
    : QLineEdit(parent), casas_(casas), unidade_(std::move(unidade)) {
  setAlignment(Qt::AlignRight);
  // Spaces and a unit are accepted so that the formatted text also matches. A lone minus or comma
  // matches too, and valor then returns nothing.
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral(R"(\s*-?[\d\s]*[.,]?\d*\s*(€|%)?)")), this));
}

std::optional<double> CampoNumero::valor() const {
  QString numero = text();
  numero.remove(unidade_).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
  bool valido = false;
  const double lido = numero.toDouble(&valido);
  return valido ? std::optional(lido) : std::nullopt;
}

void CampoNumero::definirValor(std::optional<double> valor) {
  setText(apresentar(valor, hasFocus()));
}

QString CampoNumero::apresentar(std::optional<double> valor, bool aEscrever) const {
  if (!valor) return {};
  // Whole numbers (counts, member numbers) read without thousands groups.
  if (aEscrever || casas_ == 0) {
    return QString::number(*valor, 'f', casas_).replace(QLatin1Char('.'), QLatin1Char(','));
  }
  const QString texto = QString::fromStdString(TextoMoeda(*valor, casas_));
  return unidade_.isEmpty() ? texto : texto + QLatin1Char(' ') + unidade_;
}

void CampoNumero::focusInEvent(QFocusEvent* evento) {
  // Done before the base handler, which selects the text when the focus comes by Tab; a later
  // setText would drop that selection.
  setText(apresentar(valor(), true));
  QLineEdit::focusInEvent(evento);
}

void CampoNumero::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  // Text that is not a number is cleared here. The signal comes last, so whoever receives it reads
  // the final, rounded value.
  setText(apresentar(valor(), false));
  emit saiu();
}
