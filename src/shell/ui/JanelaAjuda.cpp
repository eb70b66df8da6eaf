#include "shell/ui/JanelaAjuda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString LerPagina(const QString& caminho) {
  QFile ficheiro(caminho);
  if (!ficheiro.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(ficheiro.readAll());
}

QString TituloDe(const QString& html, const QString& omissao) {
  static const QRegularExpression titulo(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = titulo.match(html);
  return m.hasMatch() ? m.captured(1).trimmed() : omissao;
}

// Text without case or accents: "Declaração" and "declaracao" are the same word.
QString SemAcentos(const QString& texto) {
  const QString decomposto = texto.normalized(QString::NormalizationForm_D);
  QString simples;
  simples.reserve(decomposto.size());
  for (const QChar c : decomposto) {
    if (c.category() != QChar::Mark_NonSpacing) simples += c.toLower();
  }
  return simples;
}

// The words of a page as a reader sees them.
QString TextoSimples(const QString& html) {
  QTextDocument documento;
  documento.setHtml(html);
  return SemAcentos(documento.toPlainText());
}

QToolButton* Botao(const char* nome, const QString& texto, QStyle::StandardPixmap icone,
                   QWidget* parent) {
  auto* botao = new QToolButton(parent);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setText(texto);
  botao->setIcon(parent->style()->standardIcon(icone));
  botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  botao->setAutoRaise(true);
  return botao;
}

}  // namespace

