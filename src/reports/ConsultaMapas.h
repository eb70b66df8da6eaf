#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "reports/FonteMapa.h"
#include "storage/BaseDados.h"

class Tabela;
struct DefTabela;

// What stops a map's print: a missing script, an SQL error, a parameter the script lacks. The
// message is in Portuguese and names the file or the statement.
class ErroMapa : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A memory table (CS91…CS99, memRecibos) or a query's result, opened as a data-module dataset
// so that tables can be linked to it and templates can read it.
class TabelaMemoria {
 public:
  explicit TabelaMemoria(std::string nome);
  ~TabelaMemoria();
  // Opens MEMORY.tabela in that order (an index name or a column list; empty: as inserted).
  // Throws ErroMapa when the table does not exist.
  void abrir(BaseDados& base, std::string tabela, std::string ordem = {});
  void fechar();
  bool aberta() const { return tabela_ != nullptr; }
  // Only while open.
  Tabela& tabela() { return *tabela_; }

 private:
  std::string nome_;
  std::unique_ptr<DefTabela> definicao_;
  std::unique_ptr<Tabela> tabela_;
};

// The map query (SQLMapas): a script read from System/SQL, or literal statements, run on one of
// the two databases. Our scripts may write "SELECT … INTO MEMORY X FROM …" and "DROP TABLE if
// exists MEMORY X"; they are translated before preparing (see data/System/SQL/README.md).
// Parameters are named (":ParP_FUNC_I") and set by name after preparing.
class ConsultaMapas {
 public:
  ConsultaMapas();
  ~ConsultaMapas();

  void definirBase(BaseDados& base);
  // Replaces the whole text; the query is closed first.
  void definirSql(std::string sql);
  // The text of a script file; throws ErroMapa naming it when it cannot be read.
  void carregarScript(const std::filesystem::path& ficheiro);
  const std::string& sql() const { return sql_; }

  // Splits the text into its statements and translates them; the parameters are cleared.
  void preparar();
  // Throws ErroMapa when no statement of the script has that parameter.
  void definirParametro(std::string_view nome, const Valor& valor);
  // Runs every statement, each prepared as its turn comes (later statements use the tables the
  // earlier ones create); for statements that return no rows. Throws ErroMapa on an SQL error
  // or a parameter without its value.
  void executar();
  // Runs every statement but the last, whose rows become the query's rows (frxMapas).
  void abrir();
  void fechar();
  bool aberta() const;
  // The rows of the opened query, as a dataset tables can be linked to. Only while open.
  Tabela& linhas();

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
  std::string sql_;
};

// The text of a script with our MEMORY forms turned into SQLite's.
std::string TraduzirScript(std::string_view script);
