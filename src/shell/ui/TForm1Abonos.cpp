// The allowance-code, group and withholding-bracket pages.

#include <QPushButton>

#include "masterdata/ui/TFormEscaloesIRT.h"
#include "masterdata/ui/TFormTabAbonos.h"
#include "masterdata/ui/TFormTabGrupos.h"
#include "shell/Interacao.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/PaginaGrelha.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "storage/TDM.h"

namespace {

// After an editor or a deletion: the grid shows the table as it now is, where its cursor stands.
void VoltarAGrelha(Grelha* grelha) {
  grelha->recarregar();
  grelha->setFocus();
}

}  // namespace

// Each edit action is reached in two ways, by its button and by choosing a row in the grid, and
// both must run the same code. Editing and deleting an allowance go through SeHouverLinhas because
// they need a current row; inserting does not, since it must also work on an empty table.
void TForm1::LigarPaginasDeAbonos() {
  const BotoesDeTabela abonos(pagina::Abonos);
  LigarBotao(pagina::Abonos, abonos.inserir.c_str(), [this] { InserirAbono(); });
  LigarBotao(pagina::Abonos, abonos.editar.c_str(),
             SeHouverLinhas(pagina::Abonos, [this] { EditarAbono(); }));
  connect(grelhas_[pagina::Abonos], &Grelha::escolhida, this,
          SeHouverLinhas(pagina::Abonos, [this] { EditarAbono(); }));
  LigarBotao(pagina::Abonos, abonos.apagar.c_str(),
             SeHouverLinhas(pagina::Abonos, [this] { ApagarAbono(); }));

  const BotoesDeTabela grupos(pagina::Grupos);
  LigarBotao(pagina::Grupos, grupos.editar.c_str(),
             SeHouverLinhas(pagina::Grupos, [this] { EditarGrupo(); }));
  connect(grelhas_[pagina::Grupos], &Grelha::escolhida, this,
          SeHouverLinhas(pagina::Grupos, [this] { EditarGrupo(); }));

  // The brackets are changed in their own editor, a supervisor's, which also installs a table
  // of the template; the grid shows the result.
  const BotoesDeTabela escaloes(pagina::TabelaIRT);
  // botao() is used without a null test: CriarPaginas builds this page in its default case, which
  // gives it both buttons.
  for (const std::string* botao : {&escaloes.inserir, &escaloes.apagar}) {
    paginasGrelha_[pagina::TabelaIRT]->botao(botao->c_str())->setEnabled(false);
  }
  // Not wrapped in SeHouverLinhas, so the editor also opens when the bracket table is empty and
  // can install one.
  const auto editarEscaloes = [this] {
    FormEscaloesIRT->Mostrar();
    VoltarAGrelha(grelhas_[pagina::TabelaIRT]);
  };
  LigarBotao(pagina::TabelaIRT, escaloes.editar.c_str(), editarEscaloes);
  connect(grelhas_[pagina::TabelaIRT], &Grelha::escolhida, this, editarEscaloes);

  for (int p : {pagina::Abonos, pagina::Grupos, pagina::TabelaIRT}) {
    LigarBotao(p, BotoesDeTabela(p).imprimir.c_str(), [this] { Tab2FAutoImprimir(); });
  }
}

void TForm1::InserirAbono() {
  // One form serves for inserting and editing; this flag is what sets the two methods apart, so it
  // must be set before Mostrar.
  ModoInsercao = true;
  FormTabAbonos->Mostrar();
  VoltarAGrelha(grelhas_[pagina::Abonos]);
}

void TForm1::EditarAbono() {
  ModoInsercao = false;
  FormTabAbonos->Mostrar();
  VoltarAGrelha(grelhas_[pagina::Abonos]);
}

void TForm1::ApagarAbono() {
  Tabela& abonos = DM.TableAbonos;
  // The question shows the code and description of the table's current row, the row that apagar is
  // then called on. The grid is reloaded and focused again even when the answer is no.
  if (FormApagarRegisto->Confirmar(
          QStringLiteral("Código ") + QString::fromStdString(abonos.texto("CODI")),
          QString::fromStdString(abonos.texto("DESC")))) {
    if (abonos.apagar()) SinalAviso();
  }
  VoltarAGrelha(grelhas_[pagina::Abonos]);
}

void TForm1::EditarGrupo() {
  FormTabGrupos->Mostrar();
  VoltarAGrelha(grelhas_[pagina::Grupos]);
}
