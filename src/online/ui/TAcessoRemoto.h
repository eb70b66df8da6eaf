#pragma once

#include <QDialog>
#include <functional>

#include "online/Autenticidade.h"

class QLabel;
class QPushButton;
class TForm1;
class TFormDescarregar;

// Option 630, " Acesso remoto ...": the maker's support reaches this computer through the
// remote-assistance program, downloaded once into System/Data (or found in the program folder),
// checked against its signed digest and started; with no program at all, the maker's
// remote-support page opens in the browser.
class TAcessoRemoto final : public QDialog {
  Q_OBJECT

 public:
  explicit TAcessoRemoto(TForm1& principal, ChavePublica chave = ChavePublicaDoPrograma());
  ~TAcessoRemoto() override;

  int Mostrar();
  TFormDescarregar& descarregador() { return *descarregador_; }

  // Opens a web page in the browser (tests record it instead).
  std::function<void(const QString& endereco)> abrirPagina;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void BtnExecClick();

  TForm1& principal_;
  ChavePublica chave_;
  TFormDescarregar* descarregador_;
  QLabel* nomePrograma_;
  QLabel* pagina_;
  QPushButton* executar_;
};
