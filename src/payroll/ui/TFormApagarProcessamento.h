#pragma once

#include <QDialog>

#include "shell/Data.h"

class CampoData;
class QCheckBox;
class QPushButton;

// The confirmation of a deletion of processings: the range of dates, which the user may change,
// and a box to tick before "&Apagar" can be pressed. It opens with the error sound and the
// focus on "&Cancelar".
class TFormApagarProcessamento final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormApagarProcessamento(QWidget* principal);

  // Proposes the range desde–ate; true when the user confirmed a range, then in desde and ate.
  bool Confirmar(Data& desde, Data& ate);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void RzBitBtnApagarClick();

  QWidget* principal_;
  CampoData* dataIni_;
  CampoData* dataFim_;
  QCheckBox* confirmar_;
  QPushButton* cancelar_;
  QPushButton* apagar_;
};
