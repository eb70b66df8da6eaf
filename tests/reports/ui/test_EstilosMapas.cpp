// The report-style menu: the style of the settings checked, a choice stored at once, and in
// developer mode the report frame's two switches, at most one on.

#include <QAction>
#include <QMenu>
#include <QtTest>

#include "MapasDeTeste.h"
#include "reports/Mapas.h"
#include "reports/ui/EstilosMapas.h"

namespace {

// In the order of the stored style numbers, 1 to 4.
const char* const Estilos[] = {"PopupEstiloAzul1", "PopupEstiloCinzento1", "PopupEstiloMono1",
                               "PopupEstiloCoresVivas1"};

// Finds an item by its object name. Callers use the result at once, so nome has to be an action
// that exists in the popup; the main window's own items end in 2 instead of 1.
QAction* Item(EstilosMapas& estilos, const char* nome) {
  return estilos.PopupFRStyles()->findChild<QAction*>(QString::fromLatin1(nome));
}

// The name of the one style item checked.
QString Marcado(EstilosMapas& estilos) {
  // Names are joined, not replaced: with two items checked the result matches no single name, and
  // with none it is empty, so comparing with one name also proves that it is the only one.
  QString marcado;
  for (const char* nome : Estilos) {
    if (Item(estilos, nome)->isChecked()) marcado += QString::fromLatin1(nome);
  }
  return marcado;
}

EstilosMapas& EstilosDe(ProgramaAberto& programa) {
  return *programa.janela().findChild<EstilosMapas*>();
}

// Opens the popup as the title button does and closes it again.
void Abrir(EstilosMapas& estilos) {
  // The wait lets the popup appear through the event loop. After hide() the items can still be
  // examined, because an action's isVisible() is its own setting and does not follow the menu's.
  estilos.ActionEscolherEstilo()->trigger();
  QTRY_VERIFY(estilos.PopupFRStyles()->isVisible());
  estilos.PopupFRStyles()->hide();
}

}  // namespace

// Each test starts a program of its own, finds the popup's menu through the main window, triggers
// its actions directly and compares three places: the checked items, the settings and the maps'
// mode.
class TestEstilosMapas : public QObject {
  Q_OBJECT

 private slots:
  // QtTest pairs this with the slot of the same name without "_data" and runs that slot once per
  // row.
  void oEstiloGravadoEstaMarcado_data() {
    QTest::addColumn<int>("estilo");
    QTest::addColumn<QString>("marcado");
    // Numbers outside 1 to 4, here 0 and 7, fall back to the blue style.
    QTest::newRow("0") << 0 << "PopupEstiloAzul1";
    QTest::newRow("1") << 1 << "PopupEstiloAzul1";
    QTest::newRow("2") << 2 << "PopupEstiloCinzento1";
    QTest::newRow("3") << 3 << "PopupEstiloMono1";
    QTest::newRow("4") << 4 << "PopupEstiloCoresVivas1";
    QTest::newRow("7") << 7 << "PopupEstiloAzul1";
  }
  void oEstiloGravadoEstaMarcado() {
    QFETCH(int, estilo);
    QFETCH(QString, marcado);
    // The style is stored from the constructor's callback, so it is already in the settings when
    // the menu is examined.
    ProgramaAberto programa([&](ProgramaDeTeste&, TID& id) {
      id.EstiloMapas = estilo;
      id.GravarDefinicoes(gdMapas);
    });
    EstilosMapas& estilos = EstilosDe(programa);
    QCOMPARE(Marcado(estilos), marcado);
    QCOMPARE(estilos.ActionEscolherEstilo()->toolTip(), QStringLiteral("Estilo do Mapa (cores)"));
  }

