/*
 * Edits the IRT brackets in a grid, where the rows are plain text until they are saved. Mostrar
 * loads the brackets in use and the list of template tables, then runs the dialog. Gravar has Ler
 * turn the grid back into brackets, stores them and closes; Instalar writes a template table
 * straight to the database and reloads the grid from there. After either write, TableIRT_AO is
 * refreshed.
 */
#include "masterdata/ui/TFormEscaloesIRT.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "masterdata/TabelasIRT.h"
#include "shell/Formatos.h"
#include "shell/Interacao.h"
#include "shell/NumeroDigitado.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"

namespace {

const char* const Titulo = "Escalões do IRT";

// Ties a grid column to a member of EscalaoIRT through a member pointer, so filling and reading
// the grid share one loop and cannot disagree on the column order.
struct ColunaEscalao {
  const char* titulo;
  double EscalaoIRT::*campo;
  RegrasNumero regras;
};
// Adding an entry here adds a grid column that is shown, checked and read with no other change.
// All four are required, take two decimals and refuse negatives; the rate is a percentage capped
// at 100.
const std::array<ColunaEscalao, 4> Colunas = {{
    {"Mínimo",
     &EscalaoIRT::minimo,
     {.casas = 2, .minimo = 0, .maximo = MaximoAberto, .obrigatorio = true}},
    {"Máximo",
     &EscalaoIRT::maximo,
     {.casas = 2, .minimo = 0, .maximo = MaximoAberto, .obrigatorio = true}},
    {"Valor mínimo",
     &EscalaoIRT::valorMinimo,
     {.casas = 2, .minimo = 0, .maximo = MaximoAberto, .obrigatorio = true}},
    {"Taxa %", &EscalaoIRT::taxa, {.casas = 2, .minimo = 0, .maximo = 100, .obrigatorio = true}},
}};

std::filesystem::path Modelo(const TForm1& principal) {
  return std::filesystem::path(principal.Id.PastaPrograma) / TDM::ModeloComum;
}

QPushButton* NovoBotao(QWidget* dono, const char* nome, const QString& texto) {
  auto* botao = new QPushButton(texto, dono);
  botao->setObjectName(QString::fromLatin1(nome));
  return botao;
}

}  // namespace

