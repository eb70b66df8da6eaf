// The firm list: choosing the firm to work on, and showing only the active ones.

#include <QCheckBox>

#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TForm1.h"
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
  Esperar(EsperaAoAbrirFirma);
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
  for (const char* botao : {"RzBitBtnEditarFirma", "RzBitBtnNovaFirma", "RzBitBtnApagarFirma",
                            "RzBitBtnImprimirFirmas"}) {
    LigarBotao(pagina::Firmas, botao, [this] { OpcaoPorFazer(); });
  }
  connect(soFirmasAtivas_, &QCheckBox::clicked, this, &TForm1::CheckBoxSoFirmasAtivasClick);
}
