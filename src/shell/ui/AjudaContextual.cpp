#include "shell/ui/AjudaContextual.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QVariant>

#include "shell/Ajuda.h"
#include "shell/TID.h"
#include "shell/ui/JanelaAjuda.h"
#include "shell/ui/TForm1.h"

AjudaContextual::AjudaContextual(TForm1& principal) : QObject(&principal), principal_(principal) {
  qApp->installEventFilter(this);
}

AjudaContextual::~AjudaContextual() {
  if (qApp) qApp->removeEventFilter(this);
  delete janela_;
}

JanelaAjuda* AjudaContextual::Janela() const {
  return janela_;
}

QString AjudaContextual::Pasta() const {
  const QString ficheiro = QString::fromStdString(principal_.Id.FicheiroAjuda);
  const QDir programa(QString::fromStdString(principal_.Id.PastaPrograma));
  return QFileInfo(programa.filePath(ficheiro)).absolutePath();
}

void AjudaContextual::AbrirTopico(std::string_view topico) {
  AbrirFicheiro(QString::fromStdString(FicheiroDoTopico(topico)));
}

void AjudaContextual::AbrirContexto(int contexto) {
  const std::string ficheiro = FicheiroDoContexto(contexto);
  AbrirFicheiro(
      QString::fromStdString(ficheiro.empty() ? FicheiroDoTopico(topico::Apresentacao) : ficheiro));
}

void AjudaContextual::AbrirFicheiro(const QString& ficheiro) {
  // Over a modal dialog the help window must belong to it, or the dialog would keep it from
  // being read; otherwise it belongs to the main window.
  QWidget* dono = QApplication::activeModalWidget();
  if (!dono || dono == janela_) dono = &principal_;
  if (!janela_) {
    janela_ = new JanelaAjuda(Pasta(), dono);
  } else if (janela_->parentWidget() != dono) {
    const QRect lugar = janela_->geometry();
    janela_->setParent(dono, Qt::Window);
    janela_->setGeometry(lugar);
  }
  janela_->AbrirPagina(ficheiro);
}

QString AjudaContextual::FicheiroDaJanela(const QWidget* janela) const {
  for (const QWidget* w = janela ? janela->window() : nullptr; w;
       w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    if (w == &principal_) {
      return QString::fromStdString(FicheiroDaPaginaPrincipal(principal_.PaginaActual()));
    }
    const QVariant propria = w->property("HelpContext");
    int contexto = propria.isValid() ? propria.toInt() : 0;
    if (contexto <= 0) contexto = ContextoDaJanela(w->objectName().toStdString());
    const std::string ficheiro = FicheiroDoContexto(contexto);
    if (!ficheiro.empty()) return QString::fromStdString(ficheiro);
  }
  return QString::fromStdString(FicheiroDoTopico(topico::Apresentacao));
}

void AjudaContextual::Devolver() {
  const QRect lugar = janela_->geometry();
  const bool visivel = janela_->isVisible();
  janela_->setParent(&principal_, Qt::Window);
  if (visivel) {
    janela_->setGeometry(lugar);
    janela_->show();
  }
}

bool AjudaContextual::eventFilter(QObject* objecto, QEvent* evento) {
  // A dialog that closes gives the help window back to the main window, which outlives it.
  if (evento->type() == QEvent::Hide && janela_ && objecto == janela_->parentWidget() &&
      objecto != &principal_) {
    Devolver();
    return false;
  }
  const bool tecla =
      evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress;
  if (!tecla || !objecto->isWidgetType()) return false;
  const auto* premida = static_cast<QKeyEvent*>(evento);
  if (premida->key() != Qt::Key_F1 || premida->modifiers() != Qt::NoModifier) return false;
  auto* widget = static_cast<QWidget*>(objecto);
  // In the help window F1 has nothing more to show.
  if (janela_ && widget->window() == janela_) return false;
  // Taken before any shortcut: the main window's F1 item would open the presentation whatever
  // the page.
  if (evento->type() == QEvent::ShortcutOverride) {
    evento->accept();
    return true;
  }
  AbrirFicheiro(FicheiroDaJanela(widget));
  return true;
}
