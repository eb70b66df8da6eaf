#pragma once

#include <QFrame>

class QLabel;
class QTimer;

// The splash window: the program's title and a status line, always on top, shown at start-up
// and while a firm opens. A click closes it; so does its timer once started.
class TSplashScreen final : public QFrame {
  Q_OBJECT

 public:
  static constexpr const char* EstadoInicial = "Programa a carregar ...";

  TSplashScreen(const QString& titulo, const QString& versao, QWidget* parent = nullptr);

  void definirEstado(const QString& texto);
  QString estado() const;
  void sempreVisivel(bool sempre);
  QTimer* temporizador() const { return temporizador_; }

 protected:
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  QLabel* programa_;
  QLabel* aCarregar_;
  QTimer* temporizador_;
};
