#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "shell/Data.h"

class QPushButton;
class QTableView;
class TForm1;
class TFormApagarProcessamento;

// The processing history: the dates on which the firm has processings, oldest first. One of
// them can be chosen as the main window's processing date (the firm's last processing date is
// left alone), and a range of them deleted.
class TFormProcEfectuados final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormProcEfectuados(TForm1& principal);
  ~TFormProcEfectuados() override;

  // 1 when a processing was chosen, 0 otherwise.
  int Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  class Datas;

  void FormShow();
  void SeleccionarProcessamento();
  void RzBitBtnApagarClick();
  // Stands on that date, or on the last when it is the end.
  void Posicionar(std::vector<Data>::const_iterator data);
  // Reads the dates again and stands on the first one not before data (the last when none).
  void Carregar(Data data);
  // The buttons and the grid only while there is something to act on.
  void ActivarControlos();
  Data DataActual() const;

  TForm1& principal_;
  std::unique_ptr<Datas> datas_;
  QTableView* grelha_;
  QPushButton* seleccionar_;
  QPushButton* apagar_;
  QPushButton* sair_;
  TFormApagarProcessamento* confirmacao_;
};
