/*
 * Repairs or compacts a closed SQLite file without editing it in place: the result is written to a
 * new file beside it, checked with Problemas, and only then renamed over the old name. Repair goes
 * further than compaction, since Reconstruir reads the schema from the damaged file, replays it in
 * the new one and has CopiaDeTabela carry the rows across table by table. Both operations end in
 * Substituir and describe a failure in Portuguese text. The database objects are closed before the
 * new file is checked or renamed, and that order must be kept.
 */
#include "storage/Manutencao.h"

#include <ctime>
#include <limits>
#include <system_error>

#include "storage/Sql.h"

namespace fs = std::filesystem;

namespace {

// Calling an empty std::function throws, and both public operations default the callback to an
// empty one, hence the test.
void Informar(const ProgressoManutencao& progresso, int percentagem) {
  if (progresso) progresso(percentagem);
}

// Uses += and not /=, so the suffix joins the file name itself: "dados.db" with ".reparacao" gives
// "dados.db.reparacao" in the same folder. Staying in that folder lets the later rename swap files
// without copying between file systems.
fs::path AoLado(const fs::path& ficheiro, const std::string& sufixo) {
  fs::path caminho = ficheiro;
  caminho += sufixo;
  return caminho;
}

// Local time as AAAAMMDD-HHMMSS: 15 characters and the terminator, well within the 32 of the
// buffer.
std::string Agora() {
  const std::time_t agora = std::time(nullptr);
  std::tm hora{};
  localtime_r(&agora, &hora);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y%m%d-%H%M%S", &hora);
  return texto;
}

// The problems of the file, or of the error that kept it from being read, as one text.
std::string Problemas(const fs::path& ficheiro, TipoBaseDados tipo) {
  std::vector<std::string> problemas;
  // An error that stops the check counts as a problem too, so an empty result from this function
  // means the check ran to its end and found nothing.
  if (ErroBD erro = VerificarFicheiro(ficheiro, tipo, problemas)) return erro.mensagem;
  std::string texto;
  for (const std::string& p : problemas)
    texto += (texto.empty() ? "" : "; ") + p;
  return texto;
}

// Puts novo in the place of ficheiro; false (and novo removed) when it cannot.
bool Substituir(const fs::path& novo, const fs::path& ficheiro, std::string& erro) {
  // The rename replaces an existing target in one step, so the name never points to a half-written
  // file.
  std::error_code falha;
  fs::rename(novo, ficheiro, falha);
  if (!falha) return true;
  erro = "Não foi possível substituir o ficheiro " + ficheiro.string() + ": " + falha.message();
  fs::remove(novo, falha);
  return false;
}

// One row of sqlite_master; sql is the CREATE statement, run again unchanged on the new file.
struct ObjectoDoEsquema {
  std::string tipo, nome, sql;
};

// A table's rows copied from the damaged file into the new one: forward until the first
// unreadable row, then backward from the last down to the rows already read.
class CopiaDeTabela {
 public:
  CopiaDeTabela(BaseDados& origem, BaseDados& destino, const std::string& tabela)
      : origem_(origem), destino_(destino), tabela_(Identificador(tabela)) {}

  // The line that says what was lost, or empty.
  std::string copiar(const std::string& nome) {
    // With rows 1 to 100 and 40 to 45 unreadable, this pass copies 1 to 39 and stops with an
    // error; the backward pass then copies 100 down to 46. A clean forward pass has read the whole
    // table, and a write error makes a second pass pointless, so both return without a loss line.
    const ErroBD adiante = ler("SELECT rowid, * FROM " + tabela_ + " ORDER BY rowid", true);
    if (!adiante || !erro_.empty()) return {};
    const ErroBD atras = ler("SELECT rowid, * FROM " + tabela_ + " ORDER BY rowid DESC", false);
    return "tabela " + nome + ": uma parte não pôde ser lida (" + adiante.mensagem + "); " +
           std::to_string(copiadas_) + " linhas recuperadas" +
           (atras ? ", a leitura do fim também parou num erro" : "");
  }
  // Why the new file could not take a row (a full disk), or empty.
  const std::string& erroDeGravacao() const { return erro_; }

