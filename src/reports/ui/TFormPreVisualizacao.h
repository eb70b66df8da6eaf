#pragma once

#include <QDialog>
#include <QPrinter>

class QAction;
class QPrintPreviewWidget;
class QSpinBox;
class Relatorio;

// The print preview of a prepared report: its pages as they will print, with print, page setup,
// zoom, page navigation and export (PDF, PNG pictures, CSV of the map's rows). Modal; "&Sair" or
// Esc closes it.
class TFormPreVisualizacao final : public QDialog {
  Q_OBJECT

 public:
  TFormPreVisualizacao(Relatorio& relatorio, const QString& titulo, QWidget* dono);

  int Paginas() const;
  int PaginaCorrente() const;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  enum class Formato { Pdf, Png, Csv };

  void CriarBarra(QLayout& disposicao);
  QAction* NovaAccao(const char* nome, const QString& texto, const QKeySequence& atalho = {});
  void IrPara(int pagina);
  void MostrarPagina();
  void Imprimir();
  void ConfigurarPagina();
  void Exportar(Formato formato);

  Relatorio& relatorio_;
  QPrinter impressora_;
  QPrintPreviewWidget* preVisualizacao_;
  QSpinBox* pagina_;
  QAction* primeira_ = nullptr;
  QAction* anterior_ = nullptr;
  QAction* seguinte_ = nullptr;
  QAction* ultima_ = nullptr;
  bool colocada_ = false;
};
