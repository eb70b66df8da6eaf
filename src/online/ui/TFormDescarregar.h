#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "online/ui/DescarregadorHttp.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The downloader with its progress window: "A descarregar" the file, from its address, to its
// folder, with the progress, the transfer rate and the times; "Cancelar" stops the transfer
// (901). The window stays up, over the main window, while the transfer runs, and closes with
// it.
class TFormDescarregar final : public QDialog, public Descarregador {
  Q_OBJECT

 public:
  explicit TFormDescarregar(QWidget* principal);

  int Descarregar(const std::string& base, const std::string& nome,
                  const std::filesystem::path& pasta,
                  std::int64_t tamanhoMaximo = TamanhoMaximo) override;

  DescarregadorHttp& http() { return http_; }

 public slots:
  // Escape, like "Cancelar", stops the transfer; the window closes when it has stopped.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Comecar(const QUrl& origem, const QString& destino);
  void Progredir(qint64 recebidos, qint64 total);

  QWidget* principal_;
  DescarregadorHttp http_;
  QElapsedTimer relogio_;
  QLabel* estado_;
  QLabel* ficheiro_;
  QLabel* origem_;
  QLabel* destino_;
  QProgressBar* progresso_;
  QLabel* completado_;
  QLabel* taxa_;
  QLabel* estimado_;
  QLabel* decorrido_;
  QPushButton* cancelar_;
  QPushButton* fechar_;
};
