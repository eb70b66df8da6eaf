/*
 * Drives one modal payroll run through three pages whose tabs are hidden, with the button handlers
 * moving from one page to the next. Each time the dialog shows, it returns to the help page,
 * empties the log and lets the derived dialog set its defaults. The process button gathers the
 * fields into a request, which has to get through the derived dialog's completion, refusal and
 * confirmation steps, in that order, before the run starts. The run works on the employees'
 * dataset of the main window, so that dataset's filter and current row are put back afterwards.
 */
#include "payroll/ui/DialogoDeProcessamento.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace {

// These values serve as tab indexes, so their order must be the order of the addTab calls in the
// constructor: Dados is 1 because its page is added second.
enum Pagina { Informacao, Dados, Processamento };

QPushButton* NovoBotao(const char* nome, const QString& legenda, QWidget* parent) {
  auto* botao = new QPushButton(legenda, parent);
  botao->setObjectName(QString::fromLatin1(nome));
  return botao;
}

QSpinBox* CampoFuncionario(const char* nome, QWidget* parent) {
  auto* campo = new QSpinBox(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  // The spin box holds each number within 1 to 9999, but nothing here stops the first from
  // exceeding the last: a range such as 20 to 10 is left for Recusa to turn down.
  campo->setRange(1, 9999);
  return campo;
}

// A page: its content over a row of buttons at the right.
QWidget* Pagina(QWidget* conteudo, std::initializer_list<QPushButton*> botoes) {
  // Created without a parent because addTab takes ownership of the page; the layouts then make the
  // content and the buttons its children.
  auto* pagina = new QWidget;
  auto* linha = new QHBoxLayout;
  linha->addStretch();
  for (QPushButton* botao : botoes)
    linha->addWidget(botao);
  auto* disposicao = new QVBoxLayout(pagina);
  disposicao->addWidget(conteudo, 1);
  disposicao->addLayout(linha);
  return pagina;
}

}  // namespace

QString TextoDeAjuda(const QString& processamento, const QString& abertura,
                     const QString& conclusao) {
  const auto destacar = [&processamento](const QString& paragrafo) {
    // The text is escaped before the tags go in, otherwise the tags themselves would be escaped
    // and shown as text. The phrase is therefore searched for in its escaped form too: a name
    // holding "&" appears in the paragraph as "&amp;".
    QString texto = paragrafo.toHtmlEscaped();
    for (const QString& destaque : {processamento, QStringLiteral("processamento manual")}) {
      const QString escapado = destaque.toHtmlEscaped();
      texto.replace(escapado, QStringLiteral("<b><i>") + escapado + QStringLiteral("</i></b>"));
    }
    return texto;
  };
  const QString substitui = QStringLiteral(
      "Se já tiver sido efectuado um processamento com esta data, esse processamento será "
      "automaticamente apagado e substituido pelo novo processamento.");
  return QStringLiteral("<p>") + destacar(abertura) +
         QStringLiteral("</p><p style=\"color:#ff0000\">") + destacar(substitui) +
         QStringLiteral("</p><p>") + destacar(conclusao) + QStringLiteral("</p>");
}

CampoNumero* CampoDias(const char* nome, double minimo, QWidget* parent) {
  auto* campo = new CampoNumero(1, {}, parent);
  campo->setObjectName(QString::fromLatin1(nome));
  campo->definirLimites(minimo, 99, true);
  return campo;
}

