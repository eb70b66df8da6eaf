#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;

// A page of the guide that holds every word searched for.
struct PaginaEncontrada {
  QString ficheiro;  // name of the page in the guide's folder
  QString titulo;
  int ocorrencias = 0;
};

// The pages of the guide's folder whose text holds every word of texto, ignoring case and
// accents, the pages with most occurrences first. Nothing for a text without words.
QList<PaginaEncontrada> ProcurarNasPaginas(const QString& pasta, const QString& texto);

// The help window: the guide's contents and a search on the left, the page on the right, with
// back, forward and the contents page. One window for the whole program.
class JanelaAjuda final : public QWidget {
  Q_OBJECT

 public:
  // pasta: the guide's folder, index.html its contents page.
  explicit JanelaAjuda(QString pasta, QWidget* parent = nullptr);

  // Shows the page (a file name of the guide's folder), in front of the window in front.
  void AbrirPagina(const QString& ficheiro);
  // The page on show, as a file name of the guide's folder.
  QString PaginaActual() const;
  void Procurar(const QString& texto);

  QTextBrowser* texto() const { return texto_; }

 private:
  void PreencherConteudo();
  void MostrarResultados();
  // The contents list and the title follow the page shown.
  void AoMudarDePagina(const QString& actual);

  QString pasta_;
  QTabWidget* lado_;
  QListWidget* conteudo_;
  QLineEdit* pesquisa_;
  QListWidget* resultados_;
  QLabel* resumo_;
  QTextBrowser* texto_;
  QToolButton* anterior_;
  QToolButton* seguinte_;
};
