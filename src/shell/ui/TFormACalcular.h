#pragma once

#include <QFrame>

class QLabel;

// The busy window of long calculations: "A Calcular" over "... aguarde por favor ...". It is
// shown without blocking, over the main window; showing and closing it let pending window
// messages run.
class TFormACalcular final : public QFrame {
  Q_OBJECT

 public:
  static constexpr int LarguraInicial = 172;

  explicit TFormACalcular(QWidget* principal);

  void Mostrar(const QString& texto = QStringLiteral("A Calcular"), int largura = LarguraInicial);
  void Fechar();
  QString texto() const;

 private:
  QWidget* principal_;
  QLabel* aCalcular_;
};
