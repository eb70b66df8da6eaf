#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Valor.h"

// The schema of both databases, declared once as data: CREATE TABLE statements, validation
// messages, grid captions and upgrades all derive from it.

enum class TipoCampo {
  Smallint,  // 16-bit integer
  Integer,   // 32-bit integer
  Float,     // double: money, rates and quantities
  Currency,  // double shown as money (work tables)
  String,    // text of at most `largura` characters
  Date,      // whole day, stored as the day serial (see Data)
  Boolean,   // 0 or 1
  Memo,      // text of any length
};

struct Coluna {
  std::string nome;
  TipoCampo tipo = TipoCampo::Integer;
  int largura = 0;           // characters, for String
  std::string titulo;        // caption in grids and validation messages; empty: the name
  bool obrigatorio = false;  // must hold a value before its record is saved
  bool naoNulo = false;      // declared NOT NULL in the table
  // The file itself refuses a row without a value (triggers, whoever writes it and also in files
  // whose table predates the rule); for a date the zero date counts as no value.
  bool exigidoNoFicheiro = false;
  std::optional<double> minimo = {};
  std::optional<double> maximo = {};
  Valor omissao = {};  // value of a new row; null when none

  const std::string& legenda() const { return titulo.empty() ? nome : titulo; }
};

struct Indice {
  std::string nome;                  // KEY_1, KEY_2, …
  std::vector<std::string> colunas;  // in key order
  bool unico = false;
  bool semMaiusculas = false;  // text columns compare without regard to letter case
};

// Two date or number columns of a row that must come in order when both hold a value: a
// period's end is not before its start.
struct Sequencia {
  std::string primeira;
  std::string segunda;
};

struct DefTabela {
  std::string nome;
  std::vector<Coluna> colunas;
  std::vector<Indice> indices;
  std::vector<Sequencia> sequencias = {};

  const Coluna* coluna(std::string_view nome) const;  // without regard to case
  const Indice* indice(std::string_view nome) const;
};

// The largest amount, rate, quantity of hours or days a payroll column holds: 999 999 999,99.
inline constexpr double MaximoDaFolha = 999999999.99;

// Builders that keep each column of a declaration on one line, named after the column types:
// campo::String("NOME", 60, "Nome"), campo::Smallint("CODI", "Código", {.obrigatorio = true}).
namespace campo {

struct Regras {
  bool obrigatorio = false;
  bool naoNulo = false;
  bool exigidoNoFicheiro = false;
  std::optional<double> minimo = {};
  std::optional<double> maximo = {};
  Valor omissao = {};
};

Coluna Smallint(std::string nome, std::string titulo = {}, Regras regras = {});
Coluna Integer(std::string nome, std::string titulo = {}, Regras regras = {});
Coluna Float(std::string nome, std::string titulo = {}, Regras regras = {});
Coluna Currency(std::string nome, std::string titulo = {}, Regras regras = {});
Coluna String(std::string nome, int largura, std::string titulo = {}, Regras regras = {});
Coluna Date(std::string nome, std::string titulo = {}, Regras regras = {});
Coluna Boolean(std::string nome, std::string titulo = {}, Regras regras = {});
Coluna Memo(std::string nome, std::string titulo = {}, Regras regras = {});

}  // namespace campo

// Tables of the common database (firm list and shared tables), of each firm's database, and
// the work tables of the in-memory database MEMORY.
const std::vector<DefTabela>& EsquemaComum();
const std::vector<DefTabela>& EsquemaFirma();
const std::vector<DefTabela>& EsquemaMemoria();

// Table, column and index names are plain ASCII and compare without regard to case.
bool MesmoNome(std::string_view a, std::string_view b);
// The names of a list written "C_FUNC;DATA" (an order, the fields of a link), blanks trimmed.
std::vector<std::string> SepararNomes(std::string_view lista);

// The table of that name in the schema (names compare without regard to case), or nullptr.
const DefTabela* ProcurarTabela(const std::vector<DefTabela>& esquema, std::string_view nome);

// The collation of the case-insensitive indexes and orders (registered on every connection).
inline constexpr std::string_view CollacaoSemMaiusculas = "PT_NOCASE";

// A column as CREATE TABLE and ALTER TABLE … ADD COLUMN declare it: name, type, NOT NULL, DEFAULT.
std::string SqlDefinicaoColuna(const Coluna& coluna);

// A trigger by which the file enforces a rule of the schema.
struct Guarda {
  std::string nome;
  std::string sql;  // CREATE TRIGGER IF NOT EXISTS …
};

// The triggers of the table's columns that the file must refuse without a value.
std::vector<Guarda> GuardasDaTabela(const DefTabela& tabela, std::string_view base = "main");

// CREATE TABLE, CREATE INDEX and CREATE TRIGGER statements for one table, in the schema named
// (main, MEMORY…).
std::vector<std::string> SqlCriarTabela(const DefTabela& tabela, std::string_view base = "main");
