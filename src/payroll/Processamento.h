#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/Data.h"
#include "shell/Definicoes.h"
#include "storage/BaseDados.h"

class TDM;

// The two processing runs over the employees of the open firm: the automatic run (every
// automatic allowance of each employee) and the special run (one chosen code for everyone).

struct PedidoProcessamento {
  Data data;
  double diasVencimento = 0;
  double diasAlimentacao = 0;  // automatic run only
  int desde = 1;               // employee numbers, inclusive
  int ate = 9999;
};

struct ResultadoProcessamento {
  int processados = 0;  // employees whose processing is stored
  ErroBD erro;          // why the run stopped early; the employees before it stay processed
};

// Receives the run's log, a line at a time, as it goes: an employee's line once the employee's
// processing is committed, so the log never names an employee a crash could still lose.
using RegistoProcessamento = std::function<void(const std::string& linha)>;
// Told, once per wait, that the run waits for another workstation to free the firm's file.
using EsperaPelaFirma = std::function<void()>;

// The date the dialogs propose: the main window's processing date when set, else the firm's
// last processing date when set, else the end of the working date's month.
Data DataProcessamentoPorOmissao(const EstadoPrincipal& estado, Data ultimaDaFirma,
                                 Data dataTrabalho);
// The automatic run's defaults: that date, the firm's salary and meal days, employees 1–9999.
PedidoProcessamento PedidoAutomaticoPorOmissao(TDM& dm, const EstadoPrincipal& estado,
                                               Data dataTrabalho);
// The special run's defaults: that date, 30 days, employees 1–9999.
PedidoProcessamento PedidoEspecialPorOmissao(TDM& dm, const EstadoPrincipal& estado,
                                             Data dataTrabalho);
// The codes the special run offers: those of kind "A", in code order (code, description).
std::vector<std::pair<int, std::string>> AbonosDoProcessamentoEspecial(TDM& dm);

// Why a run cannot take this request, empty when it can: a date outside 1900–2099, days or
// employee numbers out of range or not numbers, a reversed range, or for the special run a code
// it does not offer (0, no code, is accepted: the run then only deletes).
std::string RecusaDoProcessamento(TDM& dm, const PedidoProcessamento& pedido, bool automatico,
                                  int codigo = 0);
// How many employees the run would take part whose processing of the date exists: those it
// deletes or replaces.
int FuncionariosComProcessamento(TDM& dm, const PedidoProcessamento& pedido);

// The runs refuse what RecusaDoProcessamento refuses (error ebValidacao)
// before anything is written. The firm's processing date (and, for the automatic run, its days)
// are written once the run has stored its first employees.
ResultadoProcessamento ProcessamentoAutomatico(TDM& dm, EstadoPrincipal& estado,
                                               const PedidoProcessamento& pedido,
                                               const RegistoProcessamento& registo,
                                               const EsperaPelaFirma& aoEsperar = {});
// codigo 0 (none chosen) deletes the date's processings of the employees and stores none.
ResultadoProcessamento ProcessamentoEspecial(TDM& dm, EstadoPrincipal& estado,
                                             const PedidoProcessamento& pedido, int codigo,
                                             const RegistoProcessamento& registo,
                                             const EsperaPelaFirma& aoEsperar = {});
