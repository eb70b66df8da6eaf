#pragma once

#include <QDialog>

class TForm1;

// The about box: the program's title, version, publication date and build, and the libraries it
// is built on with their versions and licences.
class TFormAcerca final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAcerca(TForm1& principal);
  int Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  TForm1& principal_;
};