DialogoDeProcessamento::DialogoDeProcessamento(TForm1& principal, const char* nome,
                                               const QString& titulo, const QString& ajuda)
    : QDialog(&principal),
      principal_(principal),
      paginas_(new QTabWidget(this)),
      ajuda_(new QTextEdit(this)),
      data_(new CampoData(this)),
      diasVenc_(CampoDias("DiasVencEdit", 1, this)),
      funcIni_(CampoFuncionario("FuncIniEdit", this)),
      funcFim_(CampoFuncionario("FuncFimEdit", this)),
      campos_(new QFormLayout),
      registo_(new QPlainTextEdit(this)),
      continuar_(NovoBotao("RzBitBtnContinuar", QStringLiteral("&Continuar"), this)),
      processar_(NovoBotao("RzBitBtnProcessar", QStringLiteral("&Processar"), this)),
      fechar_(NovoBotao("RzBitBtnFechar", QStringLiteral("&Terminar"), this)) {
  setObjectName(QString::fromLatin1(nome));
  setWindowTitle(titulo);
  paginas_->setObjectName(QStringLiteral("RzPageControl1"));
  paginas_->tabBar()->hide();
  ajuda_->setObjectName(QStringLiteral("RzRichEdit1"));
  ajuda_->setReadOnly(true);
  ajuda_->setHtml(ajuda);
  data_->setObjectName(QStringLiteral("DataProcEdit"));
  registo_->setObjectName(QStringLiteral("RzRichEdit2"));
  registo_->setReadOnly(true);
  registo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  campos_->setLabelAlignment(Qt::AlignRight);
  campos_->addRow(QStringLiteral("Data do Processamento :"), data_);
  campos_->addRow(QStringLiteral("Dias de Vencimento :"), diasVenc_);
  campos_->addRow(QStringLiteral("Desde o Funcionário Nº :"), funcIni_);
  campos_->addRow(QStringLiteral("Até ao Funcionário Nº :"), funcFim_);
  auto* dados = new QWidget(this);
  auto* colunaDados = new QVBoxLayout(dados);
  colunaDados->addLayout(campos_);
  colunaDados->addStretch();

  QPushButton* cancelarInformacao = NovoBotao("RzBitBtn2", QStringLiteral("Cancelar"), this);
  QPushButton* cancelarDados = NovoBotao("RzBitBtnCancelar", QStringLiteral("&Cancelar"), this);
  paginas_->addTab(Pagina(ajuda_, {continuar_, cancelarInformacao}), QStringLiteral("Informação"));
  paginas_->addTab(Pagina(dados, {processar_, cancelarDados}), QStringLiteral("Dados"));
  paginas_->addTab(Pagina(registo_, {fechar_}), QStringLiteral("Processamento"));
  paginas_->widget(Informacao)->setObjectName(QStringLiteral("TabSheetInformacao"));
  paginas_->widget(Dados)->setObjectName(QStringLiteral("TabSheetDados"));
  paginas_->widget(Processamento)->setObjectName(QStringLiteral("TabSheetProcessamento"));
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(paginas_);
  resize(520, 400);

  connect(continuar_, &QPushButton::clicked, this, &DialogoDeProcessamento::RzBitBtnContinuarClick);
  connect(cancelarInformacao, &QPushButton::clicked, this, &QDialog::reject);
  connect(processar_, &QPushButton::clicked, this, &DialogoDeProcessamento::RzBitBtnProcessarClick);
  connect(cancelarDados, &QPushButton::clicked, this, &QDialog::reject);
  // accept is what makes Mostrar return 1; the two cancel buttons go through reject and give 0.
  connect(fechar_, &QPushButton::clicked, this, &QDialog::accept);
}

int DialogoDeProcessamento::Mostrar() {
  return exec() == QDialog::Accepted ? 1 : 0;
}

void DialogoDeProcessamento::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, principal_);
  paginas_->setCurrentIndex(Informacao);
  // Enter moves on from the help and closes after a run; it never starts one.
  continuar_->setDefault(true);
  // The dialog object can be shown many times, so the previous run's log is emptied here, before
  // FormShow sets the fields for the new showing.
  registo_->clear();
  FormShow();
  continuar_->setFocus();
}

void DialogoDeProcessamento::MostrarPedido(const PedidoProcessamento& pedido) {
  data_->definirData(pedido.data);
  diasVenc_->definirValor(pedido.diasVencimento);
  funcIni_->setValue(pedido.desde);
  funcFim_->setValue(pedido.ate);
}

