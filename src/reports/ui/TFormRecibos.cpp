#include "reports/ui/TFormRecibos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include "payroll/ui/TFormProcManual.h"
#include "shell/Interacao.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/TForm1.h"

TFormRecibos::TFormRecibos(TForm1& principal, ImpressaoMapa& impressao, EstilosMapas& estilos)
    : DialogoDeMapa(principal, impressao, estilos, "FormRecibos",
                    QStringLiteral("Emissão de Recibos")),
      recibos_(std::make_unique<Recibos>(mapas())),
      dataProc_(new CampoData(this)),
      recTipo_(new QComboBox(this)),
      funcIni_(CampoInteiro("FuncIniEdit", 1, 9999, this)),
      funcFim_(CampoInteiro("FuncFimEdit", 1, 9999, this)),
      nVias_(CampoInteiro("NViasEdit", 1, 9, this)),
      nRec_(CampoInteiro("NRecEdit", 1, 99999999, this)) {
  dataProc_->setObjectName(QStringLiteral("DataProcEdit"));
  recTipo_->setObjectName(QStringLiteral("RecTipoEdit"));
  recTipo_->setEditable(false);
  recTipo_->addItems(
      {QStringLiteral("Normal A5 (Papel A4)"), QStringLiteral("Normal A5 (Papel A5)")});

  QFormLayout& linhas = campos();
  linhas.addRow(QStringLiteral("Processamento de"), dataProc_);
  linhas.addRow(QStringLiteral("Formato do Recibo :"), recTipo_);
  AdicionarIntervalo(QStringLiteral("Desde o Funcionário"), funcIni_, QStringLiteral("até ao"),
                     funcFim_);
  linhas.addRow(QStringLiteral("Número de vias :"), nVias_);
  linhas.addRow(QStringLiteral("Próximo Recibo :"), nRec_);
  resize(380, 250);

  // The first receipt number is the date's own.
  connect(dataProc_, &CampoData::dataAlterada, this,
          [this] { nRec_->setValue(static_cast<int>(ReciboInicial(dataProc_->data()))); });
}

TFormRecibos::~TFormRecibos() = default;

void TFormRecibos::FormShow() {
  dataProc_->definirData(principal_.Estado.DataProcessamento);
  nRec_->setValue(static_cast<int>(ReciboInicial(dataProc_->data())));
  recTipo_->setCurrentIndex(0);
  nVias_->setValue(2);
  // From the manual editor, the payslip of the employee it shows.
  const auto* editor = principal_.findChild<TFormProcManual*>();
  const std::optional<int> funcionario =
      editor ? editor->FuncionarioEmEdicao() : std::optional<int>();
  funcIni_->setValue(funcionario.value_or(1));
  funcFim_->setValue(funcionario.value_or(9999));
}

PedidoRecibos TFormRecibos::LerPedido() const {
  PedidoRecibos pedido;
  pedido.data = dataProc_->data();
  pedido.formatoA4 = recTipo_->currentIndex() == 0;
  pedido.desde = funcIni_->value();
  pedido.ate = funcFim_->value();
  pedido.vias = nVias_->value();
  pedido.primeiro = nRec_->value();
  return pedido;
}

void TFormRecibos::RzBitBtnImprimirClick() {
  const PedidoRecibos pedido = LerPedido();
  if (const std::string recusa = RecusaDosRecibos(pedido); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, "Emissão de Recibos");
    return;
  }
  const DescricaoMapa mapa = recibos_->Descricao(pedido);
  ImprimirMapa(mapa, {ErroDosRecibos, " ATENÇÃO !"});
}

void TFormRecibos::FormClose() {
  recibos_->Fechar();
}
