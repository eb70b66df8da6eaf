#pragma once

#include "masterdata/ui/EditorDeDetalhe.h"
#include "masterdata/ui/EditorDeTabela.h"

class QSpinBox;
class TForm1;

// The editor of the labour-regulation instruments (irt). Its code field is not the row's: a new
// entry proposes the code after the highest below 99 and takes what the user leaves there when
// it is saved.
class TFormTabInstrumentos final : public EditorDeDetalhe, public EditorDeTabela {
  Q_OBJECT

 public:
  explicit TFormTabInstrumentos(TForm1& principal);

  bool Editar(bool novo) override;

 protected:
  bool Gravar() override;
  void AoMostrar() override;

 private:
  void SelecionarCodigo();

  TForm1& principal_;
  QSpinBox* codigo_;
};
