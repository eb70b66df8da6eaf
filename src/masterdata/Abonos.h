#pragma once

#include <optional>
#include <string>
#include <vector>

class BaseDados;
class Tabela;

// The allowance and absence codes (abon) and their groups (grup).

// The type letter a group gives its codes: 20–29 "B" (discounts, absences), 30–39 "C"
// (employee deductions), 40–49 "D" (employer charges), any other "A" (earnings).
std::string TipoDoGrupo(int grupo);

// The code the editor proposes for a new allowance: 1 on an empty table, the highest code + 1
// while it is below 99, else 0 for the user to fill in.
int ProporCodigoAbono(std::optional<int> maiorCodigo);
// The highest code of abon in the common database; nothing on an empty table.
std::optional<int> MaiorCodigoAbono(BaseDados& comum);

// A group of grup, as the code editor lists them.
struct GrupoDeAbonos {
  int codigo = 0;
  std::string descricao;
};
// Every group, in code order.
std::vector<GrupoDeAbonos> GruposDeAbonos(BaseDados& comum);

// Fills a new row of abon (in insert state) with the editor's defaults.
void PreencherAbonoNovo(Tabela& abonos);

// A choice of the editor's lists: the stored value and the text the user reads.
struct OpcaoDeLista {
  int valor;
  const char* texto;
};

// The editor's lists, in the order they are offered.
const std::vector<OpcaoDeLista>& RegrasDeQuantidade();      // Q_FORM
const std::vector<OpcaoDeLista>& RegrasDeValor();           // V_FORM
const std::vector<OpcaoDeLista>& RegrasDeIsencao();         // I_FORM
const std::vector<OpcaoDeLista>& ColunasDoMapa();           // COLU
const std::vector<OpcaoDeLista>& NaturezasDaRemuneracao();  // C_NATU
