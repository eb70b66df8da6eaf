#pragma once

#include <QDialog>

#include "masterdata/ui/LigacoesDaFicha.h"
#include "shell/ui/Navegador.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
class QWidget;
class TDM;

// The firm record: the firm row of the firm list (pages 1 and 2) and the head office, the first
// establishment of the firm's own database (page 3, which opens that database).
class TFormFichaFirmas final : public QDialog {
  Q_OBJECT

 public:
  TFormFichaFirmas(TDM& dm, QWidget* principal);

  // Shows the record on the firm list's current row (a new firm when it is in insert state).
  void Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 public slots:
  void reject() override;

 private:
  QWidget* CriarFichaPrincipal();
  QWidget* CriarDadosComplementares();
  QWidget* CriarSede();
  Navegador* CriarNavegador();

  void FormShow();
  void MudarDePagina(int pagina);
  bool MostrarSede();
  bool GravarFirma();
  bool GravarEdicoes();
  void Navegar(Navegador::Passo passo);
  void GravarClick();
  void CancelarClick();
  void Descartar();
  bool DentroDosLimites();
  bool EmEdicao() const;
  void ActualizarEstado();
  void MostrarCampos();

  TDM& dm_;
  QWidget* principal_;
  LigacoesDaFicha firma_;
  LigacoesDaFicha sede_;
  QTabWidget* paginas_;
  QCheckBox* ativa_;
  Navegador* navegador_;
  QPushButton* gravar_;
  QPushButton* cancelar_;
  bool aMudarDePagina_ = false;
};
