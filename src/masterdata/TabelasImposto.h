#pragma once

#include <array>
#include <string>
#include <vector>

#include "storage/BaseDados.h"

// The withholding tables of the common database, read once into memory for a payroll run.

// The withholding table (1–6) of a household: married flag, number of income holders and
// disability flag, joined ("S1N") and looked for in six patterns; 0 when none holds it.
int NumeroTabelaIRS(const std::string& casado, int titulares, const std::string& deficiente);

// irs: rates by table number, income ceiling and number of dependants.
class TabelaIRS {
 public:
  struct Linha {
    int tabela = 0;
    double ate = 0;
    std::array<double, 6> taxas{};  // 0, 1, 2, 3, 4, 5 or more dependants
  };

  void carregar(BaseDados& comum);
  void definir(std::vector<Linha> linhas);  // in (table, ceiling) order

  // The rate of the first row at or after (table, amount) in key order, when that row belongs to
  // the table; 0 otherwise, and for negative dependants.
  double taxa(int tabela, double montante, int dependentes) const;

 private:
  std::vector<Linha> linhas_;
};

// The withholding rate of a household for an amount and a number of dependants, in percent.
double TaxaTabela(const TabelaIRS& irs, const std::string& casado, int titulares,
                  const std::string& deficiente, double montante, int dependentes);

// IRT_AO: progressive brackets with a fixed amount and a marginal rate.
struct EscalaoIRT {
  int codigo = 0;
  double minimo = 0;
  double maximo = 0;
  double valorMinimo = 0;
  double taxa = 0;
  friend bool operator==(const EscalaoIRT&, const EscalaoIRT&) = default;
};

// The bracket's fixed tax plus its rate on the subject income's excess over Minimo + 1, and
// the same rate on the subsidies' excess over that limit; neither excess counts below zero.
double ImpostoIRT(const EscalaoIRT& escalao, double sujeito, double subsidios);

class TabelaIRT {
 public:
  // The rows of IRT_AO, or of another table with its columns (a plain table name).
  ErroBD carregar(BaseDados& base, const std::string& tabela = "IRT_AO");
  void definir(std::vector<EscalaoIRT> escaloes);  // in Maximo order
  const std::vector<EscalaoIRT>& escaloes() const { return escaloes_; }

  // The bracket with the smallest Maximo not below the income; nullptr when none.
  const EscalaoIRT* escalao(double rendimento) const;

 private:
  std::vector<EscalaoIRT> escaloes_;
};
