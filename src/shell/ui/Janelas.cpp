#include "shell/ui/Janelas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "shell/Posicao.h"
#include "shell/TID.h"
#include "shell/ui/PainelLateral.h"
#include "shell/ui/TForm1.h"

namespace {

class FiltroDeEnter final : public QObject {
 public:
  FiltroDeEnter(std::function<void()> accao, QObject* parent)
      : QObject(parent), accao_(std::move(accao)) {}

 protected:
  bool eventFilter(QObject* objecto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        accao_();
        return true;
      }
    }
    return QObject::eventFilter(objecto, evento);
  }

 private:
  std::function<void()> accao_;
};

void DefinirTexto(QWidget& controlo, const QString& texto) {
  if (auto* rotulo = qobject_cast<QLabel*>(&controlo)) {
    rotulo->setText(texto);
  } else if (auto* botao = qobject_cast<QAbstractButton*>(&controlo)) {
    botao->setText(texto);
  } else if (auto* grupo = qobject_cast<QGroupBox*>(&controlo)) {
    grupo->setTitle(texto);
  } else {
    controlo.setWindowTitle(texto);
  }
}

void AplicarAoGrupo(GrupoRadioLateral& grupo, const LegendaAngola& legenda) {
  if (legenda.mudanca == LegendaAngola::Mudanca::RemoverItem) {
    grupo.removerItem(legenda.item);
  } else if (QRadioButton* botao = grupo.botao(legenda.item)) {
    botao->setText(QString::fromStdString(legenda.texto));
  }
}

}  // namespace

void CentrarJanela(QWidget& janela, const QWidget& dono, bool ajustar, int deslocamento) {
  const QRect r = dono.frameGeometry();
  DonoDaJanela posicao{{r.left(), r.top(), r.width(), r.height()}};
  if (const auto* principal = qobject_cast<const TForm1*>(&dono)) {
    posicao.principal = true;
    posicao.barraFerramentas = principal->Id.MostrarBarraFerramentas;
    posicao.menuLateral = principal->Id.MostrarMenuLateral;
  }
  const QSize tamanho = janela.frameGeometry().size();
  const Ponto p =
      PosicaoCentrada(posicao, tamanho.width(), tamanho.height(), ajustar, deslocamento);
  janela.move(p.x, p.y);
  janela.raise();
}

void SuspenderDesenho(QWidget* janela) {
  if (janela) janela->setUpdatesEnabled(false);
}

void RetomarDesenho(QWidget* janela) {
  if (!janela) return;
  janela->setUpdatesEnabled(true);
  janela->update();
}

void AplicarLegendas(QWidget& janela, const std::vector<LegendaAngola>& legendas) {
  for (const LegendaAngola& legenda : legendas) {
    const QString nome = QString::fromStdString(legenda.controlo);
    const QString texto = QString::fromStdString(legenda.texto);
    if (legenda.item >= 0) {
      if (auto* grupo = janela.findChild<GrupoRadioLateral*>(nome)) AplicarAoGrupo(*grupo, legenda);
    } else if (auto* accao = janela.findChild<QAction*>(nome)) {
      if (legenda.mudanca == LegendaAngola::Mudanca::Ocultar) {
        accao->setVisible(false);
      } else {
        accao->setText(texto);
      }
    } else if (auto* controlo = janela.findChild<QWidget*>(nome)) {
      if (legenda.mudanca == LegendaAngola::Mudanca::Ocultar) {
        controlo->hide();
      } else {
        DefinirTexto(*controlo, texto);
      }
    }
  }
}

void Esperar(int ms) {
  if (ms <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  QEventLoop espera;
  QTimer::singleShot(ms, &espera, &QEventLoop::quit);
  espera.exec();
}

QLabel* CriarTitulo(const QString& texto, QWidget* parent) {
  auto* titulo = new QLabel(texto, parent);
  titulo->setObjectName(QStringLiteral("RzPanelTitulo"));
  titulo->setAlignment(Qt::AlignCenter);
  QFont negrito = titulo->font();
  negrito.setBold(true);
  titulo->setFont(negrito);
  return titulo;
}

QFrame* CriarMoldura(QWidget* parent) {
  auto* moldura = new QFrame(parent);
  moldura->setFrameShape(QFrame::Panel);
  moldura->setFrameShadow(QFrame::Raised);
  return moldura;
}

void AoPremirEnter(QAbstractItemView* grelha, std::function<void()> accao) {
  grelha->installEventFilter(new FiltroDeEnter(std::move(accao), grelha));
}
