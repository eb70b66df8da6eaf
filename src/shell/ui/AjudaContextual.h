#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string>
#include <string_view>

class JanelaAjuda;
class TForm1;
class QWidget;

// The program's help: F1 anywhere opens the guide's page of the window in front (a dialog's
// context, or the main window's page), the help buttons open their topics; all in the one help
// window, created at the first need.
class AjudaContextual final : public QObject {
  Q_OBJECT

 public:
  // Watches the keys of the whole application from now on.
  explicit AjudaContextual(TForm1& principal);
  ~AjudaContextual() override;

  void AbrirTopico(std::string_view topico);
  void AbrirContexto(int contexto);
  // A page of the guide's folder by its file name.
  void AbrirFicheiro(const QString& ficheiro);
  // The page F1 opens when janela is in front.
  QString FicheiroDaJanela(const QWidget* janela) const;
  // The guide's folder.
  QString Pasta() const;

  // The help window, once one has been opened; null before.
  JanelaAjuda* Janela() const;

 protected:
  bool eventFilter(QObject* objecto, QEvent* evento) override;

 private:
  // Back to the main window, in the same place and as visible as it was.
  void Devolver();

  TForm1& principal_;
  QPointer<JanelaAjuda> janela_;
};
