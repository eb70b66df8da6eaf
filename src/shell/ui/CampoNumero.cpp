#include "shell/ui/CampoNumero.h"

#include <QRegularExpressionValidator>

#include "shell/Formatos.h"

CampoNumero::CampoNumero(int casas, QString unidade, QWidget* parent)
    : CampoDigitado(parent), unidade_(std::move(unidade)) {
  regras_.casas = casas;
  setAlignment(Qt::AlignRight);
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral(R"(\s*-?[\d\s]*[.,]?\d*\s*(%1)?)")
                             .arg(QRegularExpression::escape(unidade_))),
      this));
}

void CampoNumero::definirLimites(double minimo, double maximo, bool obrigatorio) {
  regras_.minimo = minimo;
  regras_.maximo = maximo;
  regras_.obrigatorio = obrigatorio;
}

void CampoNumero::definirValor(std::optional<double> valor) {
  valor_ = valor;
  mostrarConfirmado();
}

std::string CampoNumero::ler(const QString& texto) {
  const NumeroDigitado lido =
      LerNumeroDigitado(texto.toStdString(), unidade_.toStdString(), regras_);
  if (lido.erro.empty()) Alterar(lido.valor);
  return lido.erro;
}

void CampoNumero::repor() {
  Alterar(confirmado_);
}

void CampoNumero::fixar() {
  confirmado_ = valor_;
}

QString CampoNumero::apresentar(bool aEscrever) const {
  if (!valor_) return {};
  // Whole numbers (counts, member numbers) read without thousands groups.
  if (aEscrever || regras_.casas == 0) {
    return QString::number(*valor_, 'f', regras_.casas).replace(QLatin1Char('.'), QLatin1Char(','));
  }
  const QString texto = QString::fromStdString(TextoMoeda(*valor_, regras_.casas));
  return unidade_.isEmpty() ? texto : texto + QLatin1Char(' ') + unidade_;
}

void CampoNumero::Alterar(std::optional<double> valor) {
  if (valor == valor_) return;
  valor_ = valor;
  emit valorAlterado();
}

QString UnidadeMoeda() {
  return QString::fromUtf8(SinalMoeda.data(), static_cast<qsizetype>(SinalMoeda.size()));
}
