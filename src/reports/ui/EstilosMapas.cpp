/*
 * Offers the report styles in two menus, the popup built here and one of the main window's joined
 * by LigarItens. Clicks in both reach PopupReportStylesOnClick by tag, which changes either
 * id_.EstiloMapas or mapas_.Modo. The check marks are set again from those two values whenever a
 * menu opens, so the menus need not know of each other.
 */
#include "reports/ui/EstilosMapas.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "reports/Mapas.h"
#include "shell/Definicoes.h"
#include "shell/TID.h"
#include "shell/ui/TFormMapasMargensLIB.h"

namespace {

// The button's picture: the four styles' colours in the four corners of a square.
QIcon IconeDosEstilos() {
  constexpr int Lado = 16;
  QPixmap imagem(Lado, Lado);
  imagem.fill(Qt::transparent);
  QPainter pintor(&imagem);
  const QColor cores[] = {QColor(0x3d, 0x7c, 0xc9), QColor(0x9a, 0x9a, 0x9a), Qt::black,
                          QColor(0xe8, 0x5d, 0x1e)};
  for (int i = 0; i < 4; ++i) {
    // The remainder gives the column and the quotient the row: i = 2 paints at x = 0, y = 8, the
    // lower left corner.
    pintor.fillRect((i % 2) * Lado / 2, (i / 2) * Lado / 2, Lado / 2, Lado / 2, cores[i]);
  }
  pintor.setPen(QColor(0x50, 0x50, 0x50));
  // A one-pixel outline reaches one pixel beyond the size given, so 15 covers pixels 0 to 15.
  pintor.drawRect(0, 0, Lado - 1, Lado - 1);
  return QIcon(imagem);
}

}  // namespace

EstilosMapas::EstilosMapas(TID& id, Mapas& mapas, QWidget* dono)
    : QObject(dono),
      id_(id),
      mapas_(mapas),
      accao_(new QAction(this)),
      popup_(new QMenu(dono)),
      margens_(new TFormMapasMargensLIB(id, dono)) {
  accao_->setObjectName(QStringLiteral("ActionEscolherEstilo"));
  accao_->setIcon(IconeDosEstilos());
  accao_->setToolTip(QStringLiteral("Estilo do Mapa (cores)"));
  accao_->setStatusTip(accao_->toolTip());
  connect(accao_, &QAction::triggered, this, [this] { popup_->popup(QCursor::pos()); });

  popup_->setObjectName(QStringLiteral("PopupFRStyles"));
  // The group is exclusive, so checking one style unchecks the other three.
  auto* grupo = new QActionGroup(this);
  // Kept in tag order, because MarcarEstilo indexes the array by tag less Azul.
  estilos_ = {NovoItem("PopupEstiloAzul1", QStringLiteral("Estilo Azul (normal)"), Azul),
              NovoItem("PopupEstiloCinzento1", QStringLiteral("Estilo Cinzento"), Cinzento),
              NovoItem("PopupEstiloMono1", QStringLiteral("Estilo Monocromático"), Mono),
              NovoItem("PopupEstiloCoresVivas1", QStringLiteral("Estilo Cores Vivas"), CoresVivas)};
  for (QAction* estilo : estilos_)
    grupo->addAction(estilo);
  popup_->addSeparator();
  // Opens a dialog and has no state to show, so it loses the check mark NovoItem gives each item.
  NovoItem("PopupMargens", QStringLiteral("Configurar margens"), Margens)->setCheckable(false);
  separador_ = popup_->addSeparator();
  editarMapa_ = NovoItem("PopupEditarMapa", QStringLiteral("Editar Mapa"), EditarMapa);
  mostrarResultados_ =
      NovoItem("PopupMostrarResultados", QStringLiteral("Mostar Resultados"), MostrarResultados);
  for (QAction* programador : {separador_, editarMapa_, mostrarResultados_})
    programador->setVisible(false);
  MarcarEstilo();
  connect(popup_, &QMenu::aboutToShow, this, &EstilosMapas::PopupFRStylesPopup);
}

// Listens to triggered, which setChecked does not emit; marking the current style from code
// therefore does not store it again.
QAction* EstilosMapas::NovoItem(const char* nome, const QString& texto, int etiqueta) {
  QAction* item = popup_->addAction(texto);
  item->setObjectName(QString::fromLatin1(nome));
  item->setCheckable(true);
  item->setData(etiqueta);
  connect(item, &QAction::triggered, this,
          [this, etiqueta] { PopupReportStylesOnClick(etiqueta); });
  return item;
}

