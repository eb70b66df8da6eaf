#include "shell/ui/TFormImportar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/Interacao.h"
#include "shell/TID.h"
#include "shell/ui/Janelas.h"
#include "shell/ui/TForm1.h"
#include "storage/ImportacaoV2.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

const char* const Informacao[] = {
    "Esta opção importa os dados de uma versão 2 do programa para a versão actual.",
    "",
    "Todos os dados actuais da versão 3 (versão actual) serão apagados e substituidos pelos "
    "da versão 2 (versão antiga).",
    "",
    "Antes de continuar, reindexe os ficheiros no programa antigo e feche-o.",
    "",
    "É aconselhável fazer uma cópia de segurança dos dados actuais antes de continuar (o "
    "programa guarda também uma cópia completa na pasta Backups antes de importar).",
};

QString Q(const std::string& texto) {
  return QString::fromStdString(texto);
}

void Refrescar() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TFormImportar::TFormImportar(TForm1& principal)
    : QDialog(&principal),
      principal_(principal),
      paginas_(new QTabWidget(this)),
      continuarConfirmado_(new QCheckBox(QStringLiteral("Marque esta caixa para continuar"))),
      continuar_(new QPushButton(QStringLiteral("&Continuar"))),
      pasta_(new QLineEdit),
      procurar_(new QToolButton),
      todos_(new QCheckBox(QStringLiteral("Importar todos os ficheiros"))),
      comuns_(new QGroupBox(QStringLiteral(" Ficheiros Comuns "))),
      daFirma_(new QGroupBox(QStringLiteral(" Ficheiros específicos da Firma "))),
      importarConfirmado_(new QCheckBox(QStringLiteral("Marque para confirmar"))),
      importar_(new QPushButton(QStringLiteral("&Importar"))),
      progresso_(new QLabel(this)) {
  setObjectName(QStringLiteral("FormImportar"));
  setWindowTitle(QStringLiteral("Importação de ficheiros do CorvaPag Versão 2.x"));
  paginas_->setObjectName(QStringLiteral("PageControl"));
  continuarConfirmado_->setObjectName(QStringLiteral("CheckBoxContinuar"));
  continuar_->setObjectName(QStringLiteral("BtnContinuar"));
  pasta_->setObjectName(QStringLiteral("EditPasta"));
  procurar_->setObjectName(QStringLiteral("BtnProcurar"));
  procurar_->setText(QStringLiteral("..."));
  todos_->setObjectName(QStringLiteral("CheckBoxTodos"));
  comuns_->setObjectName(QStringLiteral("GroupBoxComuns"));
  daFirma_->setObjectName(QStringLiteral("GroupBoxFirma"));
  importarConfirmado_->setObjectName(QStringLiteral("CheckBoxConfirmar"));
  importar_->setObjectName(QStringLiteral("BtnImportar"));
  progresso_->setObjectName(QStringLiteral("LabelProgresso"));
  progresso_->hide();

  // Page 1: what the import does.
  auto* informacao = new QWidget;
  informacao->setObjectName(QStringLiteral("TabSheetInformacao"));
  auto* titulo = new QLabel(QStringLiteral("Leia com atenção antes de continuar"));
  QFont negrito = titulo->font();
  negrito.setBold(true);
  negrito.setPointSize(negrito.pointSize() + 2);
  titulo->setFont(negrito);
  QStringList linhas;
  for (const char* linha : Informacao)
    linhas << QString::fromUtf8(linha);
  auto* texto = new QLabel(linhas.join(QLatin1Char('\n')));
  texto->setObjectName(QStringLiteral("LabelInformacao"));
  texto->setWordWrap(true);
  texto->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* cancelar1 = new QPushButton(QStringLiteral("Cancelar"));
  cancelar1->setObjectName(QStringLiteral("BtnCancelarInformacao"));
  auto* botoes1 = new QHBoxLayout;
  botoes1->addWidget(continuarConfirmado_);
  botoes1->addStretch();
  botoes1->addWidget(continuar_);
  botoes1->addWidget(cancelar1);
  auto* p1 = new QVBoxLayout(informacao);
  p1->addWidget(titulo);
  p1->addWidget(texto, 1);
  p1->addLayout(botoes1);
  paginas_->addTab(informacao, QStringLiteral("Informação"));

  // Page 2: the folder and the tables.
  auto* dados = new QWidget;
  dados->setObjectName(QStringLiteral("TabSheetDados"));
  auto* linhaPasta = new QHBoxLayout;
  linhaPasta->addWidget(new QLabel(QStringLiteral("Pasta dos ficheiros antigos :")));
  linhaPasta->addWidget(pasta_, 1);
  linhaPasta->addWidget(procurar_);
  auto* grelhaComuns = new QVBoxLayout(comuns_);
  auto* grelhaFirma = new QGridLayout(daFirma_);
  int naFirma = 0;
  for (const TabelaImportada& t : TabelasImportadas()) {
    auto* caixa = new QCheckBox(QString::fromUtf8(t.caixa));
    caixa->setObjectName(QStringLiteral("CheckBox_") + QString::fromLatin1(t.tabela));
    if (t.daFirma) {
      grelhaFirma->addWidget(caixa, naFirma % 7, naFirma / 7);
      ++naFirma;
    } else {
      grelhaComuns->addWidget(caixa);
    }
    caixas_.push_back(caixa);
  }
  auto* grupos = new QHBoxLayout;
  grupos->addWidget(comuns_);
  grupos->addWidget(daFirma_, 1);
  auto* cancelar2 = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar2->setObjectName(QStringLiteral("BtnCancelar"));
  auto* botoes2 = new QHBoxLayout;
  botoes2->addWidget(importarConfirmado_);
  botoes2->addStretch();
  botoes2->addWidget(importar_);
  botoes2->addWidget(cancelar2);
  auto* p2 = new QVBoxLayout(dados);
  p2->addLayout(linhaPasta);
  p2->addWidget(todos_);
  p2->addLayout(grupos, 1);
  p2->addLayout(botoes2);
  paginas_->addTab(dados, QStringLiteral("Dados"));

  auto* disposicao = new QVBoxLayout(this);
  disposicao->addWidget(progresso_);
  disposicao->addWidget(paginas_);
  setMinimumSize(720, 460);

  connect(continuarConfirmado_, &QCheckBox::toggled, continuar_, &QWidget::setEnabled);
  connect(importarConfirmado_, &QCheckBox::toggled, importar_, &QWidget::setEnabled);
  connect(continuar_, &QPushButton::clicked, this, [this] {
    paginas_->setTabEnabled(1, true);
    paginas_->setCurrentIndex(1);
    pasta_->setFocus();
  });
  connect(todos_, &QCheckBox::toggled, this, [this](bool todos) {
    comuns_->setEnabled(!todos);
    daFirma_->setEnabled(!todos);
  });
  connect(procurar_, &QToolButton::clicked, this, &TFormImportar::ProcurarPasta);
  connect(importar_, &QPushButton::clicked, this, &TFormImportar::ImportarClick);
  connect(cancelar1, &QPushButton::clicked, this, &QDialog::reject);
  connect(cancelar2, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormImportar::Mostrar() {
  principal_.EntrarEmOpcao(windowTitle());
  return exec();
}

void TFormImportar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (emCurso_) return;
  CentrarJanela(*this, principal_);
  paginas_->setCurrentIndex(0);
  paginas_->setTabEnabled(1, false);
  continuarConfirmado_->setChecked(false);
  importarConfirmado_->setChecked(false);
  continuar_->setEnabled(false);
  importar_->setEnabled(false);
  todos_->setChecked(true);
  comuns_->setEnabled(false);
  daFirma_->setEnabled(false);
  for (QCheckBox* caixa : caixas_)
    caixa->setChecked(true);
  continuarConfirmado_->setFocus();
}

void TFormImportar::reject() {
  if (emCurso_) return;  // the import runs to its end
  principal_.SairDeOpcao();
  QDialog::reject();
}

void TFormImportar::ProcurarPasta() {
  const QString ficheiro = QFileDialog::getOpenFileName(
      this, QStringLiteral("Seleccione o ficheiro de firmas da versão antiga"), pasta_->text(),
      QStringLiteral("Ficheiro de Firmas (Firm.dbf FIRM.DBF firm.dbf);;Todos os ficheiros (*)"));
  if (ficheiro.isEmpty()) return;
  const QString pasta = QFileInfo(ficheiro).absolutePath();
  if (ProcurarFicheiro(pasta.toStdString(), "firm.dbf").empty()) {
    MostrarMensagem("O ficheiro de firmas FIRM.DBF\r\nnão existe na pasta indicada.", mtErro, mbOK,
                    " Erro de parâmetros");
    return;
  }
  pasta_->setText(pasta);
}

void TFormImportar::Encolher() {
  geometriaNormal_ = geometry();
  paginas_->setEnabled(false);
  paginas_->hide();
  progresso_->show();
  setMinimumSize(0, 0);
  const QRect janela = principal_.geometry();
  setGeometry(janela.left(), janela.top() + 4, janela.width(),
              progresso_->sizeHint().height() + 24);
  Refrescar();
}

void TFormImportar::Restaurar() {
  progresso_->hide();
  paginas_->show();
  paginas_->setEnabled(true);
  setMinimumSize(720, 460);
  setGeometry(geometriaNormal_);
  Refrescar();
}

void TFormImportar::ImportarClick() {
  principal_.MostrarPagina(pagina::Firmas);
  PedidoImportacao pedido;
  pedido.origem = pasta_->text().trimmed().toStdString();
  for (std::size_t i = 0; i < caixas_.size(); ++i) {
    if (todos_->isChecked() || caixas_[i]->isChecked())
      pedido.tabelas.insert(TabelasImportadas()[i].tabela);
  }
  int feitos = 0;
  pedido.aoTitulo = [this, &feitos](const std::string& titulo) {
    progresso_->setText(Q(titulo) + QStringLiteral("   (ficheiros importados: %1)").arg(feitos));
    Refrescar();
  };
  pedido.aoFicheiro = [&feitos](const EstatisticaImportacao&) { ++feitos; };
  pedido.aoPasso = Refrescar;
  // The core checks the template and the folder first (and says why it refuses); only then
  // does the dialog become a strip.
  bool encolhido = false;
  pedido.aoComecar = [this, &encolhido] {
    emCurso_ = encolhido = true;
    Encolher();
  };
  const ResultadoImportacao resultado = ImportarVersao2(principal_.DM, principal_.Id, pedido);
  emCurso_ = false;
  if (encolhido) Restaurar();
  if (!resultado.iniciada) {
    if (ProcurarFicheiro(pedido.origem, "firm.dbf").empty()) pasta_->setFocus();
    return;
  }
  principal_.MostrarPagina(pagina::Firmas);
  principal_.PosicionarFirmaCorrente();
  MostrarEstatisticas(resultado.ficheiros, Q(resultado.arquivo.string()));
  if (resultado.concluida) accept();
}

void TFormImportar::MostrarEstatisticas(const std::vector<EstatisticaImportacao>& ficheiros,
                                        const QString& arquivo) {
  QDialog janela(this);
  janela.setObjectName(QStringLiteral("FormEstatisticas"));
  janela.setWindowTitle(QStringLiteral("Estatística da importação"));
  auto* tabela = new QTableWidget(static_cast<int>(ficheiros.size()), 7, &janela);
  tabela->setObjectName(QStringLiteral("GrelhaEstatisticas"));
  tabela->setHorizontalHeaderLabels({QStringLiteral("Ficheiro"), QStringLiteral("Firma"),
                                     QStringLiteral("Lidos"), QStringLiteral("Importados"),
                                     QStringLiteral("Apagados"), QStringLiteral("Vazios"),
                                     QStringLiteral("Rejeitados")});
  tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela->setSelectionMode(QAbstractItemView::NoSelection);
  tabela->setFocusPolicy(Qt::NoFocus);
  tabela->verticalHeader()->hide();
  for (int r = 0; r < static_cast<int>(ficheiros.size()); ++r) {
    const EstatisticaImportacao& f = ficheiros[static_cast<std::size_t>(r)];
    const QStringList celulas = {
        Q(f.ficheiro) + (f.substituida ? QString() : QStringLiteral(" (não importado)")),
        Q(f.firma),
        QString::number(f.lidos),
        QString::number(f.importados),
        QString::number(f.apagados),
        QString::number(f.vazios),
        QString::number(f.rejeitados)};
    for (int c = 0; c < celulas.size(); ++c) {
      auto* celula = new QTableWidgetItem(celulas[c]);
      if (c >= 2) celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabela->setItem(r, c, celula);
    }
  }
  tabela->resizeColumnsToContents();
  auto* nota =
      new QLabel(QStringLiteral("Cópia dos dados anteriores à importação:\n") + arquivo, &janela);
  nota->setObjectName(QStringLiteral("LabelArquivo"));
  nota->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* fechar = new QDialogButtonBox(QDialogButtonBox::Close, &janela);
  fechar->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fechar"));
  connect(fechar, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
  auto* disposicao = new QVBoxLayout(&janela);
  disposicao->addWidget(tabela);
  disposicao->addWidget(nota);
  disposicao->addWidget(fechar);
  janela.resize(640, 420);
  CentrarJanela(janela, principal_);
  janela.exec();
}
