#pragma once

#include <QFrame>

class QLabel;
class QTabBar;

// The title bar over the pages (MAIN_Panel): a row with one tab, which can be hidden, and the
// centred title of what the window shows (RzLabelTitle).
class BarraTitulo final : public QFrame {
 public:
  explicit BarraTitulo(QWidget* parent = nullptr);

  QString titulo() const;
  void definirTitulo(const QString& titulo);
  QTabBar* abas() const { return abas_; }
  void definirAba(const QString& texto);

 private:
  QTabBar* abas_;
  QLabel* titulo_;
};
