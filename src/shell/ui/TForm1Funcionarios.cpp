// The employee list: the employee record, new employees and their deletion.

#include "masterdata/Funcionarios.h"
#include "masterdata/ui/TFormFichaFuncionarios.h"
#include "masterdata/ui/TFormNovoFuncionario.h"
#include "shell/Interacao.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "storage/TDM.h"

void TForm1::LigarPaginaFuncionarios() {
  LigarBotao(pagina::Funcionarios, "RzBitBtnEditarFunc", [this] { EditarFuncionario(); });
  connect(grelhas_[pagina::Funcionarios], &Grelha::escolhida, this, &TForm1::EditarFuncionario);
  LigarBotao(pagina::Funcionarios, "RzBitBtnNovoFunc", [this] { CriarNovoFuncionario(); });
  LigarBotao(pagina::Funcionarios, "RzBitBtnApagarFunc", [this] { ApagarFuncionario(); });
  LigarBotao(pagina::Funcionarios, "RzBitBtnImprimirFunc", [this] { ExecutarOpcao(360); });
}

void TForm1::CriarNovoFuncionario() {
  Tabela& funcionarios = DM.TableFuncionarios;
  if (funcionarios.ordem() != "CODI") funcionarios.definirOrdem("CODI");
  ModoInsercao = true;
  if (FormNovoFuncionario->Mostrar()) FormFichaFuncionarios->Mostrar();
  ModoInsercao = false;
  if (GrelhaPagina) {
    GrelhaPagina->recarregar();
    GrelhaPagina->setFocus();
  }
}

// Also the processing page's "Ficha do Funcionário", on its list of active employees.
void TForm1::EditarFuncionario() {
  if (DM.TableFuncionarios.vazia()) {
    SinalAviso();
    return;
  }
  ModoInsercao = false;
  FormFichaFuncionarios->Mostrar();
  if (GrelhaPagina) {
    GrelhaPagina->recarregar();
    GrelhaPagina->setFocus();
  }
}

void TForm1::ApagarFuncionario() {
  Tabela& funcionarios = DM.TableFuncionarios;
  if (funcionarios.vazia()) {
    SinalAviso();
    return;
  }
  const QString numero = QString::number(funcionarios.inteiro("CODI"));
  const QString nome = QString::fromStdString(funcionarios.texto("NOME"));
  if (FormApagarRegisto->Confirmar(QStringLiteral("Funcionário Nº ") + numero, nome)) {
    if (const ErroBD erro = ::ApagarFuncionario(DM)) {
      MostrarMensagem("O funcionário " + numero.toStdString() +
                          " não foi apagado; nada dele foi apagado.\r\n" + erro.mensagem,
                      mtErro, mbOK);
    } else {
      SinalAviso();
    }
  }
  Grelha* grelha = grelhas_[pagina::Funcionarios];
  grelha->recarregar();
  grelha->setFocus();
}
