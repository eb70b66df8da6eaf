#include "shell/ui/CampoData.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/DataDigitada.h"
#include "shell/TID.h"
#include "shell/ui/TForm1.h"

namespace {

// Day 0 of the stored serials, as a QDate.
const QDate Origem(1899, 12, 30);

QDate ParaQDate(Data data) {
  return Origem.addDays(data.serie());
}

Data DeQDate(QDate data) {
  return Data::DaSerie(static_cast<std::int32_t>(Origem.daysTo(data)));
}

QPushButton* Botao(const char* nome, const QString& legenda, QWidget* parent) {
  auto* botao = new QPushButton(legenda, parent);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setAutoDefault(false);
  return botao;
}

}  // namespace

CampoData::CampoData(QWidget* parent) : CampoDigitado(parent) {
  setMaxLength(10);
  setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"([\d/.\- ]*)")), this));
  const QIcon icone = QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                       style()->standardIcon(QStyle::SP_ArrowDown));
  QAction* abrir = addAction(icone, QLineEdit::TrailingPosition);
  abrir->setToolTip(QStringLiteral("Calendário (F4)"));
  connect(abrir, &QAction::triggered, this, &CampoData::abrirCalendario);
}

void CampoData::definirData(Data data) {
  Alterar(data);
  mostrarConfirmado();
}

std::string CampoData::ler(const QString& texto) {
  const DataDigitada lida = LerDataDigitada(texto.toStdString(), DataTrabalho());
  if (lida.erro.empty()) Alterar(lida.data);
  return lida.erro;
}

void CampoData::repor() {
  Alterar(confirmada_);
}

void CampoData::fixar() {
  confirmada_ = data_;
}

QString CampoData::apresentar(bool) const {
  return data_.vazia() ? QString() : QString::fromStdString(data_.texto());
}

void CampoData::keyPressEvent(QKeyEvent* evento) {
  const bool abrir = evento->key() == Qt::Key_F4 ||
                     (evento->key() == Qt::Key_Down && evento->modifiers() & Qt::AltModifier);
  if (abrir) {
    abrirCalendario();
    evento->accept();
    return;
  }
  CampoDigitado::keyPressEvent(evento);
}

void CampoData::abrirCalendario() {
  if (isReadOnly() || !isEnabled()) return;
  if (!calendario_) CriarCalendario();
  const QDate dia = ParaQDate(data_.vazia() ? DataTrabalho() : data_);
  grelha_->setSelectedDate(dia);
  grelha_->setCurrentPage(dia.year(), dia.month());
  calendario_->adjustSize();

  // Under the field, or over it where the screen ends below.
  QPoint canto = mapToGlobal(QPoint(0, height()));
  if (const QScreen* ecra = screen()) {
    const QRect area = ecra->availableGeometry();
    if (canto.y() + calendario_->height() > area.bottom()) {
      canto.setY(mapToGlobal(QPoint(0, 0)).y() - calendario_->height());
    }
    canto.setX(std::min(canto.x(), area.right() - calendario_->width()));
  }
  calendario_->move(canto);
  calendario_->show();
  grelha_->setFocus();
}

void CampoData::CriarCalendario() {
  calendario_ = new QFrame(this, Qt::Popup);
  calendario_->setObjectName(QStringLiteral("Calendario"));
  calendario_->setFrameShape(QFrame::StyledPanel);
  grelha_ = new QCalendarWidget(calendario_);
  grelha_->setObjectName(QStringLiteral("CalendarioGrelha"));
  grelha_->setLocale(QLocale(QLocale::Portuguese, QLocale::Angola));
  grelha_->setFirstDayOfWeek(Qt::Monday);
  grelha_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  grelha_->setGridVisible(true);
  grelha_->setMinimumDate(QDate(1900, 1, 1));
  grelha_->setMaximumDate(QDate(2099, 12, 31));
  grelha_->setMinimumSize(grelha_->sizeHint());

  QPushButton* hoje = Botao("BotaoHoje", QStringLiteral("Hoje"), calendario_);
  QPushButton* limpar = Botao("BotaoLimpar", QStringLiteral("Limpar"), calendario_);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(hoje);
  botoes->addStretch();
  botoes->addWidget(limpar);
  auto* disposicao = new QVBoxLayout(calendario_);
  disposicao->setContentsMargins(4, 4, 4, 4);
  disposicao->addWidget(grelha_);
  disposicao->addLayout(botoes);

  connect(grelha_, &QCalendarWidget::clicked, this, [this](QDate dia) { Escolher(DeQDate(dia)); });
  connect(grelha_, &QCalendarWidget::activated, this,
          [this](QDate dia) { Escolher(DeQDate(dia)); });
  connect(hoje, &QPushButton::clicked, this, [this] { Escolher(DataTrabalho()); });
  connect(limpar, &QPushButton::clicked, this, [this] { Escolher(Data()); });
}

void CampoData::Escolher(Data data) {
  calendario_->hide();
  Alterar(data);
  mostrarConfirmado();
  setFocus(Qt::PopupFocusReason);
}

void CampoData::Alterar(Data data) {
  if (data == data_) return;
  data_ = data;
  emit dataAlterada();
}

// The working date of the program the field belongs to; today in a field outside it.
Data CampoData::DataTrabalho() const {
  for (const QWidget* w = this; w; w = w->parentWidget()) {
    if (const auto* principal = qobject_cast<const TForm1*>(w)) {
      if (!principal->Id.DataTrabalho.porDefinir()) return principal->Id.DataTrabalho;
    }
  }
  return Data::Hoje();
}
