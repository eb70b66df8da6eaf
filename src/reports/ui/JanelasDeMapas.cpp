/*
 * Sizes a report window within its screen, less the margins of MolduraDe, before centring it, so
 * that the centring works from the final size.
 */
#include "reports/ui/JanelasDeMapas.h"

#include <QScreen>
#include <QWidget>

#include "shell/ui/Janelas.h"

void OcuparEcra(QWidget& janela) {
  const QWidget* dono = janela.parentWidget();
  const QScreen* ecra = dono ? dono->screen() : janela.screen();
  QSize tamanho(1280, 720);
  if (ecra) tamanho = tamanho.boundedTo(ecra->availableGeometry().size());
  janela.resize(tamanho.shrunkBy(MolduraDe(janela)));
  if (dono) CentrarJanela(janela, *dono, false);
}
