/*
 * Runs SQL scripts for the maps and exposes the last statement's rows as a dataset. The text is
 * split into statements, the MEMORY forms are rewritten for SQLite, and each statement is prepared
 * and bound just before it runs. The order of calls is definirBase, then definirSql or
 * carregarScript, preparar, definirParametro, and finally executar or abrir. abrir copies its rows
 * into a MEMORY table, which TabelaMemoria opens by reading the table's columns and indexes back
 * from SQLite.
 */
#include "reports/ConsultaMapas.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "shell/Texto.h"
#include "storage/Esquema.h"
#include "storage/Sql.h"
#include "storage/Tabela.h"

namespace {

constexpr const char* TabelaDaConsulta = "SQLMapas";

// The statements of a script, split on the semicolons outside quotes and comments.
std::vector<std::string> Instrucoes(std::string_view script) {
  std::vector<std::string> instrucoes;
  std::string actual;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    // Quoted text is copied whole, so a semicolon or "--" in it has no effect. A doubled quote
    // needs no special case: 'a''b' is read as 'a' followed by 'b', and both are copied. An
    // unclosed quote runs to the end of the script.
    if (c == '\'' || c == '"') {
      const std::size_t fim = script.find(c, i + 1);
      const std::size_t ate = fim == std::string_view::npos ? script.size() : fim + 1;
      actual += script.substr(i, ate - i);
      // Stops on the last character copied, as the loop's ++i then steps past it.
      i = ate - 1;
    } else if (script.substr(i, 2) == "--") {
      const std::size_t fim = script.find('\n', i);
      i = fim == std::string_view::npos ? script.size() : fim;
      actual += '\n';
    } else if (script.substr(i, 2) == "/*") {
      const std::size_t fim = script.find("*/", i + 2);
      i = fim == std::string_view::npos ? script.size() : fim + 1;
      actual += ' ';
    } else if (c == ';') {
      instrucoes.push_back(std::move(actual));
      actual.clear();
    } else {
      actual += c;
    }
  }
  // The last statement may lack its semicolon. Blank pieces are then dropped, among them those
  // that held only comments, so "a;;b;" gives two statements.
  instrucoes.push_back(std::move(actual));
  std::erase_if(instrucoes, [](const std::string& instrucao) {
    return instrucao.find_first_not_of(" \t\r\n") == std::string::npos;
  });
  return instrucoes;
}

// One statement with our MEMORY forms in SQLite's words.
std::string TraduzirInstrucao(const std::string& instrucao) {
  // "SELECT a INTO MEMORY X FROM t" gives the groups "a ", "X" and "FROM t", and becomes a CREATE
  // TABLE for MEMORY.X AS SELECT a FROM t. The pattern expects SELECT at the start, which holds
  // after leading comments because Instrucoes has removed them.
  static const std::regex seleccaoParaMemoria(
      R"(^\s*SELECT\s([\s\S]*?)\bINTO\s+MEMORY\s+(\w+)\s+(FROM\b[\s\S]*)$)", std::regex::icase);
  static const std::regex apagarDaMemoria(R"(^\s*DROP\s+TABLE\s+IF\s+EXISTS\s+MEMORY\s+(\w+)\s*$)",
                                          std::regex::icase);
  std::smatch partes;
  if (std::regex_match(instrucao, partes, seleccaoParaMemoria)) {
    return "CREATE TABLE MEMORY." + Identificador(partes[2].str()) + " AS SELECT " +
           partes[1].str() + partes[3].str();
  }
  if (std::regex_match(instrucao, partes, apagarDaMemoria))
    return "DROP TABLE IF EXISTS MEMORY." + Identificador(partes[1].str());
  return instrucao;
}

// One line of at most 120 bytes for error messages: a text of 130 is cut to 117 plus the three
// dots.
std::string Resumo(std::string_view instrucao) {
  std::string texto(Aparado(instrucao));
  for (char& c : texto) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return texto.size() > 120 ? texto.substr(0, 117) + "..." : texto;
}

// The tests run in order and the first match wins: BIGINT is Integer and VARCHAR(30) is Memo. An
// empty type, or one no test knows, such as NUM, becomes Float.
TipoCampo TipoDeclarado(std::string tipo) {
  for (char& c : tipo)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (tipo.starts_with("DATE")) return TipoCampo::Date;
  if (tipo.find("INT") != std::string::npos) return TipoCampo::Integer;
  if (tipo.find("CHAR") != std::string::npos || tipo.find("TEXT") != std::string::npos)
    return TipoCampo::Memo;
  if (tipo.starts_with("LOGICAL")) return TipoCampo::Boolean;
  return TipoCampo::Float;
}