  void escolherUmEstiloGrava() {
    ProgramaAberto programa;
    EstilosMapas& estilos = EstilosDe(programa);
    QCOMPARE(Item(estilos, "PopupEstiloMono1")->text(), QStringLiteral("Estilo Monocromático"));
    Item(estilos, "PopupEstiloMono1")->trigger();
    QCOMPARE(programa.id().EstiloMapas, 3);
    QCOMPARE(Marcado(estilos), QStringLiteral("PopupEstiloMono1"));
    // Read back from the settings store, not from memory; the default of -1 keeps a key that was
    // never written from looking like a stored style.
    QCOMPARE(programa.id().Ini().lerInteiro(secao::Mapas, chave::EstiloMapas, -1), 3);
    // Choosing the checked style again keeps it checked.
    Item(estilos, "PopupEstiloMono1")->trigger();
    // A plain checkable action switches off when triggered again, which would leave Marcado empty.
    QCOMPARE(Marcado(estilos), QStringLiteral("PopupEstiloMono1"));
    QCOMPARE(programa.arranque().mapas().Modo, ModoMapas::Normal);
  }

  void oMenuDaJanelaPrincipalEscolheOMesmo() {
    ProgramaAberto programa;
    EstilosMapas& estilos = EstilosDe(programa);
    auto* cinzento = programa.controlo<QAction>("PopupEstiloCinzento2");
    QVERIFY(cinzento->isEnabled());
    cinzento->trigger();
    QCOMPARE(programa.id().EstiloMapas, 2);
    QCOMPARE(Marcado(estilos), QStringLiteral("PopupEstiloCinzento1"));
    // Chosen from the popup, the main window's menu shows it when it opens.
    Item(estilos, "PopupEstiloCoresVivas1")->trigger();
    auto* menu = qobject_cast<QMenu*>(cinzento->parent());
    // Emits the signal a menu sends before it opens, so its marks are refreshed without showing
    // it.
    emit menu->aboutToShow();
    QVERIFY(programa.controlo<QAction>("PopupEstiloCoresVivas2")->isChecked());
    QVERIFY(!cinzento->isChecked());
  }

  void soOProgramadorVeOsModos() {
    ProgramaAberto programa;
    EstilosMapas& estilos = EstilosDe(programa);
    // Opened first, so that anything the popup settles on opening is already in place.
    Abrir(estilos);
    QVERIFY(!Item(estilos, "PopupEditarMapa")->isVisible());
    QVERIFY(!Item(estilos, "PopupMostrarResultados")->isVisible());
    // The margins are everyone's.
    QVERIFY(Item(estilos, "PopupMargens")->isVisible());
  }

  void osModosDoProgramadorExcluemSe() {
    ProgramaAberto programa([](ProgramaDeTeste&, TID& id) { id.ModoProgramador = true; });
    EstilosMapas& estilos = EstilosDe(programa);
    Mapas& mapas = programa.arranque().mapas();
    Abrir(estilos);
    QAction* editar = Item(estilos, "PopupEditarMapa");
    QAction* resultados = Item(estilos, "PopupMostrarResultados");
    QVERIFY(editar->isVisible() && resultados->isVisible());
    QCOMPARE(resultados->text(), QStringLiteral("Mostar Resultados"));

    // Covers switching a mode on, passing straight to the other and back, and triggering the
    // active one again, which returns to Normal.
    const struct {
      QAction* item;
      ModoMapas modo;
    } passos[] = {{editar, ModoMapas::Desenho},
                  {resultados, ModoMapas::Resultados},
                  {editar, ModoMapas::Desenho},
                  {editar, ModoMapas::Normal}};
    for (const auto& passo : passos) {
      passo.item->trigger();
      QCOMPARE(mapas.Modo, passo.modo);
      // Both marks are compared at each step, so the switch left behind must go off; in Normal
      // both must be off.
      QCOMPARE(editar->isChecked(), passo.modo == ModoMapas::Desenho);
      QCOMPARE(resultados->isChecked(), passo.modo == ModoMapas::Resultados);
    }
  }
};

QTEST_MAIN(TestEstilosMapas)
#include "test_EstilosMapas.moc"
