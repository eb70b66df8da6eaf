#include "shell/ui/PainelLateral.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

GrupoRadioLateral::GrupoRadioLateral(const GrupoRadio& grupo, const ExecutarOpcaoFn& executar,
                                     QWidget* parent)
    : QGroupBox(QString::fromStdString(grupo.titulo), parent), grupo_(new QButtonGroup(this)) {
  setObjectName(QString::fromStdString(grupo.nome));
  setProperty(PropriedadeOpcao, grupo.opcao);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(4, 2, 0, 2);
  disposicao->setSpacing(1);
  for (const ItemLateral& item : grupo.itens) {
    auto* botao = new QRadioButton(QString::fromStdString(item.legenda), this);
    botao->setObjectName(objectName() + QString::number(botoes_.size()));
    grupo_->addButton(botao, static_cast<int>(botoes_.size()));
    disposicao->addWidget(botao);
    botoes_.push_back(botao);
    paginas_.push_back(item.accao.tipo == Accao::Tipo::Pagina ? item.accao.numero : -1);
  }
  const int opcao = grupo.opcao;
  connect(grupo_, &QButtonGroup::idClicked, this, [executar, opcao] { executar(opcao); });
}

int GrupoRadioLateral::itemSeleccionado() const {
  for (std::size_t i = 0; i < botoes_.size(); ++i) {
    if (botoes_[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

QRadioButton* GrupoRadioLateral::botao(int item) const {
  return item >= 0 && item < itens() ? botoes_[static_cast<std::size_t>(item)] : nullptr;
}

void GrupoRadioLateral::seleccionar(int item) {
  if (QRadioButton* escolhido = botao(item)) escolhido->setChecked(true);
}

void GrupoRadioLateral::limpar() {
  // An exclusive group never lets its last checked button go.
  grupo_->setExclusive(false);
  for (QRadioButton* botao : botoes_)
    botao->setChecked(false);
  grupo_->setExclusive(true);
}

void GrupoRadioLateral::seguirPagina(int pagina) {
  const auto item = std::find(paginas_.begin(), paginas_.end(), pagina);
  if (item == paginas_.end()) {
    limpar();
  } else {
    seleccionar(static_cast<int>(item - paginas_.begin()));
  }
}

void GrupoRadioLateral::removerItem(int item) {
  QRadioButton* removido = botao(item);
  if (!removido) return;
  grupo_->removeButton(removido);
  botoes_.erase(botoes_.begin() + item);
  paginas_.erase(paginas_.begin() + item);
  delete removido;
}

PainelLateral::PainelLateral(const ExecutarOpcaoFn& executar, QWidget* parent)
    : QDockWidget(parent), notebook_(new QStackedWidget) {
  setObjectName(QStringLiteral("MAIN_DockPanel"));
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  setAllowedAreas(Qt::LeftDockWidgetArea);
  // The panel is never wider than its design: a drag of its edge beyond it is undone.
  setMaximumWidth(Largura);

  auto* conteudo = new QWidget;
  auto* disposicao = new QVBoxLayout(conteudo);
  disposicao->setContentsMargins(2, 2, 2, 2);
  notebook_->setObjectName(QStringLiteral("MAIN_Notebook"));
  disposicao->addWidget(notebook_, 1);

  auto* outlook = new QWidget(conteudo);
  outlook->setObjectName(QStringLiteral("MAIN_Outlook"));
  auto* grupos = new QVBoxLayout(outlook);
  grupos->setContentsMargins(0, 0, 0, 0);
  grupos->setSpacing(1);
  auto* exclusivos = new QButtonGroup(this);

  const std::vector<GrupoLateral>& lista = MenuLateral();
  for (std::size_t g = 0; g < lista.size(); ++g) {
    auto* pagina = new QWidget;
    auto* radios = new QVBoxLayout(pagina);
    radios->setContentsMargins(0, 0, 0, 0);
    paginas_.emplace_back();
    for (const GrupoRadio& grupo : lista[g].grupos) {
      auto* radio = new GrupoRadioLateral(grupo, executar, pagina);
      radios->addWidget(radio);
      paginas_.back().push_back(radio);
    }
    radios->addStretch();
    notebook_->addWidget(pagina);

    auto* botao = new QToolButton(outlook);
    botao->setObjectName(QStringLiteral("MAIN_OutlookGrupo%1").arg(g));
    botao->setText(QString::fromStdString(lista[g].nome));
    botao->setCheckable(true);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    exclusivos->addButton(botao, static_cast<int>(g));
    grupos->addWidget(botao);
    botoesGrupo_.push_back(botao);
  }
  disposicao->addWidget(outlook);
  setWidget(conteudo);
  connect(exclusivos, &QButtonGroup::idClicked, this, &PainelLateral::escolherGrupo);
  escolherGrupo(0);
}

void PainelLateral::escolherGrupo(int indice) {
  if (indice < 0 || indice >= static_cast<int>(paginas_.size())) return;
  setWindowTitle(botoesGrupo_[static_cast<std::size_t>(indice)]->text());
  botoesGrupo_[static_cast<std::size_t>(indice)]->setChecked(true);
  notebook_->setCurrentIndex(indice);
  for (GrupoRadioLateral* grupo : paginas_[static_cast<std::size_t>(indice)])
    grupo->seguirPagina(paginaActual_);
  if (AoEscolherGrupo) AoEscolherGrupo();
}

GrupoRadioLateral* PainelLateral::grupoRadio(const std::string& nome) const {
  for (const auto& pagina : paginas_) {
    for (GrupoRadioLateral* grupo : pagina) {
      if (grupo->objectName() == QString::fromStdString(nome)) return grupo;
    }
  }
  return nullptr;
}

void PainelLateral::limparOutros(const GrupoRadioLateral& excepto) {
  for (const auto& pagina : paginas_) {
    if (std::find(pagina.begin(), pagina.end(), &excepto) == pagina.end()) continue;
    for (GrupoRadioLateral* grupo : pagina) {
      if (grupo != &excepto) grupo->limpar();
    }
  }
}

void PainelLateral::seguirPagina(int pagina) {
  paginaActual_ = pagina;
  for (const auto& grupos : paginas_) {
    for (GrupoRadioLateral* grupo : grupos)
      grupo->seguirPagina(pagina);
  }
}
