#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TForm1;

// "Manutenção e Reparação de Ficheiros": repair and compaction of the common file and the
// current firm's, with the databases closed for the work and reopened after it, whatever
// happened.
class TFormIndexar final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormIndexar(TForm1& principal);
  int Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  // A chosen operation's bars are tall with their percentage; the others a thin strip.
  void MostrarBarras();
  void Executar();
  // What the work found, to tell the user (the lost parts of a rebuilt file), or the failure
  // that stopped it; empty when there is nothing to tell.
  std::string Trabalhar(bool& falhou);

  TForm1& principal_;
  QCheckBox* reparar_;
  QCheckBox* comprimir_;
  // Repair of the common file and the firm's, then compaction of each.
  std::array<QProgressBar*, 4> barras_{};
  QPlainTextEdit* notas_;
  QPushButton* executar_;
  QPushButton* sair_;
};
