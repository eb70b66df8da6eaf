#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TForm1;
struct EstatisticaImportacao;

// "Importação de ficheiros do CorvaPag Versão 2.x": replaces the installation's data with a
// version 2 folder of dBase files. Page "Informação" warns and asks for a tick; page "Dados"
// takes the folder and the tables. While importing, the dialog shrinks to a strip under the top
// of the main window showing the file at work; the figures of every file follow at the end.
class TFormImportar final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormImportar(TForm1& principal);
  int Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;
  void reject() override;

 private:
  void ProcurarPasta();
  void ImportarClick();
  void MostrarEstatisticas(const std::vector<EstatisticaImportacao>& ficheiros,
                           const QString& arquivo);
  // The strip while importing, and the dialog as it was afterwards.
  void Encolher();
  void Restaurar();

  TForm1& principal_;
  QTabWidget* paginas_;
  QCheckBox* continuarConfirmado_;
  QPushButton* continuar_;
  QLineEdit* pasta_;
  QToolButton* procurar_;
  QCheckBox* todos_;
  QGroupBox* comuns_;
  QGroupBox* daFirma_;
  std::vector<QCheckBox*> caixas_;  // in the order of TabelasImportadas
  QCheckBox* importarConfirmado_;
  QPushButton* importar_;
  QLabel* progresso_;
  QRect geometriaNormal_;
  bool emCurso_ = false;
};
