#pragma once

#include <QWidget>

class FonteMapa;
class ModeloFonteMapa;
class QPlainTextEdit;
class QTableView;

// The developer's view of a map query's result: its rows in a grid and the SQL text that made
// them, in a window of its own at the top left of the screen, left open beside the program.
class TFormTestGrid final : public QWidget {
  Q_OBJECT

 public:
  explicit TFormTestGrid(QWidget* dono = nullptr);

  // Closes the window if it is open and shows it again over the rows of fonte.
  void Mostrar(FonteMapa& fonte, const QString& sql, const QString& titulo);

 private:
  QTableView* grelha_;
  QPlainTextEdit* sql_;
  ModeloFonteMapa* modelo_ = nullptr;
};
