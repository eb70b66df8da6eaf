#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BaseDados;
struct Coluna;

// The small reference tables whose codes an employee record holds (professions, unions,
// categories, establishments…), and who still uses a code before it is deleted.

struct TabelaReferencia {
  std::string_view tabela;  // "prof"
  std::string_view coluna;  // the column of func that holds its code: "C_PROF"
  bool comum;               // in the common database: the employees of every firm use it
};

// Every reference table an employee's column points into.
const std::vector<TabelaReferencia>& TabelasReferencia();
// The table's entry; nothing for a table no employee column points into.
std::optional<TabelaReferencia> TabelaDeReferencia(std::string_view tabela);

// An employee that holds a code: the firm ("001"), the employee's number and name.
struct FuncionarioComCodigo {
  std::string firma;
  int numero = 0;
  std::string nome;
};

struct UsoDoCodigo {
  std::vector<FuncionarioComCodigo> funcionarios;  // by firm, then by number
  std::vector<std::string> firmasPorVerificar;     // firms whose file could not be read
  // While anything may use the code, it is not deleted.
  bool emUso() const { return !funcionarios.empty() || !firmasPorVerificar.empty(); }
};

// A firm whose employees are looked at: its code and its database file.
struct FicheiroDeFirma {
  std::string codigo;
  std::string ficheiro;  // full path
};

// Who uses the code: for a firm table, the employees of the open firm; for a common table,
// those of every firm in the list (the open one read through its open connection, the others
// opened for reading; a firm whose file is missing has no employees). A table no employee
// column points into is used by nobody.
UsoDoCodigo ProcurarUsoDoCodigo(std::string_view tabela, int codigo, const BaseDados& firmaAberta,
                                const std::string& firmaCorrente,
                                const std::vector<FicheiroDeFirma>& firmas);

// The firms of the common database's list, with their files under the program folder.
std::vector<FicheiroDeFirma> FicheirosDasFirmas(const BaseDados& comum,
                                                const std::string& pastaPrograma);

// The refusal to delete a code in use: the employees by number and name (with their firm for a
// common table), the first ten and "e mais N" for the rest, and the firms not verified.
std::string MensagemCodigoEmUso(const UsoDoCodigo& uso, int codigo, bool comum);
inline constexpr const char* TituloCodigoEmUso = " Registo em uso";

// The code the instruments' editor proposes: 1 for an empty table, the highest code + 1 while
// that code is below 99, else 0 for the user to type.
int ProporCodigoInstrumento(std::optional<int> maiorCodigo);

// The codes a new entry of the two-field editor (situations, unions, contracts) may take: from
// the code column's minimum when positive (else 1) to its maximum, never below the lowest.
struct LimitesDoCodigo {
  int minimo = 1;
  int maximo = 99;
};
LimitesDoCodigo LimitesDoCodigoDe(const Coluna& codigo);
// Its proposal: 0 for an empty table (the user types one), else the highest code + 1, or 0 when
// that passes the highest allowed.
int ProporCodigoSimples(std::optional<int> maiorCodigo, const LimitesDoCodigo& limites);
// Why a typed code (not 0) cannot be saved, with the caption " Erro de limites"; empty when
// it can.
std::string RecusaDoCodigoSimples(int codigo, const LimitesDoCodigo& limites, bool emUso);
inline constexpr const char* TituloErroDeLimites = " Erro de limites";