QList<PaginaEncontrada> ProcurarNasPaginas(const QString& pasta, const QString& texto) {
  static const QRegularExpression separador(QStringLiteral("\\W+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
  const QStringList palavras = SemAcentos(texto).split(separador, Qt::SkipEmptyParts);
  QList<PaginaEncontrada> encontradas;
  if (palavras.isEmpty()) return encontradas;
  const QDir dir(pasta);
  for (const QString& nome : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    const QString html = LerPagina(dir.filePath(nome));
    const QString simples = TextoSimples(html);
    int total = 0;
    for (const QString& palavra : palavras) {
      const int n = static_cast<int>(simples.count(palavra));
      if (n == 0) {
        total = 0;
        break;
      }
      total += n;
    }
    if (total > 0) encontradas.append({nome, TituloDe(html, nome), total});
  }
  std::stable_sort(encontradas.begin(), encontradas.end(),
                   [](const PaginaEncontrada& a, const PaginaEncontrada& b) {
                     return a.ocorrencias > b.ocorrencias;
                   });
  return encontradas;
}

JanelaAjuda::JanelaAjuda(QString pasta, QWidget* parent)
    : QWidget(parent, Qt::Window),
      pasta_(std::move(pasta)),
      lado_(new QTabWidget(this)),
      conteudo_(new QListWidget(this)),
      pesquisa_(new QLineEdit(this)),
      resultados_(new QListWidget(this)),
      resumo_(new QLabel(this)),
      texto_(new QTextBrowser(this)),
      anterior_(Botao("BotaoAnterior", QStringLiteral("&Anterior"), QStyle::SP_ArrowBack, this)),
      seguinte_(
          Botao("BotaoSeguinte", QStringLiteral("&Seguinte"), QStyle::SP_ArrowForward, this)) {
  setObjectName(QStringLiteral("JanelaAjuda"));
  setWindowTitle(QStringLiteral("Instruções do programa"));
  conteudo_->setObjectName(QStringLiteral("ListaConteudo"));
  pesquisa_->setObjectName(QStringLiteral("EditPesquisa"));
  pesquisa_->setPlaceholderText(QStringLiteral("Palavras a procurar"));
  resultados_->setObjectName(QStringLiteral("ListaResultados"));
  resumo_->setObjectName(QStringLiteral("LabelResultados"));
  resumo_->setWordWrap(true);
  texto_->setObjectName(QStringLiteral("TextoAjuda"));
  texto_->setSearchPaths({pasta_});
  // The pages link their style sheet for any browser; the viewer does not follow that link, so
  // it gets the same sheet as its own.
  texto_->document()->setDefaultStyleSheet(
      LerPagina(QDir(pasta_).filePath(QStringLiteral("estilo.css"))));
  texto_->setOpenExternalLinks(true);

  QToolButton* inicio =
      Botao("BotaoInicio", QStringLiteral("&Conteúdo"), QStyle::SP_DirHomeIcon, this);
  auto* barra = new QHBoxLayout;
  barra->addWidget(anterior_);
  barra->addWidget(seguinte_);
  barra->addWidget(inicio);
  barra->addStretch();

  auto* procurar = new QPushButton(QStringLiteral("&Procurar"), this);
  procurar->setObjectName(QStringLiteral("BotaoProcurar"));
  auto* paginaPesquisa = new QWidget(lado_);
  auto* linhaPesquisa = new QHBoxLayout;
  linhaPesquisa->addWidget(pesquisa_, 1);
  linhaPesquisa->addWidget(procurar);
  auto* disposicaoPesquisa = new QVBoxLayout(paginaPesquisa);
  disposicaoPesquisa->addLayout(linhaPesquisa);
  disposicaoPesquisa->addWidget(resumo_);
  disposicaoPesquisa->addWidget(resultados_, 1);
  lado_->setObjectName(QStringLiteral("TabAjuda"));
  lado_->addTab(conteudo_, QStringLiteral("Índice"));
  lado_->addTab(paginaPesquisa, QStringLiteral("Pesquisar"));

  auto* divisor = new QSplitter(this);
  divisor->addWidget(lado_);
  divisor->addWidget(texto_);
  divisor->setStretchFactor(1, 1);
  divisor->setSizes({260, 640});
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(4, 4, 4, 4);
  disposicao->addLayout(barra);
  disposicao->addWidget(divisor, 1);
  resize(940, 640);

  connect(anterior_, &QToolButton::clicked, texto_, &QTextBrowser::backward);
  connect(seguinte_, &QToolButton::clicked, texto_, &QTextBrowser::forward);
  connect(inicio, &QToolButton::clicked, this,
          [this] { AbrirPagina(QStringLiteral("index.html")); });
  connect(texto_, &QTextBrowser::backwardAvailable, anterior_, &QToolButton::setEnabled);
  connect(texto_, &QTextBrowser::forwardAvailable, seguinte_, &QToolButton::setEnabled);
  // The browser tells the new page before its source() follows.
  connect(texto_, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& fonte) { AoMudarDePagina(fonte.fileName()); });
  const auto abrirItem = [this](QListWidgetItem* item) {
    if (item) AbrirPagina(item->data(Qt::UserRole).toString());
  };
  connect(conteudo_, &QListWidget::itemActivated, this, abrirItem);
  connect(conteudo_, &QListWidget::itemClicked, this, abrirItem);
  connect(resultados_, &QListWidget::itemActivated, this, abrirItem);
  connect(resultados_, &QListWidget::itemClicked, this, abrirItem);
  connect(procurar, &QPushButton::clicked, this, [this] { Procurar(pesquisa_->text()); });
  connect(pesquisa_, &QLineEdit::returnPressed, this, [this] { Procurar(pesquisa_->text()); });
  anterior_->setEnabled(false);
  seguinte_->setEnabled(false);
  PreencherConteudo();
}

// The contents list follows the links of the contents page, in its order.
void JanelaAjuda::PreencherConteudo() {
  conteudo_->clear();
  const QDir dir(pasta_);
  const QString indice = LerPagina(dir.filePath(QStringLiteral("index.html")));
  if (indice.isEmpty()) return;
  auto* topo = new QListWidgetItem(TituloDe(indice, QStringLiteral("Índice")), conteudo_);
  topo->setData(Qt::UserRole, QStringLiteral("index.html"));
  static const QRegularExpression ligacao(QStringLiteral("href=\"([^\"#:]+\\.html)\""));
  QStringList vistas{QStringLiteral("index.html")};
  for (const QRegularExpressionMatch& m : ligacao.globalMatch(indice)) {
    const QString nome = m.captured(1);
    if (vistas.contains(nome)) continue;
    vistas.append(nome);
    const QString pagina = LerPagina(dir.filePath(nome));
    if (pagina.isEmpty()) continue;
    auto* item = new QListWidgetItem(QStringLiteral("    ") + TituloDe(pagina, nome), conteudo_);
    item->setData(Qt::UserRole, nome);
  }
}

void JanelaAjuda::AbrirPagina(const QString& ficheiro) {
  const QString caminho = QDir(pasta_).filePath(ficheiro);
  if (QFileInfo::exists(caminho)) {
    texto_->setSource(QUrl::fromLocalFile(caminho));
  } else {
    texto_->setHtml(
        QStringLiteral("<h2>Página não encontrada</h2><p>A página de ajuda "
                       "<b>%1</b> não existe na pasta <b>%2</b>. Reinstale o "
                       "programa para repor as instruções.</p>")
            .arg(ficheiro.toHtmlEscaped(), QDir::toNativeSeparators(pasta_).toHtmlEscaped()));
  }
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

QString JanelaAjuda::PaginaActual() const {
  return texto_->source().fileName();
}

void JanelaAjuda::Procurar(const QString& texto) {
  pesquisa_->setText(texto);
  lado_->setCurrentIndex(1);
  resultados_->clear();
  const QList<PaginaEncontrada> paginas = ProcurarNasPaginas(pasta_, texto);
  for (const PaginaEncontrada& p : paginas) {
    auto* item = new QListWidgetItem(p.titulo, resultados_);
    item->setData(Qt::UserRole, p.ficheiro);
  }
  if (texto.trimmed().isEmpty()) {
    resumo_->setText(QStringLiteral("Escreva as palavras a procurar."));
  } else if (paginas.isEmpty()) {
    resumo_->setText(QStringLiteral("Nenhuma página contém todas as palavras."));
  } else {
    resumo_->setText(paginas.size() == 1
                         ? QStringLiteral("1 página encontrada.")
                         : QStringLiteral("%1 páginas encontradas.").arg(paginas.size()));
    resultados_->setCurrentRow(0);
  }
}

void JanelaAjuda::AoMudarDePagina(const QString& actual) {
  const QString titulo = texto_->documentTitle();
  setWindowTitle(titulo.isEmpty() ? QStringLiteral("Instruções do programa")
                                  : QStringLiteral("Instruções do programa - ") + titulo);
  for (int i = 0; i < conteudo_->count(); ++i) {
    if (conteudo_->item(i)->data(Qt::UserRole).toString() == actual) {
      const QSignalBlocker bloqueio(conteudo_);
      conteudo_->setCurrentRow(i);
      return;
    }
  }
}
