/*
 * Collects the year, date, employee range and place for the individual declarations and prints
 * them through the map dialog it derives from. The base class supplies the form layout, the map
 * engine and the printing; this class adds its own boxes, fills them at each showing, checks them
 * when printing is asked for and closes the map at the end.
 */
#include "statutory/ui/TFormMapaDecAnualIndividual.h"

#include <QFormLayout>
#include <QLineEdit>
#include <exception>

#include "reports/Mapas.h"
#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/TForm1.h"
#include "statutory/DeclaracaoAnual.h"
#include "statutory/ui/CamposDecAnual.h"
#include "storage/TDM.h"

TFormMapaDecAnualIndividual::TFormMapaDecAnualIndividual(TForm1& principal,
                                                         ImpressaoMapa& impressao,
                                                         EstilosMapas& estilos)
    : DialogoDeMapa(principal, impressao, estilos, "FormMapaDecAnualIndividual",
                    QStringLiteral("Declaração de Rendimentos - Individual")),
      ano_(CampoInteiroDecAnual("AnoRefEdit", this)),
      data_(new CampoData(this)),
      desde_(CampoInteiroDecAnual("FuncIEdit", this)),
      ate_(CampoInteiroDecAnual("FuncFEdit", this)),
      localidade_(new QLineEdit(this)) {
  setProperty("HelpContext", 2990);
  data_->setObjectName(QStringLiteral("DatDecEdit"));
  localidade_->setObjectName(QStringLiteral("LocalEdit"));
  localidade_->setMaxLength(30);
  localidade_->setMinimumWidth(240);
  campos().addRow(QStringLiteral("Ano de referência :"), ano_);
  campos().addRow(QStringLiteral("Data da declaração :"), data_);
  // Both ends of the range share one row, so they go through the base class's helper instead of a
  // plain addRow.
  AdicionarIntervalo(QStringLiteral("Desde o Funcionário"), desde_, QStringLiteral("até ao"), ate_);
  campos().addRow(QStringLiteral("Localidade :"), localidade_);
  setMinimumWidth(420);
  adjustSize();
}

void TFormMapaDecAnualIndividual::FormShow() {
  TID& id = principal_.Id;
  // Proposes the year before the one being processed: 2025 gives 2024.
  ano_->definirValor(AnoDoProcessamento(principal_.Estado, id) - 1);
  data_->definirData(id.DataTrabalho);
  desde_->definirValor(0);
  ate_->definirValor(9999);
  // The firm list stands on the current firm (the dialog's showing put it there).
  const Tabela& firmas = principal_.DM.TableFirmas;
  // The postal code is read only when the table is open and stands on a row; otherwise an empty
  // code goes to LocalidadePorOmissao.
  localidade_->setText(QString::fromStdString(
      LocalidadePorOmissao(firmas.aberta() && !firmas.eof() ? firmas.texto("CODP") : "")));
  ano_->setFocus();
}

void TFormMapaDecAnualIndividual::RzBitBtnImprimirClick() {
  if (!ConfirmarCampos({ano_, data_, desde_, ate_})) return;
  PedidoDeclaracaoAnual pedido;
  pedido.ano = InteiroDe(*ano_);
  pedido.dataDeclaracao = data_->data();
  pedido.desde = InteiroDe(*desde_);
  pedido.ate = InteiroDe(*ate_);
  const std::string localidade = localidade_->text().toStdString();
  std::string recusa = RecusaDaDeclaracaoAnual(pedido);
  // The place is checked only when the rest was accepted, so the user gets one reason at a time.
  if (recusa.empty()) recusa = RecusaDaLocalidade(localidade);
  if (!recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, windowTitle().toStdString());
    return;
  }
  DescricaoMapa mapa;
  try {
    // Describing the map may throw; the error is then shown and ImprimirMapa is not reached.
    mapa = DescreverDeclaracaoIndividual(mapas(), pedido, localidade);
  } catch (const std::exception& erro) {
    MostrarMensagem(erro.what(), mtErro, mbOK);
    return;
  }
  ImprimirMapa(mapa);
}

void TFormMapaDecAnualIndividual::FormClose() {
  mapas().FecharMapa();
}
