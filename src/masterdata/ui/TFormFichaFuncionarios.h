#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "masterdata/FichaFuncionario.h"
#include "masterdata/ui/LigacoesDaFicha.h"
#include "shell/ui/Navegador.h"

class CampoData;
class CampoNumero;
class Grelha;
class ModeloAbonosAutomaticos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTableView;
class QTabWidget;
class QWidget;
class TDM;
class TForm1;
class TFormAbonoAutomatico;
class TFormApagarRegisto;
class TFormPeriodoFerias;
class Tabela;

// The employee record ("Ficha do Funcionário"): the current row of TableFuncionarios, edited in
// place (a new employee is a row in insert state until saved), with its automatic allowances
// and its holiday periods.
class TFormFichaFuncionarios final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormFichaFuncionarios(TForm1& principal);
  ~TFormFichaFuncionarios() override;

  // True when the record was saved.
  bool Mostrar();

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  // A list field: its control, the column it sets and the code table it offers.
  struct Lista {
    QComboBox* campo;
    const char* tabela;
    const char* texto;
    bool comum;  // the table is in the common database
  };

  void CriarCampos(QWidget* ficha);
  QWidget* CriarPaginaAbonos();
  QWidget* CriarPaginaFerias();
  Navegador* CriarNavegador();
  CampoNumero* Numero(const char* coluna, int casas, const QString& unidade = {});
  QLineEdit* Texto(const char* coluna);
  CampoData* DataDe(const char* coluna);
  QComboBox* ListaDe(const char* coluna, const char* tabela, const char* texto, bool comum);
  QComboBox* Escolha(const char* coluna, const QString& sim, const QString& nao,
                     const char* valorSim = "S", const char* valorNao = "N");

  void FormShow();
  void AjustarAoEcra();
  void CarregarListas();
  // After the row moved or was put back: the fields, the rules, the pages and the captions.
  void MostrarRegisto();
  void AplicarRegrasDependentes();
  void MostrarPublicacaoIrt();
  void MostrarEstado();
  bool EmEdicao() const;
  void Mover(Navegador::Passo passo);
  // The hourly wage derived again from the salary and hours, said in the status bar.
  void ActualizarSalarioHora();
  // Saves the row being edited or inserted; false when it was refused.
  bool Gravar();

  void RzBitBtnGravarClick();
  void RzBitBtnCancelarClick();
  void DescartarNovo();

  void InserirAbono();
  void EditarAbono();
  void ApagarAbono();
  void RecarregarAbonos();
  void InserirFerias();
  void EditarFerias();
  void ApagarFerias();

  TForm1& principal_;
  TDM& dm_;
  Tabela& funcionarios_;
  LigacoesDaFicha ligacoes_;
  SalarioHora salarioHora_;
  std::vector<Lista> listas_;
  QWidget* conteudo_ = nullptr;
  QScrollArea* rolagem_ = nullptr;
  QTabWidget* paginas_ = nullptr;
  Navegador* navegador_ = nullptr;
  QPushButton* gravar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QStatusBar* barraEstado_ = nullptr;
  QLineEdit* nome_ = nullptr;
  CampoNumero* vencimento_ = nullptr;
  CampoNumero* horas_ = nullptr;
  QComboBox* irt_ = nullptr;
  QLabel* publicacaoIrt_ = nullptr;
  QWidget* demissao_ = nullptr;
  std::vector<QWidget*> camposSindicato_, camposBanco_;
  QWidget* descontoSeguro_ = nullptr;
  ModeloAbonosAutomaticos* modeloAbonos_ = nullptr;
  QTableView* grelhaAbonos_ = nullptr;
  Grelha* grelhaFerias_ = nullptr;
  std::unique_ptr<TFormAbonoAutomatico> editorAbono_;
  std::unique_ptr<TFormPeriodoFerias> editorFerias_;
  std::unique_ptr<TFormApagarRegisto> apagar_;
};
