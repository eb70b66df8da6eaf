#include "shell/ui/FechoDaFicha.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "shell/AlteracoesPorGravar.h"

bool PodeFecharFicha(QDialog& ficha, QCloseEvent& evento, bool comAlteracoes,
                     QAbstractButton& gravar) {
  const bool fechar = PodeFechar(comAlteracoes, [&] {
    gravar.click();
    return !ficha.isVisible();
  });
  if (!fechar) evento.ignore();
  return fechar;
}

void ValoresDosCampos::fixar(const QWidget& janela) {
  valores_ = ler(janela);
}

bool ValoresDosCampos::alterados(const QWidget& janela) const {
  return ler(janela) != valores_;
}

QVariantList ValoresDosCampos::ler(const QWidget& janela) {
  QVariantList valores;
  for (const QWidget* campo : janela.findChildren<QWidget*>()) {
    if (const auto* linha = qobject_cast<const QLineEdit*>(campo)) {
      valores << linha->text();
    } else if (const auto* texto = qobject_cast<const QPlainTextEdit*>(campo)) {
      valores << texto->toPlainText();
    } else if (const auto* lista = qobject_cast<const QComboBox*>(campo)) {
      valores << lista->currentIndex();
    } else if (const auto* caixa = qobject_cast<const QAbstractButton*>(campo);
               caixa && caixa->isCheckable()) {
      valores << caixa->isChecked();
    }
  }
  return valores;
}
