#pragma once

#include <string_view>

#include "masterdata/ui/EditorDeDetalhe.h"
#include "masterdata/ui/EditorDeTabela.h"

class CampoData;
class CampoNumero;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class TForm1;

// The editor of a reference table whose code is a field of the row (professions,
// qualifications, categories, cost centres, social security centres, establishments, payment
// methods, regimes, insurances). A new entry is appended with the next free code below the
// table's limit, which the user may change; an existing entry's code cannot be changed.
class TFormTabCodigo final : public EditorDeDetalhe, public EditorDeTabela {
  Q_OBJECT

 public:
  // tabela: the table's name in the schema ("prof", "esta"…); it chooses the fields.
  TFormTabCodigo(TForm1& principal, Tabela& dados, std::string_view tabela);

  bool Editar(bool novo) override;

 protected:
  bool Gravar() override;
  void AoMostrar() override;

 private:
  struct Editores;

  QSpinBox* CampoCodigo(int digitos);
  QLineEdit* Texto(const QString& legenda, const char* coluna, const char* nome, int largura = 0);
  CampoNumero* Numero(const QString& legenda, const char* coluna, const char* nome, int casas,
                      const QString& unidade, double minimo, double maximo);
  CampoData* Data(const QString& legenda, const char* coluna, const char* nome);
  // The four accounts of the managers' and the staff's pay, debit and credit, in a frame.
  void ContasSNC();
  // The rows of each table's editor.
  void CamposProfissoes();
  void CamposHabilitacoes();
  void CamposCategorias();
  void CamposCentrosCusto();
  void CamposCentrosINSS();
  void CamposEstabelecimentos();
  void CamposMeiosPagamento();
  void CamposRegimes();
  void CamposSeguros();
  void SelecionarCodigo();

  TForm1& principal_;
  bool comum_;  // a table of the common database (its codes are unique there)
  int limite_;  // the highest code the proposal of a new entry passes over
  QSpinBox* codigo_ = nullptr;
};