// The columns and indexes of a memory table as SQLite reports them. Index names carry the
// table's name before the key ("CS99_KEY_1" is CS99's "KEY_1"), as in the files' schema.
DefTabela DefinicaoDaMemoria(BaseDados& base, const std::string& tabela) {
  DefTabela definicao{tabela, {}, {}};
  Instrucao colunas = base.preparar("SELECT name, type FROM pragma_table_info(?, 'MEMORY')");
  colunas.ligar(1, Valor(tabela));
  while (colunas.passo()) {
    Coluna coluna;
    coluna.nome = colunas.coluna(0).comoTexto();
    coluna.tipo = TipoDeclarado(colunas.coluna(1).comoTexto());
    definicao.colunas.push_back(std::move(coluna));
  }
  // SQLite's table_info gives no rows, and no error, for an unknown table, so having no columns is
  // the sign that it does not exist.
  if (definicao.colunas.empty())
    throw ErroMapa("A tabela de trabalho \"" + tabela + "\" não existe.");
  Instrucao indices = base.preparar(
      "SELECT il.name, ii.name FROM pragma_index_list(?, 'MEMORY') AS il, "
      "pragma_index_info(il.name, 'MEMORY') AS ii ORDER BY il.seq, ii.seqno");
  indices.ligar(1, Valor(tabela));
  while (indices.passo()) {
    std::string nome = indices.coluna(0).comoTexto();
    const std::string prefixo = tabela + "_";
    if (nome.size() > prefixo.size() && MesmoNome(nome.substr(0, prefixo.size()), prefixo))
      nome = nome.substr(prefixo.size());
    // Rows come sorted by index and then by key position, so a change of name starts a new index.
    // KEY_1/A, KEY_1/B, KEY_2/C give two indexes, the first on A and B.
    if (definicao.indices.empty() || definicao.indices.back().nome != nome)
      definicao.indices.push_back(Indice{nome, {}});
    definicao.indices.back().colunas.push_back(indices.coluna(1).comoTexto());
  }
  return definicao;
}

}  // namespace

std::string TraduzirScript(std::string_view script) {
  std::string traduzido;
  for (const std::string& instrucao : Instrucoes(script))
    traduzido += TraduzirInstrucao(instrucao) + ";\n";
  return traduzido;
}

TabelaMemoria::TabelaMemoria(std::string nome) : nome_(std::move(nome)) {}

TabelaMemoria::~TabelaMemoria() = default;

// The old table is closed first, so a missing table leaves this object closed. The definition is
// made before the Tabela built from it, and fechar releases them in the reverse order.
void TabelaMemoria::abrir(BaseDados& base, std::string tabela, std::string ordem) {
  fechar();
  definicao_ = std::make_unique<DefTabela>(DefinicaoDaMemoria(base, tabela));
  tabela_ = std::make_unique<Tabela>(nome_, base, *definicao_, "MEMORY");
  tabela_->definirOrdem(std::move(ordem));
  tabela_->abrir();
}

void TabelaMemoria::fechar() {
  tabela_.reset();
  definicao_.reset();
}

namespace {

// The named parameters a statement uses (":ParP_FUNC_I" gives "ParP_FUNC_I"), outside quotes.
std::vector<std::string> ParametrosDoTexto(const std::string& instrucao) {
  // Quoted text is matched first and so consumed, leaving group 1 for real parameters: in "a =
  // ':b' AND c = :D" only D is returned.
  static const std::regex citacaoOuParametro(R"('(?:[^']|'')*'|"[^"]*"|:([A-Za-z_]\w*))");
  std::vector<std::string> nomes;
  for (auto it = std::sregex_iterator(instrucao.begin(), instrucao.end(), citacaoOuParametro);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) nomes.push_back((*it)[1].str());
  }
  return nomes;
}

// A statement's failure, with the statement the user can look for in the script.
ErroMapa FalhaNaInstrucao(const ErroBD& erro, std::string_view instrucao) {
  return ErroMapa(erro.mensagem + "\nInstrução: " + Resumo(instrucao));
}

}  // namespace

// preparar fills textos and definirParametro fills valores; base is borrowed and must outlive its
// use here.
struct ConsultaMapas::Estado {
  BaseDados* base = nullptr;
  std::vector<std::string> textos;  // translated
  std::map<std::string, Valor, MenorSemCaixa> valores;
  TabelaMemoria linhas{"SQLMapas"};

  // Statements are prepared as they run, since a script's statements use the tables its
  // earlier statements create.
  Instrucao preparada(std::size_t i) {
    Instrucao instrucao = base->preparar(textos[i]);
    if (instrucao.erro()) throw FalhaNaInstrucao(instrucao.erro(), textos[i]);
    const std::vector<std::string> nomes = instrucao.nomesDosParametros();
    // SQLite numbers parameters from 1, so p is also the position to bind. substr(1) drops the
    // prefix character, since valores is keyed by the bare name.
    for (std::size_t p = 1; p < nomes.size(); ++p) {
      const auto valor = valores.find(std::string_view(nomes[p]).substr(1));
      if (valor == valores.end())
        throw ErroMapa("Falta o valor do parâmetro \"" + nomes[p].substr(1) + "\" do mapa.");
      instrucao.ligar(static_cast<int>(p), valor->second);
    }
    return instrucao;
  }
  void executar(std::size_t i) {
    Instrucao instrucao = preparada(i);
    if (!instrucao.executar()) throw FalhaNaInstrucao(instrucao.erro(), textos[i]);
  }
};

