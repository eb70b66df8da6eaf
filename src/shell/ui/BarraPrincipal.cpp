#include "shell/ui/BarraPrincipal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "storage/TDM.h"

namespace {

QIcon Icone(const QWidget& janela, const std::string& nome) {
  static const std::map<std::string, QStyle::StandardPixmap, std::less<>> icones = {
      {"SpTBXItemFirmas", QStyle::SP_DirHomeIcon},
      {"SpTBXItemProcessamentos", QStyle::SP_FileDialogDetailedView},
      {"SpTBXItemFuncionarios", QStyle::SP_FileDialogContentsView},
      {"SpTBXItemCalculadora", QStyle::SP_ComputerIcon},
      {"SpTBXItemAjuda", QStyle::SP_DialogHelpButton},
      {"SpTBXItemSair", QStyle::SP_DialogCloseButton},
  };
  const auto icone = icones.find(nome);
  return icone == icones.end() ? QIcon() : janela.style()->standardIcon(icone->second);
}

}  // namespace

BarraPrincipal::BarraPrincipal(const ExecutarOpcaoFn& executar, QWidget* parent)
    : QWidget(parent), menus_(new QMenuBar(this)), icones_(new QToolBar(this)) {
  setObjectName(QStringLiteral("MAIN_TOOLBAR"));
  menus_->setObjectName(QStringLiteral("SpTBXToolbarMainOpc"));
  menus_->setNativeMenuBar(false);
  PreencherBarraDeMenus(*menus_, MenuPrincipal(), executar);
  criarAmostras();
  icones_->setObjectName(QStringLiteral("SpTBXToolbarMainIcons"));
  icones_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  icones_->setMovable(false);
  criarIcones(executar);

  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->setSpacing(0);
  disposicao->addWidget(menus_);
  disposicao->addWidget(icones_);
}

// Three small swatches of the theme's colours at the right of the menus.
void BarraPrincipal::criarAmostras() {
  auto* amostras = new QWidget(menus_);
  auto* disposicao = new QHBoxLayout(amostras);
  disposicao->setContentsMargins(0, 0, 6, 0);
  disposicao->setSpacing(3);
  for (const char* nome : {"AmostraCorFundo", "AmostraCorFundo2", "AmostraCorContorno"}) {
    auto* amostra = new QLabel(amostras);
    amostra->setObjectName(QString::fromLatin1(nome));
    amostra->setFixedSize(10, 10);
    disposicao->addWidget(amostra);
  }
  menus_->setCornerWidget(amostras, Qt::TopRightCorner);
}

void BarraPrincipal::criarIcones(const ExecutarOpcaoFn& executar) {
  for (const ItemMenu& item : BarraDeIcones()) {
    const QString nome = QString::fromStdString(item.nome);
    switch (item.tipo) {
      case ItemMenu::Tipo::Accao: {
        if (item.opcao == 9999) {
          // Leaving the program sits at the far right.
          auto* espaco = new QWidget(icones_);
          espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
          icones_->addWidget(espaco);
        }
        QAction* accao = CriarAccao(icones_, item, executar);
        accao->setIcon(Icone(*this, item.nome));
        icones_->addAction(accao);
        break;
      }
      case ItemMenu::Tipo::Submenu: {
        auto* botao = new QToolButton(icones_);
        botao->setObjectName(nome);
        botao->setText(QString::fromStdString(item.legenda));
        botao->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(botao);
        PreencherMenu(*menu, item.itens, executar);
        botao->setMenu(menu);
        icones_->addWidget(botao);
        (item.nome == "SpTBXSubmenuProc" ? submenuProcessamento_ : submenuFirma_) = botao;
        break;
      }
      case ItemMenu::Tipo::Rotulo:
        rotuloFirma_ = new QLabel(icones_);
        rotuloFirma_->setObjectName(nome);
        rotuloFirma_->setTextFormat(Qt::PlainText);
        icones_->addWidget(rotuloFirma_);
        break;
      case ItemMenu::Tipo::Separador:
        icones_->addSeparator();
        break;
    }
  }
}

void BarraPrincipal::mostrarFirma(const LegendasFirma& legendas) {
  submenuProcessamento_->setText(QString::fromStdString(legendas.menuProcessamento));
  submenuFirma_->setText(QString::fromStdString(legendas.menuFirma));
  // The data module doubles "&" for captions that take mnemonics; a label shows text as it is.
  rotuloFirma_->setText(QString::fromStdString(legendas.rotuloFirma).replace("&&", "&"));
}