 private:
  // Reads rows until an error (returned) or, backward, down to the last rowid read forward.
  ErroBD ler(const std::string& sql, bool adiante) {
    Instrucao leitura = origem_.preparar(sql);
    while (leitura.passo()) {
      const std::int64_t linha = leitura.coluna(0).comoInteiro();
      // Reached the rows the forward pass already copied: everything between the two passes was
      // readable from this end.
      if (!adiante && linha <= ultima_) return {};
      // A failed write is not a read error, so it returns no error here and is told apart by
      // erro_, which Reconstruir asks for after the copy.
      if (!inserir(leitura)) return {};
      if (adiante) ultima_ = linha;
    }
    // The loop ends both at the last row and at an unreadable one; the statement's error tells
    // which.
    return leitura.erro();
  }

  bool inserir(const Instrucao& linha) {
    // Prepared at the first row, because the column names come from the reading statement, and
    // reused by both passes. Column 0 is the rowid, already in the list, so the loop starts at 1.
    // Writing the rowid explicitly keeps each row's number.
    if (!insercao_.valida()) {
      std::string colunas = "rowid", lugares = "?";
      for (int i = 1; i < linha.colunas(); ++i) {
        colunas += ", " + Identificador(linha.nomeColuna(i));
        lugares += ", ?";
      }
      insercao_ = destino_.preparar("INSERT OR IGNORE INTO " + tabela_ + " (" + colunas +
                                    ") VALUES (" + lugares + ")");
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    insercao_.reiniciar();
    for (int i = 0; i < linha.colunas(); ++i)
      insercao_.ligar(i + 1, linha.coluna(i));
    if (!insercao_.executar()) {
      erro_ = "erro ao gravar no ficheiro novo: " + insercao_.erro().mensagem;
      return false;
    }
    ++copiadas_;
    return true;
  }

  BaseDados& origem_;
  BaseDados& destino_;
  std::string tabela_;
  Instrucao insercao_;
  // The lowest value lets the backward pass run the whole table when the forward pass failed
  // before its first row.
  std::int64_t ultima_ = std::numeric_limits<std::int64_t>::min();
  int copiadas_ = 0;
  std::string erro_;
};

// Builds the new file from what the damaged one still holds; empty, or why it cannot.
std::string Reconstruir(const fs::path& danificado, const fs::path& novo,
                        std::vector<std::string>& perdas, const ProgressoManutencao& progresso) {
  BaseDados origem("danificado");
  if (ErroBD erro = origem.abrirParaLeitura(danificado)) return erro.mensagem;
  std::vector<ObjectoDoEsquema> esquema;
  // Tables come first, then the rest, each in order of creation. SQLite's own objects are left
  // out: it makes them itself and refuses a CREATE for a name beginning with sqlite_.
  Instrucao leitura = origem.preparar(
      "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE "
      "'sqlite_%' ORDER BY type = 'table' DESC, rowid");
  while (leitura.passo()) {
    esquema.push_back({leitura.coluna(0).comoTexto(), leitura.coluna(1).comoTexto(),
                       leitura.coluna(2).comoTexto()});
  }
  // A list cut short would drop whole tables with no mention in perdas, so a read error here ends
  // the repair.
  if (leitura.erro())
    return "a lista das tabelas do ficheiro está danificada (" + leitura.erro().mensagem + ")";

  BaseDados destino("reparado");
  if (ErroBD erro = destino.abrir(novo, "", true)) return erro.mensagem;
  Transaccao transaccao(destino);
  int feitos = 0;
  for (const ObjectoDoEsquema& objecto : esquema) {
    if (objecto.tipo != "table") continue;
    if (ErroBD erro = destino.executar(objecto.sql)) return erro.mensagem;
    CopiaDeTabela copia(origem, destino, objecto.nome);
    if (std::string perda = copia.copiar(objecto.nome); !perda.empty())
      perdas.push_back(std::move(perda));
    if (!copia.erroDeGravacao().empty()) return copia.erroDeGravacao();
    // The divisor counts indexes too, so the share stays at or below 80: with 4 tables among 7
    // objects it ends at 10 + 280 / 7 = 50.
    Informar(progresso, 10 + 70 * ++feitos / static_cast<int>(esquema.size()));
  }
  // Indexes and the like wait until the rows are in, so triggers cannot fire on copied rows. A
  // unique index that the recovered rows break fails here and ends the repair.
  for (const ObjectoDoEsquema& objecto : esquema) {
    if (objecto.tipo == "table") continue;
    if (ErroBD erro = destino.executar(objecto.sql)) {
      return "não foi possível refazer " + objecto.nome + " com os dados recuperados (" +
             erro.mensagem + ")";
    }
  }
  if (ErroBD erro = transaccao.confirmar()) return erro.mensagem;
  return {};
}

}  // namespace

ResultadoReparacao RepararFicheiro(const fs::path& ficheiro, TipoBaseDados tipo,
                                   const ProgressoManutencao& progresso) {
  ResultadoReparacao resultado;
  Informar(progresso, 0);
  // Not a database at all (another file, a truncated header): nothing to rebuild from.
  if (std::string problema = ProblemaDoFicheiro(ficheiro); !problema.empty()) {
    resultado.erro = "O ficheiro " + ficheiro.string() + " não pode ser reparado: " + problema +
                     ". O ficheiro não foi alterado.";
    return resultado;
  }
  // A sound file returns with reconstruido false and erro empty, which is how the caller tells it
  // from a rebuilt one.
  if (Problemas(ficheiro, tipo).empty()) {
    Informar(progresso, 100);
    return resultado;
  }

  const fs::path novo = AoLado(ficheiro, ".reparacao");
  std::error_code falha;
  // A leftover of an interrupted run would otherwise be opened as the new file; a missing one is
  // no error.
  fs::remove(novo, falha);
  Informar(progresso, 10);
  std::string erro = Reconstruir(ficheiro, novo, resultado.perdas, progresso);
  if (erro.empty()) {
    if (std::string restam = Problemas(novo, tipo); !restam.empty())
      erro = "o ficheiro reconstruído ainda tem problemas (" + restam + ")";
  }
  if (!erro.empty()) {
    fs::remove(novo, falha);
    // The losses describe a rebuilt file that is now gone, while the original still stands, so
    // they are not reported.
    resultado.perdas.clear();
    resultado.erro = "Não foi possível reparar o ficheiro " + ficheiro.string() + ": " + erro +
                     ". O ficheiro não foi alterado.";
    return resultado;
  }
  Informar(progresso, 90);
  // The damaged file must move aside first, since Substituir would overwrite it. From here until
  // Substituir succeeds no file bears the original name, so a failure there moves the damaged one
  // back.
  const fs::path guardado = AoLado(ficheiro, ".danificado-" + Agora());
  fs::rename(ficheiro, guardado, falha);
  if (falha) {
    fs::remove(novo, falha);
    resultado.perdas.clear();
    resultado.erro = "Não foi possível pôr de lado o ficheiro danificado " + ficheiro.string() +
                     ". O ficheiro não foi alterado.";
    return resultado;
  }
  if (!Substituir(novo, ficheiro, resultado.erro)) {
    fs::rename(guardado, ficheiro, falha);
    resultado.perdas.clear();
    resultado.erro += ". O ficheiro não foi alterado.";
    return resultado;
  }
  resultado.reconstruido = true;
  resultado.danificado = guardado;
  Informar(progresso, 100);
  return resultado;
}

std::string CompactarFicheiro(const fs::path& ficheiro, TipoBaseDados tipo,
                              const ProgressoManutencao& progresso) {
  Informar(progresso, 0);
  const fs::path novo = AoLado(ficheiro, ".compactacao");
  std::error_code falha;
  // VACUUM INTO refuses a target that already exists and is not empty.
  fs::remove(novo, falha);
  // Every refusal goes through here, so the unfinished copy is removed whatever the step that
  // failed.
  const auto recusar = [&](const std::string& motivo) {
    fs::remove(novo, falha);
    return "Não foi possível comprimir o ficheiro " + ficheiro.string() + ": " + motivo +
           ". O ficheiro não foi alterado.";
  };
  {
    // The inner block closes the connection before the copy is checked and the original replaced.
    BaseDados base("compactar");
    if (ErroBD erro = base.abrirParaLeitura(ficheiro)) return recusar(erro.mensagem);
    if (ErroBD erro = base.executar("VACUUM INTO ?", {Valor(novo.string())}))
      return recusar(erro.mensagem);
  }
  Informar(progresso, 60);
  if (std::string problemas = Problemas(novo, tipo); !problemas.empty())
    return recusar("a cópia comprimida tem problemas (" + problemas + ")");
  Informar(progresso, 90);
  // The file keeps its permissions.
  fs::permissions(novo, fs::status(ficheiro, falha).permissions(), falha);
  std::string erro;
  if (!Substituir(novo, ficheiro, erro)) return recusar(erro);
  Informar(progresso, 100);
  return {};
}
