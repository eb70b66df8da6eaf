// The login page: who is working and on what date.

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "shell/Definicoes.h"
#include "shell/Sessao.h"
#include "shell/TID.h"
#include "shell/ui/BarraEstado.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/PaginaLogin.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

void TForm1::BtnLoginClick() {
  // A date typed and not yet left is read (or refused) before anyone logs in on it.
  if (!paginaLogin_->data()->confirmar()) return;
  const std::string nome = paginaLogin_->nome()->text().toStdString();
  const std::string chave = paginaLogin_->chave()->text().toStdString();
  switch (IniciarSessao(DM, Id, nome, chave)) {
    case ResultadoSessao::UtilizadorDesconhecido:
      paginaLogin_->nome()->setFocus();
      return;
    case ResultadoSessao::ChaveErrada:
      paginaLogin_->chave()->setFocus();
      return;
    case ResultadoSessao::Aberta:
      break;
  }

  const bool soAtivas = Id.Ini().lerBooleano(secao::Configuracao, chave::SoFirmasAtivas, false);
  soFirmasAtivas_->setChecked(soAtivas);
  DM.TableFirmas.filtrar(soAtivas);
  PosicionarFirmaCorrente();

  QToolButton* utilizador = barraEstado_->utilizador();
  utilizador->setText(QStringLiteral("U:%1 P:%2%3")
                          .arg(Id.UtilizadorNumero)
                          .arg(Id.PostoNumero)
                          .arg(Id.UtilizadorSupervisor ? QStringLiteral(" *") : QString()));
  utilizador->setToolTip(QString::fromStdString("Utilizador = " + Id.UtilizadorNome + "\n" +
                                                "Posto # " + std::to_string(Id.PostoNumero) +
                                                " = " + Id.NomeComputador));
  Id.DataTrabalho = paginaLogin_->data()->data();
  barraEstado_->data()->setText(paginaLogin_->data()->text());
  barraEstado_->menuLateral()->show();

  SuspenderDesenho(this);
  if (PaginaAnterior == -1 || PaginaAnterior == pagina::Firmas || PaginaAnterior == pagina::Login) {
    painelLateral_->escolherGrupo(0);
    painelLateral_->grupoRadio("RzRadioGroupGeral1")->seleccionar(0);
    PaginaAnterior = pagina::Firmas;
  } else {
    MostrarBarras();
  }
  MostrarPagina(PaginaAnterior);
  RetomarDesenho(this);
}

void TForm1::IrParaLogin(bool mudarUtilizador) {
  if (PaginaActual() != pagina::Login) {
    SuspenderDesenho(this);
    PaginaAnterior = PaginaActual();
    MostrarPagina(pagina::Login);
    OcultarBarras();
    RetomarDesenho(this);
  }
  if (mudarUtilizador) {
    paginaLogin_->nome()->clear();
    paginaLogin_->chave()->clear();
    paginaLogin_->nome()->setFocus();
  } else {
    paginaLogin_->data()->setFocus();
  }
}
