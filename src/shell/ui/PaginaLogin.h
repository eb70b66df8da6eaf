#pragma once

#include <QWidget>

#include "shell/ui/ConstrutorMenus.h"

class CampoData;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;

// The login page (TAB_LOGIN): the small page menu and the panel "Inicio de Sessão" with the
// user name, the key and the working date. Enter moves from field to field.
class PaginaLogin final : public QWidget {
 public:
  PaginaLogin(const ExecutarOpcaoFn& executar, QWidget* parent = nullptr);

  QFrame* painel() const { return painel_; }
  QLineEdit* nome() const { return nome_; }
  QLineEdit* chave() const { return chave_; }
  CampoData* data() const { return data_; }
  QPushButton* continuar() const { return continuar_; }

 private:
  QFrame* painel_;
  QLineEdit* nome_;
  QLineEdit* chave_;
  CampoData* data_;
  QPushButton* continuar_;
};
