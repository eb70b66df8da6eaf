#include "reports/ui/TFormTestGrid.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/ui/ModeloFonteMapa.h"
#include "shell/ui/Janelas.h"

namespace {

constexpr int Largura = 1278;
constexpr int AlturaMaxima = 700;

}  // namespace

TFormTestGrid::TFormTestGrid(QWidget* dono)
    : QWidget(dono, Qt::Window), grelha_(new QTableView(this)), sql_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("FormTestGrid"));
  grelha_->setObjectName(QStringLiteral("DBGrid1"));
  grelha_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grelha_->verticalHeader()->setDefaultSectionSize(grelha_->fontMetrics().height() + 4);
  sql_->setObjectName(QStringLiteral("Memo1"));
  sql_->setReadOnly(true);
  sql_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  sql_->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* divisao = new QSplitter(Qt::Vertical, this);
  divisao->addWidget(grelha_);
  divisao->addWidget(sql_);
  divisao->setStretchFactor(0, 3);
  divisao->setStretchFactor(1, 1);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(divisao);
}

void TFormTestGrid::Mostrar(FonteMapa& fonte, const QString& sql, const QString& titulo) {
  close();
  auto* anterior = modelo_;
  modelo_ = new ModeloFonteMapa(fonte, this);
  grelha_->setModel(modelo_);
  delete anterior;
  grelha_->resizeColumnsToContents();
  sql_->setPlainText(sql);
  setWindowTitle(titulo);

  const QMargins moldura = MolduraDe(*this);
  int altura = AlturaMaxima;
  if (const QScreen* ecra = screen())
    altura =
        std::min(altura, ecra->availableGeometry().height() - 2 - moldura.top() - moldura.bottom());
  // The frame's top left corner at (1, 1), as wide as the 1280 screen allows.
  setGeometry(1 + moldura.left(), 1 + moldura.top(), Largura - moldura.left() - moldura.right(),
              altura);
  show();
  raise();
}
