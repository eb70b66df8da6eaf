#pragma once

#include <string>

// The numbered options of the main window. Every menu item, toolbar button, side-menu choice and
// status-bar item carries one; the window's dispatcher (ExecutarOpcao) turns the number into
// what this table says.

struct Accao {
  enum class Tipo {
    Nenhuma,  // "Opção não disponível"
    Pagina,   // switch to page numero
    Opcao,    // run option numero
    Dialogo,  // show the dialog between EntrarEmOpcao and SairDeOpcao
    Propria,  // the window does it itself (views, login, calculator, …)
  };
  Tipo tipo = Tipo::Nenhuma;
  int numero = 0;
  std::string dialogo{};     // Dialogo: the form's class name; empty for nothing between
  std::string titulo = " ";  // Dialogo: the title bar meanwhile
  int paginaSeguinte = -1;   // Dialogo: the page shown afterwards, when any

  static Accao DaPagina(int pagina) { return {.tipo = Tipo::Pagina, .numero = pagina}; }
  static Accao DaOpcao(int opcao) { return {.tipo = Tipo::Opcao, .numero = opcao}; }
  static Accao DoDialogo(std::string dialogo, std::string titulo = " ", int seguinte = -1) {
    return {.tipo = Tipo::Dialogo,
            .numero = 0,
            .dialogo = std::move(dialogo),
            .titulo = std::move(titulo),
            .paginaSeguinte = seguinte};
  }
};

Accao AccaoDaOpcao(int numero);
