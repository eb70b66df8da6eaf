#include "shell/ui/Aparencia.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

const char* const Folha = R"(
#MAIN_Panel { background: #e8eef6; border-bottom: 1px solid #c5d0de; }
#RzLabelTitle { font-size: 15pt; font-weight: 600; color: #24405f; padding: 6px; }
#MAIN_PAGE > QWidget#TAB_CLEAN, #TAB_LOGIN { background: #f2f2f4; }
#SpTBXDockPanelLogin { background: #ffffff; border: 1px solid #c5d0de; border-radius: 8px; }
#RzLabelInicioSessao { font-size: 14pt; font-weight: 600; color: #24405f; }
#RzLabelCabecalho { font-size: 12pt; font-weight: 600; color: #24405f; padding: 8px; }
#ButtonLogin { padding: 6px 22px; }
#MAIN_DockPanel QRadioButton { font-size: 8.5pt; }
#MAIN_DockPanel QGroupBox { font-weight: 600; color: #24405f; }
#MAIN_DockPanel QRadioButton { font-weight: normal; color: #1d1d1d; spacing: 4px; }
#MAIN_Outlook QToolButton { padding: 6px; border: 1px solid #c5d0de; background: #e8eef6; }
#MAIN_Outlook QToolButton:checked { background: #c9d8ec; font-weight: 600; }
#SplashScreen { background: #ffffff; border: 1px solid #8aa0bb; }
#RzLabelPrograma { font-size: 17pt; font-weight: 600; color: #24405f; }
#FormACalcular { background: #fffbe6; border: 1px solid #b8a64b; }
QTableView { gridline-color: #dde3ea; selection-background-color: #3d7cc9; }
QHeaderView::section { background: #eef2f7; padding: 4px; border: 0;
                       border-right: 1px solid #d5dce5; border-bottom: 1px solid #c5d0de; }
)";

}  // namespace

void AplicarAparencia(QApplication& aplicacao) {
  aplicacao.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette paleta = aplicacao.style()->standardPalette();
  paleta.setColor(QPalette::Window, QColor(0xf5, 0xf6, 0xf8));
  paleta.setColor(QPalette::Base, Qt::white);
  paleta.setColor(QPalette::AlternateBase, QColor(0xf4, 0xf7, 0xfb));
  paleta.setColor(QPalette::Highlight, QColor(0x3d, 0x7c, 0xc9));
  paleta.setColor(QPalette::HighlightedText, Qt::white);
  paleta.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe6));
  aplicacao.setPalette(paleta);
  aplicacao.setStyleSheet(QString::fromUtf8(Folha));
}
