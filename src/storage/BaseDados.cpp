/*
 * Wraps SQLite in three cooperating classes: a connection, a prepared statement and a transaction
 * that undoes itself. Failures are not thrown but returned or kept as an ErroBD, which tests true
 * when there is an error and carries a message for the user. The ways of opening meet in ligar,
 * which sets up the connection's timeout, error codes and collations before any other statement
 * runs. A statement that has failed stops stepping until it is reset or, after executar, used
 * again. A Transaccao not confirmed is rolled back by its destructor.
 */
#include "storage/BaseDados.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "storage/Colacao.h"

namespace {

// A lock held by another workstation is waited for this long before the user is asked.
constexpr int EsperaPorBloqueioMs = 1500;

}  // namespace

namespace {

// " Firma001.abs": the connection's file by its name, so that a message met in the middle of a
// run still says which file is at fault; empty for the in-memory database, which has none.
std::string NomeDoFicheiro(sqlite3* ligacao) {
  const char* caminho = ligacao ? sqlite3_db_filename(ligacao, "main") : nullptr;
  if (!caminho || !*caminho) return {};
  return ' ' + std::filesystem::path(caminho).filename().string();
}

// What went wrong, in the user's words; the engine's own text only where no cause fits.
std::string MotivoDoSqlite(sqlite3* ligacao, int resultado) {
  // Copied at once, because SQLite reuses the message buffer in later calls on the connection.
  // Without a connection only the code's generic text is available.
  const std::string textoSqlite = ligacao ? sqlite3_errmsg(ligacao) : sqlite3_errstr(resultado);
  const std::string ficheiro = "o ficheiro" + NomeDoFicheiro(ligacao);
  // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
  // 2067 & 0xFF is 19, SQLITE_CONSTRAINT. The tests inside that case need the full code, which
  // SQLite gives only because ligar turns extended codes on.
  switch (resultado & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ficheiro + " está bloqueado: outro posto de trabalho ou outro programa está a usá-lo";
    case SQLITE_FULL:
      return "o disco está cheio: não há espaço para gravar";
    case SQLITE_READONLY:
      return ficheiro + " é só de leitura: não há permissão para o alterar";
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "não há permissão para aceder ao ficheiro" + NomeDoFicheiro(ligacao);
    case SQLITE_CANTOPEN:
      return "não foi possível abrir " + ficheiro +
             " (não existe, é uma pasta ou não há permissão)";
    case SQLITE_CORRUPT:
      return ficheiro + " está danificado";
    case SQLITE_NOTADB:
      return ficheiro + " não é uma base de dados";
    case SQLITE_IOERR:
      return "erro de leitura ou de escrita no disco (" + ficheiro + ")";
    case SQLITE_NOMEM:
      return "não há memória suficiente";
    case SQLITE_CONSTRAINT:
      if (resultado == SQLITE_CONSTRAINT_UNIQUE || resultado == SQLITE_CONSTRAINT_PRIMARYKEY) {
        return "já existe um registo com essa chave";
      }
      // The file's own rules (triggers) already speak Portuguese.
      if (resultado == SQLITE_CONSTRAINT_TRIGGER) return textoSqlite;
      return "o registo não respeita uma regra da base de dados (" + textoSqlite + ")";
    default:
      return "erro da base de dados: " + textoSqlite;
  }
}

}  // namespace

// ROW and DONE count as success, so passo can pass on the result of a step unfiltered. Callers can
// tell a lock and a repeated key apart by code; the other failures share ebOutro and differ only
// in the message.
ErroBD ErroDoSqlite(sqlite3* ligacao, int resultado) {
  if (resultado == SQLITE_OK || resultado == SQLITE_ROW || resultado == SQLITE_DONE) return {};
  const std::string mensagem = MotivoDoSqlite(ligacao, resultado);
  switch (resultado & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {ebTabelaBloqueada, mensagem};
    case SQLITE_CONSTRAINT:
      if (resultado == SQLITE_CONSTRAINT_UNIQUE || resultado == SQLITE_CONSTRAINT_PRIMARYKEY) {
        return {ebChaveRepetida, mensagem};
      }
      return {ebOutro, mensagem};
    default:
      return {ebOutro, mensagem};
  }
}

