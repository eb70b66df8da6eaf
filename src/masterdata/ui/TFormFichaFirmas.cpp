/*
 * Runs the firm record over two datasets: the firm list's row (firma_) and the head office in the
 * firm's own database (sede_). Opening the head-office page saves the firm row first and then
 * opens that firm's database; navigating and "Gravar" also save through GravarFirma, which checks
 * the limits. ActualizarEstado derives the title and buttons from the dataset states, so it runs
 * after each step that may change them.
 */
#include "masterdata/ui/TFormFichaFirmas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "masterdata/Firmas.h"
#include "shell/Interacao.h"
#include "shell/LegendasAngola.h"
#include "shell/ui/FechoDaFicha.h"
#include "shell/ui/Janelas.h"
#include "storage/TDM.h"
#include "storage/Validacao.h"

namespace {

// Index of the third tab; it must follow the order of the addTab calls in the constructor.
constexpr int PaginaSede = 2;

// The limits the record puts on its numbers, beyond what the firm list itself accepts.
struct Limite {
  const char* coluna;
  const char* legenda;
  double minimo;
  double maximo;
};
// Both ends are accepted: 31 passes for DIA_VENC and 0 does not, while DIA_ALIM does accept 0.
constexpr Limite LimitesDaFirma[] = {
    {"DIA_VENC", "Dias de vencimento", 1, 31},
    {"DIA_ALIM", "Dias de alimentação", 0, 31},
    {"DIA_ANTE", "Cessão de contratos (dias)", 0, 99},
    {"NPES", "Número de pessoas ao serviço", 0, 999999},
    {"ANOC", "Ano de constituição da empresa", 1800, 2100},
};

}  // namespace

TFormFichaFirmas::TFormFichaFirmas(TDM& dm, QWidget* principal)
    : QDialog(principal),
      dm_(dm),
      principal_(principal),
      firma_(dm.TableFirmas),
      sede_(dm.TableEstabel),
      paginas_(new QTabWidget(this)),
      ativa_(new QCheckBox(QStringLiteral("Ativa"), this)),
      navegador_(CriarNavegador()),
      gravar_(new QPushButton(QStringLiteral("&Sair"), this)),
      cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
  setObjectName(QStringLiteral("TFormFichaFirmas"));
  paginas_->setObjectName(QStringLiteral("RzPageControl1"));
  paginas_->addTab(CriarFichaPrincipal(), QStringLiteral("&1. Ficha principal"));
  paginas_->addTab(CriarDadosComplementares(), QStringLiteral("&2. Dados complementares"));
  paginas_->addTab(CriarSede(), QStringLiteral("Estabelecimento Principal - SEDE"));
  gravar_->setObjectName(QStringLiteral("RzBitBtnGravar"));
  cancelar_->setObjectName(QStringLiteral("RzBitBtnCancelar"));
  // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise press one of
  // these and close the record or drop its edits.
  gravar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(navegador_);
  botoes->addStretch();
  botoes->addWidget(gravar_);
  botoes->addWidget(cancelar_);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(paginas_);
  disposicao->addLayout(botoes);
  AplicarLegendas(*this, LegendasAngolaDe("TFormFichaFirmas"));

  // The first change in a field moves the dataset from browsing to editing, and the title and
  // buttons have to follow at once.
  firma_.AoAlterar = [this](std::string_view) { ActualizarEstado(); };
  sede_.AoAlterar = [this](std::string_view) { ActualizarEstado(); };
  connect(paginas_, &QTabWidget::currentChanged, this, &TFormFichaFirmas::MudarDePagina);
  connect(gravar_, &QPushButton::clicked, this, &TFormFichaFirmas::GravarClick);
  connect(cancelar_, &QPushButton::clicked, this, &TFormFichaFirmas::CancelarClick);
}

void TFormFichaFirmas::Mostrar() {
  exec();
}

void TFormFichaFirmas::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFormFichaFirmas::FormShow() {
  aMudarDePagina_ = true;
  paginas_->setCurrentIndex(0);
  aMudarDePagina_ = false;
  const bool nova = dm_.TableFirmas.estado() == EstadoTabela::Inserir;
  // A new firm has to be saved before the user can move to another row; GravarFirma shows the
  // navigator again once it is.
  navegador_->setVisible(!nova);
  MostrarCampos();
  ActualizarEstado();
  adjustSize();
  CentrarJanela(*this, *principal_);
  if (nova) {
    findChild<QWidget*>(QStringLiteral("DBEditNOME"))->setFocus();
  } else {
    gravar_->setFocus();
  }
}

void TFormFichaFirmas::MostrarCampos() {
  firma_.mostrar();
  sede_.mostrar();
  navegador_->seguir(dm_.TableFirmas);
}

// The head office counts only while being edited; the firm row counts when new as well.
bool TFormFichaFirmas::EmEdicao() const {
  return dm_.TableFirmas.estado() == EstadoTabela::Editar ||
         dm_.TableFirmas.estado() == EstadoTabela::Inserir ||
         dm_.TableEstabel.estado() == EstadoTabela::Editar;
}

void TFormFichaFirmas::ActualizarEstado() {
  const EstadoTabela firma = dm_.TableFirmas.estado();
  QString titulo = QStringLiteral(" Ficha da Firma - Consulta de registo");
  if (firma == EstadoTabela::Inserir) {
    titulo = QStringLiteral(" Ficha da Firma - Novo registo");
  } else if (EmEdicao()) {
    titulo = QStringLiteral(" Ficha da Firma - Edição de registo");
  }
  setWindowTitle(titulo);
  const bool emEdicao = EmEdicao();
  // One button does both jobs: with nothing in edit, GravarEdicoes has nothing to save and the
  // click just closes the record.
  gravar_->setText(emEdicao ? QStringLiteral("&Gravar") : QStringLiteral("&Sair"));
  cancelar_->setEnabled(emEdicao);
}

