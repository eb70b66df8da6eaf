#include "shell/ui/TemasDoEcra.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "shell/TID.h"
#include "shell/ui/Aparencia.h"

TemasDoEcra::TemasDoEcra(TID& id, QWidget& janela)
    : QObject(&janela),
      id_(id),
      janela_(janela),
      peles_(PelesDoPrograma(id.PastaSistema + "/Data/Corvanta.skn")) {
  auto* grupo = new QActionGroup(this);
  for (const ItemTema& item : ItensDoMenuDeTemas()) {
    LigarItem(QStringLiteral("ItemTema%1").arg(item.indice), item.indice, grupo);
  }
  for (int indice : {TemaCorvanta, SemTema}) {
    LigarItem(QStringLiteral("ItemTemaInicial%1").arg(indice), indice, nullptr);
  }
  ListarNoMenuDoProgramador();
}

void TemasDoEcra::LigarItem(const QString& nome, int indice, QActionGroup* grupo) {
  for (QAction* item : janela_.findChildren<QAction*>(nome)) {
    // The menus were built to run options; a theme item chooses its theme instead.
    disconnect(item, &QAction::triggered, nullptr, nullptr);
    item->setEnabled(true);
    if (grupo) grupo->addAction(item);
    connect(item, &QAction::triggered, this, [this, indice] { AplicarTema(indice); });
  }
}

void TemasDoEcra::ListarNoMenuDoProgramador() {
  auto* menu = janela_.findChild<QMenu*>(QStringLiteral("Develop1"));
  if (!menu) return;
  menu->addSeparator();
  for (std::size_t i = 0; i < peles_.size(); ++i) {
    QAction* item = menu->addAction(QString::fromStdString(peles_[i].nome));
    const int indice = static_cast<int>(i);
    connect(item, &QAction::triggered, this, [this, indice] { AplicarTema(indice); });
  }
  connect(menu->addAction(QStringLiteral("Default")), &QAction::triggered, this,
          [this] { AplicarTema(SemTema); });
}

void TemasDoEcra::AplicarTema(int indice) {
  const Pele* pele = AplicarPaleta(id_, peles_, indice);
  AplicarPele(*qApp, pele, id_);
  for (QAction* item :
       janela_.findChildren<QAction*>(QStringLiteral("ItemTema%1").arg(id_.TemaActivo))) {
    item->setChecked(true);
  }
  MostrarAmostras();
}

void TemasDoEcra::MostrarAmostras() {
  const std::pair<const char*, int> amostras[] = {{"AmostraCorFundo", id_.CorFundo},
                                                  {"AmostraCorFundo2", id_.CorFundo2},
                                                  {"AmostraCorContorno", id_.CorContorno}};
  for (const auto& [nome, cor] : amostras) {
    if (auto* amostra = janela_.findChild<QLabel*>(QString::fromLatin1(nome))) {
      amostra->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080;")
                                 .arg(CorDaPaleta(cor).name()));
    }
  }
}