TFormEscaloesIRT::TFormEscaloesIRT(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      grelha_(new QTableWidget(0, static_cast<int>(Colunas.size()), this)),
      modelos_(new QComboBox(this)) {
  setObjectName(QStringLiteral("FormEscaloesIRT"));
  setWindowTitle(QString::fromUtf8(Titulo));
  grelha_->setObjectName(QStringLiteral("TableEscaloes"));
  modelos_->setObjectName(QStringLiteral("ComboTabelasModelo"));
  // A table's source is long; the list shows it whole when opened.
  modelos_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  modelos_->setMinimumContentsLength(40);
  QStringList titulos;
  for (const ColunaEscalao& c : Colunas)
    titulos << QString::fromUtf8(c.titulo);
  grelha_->setHorizontalHeaderLabels(titulos);
  grelha_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

  auto* instalar = NovoBotao(this, "BtnInstalar", QStringLiteral("I&nstalar"));
  auto* inserir = NovoBotao(this, "BtnInserir", QStringLiteral("&Inserir escalão"));
  auto* apagar = NovoBotao(this, "BtnApagar", QStringLiteral("&Apagar escalão"));
  auto* gravar = NovoBotao(this, "BtnGravar", QStringLiteral("&Gravar"));
  auto* cancelar = NovoBotao(this, "BtnCancelar", QStringLiteral("&Cancelar"));

  auto* linhaModelo = new QHBoxLayout;
  linhaModelo->addWidget(new QLabel(QStringLiteral("Tabela do modelo:"), this));
  linhaModelo->addWidget(modelos_, 1);
  linhaModelo->addWidget(instalar);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(inserir);
  botoes->addWidget(apagar);
  botoes->addStretch();
  botoes->addWidget(gravar);
  botoes->addWidget(cancelar);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->addLayout(linhaModelo);
  disposicao->addWidget(grelha_);
  disposicao->addLayout(botoes);
  resize(640, 460);

  connect(instalar, &QPushButton::clicked, this, &TFormEscaloesIRT::Instalar);
  connect(gravar, &QPushButton::clicked, this, &TFormEscaloesIRT::Gravar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(inserir, &QPushButton::clicked, this, [this] {
    // The new row goes below the current one, or at the end when none is current: with three rows
    // and no current cell it becomes index 3, with row 0 current it becomes index 1.
    const int linha = grelha_->currentRow() < 0 ? grelha_->rowCount() : grelha_->currentRow() + 1;
    // An inserted row has no cell items until the user types in it, which is why Ler accepts a
    // null item.
    grelha_->insertRow(linha);
    grelha_->setCurrentCell(linha, 0);
  });
  connect(apagar, &QPushButton::clicked, this, [this] {
    if (grelha_->currentRow() >= 0) grelha_->removeRow(grelha_->currentRow());
  });
}

// Returns 0, the same value as a cancelled dialog, when the user is not a supervisor or the
// brackets cannot be read; otherwise the result of exec.
int TFormEscaloesIRT::Mostrar() {
  if (!principal_.Id.UtilizadorSupervisor) {
    MostrarMensagem("Só um supervisor pode alterar os escalões do IRT.", mtAviso, mbOK, Titulo);
    return 0;
  }
  TabelaIRT emUso;
  if (ErroBD erro = emUso.carregar(principal_.DM.DatabaseComum)) {
    MostrarMensagem(erro.mensagem, mtErro, mbOK, Titulo);
    return 0;
  }
  Mostrar(emUso.escaloes());
  modelos_->clear();
  std::vector<TabelaIRTModelo> tabelas;
  // Failing to read the template is only a warning. The brackets can still be edited, and with an
  // empty list Instalar does nothing.
  if (ErroBD erro = ListarTabelasIRT(Modelo(principal_), tabelas)) {
    MostrarMensagem(erro.mensagem, mtAviso, mbOK, Titulo);
  }
  for (const TabelaIRTModelo& t : tabelas) {
    // The user sees name and source, but the bare name is kept as the item's data, because
    // Instalar identifies the table by it.
    modelos_->addItem(QString::fromStdString(t.nome + " — " + t.fonte),
                      QString::fromStdString(t.nome));
  }
  CentrarJanela(*this, principal_);
  return exec();
}

void TFormEscaloesIRT::Mostrar(const std::vector<EscalaoIRT>& escaloes) {
  grelha_->setRowCount(static_cast<int>(escaloes.size()));
  for (int linha = 0; linha < grelha_->rowCount(); ++linha) {
    for (int coluna = 0; coluna < static_cast<int>(Colunas.size()); ++coluna) {
      const double valor = escaloes[static_cast<std::size_t>(linha)].*Colunas[coluna].campo;
      // Ler parses this text again on saving, even in cells nobody touched, so the format used
      // here must stay one that LerNumeroDigitado accepts.
      auto* celula = new QTableWidgetItem(QString::fromStdString(TextoMoeda(valor)));
      celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The grid takes ownership of the item and deletes the one it replaces.
      grelha_->setItem(linha, coluna, celula);
    }
  }
}

// Stops at the first bad cell, reports it and makes it current. An empty optional means a bad
// cell; a grid without rows gives an empty vector instead, which Gravar passes on to
// GravarEscaloesIRT.
std::optional<std::vector<EscalaoIRT>> TFormEscaloesIRT::Ler() {
  std::vector<EscalaoIRT> escaloes;
  for (int linha = 0; linha < grelha_->rowCount(); ++linha) {
    EscalaoIRT escalao;
    for (int coluna = 0; coluna < static_cast<int>(Colunas.size()); ++coluna) {
      const QTableWidgetItem* celula = grelha_->item(linha, coluna);
      const std::string texto = celula ? celula->text().toStdString() : std::string();
      const NumeroDigitado numero = LerNumeroDigitado(texto, "", Colunas[coluna].regras);
      if (!numero.erro.empty() || !numero.valor) {
        // Rows are numbered from 1 for the user. A cell can also fail without an error text, when
        // it simply yields no value, and then gets its own message.
        MostrarMensagem("Escalão " + std::to_string(linha + 1) + ", coluna \"" +
                            Colunas[coluna].titulo +
                            "\": " + (numero.erro.empty() ? "indique um valor." : numero.erro),
                        mtErro, mbOK, Titulo);
        grelha_->setCurrentCell(linha, coluna);
        return {};
      }
      escalao.*Colunas[coluna].campo = *numero.valor;
    }
    escaloes.push_back(escalao);
  }
  // The user may insert rows anywhere, so the order comes from the upper limit. Rows with equal
  // limits keep their grid order.
  std::stable_sort(escaloes.begin(), escaloes.end(),
                   [](const EscalaoIRT& a, const EscalaoIRT& b) { return a.maximo < b.maximo; });
  // Codes are given afresh after sorting: rows typed with maxima 200, 100 and 300 get codes 2, 1
  // and 3. Codes the brackets had before are not kept.
  for (std::size_t i = 0; i < escaloes.size(); ++i)
    escaloes[i].codigo = static_cast<int>(i) + 1;
  return escaloes;
}

// The dialog closes only after a successful write; on a bad cell or a database error the typed
// rows stay in the grid.
void TFormEscaloesIRT::Gravar() {
  const auto escaloes = Ler();
  if (!escaloes) return;
  if (ErroBD erro = GravarEscaloesIRT(principal_.DM.DatabaseComum, *escaloes)) {
    MostrarMensagem("Os escalões não foram gravados. " + erro.mensagem, mtErro, mbOK, Titulo);
    return;
  }
  principal_.DM.TableIRT_AO.refrescar();
  accept();
}

void TFormEscaloesIRT::Instalar() {
  if (modelos_->currentIndex() < 0) return;
  const std::string nome = modelos_->currentData().toString().toStdString();
  // Any answer but "Sim" leaves the brackets as they are.
  if (MostrarMensagem("Substituir todos os escalões do IRT pelos da tabela \"" + nome +
                          "\" do modelo?\r\n\r\nOs escalões actuais deixam de ser usados nos "
                          "processamentos seguintes.",
                      mtConfirmacao, mbSim | mbNao, Titulo, mbNao) != mbSim) {
    return;
  }
  // Takes effect at once, without waiting for "Gravar", so "Cancelar" afterwards closes the dialog
  // but does not undo the installation.
  if (ErroBD erro = InstalarTabelaIRT(Modelo(principal_), nome, principal_.DM.DatabaseComum,
                                      principal_.Id.Ini(), Data::Hoje())) {
    MostrarMensagem(erro.mensagem, mtErro, mbOK, Titulo);
    return;
  }
  principal_.DM.TableIRT_AO.refrescar();
  TabelaIRT instalada;
  instalada.carregar(principal_.DM.DatabaseComum);
  // Replaces whatever was in the grid, including edits not yet saved.
  Mostrar(instalada.escaloes());
  MostrarMensagem("Tabela \"" + nome + "\" instalada.", mtInformacao, mbOK, Titulo);
}