// A failed preparation leaves instrucao_ null and the reason in erro_; ligar and passo then do
// nothing. Only the first statement of the text is compiled, as no tail pointer is passed. The
// length goes along because a string_view need not end in a zero.
Instrucao::Instrucao(sqlite3* ligacao, std::string_view sql) : ligacao_(ligacao) {
  const int resultado = sqlite3_prepare_v3(ligacao, sql.data(), static_cast<int>(sql.size()),
                                           SQLITE_PREPARE_PERSISTENT, &instrucao_, nullptr);
  erro_ = ErroDoSqlite(ligacao, resultado);
}

Instrucao::~Instrucao() {
  // Finalizing a null statement does nothing, which is what lets a moved-from object be destroyed.
  sqlite3_finalize(instrucao_);
}

Instrucao::Instrucao(Instrucao&& outra) noexcept
    : ligacao_(outra.ligacao_),
      instrucao_(outra.instrucao_),
      erro_(std::move(outra.erro_)),
      concluida_(outra.concluida_) {
  // The source gives up the handle, otherwise both destructors would finalize the same statement.
  outra.instrucao_ = nullptr;
}

Instrucao& Instrucao::operator=(Instrucao&& outra) noexcept {
  // Without this test a self-assignment would finalize the very statement it is about to keep.
  if (this != &outra) {
    sqlite3_finalize(instrucao_);
    ligacao_ = outra.ligacao_;
    instrucao_ = outra.instrucao_;
    erro_ = std::move(outra.erro_);
    concluida_ = outra.concluida_;
    outra.instrucao_ = nullptr;
  }
  return *this;
}

// The error of a finished run is kept for the caller to read, and forgotten when the statement
// is used again.
void Instrucao::novaUtilizacao() {
  if (!concluida_) return;
  concluida_ = false;
  erro_ = {};
}

// Parameters count from 1. A bind error stays in erro_, so calls can be chained and the failure
// shows when passo refuses to run.
Instrucao& Instrucao::ligar(int indice, const Valor& valor) {
  if (!instrucao_) return *this;
  novaUtilizacao();
  int resultado = SQLITE_OK;
  if (valor.nulo()) {
    resultado = sqlite3_bind_null(instrucao_, indice);
  } else if (valor.inteiro()) {
    resultado = sqlite3_bind_int64(instrucao_, indice, valor.comoInteiro());
  } else if (valor.real()) {
    resultado = sqlite3_bind_double(instrucao_, indice, valor.comoReal());
  } else {
    const std::string texto = valor.comoTexto();
    // The text is a local that dies at the end of this block, so SQLite has to take its own copy
    // (SQLITE_TRANSIENT).
    resultado = sqlite3_bind_text(instrucao_, indice, texto.data(), static_cast<int>(texto.size()),
                                  SQLITE_TRANSIENT);
  }
  // Written only on failure, so that a later good bind does not erase an earlier error.
  if (resultado != SQLITE_OK) erro_ = ErroDoSqlite(ligacao_, resultado);
  return *this;
}

Instrucao& Instrucao::ligar(const std::vector<Valor>& valores, int primeiro) {
  for (std::size_t i = 0; i < valores.size(); ++i) {
    ligar(primeiro + static_cast<int>(i), valores[i]);
  }
  return *this;
}

// False means either no more rows or a failure; only erro_ tells them apart, being empty after a
// normal end.
bool Instrucao::passo() {
  novaUtilizacao();
  if (!instrucao_ || erro_) return false;
  const int resultado = sqlite3_step(instrucao_);
  if (resultado == SQLITE_ROW) return true;
  erro_ = ErroDoSqlite(ligacao_, resultado);
  return false;
}

