#pragma once

#include <string>

// The core never shows a window: where it must tell or ask the user it goes through the
// Interacao the front end installed (Qt dialogs in the program, scripted answers in tests,
// the console in corvapag-cli).

enum TipoMensagem : int {
  mtAviso = 0,
  mtErro = 1,
  mtInformacao = 2,
  mtConfirmacao = 3,
  mtPersonalizada = 4,
};

enum Botao : unsigned {
  mbNenhum = 0,
  mbSim = 1u << 0,
  mbNao = 1u << 1,
  mbOK = 1u << 2,
  mbCancelar = 1u << 3,
  mbAbortar = 1u << 4,
  mbRepetir = 1u << 5,
  mbIgnorar = 1u << 6,
  mbTodos = 1u << 7,
  mbNaoParaTodos = 1u << 8,
  mbSimParaTodos = 1u << 9,
  mbAjuda = 1u << 10,
};
using Botoes = unsigned;  // a set of Botao

enum class Som { Aviso, Erro, Informacao, Predefinido, Bip };

// The figures of an employee who already has processings in the month: what was subject and
// withheld before, in the month as now calculated, and what this processing adds.
struct AcumuladosMensais {
  int funcionario = 0;
  std::string nome;
  double anteriorSujeito = 0, anteriorRetido = 0;
  double mensalSujeito = 0, mensalRetido = 0;
  double actualSujeito = 0, actualRetido = 0;
  double taxaMensal = 0;
};

class Interacao {
 public:
  virtual ~Interacao() = default;
  // Shows a modal message and answers the button pressed; omissao, when one of botoes, is the
  // button Enter presses (and the answer of a front end nobody is watching).
  virtual Botao mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                         const std::string& titulo, Botao omissao) = 0;
  virtual void som(Som som) = 0;
  // Whether someone reads the messages and answers the questions. Nobody does in a batch run:
  // there a message says what to do instead of asking.
  virtual bool interactiva() const { return true; }
  // Shows the month's accumulated figures until the user closes them; by default as a message.
  virtual void acumulados(const AcumuladosMensais& acumulados);
};

// Installs the front end's Interacao (nullptr restores the silent one that answers mbNenhum).
void DefinirInteracao(Interacao* interacao);
Interacao& InteracaoActual();

// The sound that opens a message of each type.
Som SomDoTipo(TipoMensagem tipo);

// Plays the type's sound, then shows the message; titulo empty keeps the default caption.
Botao MostrarMensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes,
                      const std::string& titulo = {}, Botao omissao = mbNenhum);
// The accumulation panel of the month (ConsultarAcumulados).
void MostrarAcumulados(const AcumuladosMensais& acumulados);
void SinalErro();
void SinalAviso();
