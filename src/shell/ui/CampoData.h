#pragma once

#include <QLineEdit>

#include "shell/Data.h"
#include "shell/ui/CampoDigitado.h"

class QCalendarWidget;
class QFrame;

// A date field that can also be empty. Dates are typed as the clerk writes them ("12/04/1980",
// "12-4-80", "12041980") and shown as dd/mm/yyyy; a calendar under the field (its button, F4
// or Alt+Down) picks a date, with "Hoje" for the working date and "Limpar" to empty the field.
class CampoData final : public CampoDigitado {
  Q_OBJECT

 public:
  explicit CampoData(QWidget* parent = nullptr);

  // The zero date when the field is empty.
  Data data() const { return data_; }
  void definirData(Data data);
  bool vazio() const { return data_.vazia(); }

  // Opens the calendar on the field's date, or else on the working date.
  void abrirCalendario();
  // The calendar, once it has been opened.
  QFrame* calendario() const { return calendario_; }

 signals:
  // The date changed: set by the program, typed, picked in the calendar, or put back by a
  // refusal.
  void dataAlterada();

 protected:
  std::string ler(const QString& texto) override;
  void repor() override;
  void fixar() override;
  QString apresentar(bool aEscrever) const override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void CriarCalendario();
  void Escolher(Data data);
  void Alterar(Data data);
  Data DataTrabalho() const;

  Data data_;
  Data confirmada_;
  QFrame* calendario_ = nullptr;
  QCalendarWidget* grelha_ = nullptr;
};
