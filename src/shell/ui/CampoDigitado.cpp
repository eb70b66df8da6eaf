#include "shell/ui/CampoDigitado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "shell/Interacao.h"

namespace {

// A click elsewhere takes the focus before its press reaches the widget clicked; when leaving
// the field brought up a refusal, the release went to the message, and the press delivered
// after it would leave a button held down. This drops that press, and only that one: the
// filter is gone once the click's event is handled.
class DescartarClique final : public QObject {
 public:
  DescartarClique() {
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, &QObject::deleteLater);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::MouseButtonPress) return false;
    qApp->removeEventFilter(this);
    return true;
  }
};

}  // namespace

CampoDigitado::CampoDigitado(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) { ler(texto); });
}

bool CampoDigitado::confirmar() {
  if (!isModified()) return true;
  const std::string erro = ler(text());
  if (erro.empty()) {
    fixar();
    setText(apresentar(hasFocus()));
    return true;
  }
  // The old value is back before the message opens, so that the focus it takes finds nothing
  // left to read.
  repor();
  setText(apresentar(hasFocus()));
  MostrarMensagem(erro, mtAviso, mbOK);
  if (hasFocus()) selectAll();
  return false;
}

void CampoDigitado::mostrarConfirmado() {
  fixar();
  setText(apresentar(hasFocus()));
}

bool CampoDigitado::event(QEvent* evento) {
  // A button's Alt shortcut acts without taking the focus: what was typed is read first, and a
  // refusal keeps the button from acting on the old value.
  if (evento->type() == QEvent::ShortcutOverride) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers().testFlag(Qt::AltModifier) && tecla->key() != Qt::Key_Alt &&
        !confirmar()) {
      engolirTecla_ = true;
      evento->accept();
      return true;
    }
  }
  return QLineEdit::event(evento);
}

void CampoDigitado::keyPressEvent(QKeyEvent* evento) {
  if (engolirTecla_) {
    engolirTecla_ = false;
    evento->accept();
    return;
  }
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    if (!confirmar()) {
      evento->accept();
      return;
    }
    if (AoPremirEnter) {
      AoPremirEnter();
      evento->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(evento);
}

void CampoDigitado::focusInEvent(QFocusEvent* evento) {
  if (!isModified()) setText(apresentar(true));
  QLineEdit::focusInEvent(evento);
}

void CampoDigitado::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  // The calendar or a menu opening over the field, or another window coming to the front, is
  // no leaving: what was typed stays to be read when the user leaves the field.
  const Qt::FocusReason motivo = evento->reason();
  if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason ||
      !window()->isVisible()) {
    return;
  }
  if (!confirmar() && motivo == Qt::MouseFocusReason) new DescartarClique;
  if (!hasFocus()) setText(apresentar(false));
  emit saiu();
}
