#include "shell/ui/Aparencia.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "shell/TID.h"
#include "shell/Temas.h"

namespace {

// The colours the style sheet takes from the theme.
struct CoresDaFolha {
  QColor fundo, fundo2, contorno, paginasVazias, realce, grelhaFixa, seleccao;
  bool menuLateralNoSegundoEstilo = false;
};

QString FolhaDeEstilo(const CoresDaFolha& c) {
  // The side menu's first style draws flat buttons, its second a gradient.
  const QString botaoLateral =
      c.menuLateralNoSegundoEstilo
          ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                .arg(c.fundo.name(), c.fundo2.name())
          : c.fundo.name();
  QString folha = QStringLiteral(R"(
#MAIN_Panel { background: @fundo; border-bottom: 1px solid @contorno; }
#RzLabelTitle { font-size: 15pt; font-weight: 600; color: #24405f; padding: 6px; }
#MAIN_PAGE > QWidget { background: @fundo; }
#MAIN_PAGE > QWidget#TAB_CLEAN, #TAB_LOGIN { background: @paginasVazias; }
#SpTBXDockPanelLogin { background: #ffffff; border: 1px solid @contorno; border-radius: 8px; }
#RzLabelInicioSessao { font-size: 14pt; font-weight: 600; color: #24405f; }
#RzLabelCabecalho { font-size: 12pt; font-weight: 600; color: #24405f; padding: 8px; }
#ButtonLogin { padding: 6px 22px; }
#MAIN_DockPanel QRadioButton { font-size: 8.5pt; }
#MAIN_DockPanel QGroupBox { font-weight: 600; color: #24405f; }
#MAIN_DockPanel QRadioButton { font-weight: normal; color: #1d1d1d; spacing: 4px; }
#MAIN_Outlook QToolButton { padding: 6px; border: 1px solid @contorno; background: @botaoLateral; }
#MAIN_Outlook QToolButton:checked { background: @realce; font-weight: 600; }
#SplashScreen { background: #ffffff; border: 1px solid #8aa0bb; }
#RzLabelPrograma { font-size: 17pt; font-weight: 600; color: #24405f; }
#FormACalcular { background: #fffbe6; border: 1px solid #b8a64b; }
QTableView { gridline-color: #dde3ea; selection-background-color: @seleccao; }
QHeaderView::section { background: @grelhaFixa; padding: 4px; border: 0;
                       border-right: 1px solid @contorno; border-bottom: 1px solid @contorno; }
)");
  const std::pair<const char*, QString> cores[] = {{"@fundo", c.fundo.name()},
                                                   {"@contorno", c.contorno.name()},
                                                   {"@paginasVazias", c.paginasVazias.name()},
                                                   {"@botaoLateral", botaoLateral},
                                                   {"@realce", c.realce.name()},
                                                   {"@seleccao", c.seleccao.name()},
                                                   {"@grelhaFixa", c.grelhaFixa.name()}};
  for (const auto& [marca, cor] : cores)
    folha.replace(QLatin1String(marca), cor);
  return folha;
}

// The style applied last, by name: a style sheet wraps the application's style, which then
// no longer tells its own name.
constexpr const char* EstiloAplicado = "estiloAplicado";

void AplicarEstilo(QApplication& aplicacao, const QString& estilo) {
  if (aplicacao.property(EstiloAplicado).toString() == estilo) return;
  if (QStyle* novo = QStyleFactory::create(estilo)) {
    aplicacao.setStyle(novo);
    aplicacao.setProperty(EstiloAplicado, estilo);
  }
}

}  // namespace

QColor CorDaPaleta(int bgr) {
  return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
}

void AplicarAparencia(QApplication& aplicacao) {
  AplicarEstilo(aplicacao, QStringLiteral("Fusion"));
  QPalette paleta = aplicacao.style()->standardPalette();
  paleta.setColor(QPalette::Window, QColor(0xf5, 0xf6, 0xf8));
  paleta.setColor(QPalette::Base, Qt::white);
  paleta.setColor(QPalette::AlternateBase, QColor(0xf4, 0xf7, 0xfb));
  paleta.setColor(QPalette::Highlight, QColor(0x3d, 0x7c, 0xc9));
  paleta.setColor(QPalette::HighlightedText, Qt::white);
  paleta.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe6));
  aplicacao.setPalette(paleta);
  aplicacao.setStyleSheet(FolhaDeEstilo({.fundo = QColor(0xe8, 0xee, 0xf6),
                                         .fundo2 = QColor(0xc9, 0xd8, 0xec),
                                         .contorno = QColor(0xc5, 0xd0, 0xde),
                                         .paginasVazias = QColor(0xf2, 0xf2, 0xf4),
                                         .realce = QColor(0xc9, 0xd8, 0xec),
                                         .grelhaFixa = QColor(0xee, 0xf2, 0xf7),
                                         .seleccao = QColor(0x3d, 0x7c, 0xc9)}));
}

void AplicarPele(QApplication& aplicacao, const Pele* pele, const TID& paleta) {
  // No skin: the platform's plain style and colours.
  AplicarEstilo(aplicacao, QString::fromStdString(pele ? pele->estilo : "Windows"));
  QPalette cores = aplicacao.style()->standardPalette();
  const QColor seleccao = pele ? CorDaPaleta(pele->seleccao) : cores.color(QPalette::Highlight);
  if (pele) {
    const QColor texto = CorDaPaleta(pele->texto);
    cores.setColor(QPalette::Window, CorDaPaleta(paleta.CorFundo));
    cores.setColor(QPalette::Button, CorDaPaleta(paleta.CorFundo).lighter(103));
    cores.setColor(QPalette::Base, Qt::white);
    cores.setColor(QPalette::AlternateBase, CorDaPaleta(paleta.CorGrelhaFixa).lighter(104));
    cores.setColor(QPalette::Highlight, seleccao);
    cores.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      cores.setColor(QPalette::Active, papel, texto);
      cores.setColor(QPalette::Inactive, papel, texto);
    }
  }
  aplicacao.setPalette(cores);
  aplicacao.setStyleSheet(
      FolhaDeEstilo({.fundo = CorDaPaleta(paleta.CorFundo),
                     .fundo2 = CorDaPaleta(paleta.CorFundo2),
                     .contorno = CorDaPaleta(paleta.CorContorno),
                     .paginasVazias = CorDaPaleta(paleta.CorPaginasVazias),
                     .realce = CorDaPaleta(paleta.CorRealce),
                     .grelhaFixa = CorDaPaleta(paleta.CorGrelhaFixa),
                     .seleccao = seleccao,
                     .menuLateralNoSegundoEstilo = MenuLateralNoSegundoEstilo(paleta.NomeTema)}));
}