bool Instrucao::executar() {
  while (passo()) {
  }
  // The outcome is set aside because reiniciar clears erro_. concluida_ is set after it for the
  // same reason, and makes the next ligar or passo drop the old error, so a loop can bind and
  // execute row after row.
  ErroBD erro = valida() ? erro_ : ErroBD{ebOutro, "Instrução inválida"};
  reiniciar();
  erro_ = std::move(erro);
  concluida_ = true;
  return !erro_;
}

void Instrucao::reiniciar() {
  if (!instrucao_) return;
  sqlite3_reset(instrucao_);
  // A reset alone keeps the old bindings; clearing them makes a parameter left unbound NULL
  // instead of the previous run's value.
  sqlite3_clear_bindings(instrucao_);
  erro_ = {};
  concluida_ = false;
}

int Instrucao::colunas() const {
  return instrucao_ ? sqlite3_column_count(instrucao_) : 0;
}

std::string Instrucao::nomeColuna(int indice) const {
  const char* nome = instrucao_ ? sqlite3_column_name(instrucao_, indice) : nullptr;
  return nome ? nome : "";
}

// This is the type declared for a table's column, so an expression such as count(*) gives an empty
// string.
std::string Instrucao::tipoColuna(int indice) const {
  const char* tipo = instrucao_ ? sqlite3_column_decltype(instrucao_, indice) : nullptr;
  return tipo ? tipo : "";
}

std::vector<std::string> Instrucao::nomesDosParametros() const {
  // Position 0 is an empty filler so that the index matches SQLite's numbering: for "a = :x AND b
  // = ?" the result is "", ":x", "".
  std::vector<std::string> nomes(1);
  const int total = instrucao_ ? sqlite3_bind_parameter_count(instrucao_) : 0;
  for (int i = 1; i <= total; ++i) {
    const char* nome = sqlite3_bind_parameter_name(instrucao_, i);
    nomes.emplace_back(nome ? nome : "");
  }
  return nomes;
}

// Needs a current row, that is, a passo that returned true. Columns count from 0, unlike
// parameters.
Valor Instrucao::coluna(int indice) const {
  switch (sqlite3_column_type(instrucao_, indice)) {
    case SQLITE_INTEGER:
      return Valor(static_cast<std::int64_t>(sqlite3_column_int64(instrucao_, indice)));
    case SQLITE_FLOAT:
      return Valor(sqlite3_column_double(instrucao_, indice));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      // The text is fetched before its size, since the conversion can change the byte count. Using
      // that count keeps zero bytes inside the value.
      const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(instrucao_, indice));
      return Valor(
          std::string(texto, static_cast<std::size_t>(sqlite3_column_bytes(instrucao_, indice))));
    }
    default:
      return Valor();
  }
}

BaseDados::BaseDados(std::string alias) : alias_(std::move(alias)) {}

BaseDados::~BaseDados() {
  fechar();
}

namespace {

// A file without write permission is opened for reading alone, even for a user the system
// would let write it (as SQLite itself does for everybody else): whoever took the permission
// away meant the file to stay as it is.
bool ProtegidoContraEscrita(const std::filesystem::path& ficheiro) {
  struct stat estado {};
  // 0222 holds the write bits of owner, group and others: mode 0444 counts as protected, 0644 does
  // not. A file that cannot be examined counts as unprotected, leaving the opening itself to
  // report the problem.
  return stat(ficheiro.c_str(), &estado) == 0 && (estado.st_mode & 0222) == 0;
}

// A path is never taken for a URI: only the memory database is named as one.
std::string CaminhoSqlite(const std::filesystem::path& ficheiro) {
  // Connections are opened with URIs enabled, so a relative name beginning with "file:" would be
  // parsed as one; "./" in front prevents it.
  return ficheiro.is_absolute() ? ficheiro.string() : "./" + ficheiro.string();
}

// The file read-only through a URI, so that the connection itself (and the memory database
// attached to it) can still write.
std::string UriSoDeLeitura(const std::filesystem::path& ficheiro) {
  std::string uri = "file:";
  for (char c : CaminhoSqlite(ficheiro)) {
    // In a URI '?' starts the options, '#' the fragment and '%' an escape, so each is written in
    // hexadecimal: "/d/a#1.abs" becomes "file:/d/a%231.abs?mode=ro".
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* Hex = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      uri += {'%', Hex[byte >> 4], Hex[byte & 0xF]};
    } else {
      uri += c;
    }
  }
  return uri + "?mode=ro";
}

}  // namespace

