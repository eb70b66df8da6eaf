#include "shell/ui/Janelas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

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

// A window placed over its owner stays whole on the owner's screen.
Ponto DentroDoEcra(Ponto p, QSize tamanho, const QWidget& dono) {
  const QScreen* ecra = dono.screen();
  if (!ecra) return p;
  const QRect area = ecra->availableGeometry();
  p.x = std::max(area.left(), std::min(p.x, area.right() + 1 - tamanho.width()));
  p.y = std::max(area.top(), std::min(p.y, area.bottom() + 1 - tamanho.height()));
  return p;
}

}  // namespace

QMargins MolduraDe(const QWidget& janela) {
  if (janela.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  for (const QWidget* w = &janela; w;
       w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    const QRect moldura = w->frameGeometry();
    const QRect dentro = w->geometry();
    const QMargins margens(dentro.left() - moldura.left(), dentro.top() - moldura.top(),
                           moldura.right() - dentro.right(), moldura.bottom() - dentro.bottom());
    if (!margens.isNull()) return margens;
  }
  return {};
}

void CentrarJanela(QWidget& janela, const QWidget& dono, bool ajustar, int deslocamento) {
  const QRect r = dono.frameGeometry();
  DonoDaJanela posicao{{r.left(), r.top(), r.width(), r.height()}};
  if (const auto* principal = qobject_cast<const TForm1*>(&dono)) {
    posicao.principal = true;
    posicao.barraFerramentas = principal->Id.MostrarBarraFerramentas;
    posicao.menuLateral = principal->Id.MostrarMenuLateral;
  }
  const QMargins moldura = MolduraDe(janela);
  const QSize tamanho = janela.size().grownBy(moldura);
  const Ponto p = DentroDoEcra(
      PosicaoCentrada(posicao, tamanho.width(), tamanho.height(), ajustar, deslocamento), tamanho,
      dono);
  // The window is placed by its inside, which the window system keeps where it is told at every
  // opening; a place given for the frame is not kept alike before and after the first framing.
  const QRect lugar(QPoint(p.x + moldura.left(), p.y + moldura.top()), janela.size());
  janela.setGeometry(lugar);
  // Shown again in the place it had, a window is only kept there when its place is given anew.
  if (QWindow* nativa = janela.windowHandle()) nativa->setGeometry(lugar);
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
    if (janela.objectName() == nome) {
      janela.setWindowTitle(texto);
    } else if (legenda.item >= 0) {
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

void DefinirSoLeitura(QWidget& campo, bool soLeitura) {
  if (auto* linha = qobject_cast<QLineEdit*>(&campo)) {
    linha->setReadOnly(soLeitura);
  } else if (auto* numero = qobject_cast<QAbstractSpinBox*>(&campo)) {
    numero->setReadOnly(soLeitura);
  }
  campo.setFocusPolicy(soLeitura ? Qt::NoFocus : Qt::StrongFocus);
  if (!soLeitura) {
    campo.setPalette(QPalette());
    return;
  }
  QPalette paleta = campo.palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
  campo.setPalette(paleta);
}

void DisporConfirmacaoDeApagar(QDialog& janela, QLayout* textos, QCheckBox* confirmar,
                               QPushButton* apagar, QPushButton* cancelar) {
  cancelar->setText(QStringLiteral("&Cancelar"));
  cancelar->setDefault(true);
  apagar->setAutoDefault(false);
  auto* icone = new QLabel(&janela);
  icone->setPixmap(janela.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
  auto* cima = new QHBoxLayout;
  cima->addWidget(icone, 0, Qt::AlignTop);
  cima->addLayout(textos, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(apagar);
  botoes->addWidget(cancelar);
  auto* disposicao = new QVBoxLayout(&janela);
  disposicao->addLayout(cima);
  disposicao->addSpacing(8);
  disposicao->addWidget(confirmar);
  disposicao->addLayout(botoes);
  QObject::connect(confirmar, &QCheckBox::toggled, apagar, &QPushButton::setEnabled);
  QObject::connect(cancelar, &QPushButton::clicked, &janela, &QDialog::reject);
}

void LarguraDoTitulo(QWidget& janela) {
  // The window manager draws the title in a bold face of about the program's size, beside an
  // icon and three buttons.
  constexpr int IconeEBotoes = 110;
  QFont negrito = janela.font();
  negrito.setBold(true);
  const int largura = QFontMetrics(negrito).horizontalAdvance(janela.windowTitle()) + IconeEBotoes;
  if (janela.minimumWidth() < largura) janela.setMinimumWidth(largura);
}
