// The option dispatcher: what each numbered option of the main window does.

#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include "shell/Definicoes.h"
#include "shell/Interacao.h"
#include "shell/Menus.h"
#include "shell/Opcoes.h"
#include "shell/TID.h"
#include "shell/ui/BarraEstado.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TForm1.h"

void TForm1::ExecutarOpcao(int numero) {
  const Accao accao = AccaoDaOpcao(numero);
  switch (accao.tipo) {
    case Accao::Tipo::Pagina:
      IrParaPagina(accao.numero);
      return;
    case Accao::Tipo::Propria:
      ExecutarOpcaoPropria(numero);
      return;
    case Accao::Tipo::Nenhuma:
      MostrarMensagem("Opção não disponível", mtAviso, mbOK, "Opcao: " + std::to_string(numero));
      return;
    default:
      ExecutarAccao(accao);
  }
}

void TForm1::ExecutarAccao(const Accao& accao) {
  switch (accao.tipo) {
    case Accao::Tipo::Pagina:
      IrParaPagina(accao.numero);
      break;
    case Accao::Tipo::Opcao:
      ExecutarOpcao(accao.numero);
      break;
    case Accao::Tipo::Dialogo:
      MostrarDialogoEmbrulhado(accao.dialogo, QString::fromStdString(accao.titulo));
      if (accao.paginaSeguinte >= 0) IrParaPagina(accao.paginaSeguinte);
      break;
    default:
      break;
  }
}

void TForm1::EntrarEmOpcao(const QString& titulo) {
  TituloAnterior = Titulo();
  PaginaAnterior = PaginaActual();
  DefinirTitulo(titulo);
  MostrarPagina(pagina::Vazia);
}

void TForm1::SairDeOpcao() {
  MostrarPagina(PaginaAnterior);
  DefinirTitulo(TituloAnterior);
}

void TForm1::RegistarDialogo(std::string nome, std::function<int()> mostrar) {
  dialogos_[std::move(nome)] = std::move(mostrar);
}

void TForm1::RegistarOpcao(int numero, std::function<void()> executar) {
  opcoes_[numero] = std::move(executar);
}

bool TForm1::MostrarDialogo(const std::string& dialogo, int* resposta) {
  const auto encontrado = dialogos_.find(dialogo);
  if (encontrado == dialogos_.end()) return false;
  const int r = encontrado->second();
  if (resposta) *resposta = r;
  return true;
}

// A dialog that does not exist yet leaves the blank page and the title up for a moment.
void TForm1::MostrarDialogoEmbrulhado(const std::string& dialogo, const QString& titulo) {
  EntrarEmOpcao(titulo);
  MostrarDialogo(dialogo);
  SairDeOpcao();
}

void TForm1::ExecutarOpcaoPropria(int numero) {
  if (GrupoDaOpcao(numero)) {
    ExecutarOpcaoLateral(numero);
    return;
  }
  const bool paginaSemVistas = PaginaActual() == pagina::Firmas || PaginaActual() == pagina::Login;
  switch (numero) {
    case 541:
      AlternarVista(Id.MostrarMenuLateral, chave::MostrarMenuLateral);
      return;
    case 542:
      AlternarVista(Id.MostrarAbas, chave::MostrarAbas);
      return;
    case 543:
      AlternarVista(Id.MostrarBarraFerramentas, chave::MostrarBarraFerramentas);
      return;
    case 549:
      // They take effect at the next AplicarVistas (a login or the choice of a firm).
      Id.MostrarMenuLateral = Id.MostrarAbas = Id.MostrarBarraFerramentas = true;
      for (std::string_view vista :
           {chave::MostrarMenuLateral, chave::MostrarAbas, chave::MostrarBarraFerramentas}) {
        Id.Ini().gravarBooleano(secao::SistemaInterface, vista, true);
      }
      return;
    case 599:
      if (!Id.UtilizadorSupervisor) {
        MostrarMensagem("Esta opção está reservada ao Supervisor.", mtAviso, mbOK,
                        " Acesso restrito");
      } else {
        MostrarDialogo("TFormImportar");
      }
      return;
    case 620: {
      int resposta = 0;
      EntrarEmOpcao(QStringLiteral(" "));
      MostrarDialogo("TFormActualizacao", &resposta);
      SairDeOpcao();
      if (resposta == -1) close();
      return;
    }
    case 630:
      MostrarDialogoEmbrulhado("TAcessoRemoto", QStringLiteral(" "));
      return;
    case 2191:
      if (paginaSemVistas) {
        SinalAviso();
      } else {
        MostrarDialogoEmbrulhado("TFormAcerca", QStringLiteral(" "));
      }
      return;
    case 2194:
      if (paginaSemVistas) {
        SinalAviso();
        return;
      }
      painelLateral_->setVisible(!painelLateral_->isVisibleTo(this));
      barraEstado_->menuLateral()->setChecked(!painelLateral_->isVisibleTo(this));
      update();
      return;
    case 2197:
      setWindowState(windowState() ^ Qt::WindowMaximized);
      barraEstado_->ecraInteiro()->setChecked(windowState() & Qt::WindowMaximized);
      return;
    case 2198:
      IrParaLogin(true);
      return;
    case 2199:
      IrParaLogin(false);
      return;
    case 9001:
      AbrirCalculadora();
      return;
    case 9999:
      close();
      return;
    default:
      break;
  }
  // Help, the web and e-mail entries and the developer grid belong to other parts of the
  // program, which register them.
  if (const auto opcao = opcoes_.find(numero); opcao != opcoes_.end()) opcao->second();
}

void TForm1::ExecutarOpcaoLateral(int numero) {
  const GrupoRadio& grupo = *GrupoDaOpcao(numero);
  GrupoRadioLateral* radio = painelLateral_->grupoRadio(grupo.nome);
  const int item = radio ? radio->itemSeleccionado() : -1;
  if (item < 0 || item >= static_cast<int>(grupo.itens.size())) return;
  painelLateral_->limparOutros(*radio);
  const ItemLateral& escolhido = grupo.itens[static_cast<std::size_t>(item)];
  ExecutarAccao(escolhido.accao);
  // An item that opened a dialog lets go; the side menu shows the page in view again.
  if (escolhido.limpar) painelLateral_->seguirPagina(PaginaActual());
}

void TForm1::AlternarVista(bool& vista, std::string_view chave) {
  vista = !vista;
  AplicarVistas();
  Id.Ini().gravarBooleano(secao::SistemaInterface, chave, vista);
}

void TForm1::AbrirCalculadora() {
  for (const char* programa :
       {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
    const QString caminho = QStandardPaths::findExecutable(QString::fromLatin1(programa));
    if (!caminho.isEmpty() && QProcess::startDetached(caminho, {})) return;
  }
  SinalAviso();
}

void TForm1::OpcaoPorFazer() {
  MostrarMensagem("Opção ainda não implementada.", mtInformacao, mbOK, "Informação");
}