ErroBD BaseDados::abrir(const std::filesystem::path& ficheiro, const std::string& memoria,
                        bool criar) {
  const int modo = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                   (criar ? SQLITE_OPEN_CREATE : 0);
  // The permission is looked at only when the file is not to be created.
  const bool protegido = !criar && ProtegidoContraEscrita(ficheiro);
  if (ErroBD erro = ligar(protegido ? UriSoDeLeitura(ficheiro) : CaminhoSqlite(ficheiro), modo)) {
    return erro;
  }
  ficheiro_ = ficheiro;
  if (!memoria.empty()) {
    if (ErroBD erro = executar("ATTACH DATABASE ? AS MEMORY", {Valor(memoria)})) {
      // A connection without the memory database the caller asked for is not left open.
      fechar();
      return erro;
    }
  }
  return {};
}

// Here the whole connection is read-only, unlike the protected case in abrir, and no memory
// database is attached.
ErroBD BaseDados::abrirParaLeitura(const std::filesystem::path& ficheiro) {
  if (ErroBD erro = ligar(CaminhoSqlite(ficheiro),
                          SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX)) {
    return erro;
  }
  ficheiro_ = ficheiro;
  return {};
}

bool BaseDados::soDeLeitura() const {
  return ligacao_ && sqlite3_db_readonly(ligacao_, "main") == 1;
}

