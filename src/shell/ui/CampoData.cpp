#include "shell/ui/CampoData.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The zero date: day 0 of the stored serials. The field shows it as empty.
const QDate Origem(1899, 12, 30);

}  // namespace

QDate ParaQDate(Data data) {
  return Origem.addDays(data.serie());
}

Data DeQDate(QDate data) {
  return Data::DaSerie(static_cast<std::int32_t>(Origem.daysTo(data)));
}

CampoData::CampoData(QWidget* parent) : QDateEdit(parent) {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));  // the short date format
  setMinimumDate(Origem);
  setSpecialValueText(QStringLiteral(" "));
  setCalendarPopup(true);

  auto* calendario = new QCalendarWidget(this);
  calendario->setGridVisible(true);
  setCalendarWidget(calendario);
  if (auto* disposicao = qobject_cast<QBoxLayout*>(calendario->layout())) {
    auto* botoes = new QHBoxLayout;
    auto* hoje = new QPushButton(QStringLiteral("Hoje"), calendario);
    auto* limpar = new QPushButton(QStringLiteral("Limpar"), calendario);
    botoes->addWidget(hoje);
    botoes->addWidget(limpar);
    disposicao->addLayout(botoes);
    connect(hoje, &QPushButton::clicked, this, [this, calendario] {
      setDate(QDate::currentDate());
      calendario->window()->hide();
    });
    connect(limpar, &QPushButton::clicked, this, [this, calendario] {
      setDate(Origem);
      calendario->window()->hide();
    });
  }
}

Data CampoData::data() const {
  return vazio() ? Data() : DeQDate(date());
}

void CampoData::definirData(Data data) {
  setDate(ParaQDate(data));
}

bool CampoData::vazio() const {
  return date() == Origem;
}

void CampoData::keyPressEvent(QKeyEvent* evento) {
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && AoPremirEnter) {
    AoPremirEnter();
    return;
  }
  QDateEdit::keyPressEvent(evento);
}
