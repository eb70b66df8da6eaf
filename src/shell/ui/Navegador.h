#pragma once

#include <QWidget>

class Tabela;

// The record navigator of a dialog: first, previous, next and last, named "nbFirst", "nbPrior",
// "nbNext" and "nbLast" as a data-aware navigator's buttons are. What moves, and what is saved
// before it does, is the dialog's business: the navigator only says which way.
class Navegador final : public QWidget {
  Q_OBJECT

 public:
  enum class Passo { Primeiro, Anterior, Seguinte, Ultimo };

  Navegador(const QString& nome, QWidget* parent);

  // Greys the buttons that cannot move: first and previous on the first row, next and last on
  // the last.
  void activar(bool noInicio, bool noFim);
  // The same, from where the dataset stands.
  void seguir(Tabela& tabela);

 signals:
  void mover(Navegador::Passo passo);
};

// Moves the dataset one step; false when it could not move.
bool Mover(Tabela& tabela, Navegador::Passo passo);