// The button takes its icon, tip and click from the shared action. It refuses the focus so that
// pressing it does not take the keyboard from the map's choices.
QToolButton* EstilosMapas::NovoBotao(QWidget* pai) const {
  auto* botao = new QToolButton(pai);
  botao->setObjectName(QStringLiteral("RzToolButtonEstilo"));
  botao->setDefaultAction(accao_);
  botao->setAutoRaise(true);
  botao->setFocusPolicy(Qt::NoFocus);
  return botao;
}

void EstilosMapas::PopupReportStylesOnClick(int etiqueta) {
  switch (etiqueta) {
    case Azul:
    case Cinzento:
    case Mono:
    case CoresVivas:
      id_.EstiloMapas = etiqueta;
      // Needed for a choice made in the other menu, whose click does not check the popup's item.
      MarcarEstilo();
      id_.GravarDefinicoes(gdMapas);
      return;
    case EditarMapa:
      // Both switches write the one Modo, which is why they cannot be on together: from
      // Resultados, "Editar Mapa" goes to Desenho, and choosing it again goes back to Normal.
      mapas_.Modo = mapas_.Modo == ModoMapas::Desenho ? ModoMapas::Normal : ModoMapas::Desenho;
      break;
    case MostrarResultados:
      mapas_.Modo =
          mapas_.Modo == ModoMapas::Resultados ? ModoMapas::Normal : ModoMapas::Resultados;
      break;
    case Margens:
      margens_->Mostrar();
      return;
    default:
      return;
  }
  // Qt has toggled only the item clicked; the other one must be cleared here when the mode leaves
  // it.
  editarMapa_->setChecked(mapas_.Modo == ModoMapas::Desenho);
  mostrarResultados_->setChecked(mapas_.Modo == ModoMapas::Resultados);
}

// Expects the four items in tag order and none of them null.
void EstilosMapas::LigarItens(QMenu& menu, const std::array<QAction*, 4>& itens) {
  auto* grupo = new QActionGroup(this);
  for (int etiqueta = Azul; etiqueta <= CoresVivas; ++etiqueta) {
    QAction* item = itens[static_cast<std::size_t>(etiqueta - Azul)];
    // Drops every earlier connection of the item's click, so that it does only what the popup's
    // item does.
    disconnect(item, &QAction::triggered, nullptr, nullptr);
    item->setEnabled(true);
    item->setCheckable(true);
    grupo->addAction(item);
    connect(item, &QAction::triggered, this,
            [this, etiqueta] { PopupReportStylesOnClick(etiqueta); });
  }
  // The array is captured by value because the caller's own may be gone when the menu opens.
  connect(&menu, &QMenu::aboutToShow, this, [this, itens] {
    itens[static_cast<std::size_t>(EstiloMarcado() - Azul)]->setChecked(true);
  });
  if (auto* margens = menu.findChild<QAction*>(QStringLiteral("Configurarmargens1"))) {
    disconnect(margens, &QAction::triggered, nullptr, nullptr);
    margens->setEnabled(true);
    connect(margens, &QAction::triggered, this, [this] { PopupReportStylesOnClick(Margens); });
  }
}

// Keeps the index of MarcarEstilo and LigarItens within 0 to 3: a stored 7 gives Azul, index 0.
// The stored value itself is not changed.
int EstilosMapas::EstiloMarcado() const {
  const int estilo = id_.EstiloMapas;
  return estilo >= Cinzento && estilo <= CoresVivas ? estilo : Azul;
}

void EstilosMapas::MarcarEstilo() {
  estilos_[static_cast<std::size_t>(EstiloMarcado() - Azul)]->setChecked(true);
}

// Runs at each opening, since developer mode, the report mode and the style may have changed since
// the last one.
void EstilosMapas::PopupFRStylesPopup() {
  MarcarEstilo();
  for (QAction* programador : {separador_, editarMapa_, mostrarResultados_})
    programador->setVisible(id_.ModoProgramador);
  editarMapa_->setChecked(mapas_.Modo == ModoMapas::Desenho);
  mostrarResultados_->setChecked(mapas_.Modo == ModoMapas::Resultados);
}
