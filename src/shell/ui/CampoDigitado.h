#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

// A field whose text is read when the user leaves it, presses Enter in it or presses a button's
// Alt shortcut: what was typed is kept, or refused with a message saying why and the value held
// before the typing is shown again. While the user types, every text that reads goes into the
// value at once, so that the value is never older than what the field shows.
class CampoDigitado : public QLineEdit {
  Q_OBJECT

 public:
  // Reads what was typed since the value was last confirmed; false when it was refused.
  bool confirmar();

  // Enter in the field, once what was typed is accepted. Without it Enter goes on to the
  // dialog's default button.
  std::function<void()> AoPremirEnter;

 signals:
  // The field lost the focus.
  void saiu();

 protected:
  explicit CampoDigitado(QWidget* parent);

  // Reads texto into the value when it is accepted; otherwise leaves the value and says why.
  virtual std::string ler(const QString& texto) = 0;
  // The value confirmed last becomes the value again.
  virtual void repor() = 0;
  // The value now held is the confirmed one.
  virtual void fixar() = 0;
  // The value as the field shows it, while the user types in it or not.
  virtual QString apresentar(bool aEscrever) const = 0;

  // Shows the value in its resting form and takes it as confirmed.
  void mostrarConfirmado();

  bool event(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  // A refused shortcut's key press, which must not reach the text either.
  bool engolirTecla_ = false;
};