// The URI is passed on untouched, since here it is meant to be parsed as one.
ErroBD BaseDados::abrirMemoria(const std::string& uri) {
  return ligar(uri,
               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
}

// Connections are used from the user-interface thread alone, so SQLite need not lock each
// call on them (NOMUTEX).
ErroBD BaseDados::ligar(const std::string& caminho, int modo) {
  // Any earlier connection is closed first, so opening again on the same object does not leak it.
  fechar();
  sqlite3* ligacao = nullptr;
  const int resultado = sqlite3_open_v2(caminho.c_str(), &ligacao, modo, nullptr);
  if (resultado != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails: it holds the message, so the
    // error is read before closing it.
    ErroBD erro = ErroDoSqlite(ligacao, resultado);
    sqlite3_close(ligacao);
    return erro;
  }
  ligacao_ = ligacao;
  // Each opening returns to the default wait, so definirEsperaPorBloqueio has to be called after
  // opening.
  espera_ = {};
  aoEsperar_ = {};
  sqlite3_busy_timeout(ligacao_, EsperaPorBloqueioMs);
  sqlite3_extended_result_codes(ligacao_, 1);
  RegistarColacoes(ligacao_);
  // Savepoint journals and sorts stay in memory: a payroll run takes one savepoint per employee.
  executar("PRAGMA temp_store = MEMORY");
  return {};
}

void BaseDados::fechar() {
  if (!ligacao_) return;
  // With close_v2, statements still alive keep the connection's resources until the last of them
  // is finalized, so an Instrucao may be destroyed after the closing.
  sqlite3_close_v2(ligacao_);
  ligacao_ = nullptr;
}

// Runs a whole script of statements separated by semicolons, stopping at the first that fails and
// discarding rows. The copy supplies the terminating zero sqlite3_exec needs.
ErroBD BaseDados::executar(std::string_view script) {
  const std::string texto(script);
  return ErroDoSqlite(ligacao_, sqlite3_exec(ligacao_, texto.c_str(), nullptr, nullptr, nullptr));
}

// Runs one statement with its values. Preparation and binding errors need no test of their own:
// passo returns false at once and erro() still holds them.
ErroBD BaseDados::executar(std::string_view sql, const std::vector<Valor>& parametros) {
  Instrucao instrucao(ligacao_, sql);
  instrucao.ligar(parametros);
  while (instrucao.passo()) {
  }
  return instrucao.erro();
}

// The schema name cannot be bound and is quoted into the text. NOCASE is there because SQLite
// ignores case in table names while a plain comparison of text does not.
bool BaseDados::existeTabela(std::string_view tabela, std::string_view base) const {
  Instrucao instrucao(ligacao_, "SELECT 1 FROM " + Identificador(base) +
                                    ".sqlite_master WHERE type = 'table' AND name = ? "
                                    "COLLATE NOCASE");
  instrucao.ligar(1, Valor(std::string(tabela)));
  return instrucao.passo();
}

bool BaseDados::existeColuna(std::string_view tabela, std::string_view coluna) const {
  Instrucao instrucao(ligacao_, "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE");
  instrucao.ligar(1, Valor(std::string(tabela))).ligar(2, Valor(std::string(coluna)));
  return instrucao.passo();
}

std::int64_t BaseDados::ultimaLinhaInserida() const {
  return sqlite3_last_insert_rowid(ligacao_);
}

// Counts the latest INSERT, UPDATE or DELETE on this connection, so it must be read before another
// one runs.
int BaseDados::linhasAlteradas() const {
  return sqlite3_changes(ligacao_);
}

ErroBD BaseDados::exclusiva(bool exclusiva) {
  if (ErroBD erro = executar(exclusiva ? "PRAGMA main.locking_mode = EXCLUSIVE"
                                       : "PRAGMA main.locking_mode = NORMAL")) {
    return erro;
  }
  // The mode takes effect with the next access to the file.
  return executar("SELECT count(*) FROM main.sqlite_master");
}

void BaseDados::definirEsperaPorBloqueio(std::chrono::milliseconds espera,
                                         std::function<void()> aoEsperar) {
  espera_ = espera;
  aoEsperar_ = std::move(aoEsperar);
  if (!ligacao_) return;
  // Zero restores the default timeout. The timeout and the handler replace each other, as a
  // connection has one busy handler at a time; the handler keeps this object's address.
  if (espera_.count() == 0) {
    sqlite3_busy_timeout(ligacao_, EsperaPorBloqueioMs);
  } else {
    sqlite3_busy_handler(ligacao_, &BaseDados::Bloqueado, this);
  }
}

// SQLite calls this while another connection holds the lock: true (1) to try again.
int BaseDados::Bloqueado(void* base, int tentativas) {
  auto& bd = *static_cast<BaseDados*>(base);
  const auto agora = std::chrono::steady_clock::now();
  // The count restarts at 0 for each new lock, so the clock starts here and aoEsperar_ is called
  // once per wait, not once per try.
  if (tentativas == 0) {
    bd.inicioDaEspera_ = agora;
    if (bd.aoEsperar_) bd.aoEsperar_();
  }
  // Returning 0 gives up: the blocked call fails with SQLITE_BUSY, which becomes
  // ebTabelaBloqueada.
  if (agora - bd.inicioDaEspera_ >= bd.espera_) return 0;
  // The first ten tries pause 5 ms each, about 50 ms in all, to catch short locks quickly; later
  // ones pause 25 ms.
  sqlite3_sleep(tentativas < 10 ? 5 : 25);
  return 1;
}

Transaccao::Transaccao(BaseDados& base) : base_(base) {
  // IMMEDIATE takes the write lock now, so a conflict with another workstation shows here and not
  // halfway through the work. Inside an open transaction BEGIN fails, activa_ stays false and the
  // destructor leaves the outer one alone.
  erro_ = base_.executar("BEGIN IMMEDIATE");
  activa_ = !erro_;
}

Transaccao::~Transaccao() {
  if (activa_) base_.executar("ROLLBACK");
}

ErroBD Transaccao::confirmar() {
  if (!activa_) return erro_.codigo ? erro_ : ErroBD{ebOutro, "Sem transacção activa"};
  erro_ = base_.executar("COMMIT");
  // A COMMIT that fails, on a lock for instance, leaves the transaction active: the caller may
  // confirm again, and otherwise the destructor rolls it back.
  activa_ = static_cast<bool>(erro_);
  return erro_;
}