PedidoProcessamento DialogoDeProcessamento::LerPedido() const {
  PedidoProcessamento pedido;
  pedido.data = data_->data();
  // An empty days field is read as 0, which leaves the decision to Recusa. The meal days are not
  // read here at all: they stay 0 unless CompletarPedido fills them in.
  pedido.diasVencimento = diasVenc_->valor().value_or(0);
  pedido.desde = funcIni_->value();
  pedido.ate = funcFim_->value();
  return pedido;
}

void DialogoDeProcessamento::RzBitBtnContinuarClick() {
  // Disabled until a run has ended, because its click accepts the dialog; RzBitBtnProcessarClick
  // enables it again.
  fechar_->setEnabled(false);
  paginas_->setCurrentIndex(Dados);
  data_->setFocus();
}

void DialogoDeProcessamento::RzBitBtnProcessarClick() {
  // The date is checked before the request is built, so that an empty one gets its own message and
  // the focus returns to its field.
  if (data_->vazio()) {
    MostrarMensagem("Indique a data do processamento.", mtAviso, mbOK, "Data do Processamento");
    data_->setFocus();
    return;
  }
  PedidoProcessamento pedido = LerPedido();
  // The derived dialog's own fields must be in the request before Recusa judges it and Confirmar
  // asks about it. Up to the confirmation, each return leaves the data page open with its values,
  // and no run has started.
  CompletarPedido(pedido);
  if (const std::string recusa = Recusa(pedido); !recusa.empty()) {
    MostrarMensagem(recusa, mtAviso, mbOK, windowTitle().toStdString());
    return;
  }
  if (!Confirmar(pedido)) return;
  paginas_->setCurrentIndex(Processamento);
  // The run keeps this thread busy until it returns, so the log page is painted now instead of
  // waiting for the event loop.
  repaint();

  // The run walks the employees' dataset in the order the lists left it. The processing page
  // filters it on the flag exactly "S", while the run takes the flag in either case: it must
  // see every employee. Afterwards the page's grid finds its row again.
  Tabela& funcionarios = principal_.DM.TableFuncionarios;
  const bool filtrada = funcionarios.filtrada();
  // The employee's code is read before the filter is lifted and the run moves through the dataset,
  // since it is the key used to find the row again.
  const Valor corrente = funcionarios.valor("CODI");
  if (filtrada) funcionarios.filtrar(false);
  // Started before the run because Registar measures against it from the first line on.
  desdeOUltimoDesenho_.start();
  const ResultadoProcessamento resultado = Processar(
      pedido, [this](const std::string& linha) { Registar(linha); },
      [this] {
        registo_->appendPlainText(QStringLiteral("À espera do ficheiro da firma…"));
        // Painted at once, past the limit Registar keeps, because the run is about to wait and may
        // log nothing more for a while.
        registo_->viewport()->repaint();
      });
  // Shows the last lines, which Registar may have added without painting when they came within 40
  // ms of the previous paint.
  registo_->viewport()->repaint();
  // The filter comes back first and the row is located second, so that the search runs on the rows
  // the page shows.
  if (filtrada) funcionarios.filtrar(true);
  funcionarios.localizar("CODI", corrente);
  // A run that stopped early still comes through here and goes on to enable the close button; the
  // log keeps the lines of the employees processed before the error.
  if (resultado.erro) MostrarMensagem(resultado.erro.mensagem, mtErro, mbOK);

  fechar_->setEnabled(true);
  fechar_->setDefault(true);
  fechar_->setFocus();
}

// The log follows the run as it goes, but is painted at most 25 times a second: painting it
// after every employee made a run of 10,000 employees several times slower than the run itself.
void DialogoDeProcessamento::Registar(const std::string& linha) {
  registo_->appendPlainText(QString::fromStdString(linha));
  // With lines arriving 10, 30 and 45 ms after the last paint, the first two are only appended and
  // the third paints all three, then restarts the count.
  if (desdeOUltimoDesenho_.hasExpired(40)) {
    registo_->viewport()->repaint();
    desdeOUltimoDesenho_.start();
  }
}