// Only the head-office page needs work on entry. If its firm cannot be saved or opened, the user
// is sent back to the first page.
void TFormFichaFirmas::MudarDePagina(int pagina) {
  if (aMudarDePagina_ || pagina != PaginaSede) return;
  if (!MostrarSede()) {
    SinalErro();
    aMudarDePagina_ = true;
    paginas_->setCurrentIndex(0);
    aMudarDePagina_ = false;
  }
  MostrarCampos();
  ActualizarEstado();
}

// The head office lives in the firm's own database: showing it makes that firm the open one.
bool TFormFichaFirmas::MostrarSede() {
  Tabela& firmas = dm_.TableFirmas;
  // Taken before GravarFirma, since after the save the state no longer tells that the firm was
  // new.
  const bool nova = firmas.estado() == EstadoTabela::Inserir;
  if (!GravarFirma()) return false;
  // A head office being edited is this row's: it was opened here and the row has not moved.
  if (dm_.TableEstabel.estado() == EstadoTabela::Editar) return true;
  if (!dm_.AbrirFirma(firmas.texto("CODI"))) return false;
  // Only a new firm has its address copied, so an existing head office is not overwritten by a
  // visit to the page.
  if (nova && dm_.TableEstabel.primeiro()) CopiarMoradaParaSede(firmas, dm_.TableEstabel);
  dm_.TableEstabel.primeiro();
  return true;
}

// Saves the firm row when it is being edited; a new firm also gets its database file.
bool TFormFichaFirmas::GravarFirma() {
  Tabela& firmas = dm_.TableFirmas;
  if (firmas.estado() == EstadoTabela::Navegar) return true;
  const bool nova = firmas.estado() == EstadoTabela::Inserir;
  // The limits are checked first, so a row out of range never reaches gravar and stays in edit for
  // correction.
  if (!DentroDosLimites() || !firmas.gravar()) return false;
  if (nova) {
    navegador_->setVisible(true);
    dm_.CriarFicheiroFirma();
  }
  return true;
}

// The firm goes first, and its failure leaves the head office unsaved. If the head office then
// fails, the firm row is already stored and only the head office remains in edit.
bool TFormFichaFirmas::GravarEdicoes() {
  if (!GravarFirma()) return false;
  return dm_.TableEstabel.estado() != EstadoTabela::Editar || dm_.TableEstabel.gravar();
}

// As a data-aware navigator does, moving saves the row first.
void TFormFichaFirmas::Navegar(Navegador::Passo passo) {
  // When saving fails the cursor stays put, but the form still returns to the first page, where
  // the firm's fields are.
  if (GravarEdicoes()) Mover(dm_.TableFirmas, passo);
  // The head-office page shows the open firm's head office, which need not be this row's.
  aMudarDePagina_ = true;
  paginas_->setCurrentIndex(0);
  aMudarDePagina_ = false;
  MostrarCampos();
  ActualizarEstado();
}

bool TFormFichaFirmas::DentroDosLimites() {
  for (const Limite& limite : LimitesDaFirma) {
    const Valor valor = dm_.TableFirmas.valor(limite.coluna);
    // An empty number is allowed; only a value that was given has to be within its limits.
    if (valor.nulo()) continue;
    const double numero = valor.comoReal();
    if (numero < limite.minimo || numero > limite.maximo) {
      MostrarMensagem(MensagemForaDoIntervalo(numero, limite.legenda, limite.minimo, limite.maximo),
                      mtErro, mbOK);
      return false;
    }
  }
  return true;
}

void TFormFichaFirmas::GravarClick() {
  if (GravarEdicoes()) {
    accept();
  } else {
    ActualizarEstado();
  }
}

// Cancelling a new firm leaves no row to show, so the record closes. Cancelling an edit restores
// the stored values and keeps it open. accept serves only to close, as Mostrar ignores the result.
void TFormFichaFirmas::CancelarClick() {
  if (dm_.TableFirmas.estado() == EstadoTabela::Inserir) {
    dm_.TableFirmas.cancelar();
    accept();
    return;
  }
  Descartar();
  MostrarCampos();
  ActualizarEstado();
  gravar_->setFocus();
}

void TFormFichaFirmas::Descartar() {
  // Covers both an edited and a new firm row. The states are tested first, so calling this with
  // nothing in edit does nothing.
  if (dm_.TableFirmas.estado() != EstadoTabela::Navegar) dm_.TableFirmas.cancelar();
  if (dm_.TableEstabel.estado() == EstadoTabela::Editar) dm_.TableEstabel.cancelar();
}

void TFormFichaFirmas::keyPressEvent(QKeyEvent* evento) {
  // QDialog would answer Escape with reject. Here it presses "Cancelar" during an edit, which
  // keeps an existing record open, and "Sair" otherwise.
  if (evento->key() == Qt::Key_Escape) {
    (EmEdicao() ? cancelar_ : gravar_)->click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TFormFichaFirmas::closeEvent(QCloseEvent* evento) {
  // QDialog's own handler ends in reject, which discards the edits, so it is reached only when
  // PodeFecharFicha agrees.
  if (PodeFecharFicha(*this, *evento, EmEdicao(), *gravar_)) QDialog::closeEvent(evento);
}

// Any other way out than the buttons (the close box once answered "Não") drops what was not
// saved.
void TFormFichaFirmas::reject() {
  Descartar();
  QDialog::reject();
}
