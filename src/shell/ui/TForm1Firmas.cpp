// The firm list: choosing the firm to work on, creating, editing and deleting firms, and
// showing only the active ones.

#include <QCheckBox>
#include <QProgressDialog>

#include "masterdata/ui/TFormFichaFirmas.h"
#include "masterdata/ui/TFormNovaFirma.h"
#include "shell/ApagarFirma.h"
#include "shell/Definicoes.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TForm1.h"
#include "shell/ui/TFormApagarRegisto.h"
#include "shell/ui/TSplashScreen.h"
#include "storage/TDM.h"

void TForm1::SeleccionarFirma() {
  OrdenarPorCodigo();
  Tabela& firmas = DM.TableFirmas;
  if (firmas.vazia()) {
    grelhas_[pagina::Firmas]->setFocus();
    return;
  }
  if (Splash) {
    Splash->definirEstado(QStringLiteral("A abrir a firma ..."));
    Splash->show();
    Splash->repaint();
  }
  Pausa(500);
  if (DM.AbrirFirma(firmas.texto("CODI"))) {
    SuspenderDesenho(this);
    painelLateral_->escolherGrupo(0);
    painelLateral_->grupoRadio("RzRadioGroupGeral1")->seleccionar(1);
    MostrarPagina(pagina::Processamentos);
    MostrarBarras();
    RetomarDesenho(this);
  } else {
    grelhas_[pagina::Firmas]->setFocus();
  }
  if (Splash) Splash->close();
}

void TForm1::EditarFirmaCorrente() {
  if (DM.TableFirmas.vazia()) {
    SinalAviso();
  } else {
    FormFichaFirmas->Mostrar();
  }
  grelhas_[pagina::Firmas]->recarregar();
  grelhas_[pagina::Firmas]->setFocus();
}

void TForm1::AbrirNovaFirma() {
  OrdenarPorCodigo();
  if (FormNovaFirma->Mostrar()) FormFichaFirmas->Mostrar();
  grelhas_[pagina::Firmas]->recarregar();
  grelhas_[pagina::Firmas]->setFocus();
}

void TForm1::ApagarFirmaCorrente() {
  Tabela& firmas = DM.TableFirmas;
  Grelha* grelha = grelhas_[pagina::Firmas];
  if (firmas.vazia()) {
    SinalAviso();
    grelha->setFocus();
    return;
  }
  const std::string codigo = firmas.texto("CODI");
  if (!FormApagarRegisto->Confirmar(QStringLiteral("Firma Nº ") + QString::fromStdString(codigo),
                                    QString::fromStdString(firmas.texto("NOME")),
                                    QStringLiteral("Deseja apagar esta firma ?"))) {
    grelha->setFocus();
    return;
  }

  QProgressDialog progresso(this);
  progresso.setObjectName(QStringLiteral("ProgressoApagarFirma"));
  progresso.setWindowTitle(QStringLiteral("A apagar a Firma ") + QString::fromStdString(codigo));
  progresso.setCancelButton(nullptr);
  progresso.setWindowModality(Qt::WindowModal);
  progresso.setMinimumDuration(0);
  progresso.setRange(0, 130);
  progresso.setLabelText(QStringLiteral("A arquivar ficheiros ..."));
  for (const int posicao : {1, 5, 10}) {
    progresso.setValue(posicao);
    Pausa(100);
  }
  // ArquivarFirmaApagada: the archiver's progress.
  ApagarFirma(DM, Id.PastaPrograma, codigo, [&](int posicao, const std::string& texto) {
    if (posicao == 120) Pausa(200);
    if (!texto.empty()) progresso.setLabelText(QString::fromStdString(texto));
    progresso.setValue(posicao);
    Pausa(posicao == 120 ? 0 : 10);
  });
  Pausa(200);
  progresso.close();
  SinalAviso();
  grelha->recarregar();
  grelha->setFocus();
}

void TForm1::CheckBoxSoFirmasAtivasClick() {
  if (PrimeiraActivacao) return;
  const bool soAtivas = soFirmasAtivas_->isChecked();
  DM.TableFirmas.filtrar(soAtivas);
  Id.Ini().gravarBooleano(secao::Configuracao, chave::SoFirmasAtivas, soAtivas);
  PosicionarFirmaCorrente();
  if (PaginaActual() == pagina::Firmas) grelhas_[pagina::Firmas]->setFocus();
}

void TForm1::LigarPaginaFirmas() {
  LigarBotao(pagina::Firmas, "RzBitBtnSeleccionar", [this] { SeleccionarFirma(); });
  connect(grelhas_[pagina::Firmas], &Grelha::escolhida, this, &TForm1::SeleccionarFirma);
  LigarBotao(pagina::Firmas, "RzBitBtnEditarFirma", [this] { EditarFirmaCorrente(); });
  LigarBotao(pagina::Firmas, "RzBitBtnNovaFirma", [this] { AbrirNovaFirma(); });
  LigarBotao(pagina::Firmas, "RzBitBtnApagarFirma", [this] { ApagarFirmaCorrente(); });
  LigarBotao(pagina::Firmas, "RzBitBtnImprimirFirmas", [this] { Tab2FAutoImprimir(); });
  connect(soFirmasAtivas_, &QCheckBox::clicked, this, &TForm1::CheckBoxSoFirmasAtivasClick);
}
