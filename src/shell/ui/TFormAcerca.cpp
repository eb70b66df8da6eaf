#include "shell/ui/TFormAcerca.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtGlobal>

#include "shell/AjudaLicencas.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"

namespace {

QLabel* Rotulo(const char* nome, const QString& texto, QWidget* parent) {
  auto* rotulo = new QLabel(texto, parent);
  rotulo->setObjectName(QString::fromLatin1(nome));
  rotulo->setAlignment(Qt::AlignCenter);
  return rotulo;
}

QString Licencas() {
  std::vector<Biblioteca> bibliotecas = BibliotecasDoNucleo();
  bibliotecas.insert(bibliotecas.begin(),
                     {"Qt", qVersion(), "LGPL versão 3 (GNU Lesser General Public License)"});
  QString html = QStringLiteral(
      "<table cellspacing=\"2\" cellpadding=\"2\">"
      "<tr><th align=\"left\">Biblioteca</th><th align=\"left\">Versão"
      "</th><th align=\"left\">Licença</th></tr>");
  for (const Biblioteca& b : bibliotecas) {
    html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                .arg(QString::fromStdString(b.nome).toHtmlEscaped(),
                     QString::fromStdString(b.versao).toHtmlEscaped(),
                     QString::fromStdString(b.licenca).toHtmlEscaped());
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

TFormAcerca::TFormAcerca(TForm1& principal) : QDialog(&principal), principal_(principal) {
  const TID& id = principal.Id;
  setObjectName(QStringLiteral("FormAcerca"));
  setWindowTitle(QString::fromStdString("Acerca do " + id.NomePrograma + " . . ."));
  setProperty("HelpContext", 1);

  QLabel* titulo = Rotulo("LabelTitulo", QString::fromStdString(id.TituloPrograma), this);
  QFont letra = titulo->font();
  letra.setPointSizeF(letra.pointSizeF() * 1.5);
  letra.setBold(true);
  titulo->setFont(letra);
  QLabel* versao =
      Rotulo("LabelVersao", QString::fromStdString("Versão " + id.VersaoPrograma), this);
  QLabel* data = Rotulo("LabelData", QString::fromStdString(id.DataPublicacao), this);
  QLabel* build = Rotulo("LabelBuild", QStringLiteral("Build %1").arg(id.BuildPrograma), this);

  auto* bibliotecas = new QTextBrowser(this);
  bibliotecas->setObjectName(QStringLiteral("MemoLicencas"));
  bibliotecas->setHtml(
      QStringLiteral("<p>Este programa usa as seguintes bibliotecas de código aberto, cada uma "
                     "sob a sua licença:</p>") +
      Licencas());
  bibliotecas->setMinimumHeight(190);

  auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
  fechar->setObjectName(QStringLiteral("RzBitBtnFechar"));
  fechar->setDefault(true);
  connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(fechar);
  botoes->addStretch();

  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(titulo);
  disposicao->addWidget(versao);
  disposicao->addWidget(data);
  disposicao->addWidget(build);
  disposicao->addSpacing(8);
  disposicao->addWidget(bibliotecas, 1);
  disposicao->addLayout(botoes);
  resize(480, 400);
  LarguraDoTitulo(*this);
}

int TFormAcerca::Mostrar() {
  return exec();
}

void TFormAcerca::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  CentrarJanela(*this, principal_);
}
