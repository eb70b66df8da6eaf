#pragma once

#include <QDateEdit>
#include <functional>

#include "shell/Data.h"

// A date field that can also be empty, with "Hoje" and "Limpar" under its calendar. Dates read
// as dd-mm-yyyy.
class CampoData final : public QDateEdit {
  Q_OBJECT

 public:
  explicit CampoData(QWidget* parent = nullptr);

  // The zero date when the field is empty.
  Data data() const;
  void definirData(Data data);
  bool vazio() const;
  // Enter in the field.
  std::function<void()> AoPremirEnter;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
};

QDate ParaQDate(Data data);
Data DeQDate(QDate data);
