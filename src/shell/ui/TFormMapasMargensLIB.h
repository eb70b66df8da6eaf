#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;
class TID;

// " Mapas": the four report margins kept in the settings (top, left, right, bottom, whole
// millimetres). "&Gravar" stores them only when one changed; "&Sair" and Esc close.
class TFormMapasMargensLIB final : public QDialog {
  Q_OBJECT

 public:
  TFormMapasMargensLIB(TID& id, QWidget* dono);
  int Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void btnGravarClick();

  TID& id_;
  QSpinBox* margemSup_;
  QSpinBox* margemEsq_;
  QSpinBox* margemDir_;
  QSpinBox* margemInf_;
  QPushButton* sair_;
};
