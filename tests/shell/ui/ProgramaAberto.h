#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/TID.h"
#include "shell/ui/Arranque.h"
#include "shell/ui/TForm1.h"
#include "storage/TDM.h"
#include "support/InteracaoGravada.h"
#include "support/ProgramaDeTeste.h"

// The program started, without its pauses, over a fresh program folder built by the build's
// System tree; its messages are recorded and answered by the script in interacao.
class ProgramaAberto {
 public:
  // antes: changes to the folder or the settings before the program starts.
  explicit ProgramaAberto(const std::function<void(ProgramaDeTeste&, TID&)>& antes = {}) {
    id_ = pasta_.CriarTID();
    if (antes) antes(pasta_, *id_);
    arranque_ = std::make_unique<Arranque>(*id_, false);
  }

  TForm1& janela() { return arranque_->janela(); }
  TDM& dm() { return arranque_->dm(); }
  TID& id() { return *id_; }
  Arranque& arranque() { return *arranque_; }
  const ProgramaDeTeste& pasta() const { return pasta_; }

  // A control of the main window or of one of its dialogs, by its object name.
  template <class T = QWidget>
  T* controlo(const char* nome) {
    return janela().findChild<T*>(QString::fromLatin1(nome));
  }

  // Types the name and key on the login page and presses "&Continuar".
  void Entrar(const QString& nome, const QString& chave = {}) {
    controlo<QLineEdit>("RzUserName")->setText(nome);
    controlo<QLineEdit>("RzUserPass")->setText(chave);
    controlo<QPushButton>("ButtonLogin")->click();
  }

  // Logs in as the supervisor and opens the current firm (working mode, processing page).
  void EntrarNaFirma() {
    Entrar(QStringLiteral("supervisor"));
    controlo<QPushButton>("RzBitBtnSeleccionar")->click();
  }

  InteracaoGravada interacao;

 private:
  ProgramaDeTeste pasta_;
  std::unique_ptr<TID> id_;
  std::unique_ptr<Arranque> arranque_;
};

// While it lives, runs fazer on the first modal dialog that opens, as soon as it is up; a
// dialog that fazer leaves open is then rejected, so that a test never hangs on it.
class EsperaDeDialogo {
 public:
  explicit EsperaDeDialogo(std::function<void(QWidget*)> fazer = {}) : fazer_(std::move(fazer)) {
    QObject::connect(&espera_, &QTimer::timeout, [this] {
      QWidget* dialogo = QApplication::activeModalWidget();
      if (!dialogo) return;
      espera_.stop();
      abriu_ = true;
      if (fazer_) fazer_(dialogo);
      if (dialogo->isVisible()) QMetaObject::invokeMethod(dialogo, "reject");
    });
    espera_.start(0);
  }
  EsperaDeDialogo(const EsperaDeDialogo&) = delete;
  EsperaDeDialogo& operator=(const EsperaDeDialogo&) = delete;

  bool abriu() const { return abriu_; }

 private:
  std::function<void(QWidget*)> fazer_;
  QTimer espera_;
  bool abriu_ = false;
};

// Runs fazer on the modal window that accao opens over the one now in front (nested dialogs
// included); a window fazer leaves open is then rejected. False when none opened.
inline bool NaJanelaQueAbre(const std::function<void()>& accao,
                            const std::function<void(QWidget*)>& fazer) {
  QWidget* antes = QApplication::activeModalWidget();
  bool abriu = false;
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    QWidget* janela = QApplication::activeModalWidget();
    if (!janela || janela == antes) return;
    espera.stop();
    abriu = true;
    fazer(janela);
    if (janela->isVisible()) QMetaObject::invokeMethod(janela, "reject");
  });
  espera.start(0);
  accao();
  return abriu;
}
