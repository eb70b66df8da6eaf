#pragma once

#include <QDialog>
#include <string>

class CampoNumero;
class QPushButton;
class TForm1;
struct IntervaloAcumulados;

// What the dialogs that recalculate and clear a year's accumulations share: "Ano de referência
// :" (the processing year by default), "Desde o funcionários Nº" 0 "até ao Nº" 9999, the action
// button and "&Cancelar", which has the focus at every showing, so that Enter does nothing the
// user did not choose. The action runs once the boxes are read and the core accepts the
// interval; the dialog then closes.
class DialogoDeAcumulados : public QDialog {
  Q_OBJECT

 public:
  int Mostrar();

 protected:
  // nome: the form's object name; botao, legenda: the action button's name and caption.
  DialogoDeAcumulados(TForm1& principal, const char* nome, const QString& titulo, const char* botao,
                      const QString& legenda);

  void showEvent(QShowEvent* evento) override;
  virtual void FormShow() {}
  // The work on a checked interval; true when the dialog may close.
  virtual bool Executar(const IntervaloAcumulados& intervalo) = 0;
  // The page's list and any open editor read the accumulations again.
  void Refrescar();

  TForm1& principal_;

 private:
  void BotaoClick();

  CampoNumero* ano_;
  CampoNumero* desde_;
  CampoNumero* ate_;
  QPushButton* accao_;
  QPushButton* cancelar_;
};
