#pragma once

#include <QWidget>
#include <initializer_list>
#include <string>

class Grelha;
class QHBoxLayout;
class QPushButton;

// A page of the main window that lists one table: its grid over a row of buttons.
class PaginaGrelha final : public QWidget {
 public:
  struct Botao {
    const char* nome;
    const char* legenda;
  };

  PaginaGrelha(const QString& nome, Grelha* grelha, std::initializer_list<Botao> botoes,
               QWidget* parent = nullptr);

  Grelha* grelha() const { return grelha_; }
  QPushButton* botao(const char* nome) const;
  // Where the page puts controls of its own beside the buttons.
  QHBoxLayout* barraDeBotoes() const { return botoes_; }
  // Where the page puts controls of its own over the grid.
  void acrescentarNoTopo(QWidget* controlo);

 private:
  Grelha* grelha_;
  QHBoxLayout* botoes_;
};

// The buttons of the reference and code table pages, named after their page.
struct BotoesDeTabela {
  explicit BotoesDeTabela(int pagina)
      : editar("RzBitBtnEditar" + std::to_string(pagina)),
        inserir("RzBitBtnInserir" + std::to_string(pagina)),
        apagar("RzBitBtnApagar" + std::to_string(pagina)),
        imprimir("RzBitBtnImprimir" + std::to_string(pagina)) {}
  std::string editar, inserir, apagar, imprimir;
};
