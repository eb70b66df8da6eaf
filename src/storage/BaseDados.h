#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Sql.h"
#include "storage/Valor.h"

struct sqlite3;
struct sqlite3_stmt;

// Error codes the program tells apart; the numbers are the ones its messages and callbacks use.
enum CodigoErroBD : int {
  ebNenhum = 0,
  ebOutro = -1,
  ebAlteradoAoEditar = -4,   // the row changed since it was read, found on edit
  ebAlteradoAoApagar = -5,   // … found on delete
  ebApagadoAoEditar = -6,    // the row is gone since it was read, found on edit
  ebApagadoAoApagar = -7,    // … found on delete
  ebChaveRepetida = -8,      // a unique key already holds that value
  ebRegistoBloqueado = -12,  // (SQLite has no row locks; kept for the callbacks' tables)
  ebTabelaBloqueada = -13,   // another workstation holds the file
  ebValidacao = -20,         // a value the schema refuses (required, range, width)
};

struct ErroBD {
  int codigo = ebNenhum;
  std::string mensagem;
  explicit operator bool() const { return codigo != ebNenhum; }
};

// One prepared statement. Values are always bound, never pasted into the SQL text.
class Instrucao {
 public:
  Instrucao() = default;
  Instrucao(sqlite3* ligacao, std::string_view sql);
  ~Instrucao();
  Instrucao(Instrucao&& outra) noexcept;
  Instrucao& operator=(Instrucao&& outra) noexcept;
  Instrucao(const Instrucao&) = delete;
  Instrucao& operator=(const Instrucao&) = delete;

  bool valida() const { return instrucao_ != nullptr; }
  Instrucao& ligar(int indice, const Valor& valor);  // from 1
  Instrucao& ligar(const std::vector<Valor>& valores, int primeiro = 1);
  // Runs to the next row: true while there is one. Errors end the run and stay in erro().
  bool passo();
  // Runs a statement that returns no rows, then resets it for the next use; its error stays
  // readable until then.
  bool executar();
  void reiniciar();

  int colunas() const;
  Valor coluna(int indice) const;  // from 0
  std::string nomeColuna(int indice) const;
  // The column's declared type ("INTEGER", "REAL"…); empty for an expression.
  std::string tipoColuna(int indice) const;
  // The names of the statement's parameters (":ParP_FUNC_I"…), by place from 1 (the first is
  // empty, as are the places of unnamed ones).
  std::vector<std::string> nomesDosParametros() const;
  const ErroBD& erro() const { return erro_; }

 private:
  void novaUtilizacao();

  sqlite3* ligacao_ = nullptr;
  sqlite3_stmt* instrucao_ = nullptr;
  ErroBD erro_;
  bool concluida_ = false;  // executar() ran; erro_ belongs to that run
};

// One database file on one SQLite connection, with the shared in-memory database attached as
// MEMORY (its work tables are visible to the statements of every connection of the program).
class BaseDados {
 public:
  explicit BaseDados(std::string alias);
  ~BaseDados();
  BaseDados(const BaseDados&) = delete;
  BaseDados& operator=(const BaseDados&) = delete;

  const std::string& alias() const { return alias_; }
  const std::filesystem::path& ficheiro() const { return ficheiro_; }
  bool aberta() const { return ligacao_ != nullptr; }
  sqlite3* ligacao() const { return ligacao_; }

  // Opens an existing file (or creates it when criar), for shared use. memoria names the
  // shared in-memory database to attach; empty attaches none. A file without write permission
  // opens for reading alone, and every write to it fails as read-only.
  ErroBD abrir(const std::filesystem::path& ficheiro, const std::string& memoria,
               bool criar = false);
  // Opens an existing file to read it alone, without the in-memory database (checks).
  ErroBD abrirParaLeitura(const std::filesystem::path& ficheiro);
  // The file cannot be written through this connection (its permissions forbid it).
  bool soDeLeitura() const;
  // Opens (creating it when needed) the shared in-memory database named by an SQLite URI.
  ErroBD abrirMemoria(const std::string& uri);
  void fechar();

  // Runs a script of one or more statements without parameters.
  ErroBD executar(std::string_view script);
  // Runs one statement with its parameters.
  ErroBD executar(std::string_view sql, const std::vector<Valor>& parametros);
  Instrucao preparar(std::string_view sql) const { return Instrucao(ligacao_, sql); }

  bool existeTabela(std::string_view tabela, std::string_view base = "main") const;
  bool existeColuna(std::string_view tabela, std::string_view coluna) const;
  std::int64_t ultimaLinhaInserida() const;
  int linhasAlteradas() const;

  // Takes the file for this connection alone (upgrades), or gives it back.
  ErroBD exclusiva(bool exclusiva);

  // How long a lock held by another connection is waited for before a statement fails, and who
  // hears, once per wait, that it is being waited for. espera 0 restores the usual wait.
  void definirEsperaPorBloqueio(std::chrono::milliseconds espera,
                                std::function<void()> aoEsperar = {});

 private:
  ErroBD ligar(const std::string& caminho, int modo);
  static int Bloqueado(void* base, int tentativas);

  std::string alias_;
  std::filesystem::path ficheiro_;
  sqlite3* ligacao_ = nullptr;
  std::chrono::milliseconds espera_{0};
  std::function<void()> aoEsperar_;
  std::chrono::steady_clock::time_point inicioDaEspera_;
};

// The program's error for an SQLite result code on a connection.
ErroBD ErroDoSqlite(sqlite3* ligacao, int resultado);

// A transaction that takes the write lock at once and rolls back unless confirmed.
class Transaccao {
 public:
  explicit Transaccao(BaseDados& base);
  ~Transaccao();
  Transaccao(const Transaccao&) = delete;
  Transaccao& operator=(const Transaccao&) = delete;

  const ErroBD& erro() const { return erro_; }
  ErroBD confirmar();

 private:
  BaseDados& base_;
  bool activa_ = false;
  ErroBD erro_;
};