ConsultaMapas::ConsultaMapas() : estado_(std::make_unique<Estado>()) {}
ConsultaMapas::~ConsultaMapas() = default;

void ConsultaMapas::definirBase(BaseDados& base) {
  // Closing comes before the switch because fechar drops the work table in the database still set.
  fechar();
  estado_->base = &base;
}

// The translated statements go too, so preparar must run again before the new text can be
// executed.
void ConsultaMapas::definirSql(std::string sql) {
  fechar();
  estado_->textos.clear();
  estado_->valores.clear();
  sql_ = std::move(sql);
}

void ConsultaMapas::carregarScript(const std::filesystem::path& ficheiro) {
  std::ifstream entrada(ficheiro, std::ios::binary);
  if (!entrada) throw ErroMapa("Não foi possível ler o ficheiro \"" + ficheiro.string() + "\".");
  std::ostringstream texto;
  texto << entrada.rdbuf();
  definirSql(texto.str());
}

// Only splits and translates; SQL errors appear later, when each statement runs. Values set
// earlier are lost, so parameters are set after this call.
void ConsultaMapas::preparar() {
  if (!estado_->base || !estado_->base->aberta())
    throw ErroMapa("A base de dados do mapa não está aberta.");
  estado_->textos.clear();
  estado_->valores.clear();
  for (const std::string& instrucao : Instrucoes(sql_))
    estado_->textos.push_back(TraduzirInstrucao(instrucao));
}

// One value serves every statement that uses the name, since preparada looks it up for each.
// Before preparar there are no statements to search, so any name is refused.
void ConsultaMapas::definirParametro(std::string_view nome, const Valor& valor) {
  for (const std::string& texto : estado_->textos) {
    for (const std::string& parametro : ParametrosDoTexto(texto)) {
      if (MesmoNome(parametro, nome)) {
        estado_->valores[std::string(nome)] = valor;
        return;
      }
    }
  }
  throw ErroMapa("O parâmetro \"" + std::string(nome) + "\" não existe no mapa.");
}

void ConsultaMapas::executar() {
  fechar();
  for (std::size_t i = 0; i < estado_->textos.size(); ++i)
    estado_->executar(i);
}

void ConsultaMapas::abrir() {
  fechar();
  // Statements exist only after preparar has found an open database, so this test also guards the
  // use of base below.
  if (estado_->textos.empty()) throw ErroMapa("O mapa não tem instruções.");
  BaseDados& base = *estado_->base;
  const std::size_t ultimo = estado_->textos.size() - 1;
  for (std::size_t i = 0; i < ultimo; ++i)
    estado_->executar(i);
  // The rows go into a memory table so that tables can be linked to them like to any dataset.
  Instrucao ultima = estado_->preparada(ultimo);
  // Builds the column list and the matching placeholders. A column without a declared type, such
  // as a computed one, becomes FLOAT: A INTEGER and a computed B give two definitions and "?, ?".
  std::string colunas, marcas;
  for (int i = 0; i < ultima.colunas(); ++i) {
    const std::string tipo = ultima.tipoColuna(i);
    colunas += (i ? ", " : "") + Identificador(ultima.nomeColuna(i)) + " " +
               (tipo.empty() ? std::string("FLOAT") : tipo);
    marcas += i ? ", ?" : "?";
  }
  const std::string destino = std::string("MEMORY.") + TabelaDaConsulta;
  // A run that failed while copying leaves its table behind, since fechar does nothing when no
  // rows are open; CREATE TABLE would then fail.
  base.executar("DROP TABLE IF EXISTS " + destino);
  const std::string& texto = estado_->textos[ultimo];
  if (ErroBD erro = base.executar("CREATE TABLE " + destino + " (" + colunas + ")"))
    throw FalhaNaInstrucao(erro, texto);
  Instrucao inserir = base.preparar("INSERT INTO " + destino + " VALUES (" + marcas + ")");
  while (ultima.passo()) {
    // Columns are read from 0 but bound from 1.
    for (int i = 0; i < ultima.colunas(); ++i)
      inserir.ligar(i + 1, ultima.coluna(i));
    if (!inserir.executar()) throw FalhaNaInstrucao(inserir.erro(), texto);
  }
  // passo() also ends the loop on an error, so this check tells a failed read from the end of the
  // rows.
  if (ultima.erro()) throw FalhaNaInstrucao(ultima.erro(), texto);
  estado_->linhas.abrir(base, TabelaDaConsulta);
}

void ConsultaMapas::fechar() {
  if (!estado_->linhas.aberta()) return;
  // The dataset is closed before its table is dropped, as SQLite refuses to drop a table that is
  // still being read. The database may already be closed, and then there is nothing to drop.
  estado_->linhas.fechar();
  if (estado_->base && estado_->base->aberta())
    estado_->base->executar(std::string("DROP TABLE IF EXISTS MEMORY.") + TabelaDaConsulta);
}

bool ConsultaMapas::aberta() const {
  return estado_->linhas.aberta();
}

Tabela& ConsultaMapas::linhas() {
  return estado_->linhas.tabela();
}
