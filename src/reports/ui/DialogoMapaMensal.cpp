/*
 * Builds one dialog out of a map's InfoMapa and the extra choices EscolhasDe gives it, creating
 * only the boxes that map asks for. A box pointer left null means the map lacks that choice, and
 * FormShow and LerPedido test the pointers the constructor set. FormShow puts the defaults of
 * PedidoPorOmissao in the boxes; on printing, LerPedido starts from those defaults again and
 * overwrites what has a box. The request must then pass EscolhaEmFalta and RecusaDoMapa before
 * DescreverMapa turns it into what ImprimirMapa prints.
 */
#include "reports/ui/DialogoMapaMensal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>

#include "reports/ui/ListaComCodigos.h"
#include "shell/Interacao.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"

namespace {

// A list without which a map cannot be printed.
struct ListaObrigatoria {
  const char* nome;
  const char* legenda;
  // A function and not a ready list, so that FormShow can ask for the entries again at each
  // showing.
  std::vector<EntradaLista> (*entradas)(TDM&);
  // The field of the request that receives the chosen code. It lets LerPedido store an insurer, a
  // union or a bank with the same line.
  int PedidoMapa::*codigo;
};

// The choices of a map's dialog besides its dates, employee range and types.
struct Escolhas {
  const char* processamento = "Processamento :";  // the caption of the one date
  bool estabelecimentoECentro = false;
  std::optional<ListaObrigatoria> obrigatoria = std::nullopt;
  bool regimeEResumo = false;
  bool diasDoBanco = false;
};

// Members not named in an initializer keep the defaults of Escolhas, so each case states only what
// sets its map apart. A map that falls to the default case still gets the dates, employee range
// and types its InfoMapa asks for.
Escolhas EscolhasDe(MapaMensal mapa) {
  switch (mapa) {
    case MapaMensal::FolhaVencimentos:
      return {.estabelecimentoECentro = true};
    case MapaMensal::AlteracoesMensais:
      return {.processamento = "Processamento de"};
    case MapaMensal::Seguro:
      return {.obrigatoria =
                  ListaObrigatoria{"SeguroEdit", "Seguro :", &ListaSeguros, &PedidoMapa::seguro}};
    case MapaMensal::Sindicato:
      return {.obrigatoria = ListaObrigatoria{"SindicatoEdit", "Sindicato :", &ListaSindicatos,
                                              &PedidoMapa::sindicato}};
    case MapaMensal::Transferencias:
      return {
          .obrigatoria = ListaObrigatoria{"BancoEdit", "Banco :", &ListaBancos, &PedidoMapa::banco},
          .diasDoBanco = true};
    case MapaMensal::Contabilidade:
      return {.estabelecimentoECentro = true, .regimeEResumo = true};
    default:
      return {};
  }
}

// A caption that may take two lines beside its box.
QLabel* LegendaLonga(const char* texto, QWidget* parent) {
  auto* legenda = new QLabel(QString::fromUtf8(texto), parent);
  legenda->setWordWrap(true);
  legenda->setFixedWidth(330);
  return legenda;
}

CampoData* NovaData(const char* nome, QWidget* parent) {
  auto* campo = new CampoData(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  return campo;
}

}  // namespace

// info is kept by reference and read at every showing and print, so the entry must outlive the
// dialog.
DialogoMapaMensal::DialogoMapaMensal(TForm1& principal, ImpressaoMapa& impressao,
                                     EstilosMapas& estilos, const InfoMapa& info)
    // The form's object name is its class name without the "T".
    : DialogoDeMapa(principal, impressao, estilos, info.formulario + 1,
                    // Angola's title where it renames the map (the income-tax liquidation).
                    QString::fromStdString(TituloDoMapa(info))),
      info_(info) {
  setProperty("HelpContext", info.ajuda);
  const Escolhas escolhas = EscolhasDe(info.mapa);
  QFormLayout& linhas = campos();
  // The order of these blocks is the order of the rows on the screen, and it also settles the
  // focus: a later block may replace primeira_.
  if (info.periodo) {
    dataIni_ = NovaData("DataIniEdit", this);
    dataFim_ = NovaData("DataFimEdit", this);
    AdicionarIntervalo(QStringLiteral("Valores processados entre"), dataIni_, QStringLiteral("e"),
                       dataFim_);
    primeira_ = dataIni_;
  }
  if (info.dataDoProcessamento) {
    proc_ = NovaData("ProcEdit", this);
    linhas.addRow(QString::fromUtf8(escolhas.processamento), proc_);
    primeira_ = proc_;
  }
  // These two lists leave primeira_ alone, since they may stay unchosen; the focus goes to a date
  // or to the employee range.
  if (escolhas.estabelecimentoECentro) {
    estabel_ = new ListaComCodigos("EstabelEdit", this);
    cCusto_ = new ListaComCodigos("CCustoEdit", this);
    linhas.addRow(QStringLiteral("Estabelecimento :"), estabel_);
    linhas.addRow(QStringLiteral("Centro de Custo :"), cCusto_);
  }
  // The required list takes the focus even from a date, because nothing prints until it has a
  // choice. Its two pointers are copied to members because escolhas ends with the constructor,
  // while FormShow and LerPedido need them later.
  if (escolhas.obrigatoria) {
    obrigatoria_ = new ListaComCodigos(escolhas.obrigatoria->nome, this);
    entradasObrigatorias_ = escolhas.obrigatoria->entradas;
    codigoObrigatorio_ = escolhas.obrigatoria->codigo;
    linhas.addRow(QString::fromUtf8(escolhas.obrigatoria->legenda), obrigatoria_);
    primeira_ = obrigatoria_;
  }
  if (info.intervalo) {
    funcIni_ = CampoInteiro("FuncIniEdit", 1, 9999, this);
    funcFim_ = CampoInteiro("FuncFimEdit", 1, 9999, this);
    AdicionarIntervalo(QStringLiteral("Desde o Funcionário"), funcIni_, QStringLiteral("até ao"),
                       funcFim_);
    // Only when no date or required list has claimed the focus already.
    if (!primeira_) primeira_ = funcIni_;
  }
  if (escolhas.regimeEResumo) {
    regiIni_ = CampoInteiro("RegiIniEdit", 1, 99, this);
    regiFim_ = CampoInteiro("RegiFimEdit", 1, 99, this);
    AdicionarIntervalo(QStringLiteral("Desde o Regime"), regiIni_, QStringLiteral("até ao Regime"),
                       regiFim_);
  }
  if (escolhas.diasDoBanco) {
    esteBan_ = CampoInteiro("EsteBanEdit", 1, 31, this);
    outroBan_ = CampoInteiro("OutroBanEdit", 1, 31, this);
    linhas.addRow(LegendaLonga("Dia a partir do qual o dinheiro deverá estar à ordem dos "
                               "titulares de contas no banco da empresa :",
                               this),
                  esteBan_);
    linhas.addRow(LegendaLonga("Dia a partir do qual o dinheiro deverá estar à ordem dos "
                               "titulares de contas noutros bancos que não sejam o da empresa :",
                               this),
                  outroBan_);
  }
  if (!info.tipos.empty()) {
    auto* grupo = new QGroupBox(QStringLiteral(" Tipo de Mapa "), this);
    grupo->setObjectName(QStringLiteral("TipoMapaEdit"));
    auto* disposicao = new QVBoxLayout(grupo);
    tipo_ = new QButtonGroup(grupo);
    for (std::size_t i = 0; i < info.tipos.size(); ++i) {
      auto* escolha = new QRadioButton(QString::fromUtf8(info.tipos[i]), grupo);
      // The button's id is its index in info.tipos, so the third type has id 2. FormShow finds the
      // button by that number and LerPedido puts it straight into the request; without an explicit
      // id Qt would assign negative ones.
      tipo_->addButton(escolha, static_cast<int>(i));
      disposicao->addWidget(escolha);
    }
    linhas.addRow(grupo);
  }
  if (escolhas.regimeEResumo) {
    auto* grupo = new QGroupBox(QStringLiteral(" Opções "), this);
    grupo->setObjectName(QStringLiteral("RzCheckOpcoes"));
    resumo_ = new QCheckBox(QStringLiteral("Incluir Resumo no fim do mapa"), grupo);
    resumo_->setObjectName(QStringLiteral("RzCheckResumo"));
    (new QVBoxLayout(grupo))->addWidget(resumo_);
    linhas.addRow(grupo);
  }
  setMinimumWidth(420);
  adjustSize();
}

// Sets every box the map has from the request PedidoPorOmissao gives for the current processing
// date, so choices left from an earlier showing are replaced. Testing one pointer of a pair is
// enough, as the constructor creates both together.
void DialogoMapaMensal::FormShow() {
  TDM& dm = mapas().DM;
  const PedidoMapa omissao = PedidoPorOmissao(info_.mapa, principal_.Estado.DataProcessamento);
  if (dataIni_) {
    dataIni_->definirData(omissao.inicio);
    dataFim_->definirData(omissao.fim);
  }
  if (proc_) proc_->definirData(omissao.processamento);
  if (estabel_) {
    estabel_->Preencher(ListaEstabelecimentos(dm));
    cCusto_->Preencher(ListaCentrosCusto(dm));
  }
  if (obrigatoria_) obrigatoria_->Preencher(entradasObrigatorias_(dm));
  if (funcIni_) {
    funcIni_->setValue(omissao.desde);
    funcFim_->setValue(omissao.ate);
  }
  if (regiIni_) {
    regiIni_->setValue(omissao.regimeDesde);
    regiFim_->setValue(omissao.regimeAte);
  }
  if (esteBan_) {
    esteBan_->setValue(omissao.diaEsteBanco);
    outroBan_->setValue(omissao.diaOutroBanco);
  }
  // The default type must be an index into info.tipos, because button() returns null for an id the
  // group does not have.
  if (tipo_) tipo_->button(omissao.tipo)->setChecked(true);
  if (resumo_) resumo_->setChecked(omissao.resumo);
  if (primeira_) primeira_->setFocus();
}

// Starts from the defaults and not from an empty request, so that a field without a box still
// holds a usable value: a map without the regime range goes out with the default regimeDesde and
// regimeAte. The processing date is read again here, at the moment of printing.
PedidoMapa DialogoMapaMensal::LerPedido() const {
  PedidoMapa pedido = PedidoPorOmissao(info_.mapa, principal_.Estado.DataProcessamento);
  if (dataIni_) {
    pedido.inicio = dataIni_->data();
    pedido.fim = dataFim_->data();
  }
  if (proc_) pedido.processamento = proc_->data();
  if (estabel_) {
    pedido.estabelecimento = estabel_->codigo();
    pedido.centroCusto = cCusto_->codigo();
  }
  if (obrigatoria_) {
    // Writes through the pointer to member: in the union's dialog this sets pedido.sindicato, in
    // the bank's pedido.banco. The text goes along with the code in textoEscolhido.
    pedido.*codigoObrigatorio_ = obrigatoria_->codigo();
    pedido.textoEscolhido = obrigatoria_->texto();
  }
  if (funcIni_) {
    pedido.desde = funcIni_->value();
    pedido.ate = funcFim_->value();
  }
  if (regiIni_) {
    pedido.regimeDesde = regiIni_->value();
    pedido.regimeAte = regiFim_->value();
  }
  if (esteBan_) {
    pedido.diaEsteBanco = esteBan_->value();
    pedido.diaOutroBanco = outroBan_->value();
  }
  // The group is exclusive and FormShow has checked one button, so this is that button's index and
  // not the -1 Qt gives when none is checked.
  if (tipo_) pedido.tipo = tipo_->checkedId();
  if (resumo_) pedido.resumo = resumo_->isChecked();
  return pedido;
}

// Checks in two steps before printing, and either one leaves the dialog open with the choices as
// they were. A missing choice is looked for first, so RecusaDoMapa judges a request that has its
// required code.
void DialogoMapaMensal::RzBitBtnImprimirClick() {
  const PedidoMapa pedido = LerPedido();
  // Only whether the answer is empty counts here. The user gets no message, just the error signal,
  // a pause and the focus on the required list.
  if (!EscolhaEmFalta(pedido).empty()) {
    SinalErro();
    Esperar(500);
    if (obrigatoria_) obrigatoria_->setFocus();
    return;
  }
  if (const std::string recusa = RecusaDoMapa(pedido); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, windowTitle().toStdString());
    return;
  }
  ImprimirMapa(DescreverMapa(mapas(), pedido));
  // Has to follow ImprimirMapa, which still needs the map's data. FormClose calls FecharMapa again
  // later, so that call must tolerate a map already closed.
  if (info_.fechaNoFim) mapas().FecharMapa();
}

// Maps without fechaNoFim keep their data from one print to the next and let them go here. It also
// runs when the dialog is left without printing.
void DialogoMapaMensal::FormClose() {
  mapas().FecharMapa();
}
