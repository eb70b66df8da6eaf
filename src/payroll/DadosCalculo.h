#pragma once

#include <string>
#include <unordered_map>

#include "masterdata/TabelasImposto.h"
#include "shell/Data.h"

class BaseDados;
class Tabela;

// What the engine reads of the current employee (func).
struct DadosFuncionario {
  int CODI = 0;
  std::string NOME;
  std::string ACTIVO;
  double VENC = 0;  // monthly salary
  double SUBA = 0;  // daily meal allowance
  double HORA = 0;  // hourly wage
  std::string CASA;
  int TITU = 0;
  std::string DEFI;
  int DEPE = 0;
  double IRS = 0;   // fixed withholding rate, 0 when none
  double VMED = 0;  // average salary
  int C_REGI = 0;
  double SIND = 0;
  double SEGU = 0;

  // From the current row of an employee dataset.
  static DadosFuncionario Do(const Tabela& funcionarios);
};

// What the engine reads of the current firm (firm).
struct DadosFirma {
  double DIA_VENC = 0;  // salary days
  double DIA_ALIM = 0;  // meal-allowance days
  double VAL_DIUT = 0;  // one seniority increment
  Data DAT_PROC;        // the processing date in use
  double TAX_SEGU = 0;  // employer insurance rate

  static DadosFirma Do(const Tabela& firmas);
};

// An allowance code (abon).
struct CodigoAbono {
  int CODI = 0;
  int C_GRUP = 0;
  std::string C_TIPO;
  int PERC = 0;
  int Q_FORM = 0;
  int V_FORM = 0;
  int I_FORM = 0;
  double ISEN = 0;
  bool SEGS = false;
  bool IRS = false;
  bool SELO = false;
  bool SIND = false;
  bool SEGU = false;
  bool IRS2 = false;
};

// A social-security regime (regi): the employee's and the employer's rates.
struct Regime {
  double FUNC = 0;
  double EMPR = 0;
};

// The payroll settings of the main window.
struct ConfiguracaoCalculo {
  int ArredondamentoIRS = 0;   // decimals of the withheld tax
  int CalculoFeriasNatal = 0;  // 1: subsidies at the month's rate
  double MinimoNacional = 485.0;
};

// The master data a calculation consults, read once for a run: codes, regimes and tax tables.
struct TabelasCalculo {
  std::unordered_map<int, CodigoAbono> abonos;
  std::unordered_map<int, Regime> regimes;
  TabelaIRS irs;
  TabelaIRT irt;

  // Codes and tax tables from the common database, regimes from the firm's.
  void carregar(BaseDados& comum, BaseDados& firma);
  const CodigoAbono* abono(int codigo) const;
};
