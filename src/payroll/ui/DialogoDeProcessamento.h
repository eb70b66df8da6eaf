#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "payroll/Processamento.h"

class CampoData;
class CampoNumero;
class QFormLayout;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class TForm1;

// What the automatic and the special runs share: three pages with hidden tabs, walked one way
// (the help text, the run's data, the run's log), the date, days and employee range of the
// run, and the log repainted after each employee. "&Terminar" closes with "yes" and is only
// offered once a run has ended; the cancel buttons close with "no".
class DialogoDeProcessamento : public QDialog {
  Q_OBJECT

 public:
  // 1 after a run, 0 when cancelled.
  int Mostrar();

 protected:
  // nome: the form's object name; ajuda: the help text, already formatted.
  DialogoDeProcessamento(TForm1& principal, const char* nome, const QString& titulo,
                         const QString& ajuda);

  void showEvent(QShowEvent* evento) override;
  // The dialog's defaults, each time it is shown.
  virtual void FormShow() = 0;
  // The dialog's own fields of the request.
  virtual void CompletarPedido(PedidoProcessamento&) const {}
  // Why the run cannot take the request; empty when it can.
  virtual std::string Recusa(const PedidoProcessamento& pedido) const = 0;
  // Asked before the run starts: false leaves the data page as it is.
  virtual bool Confirmar(const PedidoProcessamento&) { return true; }
  // The run itself, on the data the page "Dados" holds.
  virtual ResultadoProcessamento Processar(const PedidoProcessamento& pedido,
                                           const RegistoProcessamento& registo,
                                           const EsperaPelaFirma& aoEsperar) = 0;

  // The rows of the page "Dados": date, salary days, first and last employee; the dialogs add
  // their own.
  QFormLayout& campos() { return *campos_; }
  void MostrarPedido(const PedidoProcessamento& pedido);

  TForm1& principal_;

 private:
  void RzBitBtnContinuarClick();
  void RzBitBtnProcessarClick();
  PedidoProcessamento LerPedido() const;
  void Registar(const std::string& linha);

  QTabWidget* paginas_;
  QTextEdit* ajuda_;
  CampoData* data_;
  CampoNumero* diasVenc_;
  QSpinBox* funcIni_;
  QSpinBox* funcFim_;
  QFormLayout* campos_;
  QPlainTextEdit* registo_;
  QElapsedTimer desdeOUltimoDesenho_;
  QPushButton* continuar_;
  QPushButton* processar_;
  QPushButton* fechar_;
};

// The help text of a run: what it does (abertura), then in red that it replaces the
// processings of its date, then what is left for the manual editor (conclusao); the run's name
// (processamento) and "processamento manual" in bold italics.
QString TextoDeAjuda(const QString& processamento, const QString& abertura,
                     const QString& conclusao);
// A field of days: 0 or 1 to 99, one decimal shown.
CampoNumero* CampoDias(const char* nome, double minimo, QWidget* parent);
