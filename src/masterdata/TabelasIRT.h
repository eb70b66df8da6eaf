#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "masterdata/TabelasImposto.h"
#include "shell/Data.h"
#include "storage/BaseDados.h"

class FicheiroIni;

// The dated IRT bracket tables kept in the common template, and their installation into the
// common database's IRT_AO. The template is only read: a user's common database needs no new
// table for them.

// The Maximo of the last bracket, which has no upper limit.
inline constexpr double MaximoAberto = 999999999;

// One table of the template's catalogue (TabelasIRT).
struct TabelaIRTModelo {
  std::string nome;    // "IRT 2026"
  std::string tabela;  // the template table holding its brackets, "IRT_AO_2026"
  int ano = 0;
  std::string fonte;  // the law (and who quotes it) the brackets come from
};

// What is wrong with brackets given in Maximo order, in Portuguese and naming the bracket;
// empty when nothing is. The engine taxes the excess over Minimo + 1, so consecutive brackets
// may meet one unit either side of the previous Maximo (shipped: Minimo = Maximo + 1;
// published "excess over L": Minimo = L - 1); further apart is a gap or an overlap.
std::string ProblemaDosEscaloes(const std::vector<EscalaoIRT>& escaloes);

// The template's tables, in year order.
ErroBD ListarTabelasIRT(const std::filesystem::path& modelo, std::vector<TabelaIRTModelo>& tabelas);

// The brackets of one of the template's tables, in Maximo order.
ErroBD LerTabelaIRT(const std::filesystem::path& modelo, const std::string& nome,
                    std::vector<EscalaoIRT>& escaloes);

// Replaces every row of IRT_AO by the brackets, checked first, in one transaction: all rows
// replaced or none.
ErroBD GravarEscaloesIRT(BaseDados& comum, const std::vector<EscalaoIRT>& escaloes);

// Installs the template's table nome into IRT_AO and records its name and the date in the
// settings. A failure leaves IRT_AO as it was; the record is written only after the rows are
// stored, and its failure is reported as such.
ErroBD InstalarTabelaIRT(const std::filesystem::path& modelo, const std::string& nome,
                         BaseDados& comum, FicheiroIni& ini, Data data);
