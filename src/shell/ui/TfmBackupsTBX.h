#pragma once

#include <QDialog>
#include <filesystem>

#include "shell/Copias.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TForm1;

// "Seguranças": backup archives of the database files and their restore, on two pages. Both
// close every database for the work and reopen them after it, whatever happened.
class TfmBackupsTBX final : public QDialog {
  Q_OBJECT

 public:
  explicit TfmBackupsTBX(TForm1& principal);
  int Mostrar();

  // Adds a folder to both place lists, as "Escolher pasta…" does, and selects it on the page
  // shown.
  void AcrescentarPasta(const QString& pasta);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  // The controls one page has of each kind.
  struct Pagina {
    QWidget* folha = nullptr;
    QButtonGroup* lugar = nullptr;
    QButtonGroup* conjunto = nullptr;
    QComboBox* unidade = nullptr;
    QPushButton* executar = nullptr;
    QPushButton* sair = nullptr;
    QProgressBar* total = nullptr;
    QProgressBar* corrente = nullptr;
    QLabel* ficheiro = nullptr;
  };
  Pagina CriarPagina(bool copia);
  void PrepararPagina(Pagina& pagina);
  void PaginaMudou();
  void RadioChange();
  void EscolherPasta(QComboBox& lista);
  void Copiar();
  void Repor();
  // The archive's folder for the page's place choice; empty (and the user told) when the
  // external place is not chosen.
  std::filesystem::path PastaDoArquivo(const Pagina& pagina) const;
  ProgressoCopia Progresso(Pagina& pagina);
  // Closes the databases, runs the work, reopens them; the page's buttons are off meanwhile.
  template <typename Trabalho>
  auto ComBasesFechadas(Pagina& pagina, Trabalho trabalho);

  TForm1& principal_;
  QTabWidget* paginas_;
  QLabel* cabecalho_;
  Pagina copia_;
  Pagina reposicao_;
};
