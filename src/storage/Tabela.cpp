/*
 * Moves a cursor over one SQL table and edits its rows with a check against concurrent changes.
 * condicoes() turns master link, range and filter into a WHERE clause; carregarLista() runs it and
 * keeps just the row ids in lista_, while the columns are fetched later by id, singly or in
 * blocks. Moves end in irPara() or, before the list is read, in primeiro(); both store the row and
 * notify the detail tables. esquecerLista() marks the list stale and the next use reloads it. An
 * edit leaves Navegar through editar() or inserir() and returns through gravar() or cancelar().
 * abrir() must come first.
 */
#include "storage/Tabela.h"

#include <algorithm>
#include <cctype>

#include "shell/Texto.h"
#include "storage/Validacao.h"

namespace {

bool EDeTexto(TipoCampo tipo) {
  return tipo == TipoCampo::String || tipo == TipoCampo::Memo;
}

// "(a, b)" for a list of SQL expressions.
std::string Tuplo(const std::vector<std::string>& expressoes) {
  std::string resultado = "(";
  for (std::size_t i = 0; i < expressoes.size(); ++i) {
    resultado += (i ? ", " : "") + expressoes[i];
  }
  return resultado + ")";
}

// Placeholders to bind a list of values: Marcas(3) gives "(?, ?, ?)", the shape Tuplo() gives to
// three columns.
std::string Marcas(std::size_t quantas) {
  return Tuplo(std::vector<std::string>(quantas, "?"));
}

// The columns of a row read with seleccao(): the row id first, then the table's columns.
std::vector<Valor> ValoresDaLinha(const Instrucao& leitura, std::size_t colunas) {
  // Result column 0 is the row id, so table column i is read from result column i + 1.
  std::vector<Valor> valores(colunas);
  for (std::size_t i = 0; i < colunas; ++i)
    valores[i] = leitura.coluna(static_cast<int>(i) + 1);
  return valores;
}

}  // namespace

// Both base and tabela are kept as references, so they must outlive this object. Nothing is read
// until abrir().
Tabela::Tabela(std::string nome, BaseDados& base, const DefTabela& tabela, std::string esquemaSql)
    : nome_(std::move(nome)), base_(base), tabela_(tabela), esquemaSql_(std::move(esquemaSql)) {}

// Undoes the link in both directions, so that neither the master's list of details nor a detail's
// mestre_ keeps a pointer to a destroyed table.
Tabela::~Tabela() {
  ligarMestre(nullptr, {});
  for (Tabela* detalhe : detalhes_)
    detalhe->mestre_ = nullptr;
}

// Place of the column in the table's definition, which is also its place in valores_; -1 when the
// name is unknown.
int Tabela::indiceColuna(std::string_view coluna) const {
  for (std::size_t i = 0; i < tabela_.colunas.size(); ++i) {
    if (MesmoNome(tabela_.colunas[i].nome, coluna)) return static_cast<int>(i);
  }
  return -1;
}

void Tabela::definirOrdem(std::string ordem) {
  ordem_ = std::move(ordem);
  // refrescar() also ends a pending edit without saving it and tries to keep the current row, now
  // at its place in the new order.
  if (aberta()) refrescar();
}

std::vector<std::string> Tabela::colunasDaOrdem() const {
  // The order is tried first as an index name, and read as a list of column names only when no
  // index has that name.
  if (const Indice* indice = tabela_.indice(ordem_)) return indice->colunas;
  return SepararNomes(ordem_);
}

namespace {

// Each order column as it must be compared: the text columns of a case-insensitive index
// compare with its collation, so that the index serves the order.
std::vector<std::string> ExpressoesDaOrdem(const DefTabela& tabela, const std::string& ordem,
                                           const std::vector<std::string>& colunas) {
  const Indice* indice = tabela.indice(ordem);
  // The order was given as a column list. An index over exactly the same columns in the same
  // sequence still decides how text compares; this form of std::equal also rejects lists of
  // different length.
  if (!indice) {
    for (const Indice& candidato : tabela.indices) {
      if (std::equal(candidato.colunas.begin(), candidato.colunas.end(), colunas.begin(),
                     colunas.end(), MesmoNome)) {
        indice = &candidato;
      }
    }
  }
  std::vector<std::string> expressoes;
  for (const std::string& nome : colunas) {
    std::string expressao = Identificador(nome);
    const Coluna* coluna = tabela.coluna(nome);
    // The collation goes on text columns only; the other columns of the same index keep their
    // plain comparison.
    if (indice && indice->semMaiusculas && coluna && EDeTexto(coluna->tipo)) {
      expressao += " COLLATE " + std::string(CollacaoSemMaiusculas);
    }
    expressoes.push_back(expressao);
  }
  return expressoes;
}

}  // namespace

std::string Tabela::expressaoDaOrdem(bool descendente) const {
  std::string resultado;
  for (const std::string& expressao : ExpressoesDaOrdem(tabela_, ordem_, colunasDaOrdem())) {
    resultado += expressao + (descendente ? " DESC, " : ", ");
  }
  // The row id comes last to break ties, so rows with equal keys keep a fixed order between one
  // query and the next. Columns A and B give "A, B, rowid"; an order without columns gives the row
  // id alone.
  return resultado + (descendente ? "rowid DESC" : "rowid");
}

// Builds the WHERE condition and its values side by side. The marks are positional, so each part
// must add its values in the order in which its marks appear: one master column and a two-value
// start give "a = ? AND (a, b) >= (?, ?)" with three values.
Tabela::Consulta Tabela::condicoes() const {
  Consulta consulta;
  const auto acrescentar = [&consulta](const std::string& condicao) {
    consulta.onde += (consulta.onde.empty() ? "" : " AND ") + condicao;
  };
  // The conditions use the same expressions as ORDER BY, so that a key matches and bounds rows in
  // the way they are sorted.
  const std::vector<std::string> ordem = ExpressoesDaOrdem(tabela_, ordem_, colunasDaOrdem());

  if (mestre_) {
    for (std::size_t i = 0; i < colunasMestre_.size() && i < ordem.size(); ++i) {
      // An "=" with a null never holds in SQL, so a master without a current row, whose values are
      // null, leaves the detail with no rows.
      acrescentar(ordem[i] + " = ?");
      consulta.parametros.push_back(mestre_->valor(colunasMestre_[i]));
    }
  }
  // Adds one end of the range as a row comparison, which goes column by column: (a, b) >= (5, 2)
  // admits (5, 3) and also (6, 0). A bound may be shorter than the order: (a) <= (5) admits every
  // b where a is 5. An empty bound, or one longer than the order, adds nothing.
  const auto limite = [&](const std::vector<Valor>& valores, const char* operador) {
    if (valores.empty() || valores.size() > ordem.size()) return;
    acrescentar(
        Tuplo({ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(valores.size())}) +
        operador + Marcas(valores.size()));
    consulta.parametros.insert(consulta.parametros.end(), valores.begin(), valores.end());
  };
  limite(intervaloInicio_, " >= ");
  limite(intervaloFim_, " <= ");
  if (filtrada_ && !filtro_.empty()) {
    // The parentheses keep an OR inside the filter from escaping the master and range conditions
    // joined to it by AND.
    acrescentar("(" + filtro_ + ")");
    consulta.parametros.insert(consulta.parametros.end(), parametrosFiltro_.begin(),
                               parametrosFiltro_.end());
  }
  return consulta;
}

std::string Tabela::seleccao() const {
  // The row id must stay first: lerBloco() reads it from column 0 and ValoresDaLinha() skips it.
  // The callers append their own WHERE.
  std::string colunas = "rowid";
  for (const Coluna& coluna : tabela_.colunas)
    colunas += ", " + Identificador(coluna.nome);
  return "SELECT " + colunas + " FROM " + Identificador(esquemaSql_) + "." +
         Identificador(tabela_.nome);
}

// On an open table the new range takes effect at once and the cursor goes to its first row; on a
// closed one it waits for abrir(). Two empty bounds mean no range.
void Tabela::definirIntervalo(std::vector<Valor> inicio, std::vector<Valor> fim) {
  intervaloInicio_ = std::move(inicio);
  intervaloFim_ = std::move(fim);
  if (aberta()) {
    esquecerLista();
    primeiro();
  }
}

void Tabela::limparIntervalo() {
  definirIntervalo({}, {});
}

void Tabela::definirFiltro(std::string condicao, std::vector<Valor> parametros) {
  filtro_ = std::move(condicao);
  parametrosFiltro_ = std::move(parametros);
  // While filtering is off the condition is only stored, and the cursor stays where it is until
  // filtrar(true) applies it.
  if (aberta() && filtrada_) {
    esquecerLista();
    primeiro();
  }
}

void Tabela::filtrar(bool ligado) {
  filtrada_ = ligado;
  if (aberta()) {
    esquecerLista();
    primeiro();
  }
}

void Tabela::ligarMestre(Tabela* mestre, std::vector<std::string> colunasMestre) {
  // Leaving the old master before joining the new one also keeps a table linked twice to the same
  // master from standing twice in detalhes_.
  if (mestre_) std::erase(mestre_->detalhes_, this);
  // With no key remembered, the next move of the master reads the detail's rows even if the key
  // values happen to be equal.
  chaveSeguida_.reset();
  mestre_ = mestre;
  colunasMestre_ = mestre ? std::move(colunasMestre) : std::vector<std::string>{};
  if (mestre_) mestre_->detalhes_.push_back(this);
}

void Tabela::abrir() {
  leitura_ = base_.preparar(seleccao() + " WHERE rowid = ?");
  // The block statement has a fixed number of marks, one for each of LinhasPorBloco rows, so one
  // prepared statement serves blocks of every size; lerBloco() fills the spare marks.
  std::string marcas = "?";
  for (std::size_t i = 1; i < LinhasPorBloco; ++i)
    marcas += ", ?";
  leituraEmBloco_ = base_.preparar(seleccao() + " WHERE rowid IN (" + marcas + ")");
  // The state must change before primeiro(), which does nothing on a closed table.
  estado_ = EstadoTabela::Navegar;
  esquecerLista();
  primeiro();
}

void Tabela::fechar() {
  estado_ = EstadoTabela::Fechada;
  lista_.clear();
  esquecerLista();
  leitura_ = {};
  leituraEmBloco_ = {};
  adiantadas_.clear();
  semLinha();
}

// Leaves the cursor on no row: linha_ 0 marks that, and both end flags are set. valores_ keeps one
// null per column, so that reading a column still works and the details get a null key.
void Tabela::semLinha() {
  posicao_.reset();
  linha_ = 0;
  valores_.assign(tabela_.colunas.size(), Valor());
  eof_ = bof_ = true;
}

// Reads one row by id through the shared statement, reset on both ways out so that it is not left
// halfway. False means either a missing row or an error, and valores is then untouched; a caller
// that must tell the two apart clears ultimoErro_ first.
bool Tabela::lerLinha(std::int64_t linha, std::vector<Valor>& valores) {
  leitura_.reiniciar();
  leitura_.ligar(1, Valor(linha));
  if (!leitura_.passo()) {
    if (leitura_.erro()) ultimoErro_ = leitura_.erro();
    leitura_.reiniciar();
    return false;
  }
  valores = ValoresDaLinha(leitura_, tabela_.colunas.size());
  leitura_.reiniciar();
  return true;
}

void Tabela::carregarLista() {
  const Consulta consulta = condicoes();
  Instrucao instrucao = base_.preparar("SELECT rowid FROM " + Identificador(esquemaSql_) + "." +
                                       Identificador(tabela_.nome) +
                                       (consulta.onde.empty() ? "" : " WHERE " + consulta.onde) +
                                       " ORDER BY " + expressaoDaOrdem(false));
  instrucao.ligar(consulta.parametros);
  lista_.clear();
  // Rows read ahead belong to the old list; keeping them would show old values after a refresh.
  adiantadas_.clear();
  while (instrucao.passo())
    lista_.push_back(instrucao.coluna(0).comoInteiro());
  if (instrucao.erro()) ultimoErro_ = instrucao.erro();
  listaValida_ = true;
  posicao_.reset();
  // The current row is found again by its id, since its place may have changed. If it is no longer
  // in the list, posicao_ stays empty while linha_ and valores_ still hold the row.
  if (linha_ != 0) {
    const auto encontrada = std::find(lista_.begin(), lista_.end(), linha_);
    if (encontrada != lista_.end())
      posicao_ = static_cast<std::size_t>(encontrada - lista_.begin());
  }
}

void Tabela::garantirLista() {
  if (!listaValida_) carregarLista();
}

// Rows are read a block at a time in the direction of travel: each statement costs the file's
// lock round-trips, which a walk through a grid or a range would otherwise pay for every row.
bool Tabela::lerNaPosicao(std::size_t posicao, bool recuando, std::vector<Valor>& valores) {
  const auto tirar = [this, &valores](std::int64_t linha) {
    const auto adiantada = adiantadas_.find(linha);
    if (adiantada == adiantadas_.end()) return false;
    valores = std::move(adiantada->second);
    // A row read ahead is handed out once, so coming back to it later reads the file again.
    adiantadas_.erase(adiantada);
    return true;
  };
  if (tirar(lista_[posicao])) return true;

  // The block starts at posicao going forward and ends there going back, unless the list's start
  // is nearer. Going back to place 100 with 64 rows a block reads places 37 to 100; going back to
  // place 10 reads from place 0.
  const std::size_t inicio =
      recuando ? (posicao + 1 > LinhasPorBloco ? posicao + 1 - LinhasPorBloco : 0) : posicao;
  adiantadas_ = lerBloco(inicio, std::min(inicio + LinhasPorBloco, lista_.size()));
  return tirar(lista_[posicao]);
}

// The rows at places [inicio, fim) of the list, at most one block, by row id.
std::unordered_map<std::int64_t, std::vector<Valor>> Tabela::lerBloco(std::size_t inicio,
                                                                      std::size_t fim) {
  std::unordered_map<std::int64_t, std::vector<Valor>> lidas;
  leituraEmBloco_.reiniciar();
  // Every mark is bound on each call, so no id is left from the previous block. A null matches
  // nothing in IN, so the marks past fim add no rows.
  for (std::size_t i = 0; i < LinhasPorBloco; ++i) {
    leituraEmBloco_.ligar(static_cast<int>(i) + 1,
                          inicio + i < fim ? Valor(lista_[inicio + i]) : Valor());
  }
  // The IN list does not fix the order of the results, hence the map by row id. An id without a
  // row is simply absent from it.
  while (leituraEmBloco_.passo()) {
    lidas[leituraEmBloco_.coluna(0).comoInteiro()] =
        ValoresDaLinha(leituraEmBloco_, tabela_.colunas.size());
  }
  if (leituraEmBloco_.erro()) ultimoErro_ = leituraEmBloco_.erro();
  leituraEmBloco_.reiniciar();
  return lidas;
}

// Makes the row at posicao current and notifies the details. When a row cannot be read its id
// leaves the list, so the same place then means the following row. False means that no row was
// left from there on, and the current row's values are unchanged.
bool Tabela::irPara(std::size_t posicao) {
  const bool recuando = posicao_ && posicao < *posicao_;
  while (posicao < lista_.size()) {
    std::vector<Valor> valores;
    if (lerNaPosicao(posicao, recuando, valores)) {
      posicao_ = posicao;
      linha_ = lista_[posicao];
      valores_ = std::move(valores);
      eof_ = bof_ = false;
      avisarDetalhes();
      return true;
    }
    // Deleted by another workstation since the list was read.
    lista_.erase(lista_.begin() + static_cast<std::ptrdiff_t>(posicao));
  }
  return false;
}

bool Tabela::irParaLinha(std::int64_t linha) {
  garantirLista();
  auto encontrada = std::find(lista_.begin(), lista_.end(), linha);
  if (encontrada == lista_.end()) {
    // A search reads the file itself, so it finds rows other workstations added after the
    // list was read.
    carregarLista();
    encontrada = std::find(lista_.begin(), lista_.end(), linha);
    if (encontrada == lista_.end()) return false;
  }
  return irPara(static_cast<std::size_t>(encontrada - lista_.begin()));
}

// Makes the open details follow this table's current row. Each one that reads again calls its own
// primeiro(), which notifies its details in turn, so a move travels down the whole chain of links.
void Tabela::avisarDetalhes() {
  for (Tabela* detalhe : detalhes_) {
    if (!detalhe->aberta()) continue;
    std::vector<Valor> chave;
    for (const std::string& coluna : detalhe->colunasMestre_)
      chave.push_back(valor(coluna));
    // A master that moves to another row with the same key (the lines of one payslip) leaves
    // a detail that still stands on its first row as it is: reading it again would give the
    // same rows.
    const bool noPrimeiro =
        detalhe->posicao_ == std::optional<std::size_t>(0) || (detalhe->eof_ && detalhe->bof_);
    if (detalhe->chaveSeguida_ == chave && detalhe->estado_ == EstadoTabela::Navegar && noPrimeiro)
      continue;
    // An edit pending in the detail is dropped here, not saved, because its rows are about to be
    // replaced.
    detalhe->cancelar();
    detalhe->esquecerLista();
    detalhe->primeiro();
    // The key is stored last because esquecerLista() has just cleared it; set earlier, it would be
    // lost and the next notice would read the rows again.
    detalhe->chaveSeguida_ = std::move(chave);
  }
}

// Finds the first row id in order that meets the current conditions and the extra one, without
// touching the list or the cursor. The extra values go last, as their condition does. Nothing is
// returned when no row matches or the query fails.
std::optional<std::int64_t> Tabela::primeiraLinha(const std::string& condicaoExtra,
                                                  const std::vector<Valor>& parametrosExtra) {
  Consulta consulta = condicoes();
  if (!condicaoExtra.empty()) {
    consulta.onde += (consulta.onde.empty() ? "" : " AND ") + condicaoExtra;
    consulta.parametros.insert(consulta.parametros.end(), parametrosExtra.begin(),
                               parametrosExtra.end());
  }
  Instrucao instrucao = base_.preparar("SELECT rowid FROM " + Identificador(esquemaSql_) + "." +
                                       Identificador(tabela_.nome) +
                                       (consulta.onde.empty() ? "" : " WHERE " + consulta.onde) +
                                       " ORDER BY " + expressaoDaOrdem(false) + " LIMIT 1");
  instrucao.ligar(consulta.parametros);
  if (instrucao.passo()) return instrucao.coluna(0).comoInteiro();
  if (instrucao.erro()) ultimoErro_ = instrucao.erro();
  return {};
}

bool Tabela::primeiro() {
  if (!aberta()) return false;
  if (!listaValida_) {
    // The first row alone does not need the whole list (a large table opens at once).
    const auto linha = primeiraLinha("", {});
    std::vector<Valor> valores;
    if (!linha || !lerLinha(*linha, valores)) {
      semLinha();
      avisarDetalhes();
      return false;
    }
    // The list has not been read yet, so this place is not an index into lista_. It tells
    // avisarDetalhes() that a detail stands on its first row, and carregarLista() works it out
    // again from linha_.
    posicao_ = 0;
    linha_ = *linha;
    valores_ = std::move(valores);
    eof_ = bof_ = false;
    avisarDetalhes();
    return true;
  }
  if (irPara(0)) return true;
  semLinha();
  avisarDetalhes();
  return false;
}

bool Tabela::ultimo() {
  if (!aberta()) return false;
  garantirLista();
  if (!lista_.empty() && irPara(lista_.size() - 1)) return true;
  semLinha();
  avisarDetalhes();
  return false;
}

bool Tabela::proximo() {
  if (!aberta() || linha_ == 0) return false;
  garantirLista();
  const std::size_t seguinte = posicao_ ? *posicao_ + 1 : 0;
  if (seguinte < lista_.size() && irPara(seguinte)) return true;
  // Past the last row only the flag changes: linha_ and valores_ keep that row, so a loop should
  // test eof() or the result.
  eof_ = true;
  return false;
}

bool Tabela::anterior() {
  if (!aberta() || linha_ == 0) return false;
  garantirLista();
  if (posicao_ && *posicao_ > 0 && irPara(*posicao_ - 1)) return true;
  bof_ = true;
  return false;
}

bool Tabela::vazia() {
  if (!aberta()) return true;
  // Without a list, a query for a single row answers this more cheaply than reading every id.
  return listaValida_ ? lista_.empty() : !primeiraLinha("", {}).has_value();
}

std::int64_t Tabela::contar() {
  if (!aberta()) return 0;
  garantirLista();
  return static_cast<std::int64_t>(lista_.size());
}

// Ends a pending edit without saving, reads the ids again and returns to the same row. If that row
// is gone the cursor takes the same place, or the last one: from place 7 in a list now of 5 rows
// it goes to place 4.
void Tabela::refrescar() {
  chaveSeguida_.reset();
  if (!aberta()) return;
  estado_ = EstadoTabela::Navegar;
  const std::size_t antes = posicao_.value_or(0);
  carregarLista();
  if (posicao_ && irPara(*posicao_)) return;
  if (!lista_.empty() && irPara(std::min(antes, lista_.size() - 1))) return;
  semLinha();
  avisarDetalhes();
}

// The key may cover only the leading columns of the order. The search keeps to the current link,
// range and filter, so a row outside them is not found.
bool Tabela::procurarChave(const std::vector<Valor>& chave) {
  const std::vector<std::string> ordem = ExpressoesDaOrdem(tabela_, ordem_, colunasDaOrdem());
  if (chave.empty() || chave.size() > ordem.size()) return false;
  std::string condicao;
  for (std::size_t i = 0; i < chave.size(); ++i)
    condicao += (i ? " AND " : "") + ordem[i] + " = ?";
  const auto linha = primeiraLinha(condicao, chave);
  return linha && irParaLinha(*linha);
}

// With rows 3 and 7, key 5 goes to 7 and key 9, with nothing after it, to the last row, again 7.
// An empty key, or one longer than the order, does not move the cursor.
void Tabela::procurarMaisProximo(const std::vector<Valor>& chave) {
  const std::vector<std::string> ordem = ExpressoesDaOrdem(tabela_, ordem_, colunasDaOrdem());
  if (chave.empty() || chave.size() > ordem.size()) return;
  const auto linha = primeiraLinha(
      Tuplo({ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(chave.size())}) +
          " >= " + Marcas(chave.size()),
      chave);
  if (!linha || !irParaLinha(*linha)) ultimo();
}

bool Tabela::localizar(std::string_view coluna, const Valor& valor) {
  if (indiceColuna(coluna) < 0) return false;
  // IS, unlike "=", also matches null with null, so this can look for a row whose column is empty.
  const auto linha = primeiraLinha(Identificador(coluna) + " IS ?", {valor});
  return linha && irParaLinha(*linha);
}

std::optional<std::size_t> Tabela::posicao() {
  if (!aberta() || linha_ == 0) return {};
  garantirLista();
  if (!posicao_) {
    const auto encontrada = std::find(lista_.begin(), lista_.end(), linha_);
    if (encontrada == lista_.end()) return {};
    posicao_ = static_cast<std::size_t>(encontrada - lista_.begin());
  }
  return posicao_;
}

bool Tabela::irParaPosicao(std::size_t posicao) {
  // Moving replaces valores_, so a record being edited or inserted must be saved or cancelled
  // first.
  if (!aberta() || estado_ != EstadoTabela::Navegar) return false;
  garantirLista();
  return posicao < lista_.size() && irPara(posicao);
}

std::vector<std::vector<Valor>> Tabela::linhasNasPosicoes(std::size_t desde, std::size_t quantas) {
  std::vector<std::vector<Valor>> linhas;
  if (!aberta()) return linhas;
  garantirLista();
  const std::size_t fim = std::min(desde + quantas, lista_.size());
  // Reads in blocks straight from lerBloco(), leaving the cursor and adiantadas_ alone. Places 10
  // to 89 take two reads, 10 to 73 and 74 to 89.
  for (std::size_t bloco = desde; bloco < fim; bloco += LinhasPorBloco) {
    const std::size_t fimDoBloco = std::min(bloco + LinhasPorBloco, fim);
    auto lidas = lerBloco(bloco, fimDoBloco);
    for (std::size_t i = bloco; i < fimDoBloco; ++i)
      linhas.push_back(std::move(lidas[lista_[i]]));
  }
  return linhas;
}

const Valor& Tabela::valorNaPosicao(std::size_t coluna) const {
  // A lasting null, so that the reference returned for a column out of range stays valid.
  static const Valor nulo;
  return coluna < valores_.size() ? valores_[coluna] : nulo;
}

Valor Tabela::valor(std::string_view coluna) const {
  // A calculated column is looked up first, so it hides a table column of the same name, and its
  // function runs at each call. The state is tested as well as linha_ because a record inserted
  // into an empty table has no row id yet.
  if (const auto calculo = calculados_.find(coluna); calculo != calculados_.end()) {
    return linha_ != 0 || estado_ == EstadoTabela::Inserir ? calculo->second(*this) : Valor();
  }
  const int indice = indiceColuna(coluna);
  if (indice < 0 || static_cast<std::size_t>(indice) >= valores_.size()) return {};
  return valores_[static_cast<std::size_t>(indice)];
}

bool Tabela::definir(std::string_view coluna, Valor valor) {
  const int indice = indiceColuna(coluna);
  if (indice < 0 || (estado_ != EstadoTabela::Editar && estado_ != EstadoTabela::Inserir)) {
    return false;
  }
  const TipoCampo tipo = tabela_.colunas[static_cast<std::size_t>(indice)].tipo;
  // An integer given to a real or currency column is converted, so 5 is held as 5.0.
  if ((tipo == TipoCampo::Float || tipo == TipoCampo::Currency) && valor.inteiro()) {
    valor = Valor(valor.comoReal());
  }
  valores_[static_cast<std::size_t>(indice)] = std::move(valor);
  return true;
}

void Tabela::adicionarCalculado(std::string nome, Calculo calculo) {
  calculados_[std::move(nome)] = std::move(calculo);
}

bool Tabela::inserir() {
  chaveSeguida_.reset();
  if (!aberta()) return false;
  // A pending edit is saved first; if that fails, no new record is started and the edit stays as
  // gravar() left it.
  if (estado_ != EstadoTabela::Navegar && !gravar()) return false;
  originais_ = valores_;
  valores_.clear();
  for (const Coluna& coluna : tabela_.colunas)
    valores_.push_back(coluna.omissao);
  // The state must be set before the key columns are filled, because definir() refuses values
  // outside an edit. linha_ still names the previous row, which is how cancelar() can return to
  // it.
  estado_ = EstadoTabela::Inserir;
  // The new record takes the master's key in its leading order columns, so that it belongs to the
  // master's current row.
  if (mestre_) {
    const std::vector<std::string> ordem = colunasDaOrdem();
    for (std::size_t i = 0; i < colunasMestre_.size() && i < ordem.size(); ++i) {
      definir(ordem[i], mestre_->valor(colunasMestre_[i]));
    }
  }
  return true;
}

// Records the error and asks the callback what to do. Only Repetir makes the caller's loop run
// again; with no callback the operation fails.
bool Tabela::tratar(const ChamadaErro& chamada, const ErroBD& erro, bool& repetir) {
  ultimoErro_ = erro;
  const AccaoErro accao = chamada ? chamada(*this, erro) : AccaoErro::Falhar;
  repetir = accao == AccaoErro::Repetir;
  return repetir;
}

// Reads the row again before the edit starts and compares it with the values shown, so that a
// change by someone else is found now and not only at saving. Calling it during an edit succeeds
// without doing anything.
bool Tabela::editar() {
  chaveSeguida_.reset();
  if (!aberta() || estado_ == EstadoTabela::Inserir || linha_ == 0) return false;
  if (estado_ == EstadoTabela::Editar) return true;
  for (bool repetir = true; repetir;) {
    std::vector<Valor> actuais;
    ErroBD erro;
    // Only this read's own error tells a locked file from a deleted row.
    ultimoErro_ = {};
    if (!lerLinha(linha_, actuais)) {
      erro = ultimoErro_.codigo == ebTabelaBloqueada
                 ? ultimoErro_
                 : ErroBD{ebApagadoAoEditar, "O registo foi apagado por outro utilizador"};
    } else if (actuais != valores_) {
      erro = {ebAlteradoAoEditar, "O registo foi alterado por outro utilizador"};
    } else {
      originais_ = valores_;
      estado_ = EstadoTabela::Editar;
      ultimoErro_ = {};
      return true;
    }
    if (!tratar(AoFalharEdicao, erro, repetir)) return false;
  }
  return false;
}

ErroBD Tabela::validar() const {
  return ValidarLinha(tabela_, valores_);
}

// Called when an update or delete touched no row, to find out why: the row is still there, so its
// values differ; it cannot be read because of a lock; or it is gone. The caller supplies the codes
// for its own operation.
ErroBD Tabela::conferirOriginal(int alterado, int apagado) {
  std::vector<Valor> actuais;
  ultimoErro_ = {};
  if (lerLinha(linha_, actuais)) {
    return {alterado, "O registo foi alterado por outro utilizador"};
  }
  if (ultimoErro_.codigo == ebTabelaBloqueada) return ultimoErro_;
  return {apagado, "O registo foi apagado por outro utilizador"};
}

ErroBD Tabela::escrever() {
  const std::string tabela = Identificador(esquemaSql_) + "." + Identificador(tabela_.nome);
  std::vector<std::string> nomes;
  for (const Coluna& coluna : tabela_.colunas)
    nomes.push_back(Identificador(coluna.nome));

  if (estado_ == EstadoTabela::Inserir) {
    Instrucao insercao = base_.preparar("INSERT INTO " + tabela + " " + Tuplo(nomes) + " VALUES " +
                                        Marcas(nomes.size()));
    insercao.ligar(valores_);
    if (!insercao.executar()) return insercao.erro();
    // The new row id becomes the current one, and gravar() uses it to read the row back and find
    // its place.
    linha_ = base_.ultimaLinhaInserida();
    return {};
  }
  // Saved only over the row as it was read: a row another workstation changed meanwhile is
  // left as they saved it.
  std::string sql = "UPDATE " + tabela + " SET ";
  for (std::size_t i = 0; i < nomes.size(); ++i)
    sql += (i ? ", " : "") + nomes[i] + " = ?";
  sql += " WHERE rowid = ?";
  // IS is needed because a column that was null must match null; with "=" such a row could never
  // be updated.
  for (const std::string& nome : nomes)
    sql += " AND " + nome + " IS ?";
  Instrucao actualizacao = base_.preparar(sql);
  // The marks are numbered across the whole statement. With three columns the new values take 1 to
  // 3, the row id 4 and the original values 5 to 7.
  actualizacao.ligar(valores_).ligar(static_cast<int>(nomes.size()) + 1, Valor(linha_));
  actualizacao.ligar(originais_, static_cast<int>(nomes.size()) + 2);
  while (actualizacao.passo()) {
  }
  if (actualizacao.erro()) return actualizacao.erro();
  // No error but no row changed means that the WHERE no longer matched what was read.
  if (base_.linhasAlteradas() == 0) return conferirOriginal(ebAlteradoAoEditar, ebApagadoAoEditar);
  return {};
}

bool Tabela::gravar() {
  chaveSeguida_.reset();
  if (estado_ != EstadoTabela::Editar && estado_ != EstadoTabela::Inserir) return false;
  for (bool repetir = true; repetir;) {
    // Runs on each attempt and before validation, so the values it sets are checked and written
    // too.
    if (AntesDeGravar) AntesDeGravar(*this);
    ErroBD erro = validar();
    if (!erro) erro = escrever();
    if (!erro) {
      estado_ = EstadoTabela::Navegar;
      ultimoErro_ = {};
      // The saved values may change the row's place in the order, or take it out of the range or
      // filter, so the list is read again below.
      esquecerLista();
      // Reads the row back as stored, since the next editar() or apagar() compares valores_ with
      // the file.
      if (lerLinha(linha_, valores_)) eof_ = bof_ = false;
      posicao_.reset();
      garantirLista();
      avisarDetalhes();
      return true;
    }
    if (erro.codigo == ebAlteradoAoEditar || erro.codigo == ebApagadoAoEditar) {
      // Nothing is saved over another workstation's change: the edit ends and the row shows
      // what is stored now.
      ultimoErro_ = erro;
      if (AoFalharEdicao) AoFalharEdicao(*this, erro);
      // The callback may already have refreshed or cancelled; otherwise refrescar() ends the edit
      // here.
      if (estado_ != EstadoTabela::Navegar) refrescar();
      return false;
    }
    // Saving the same refused values again cannot succeed, whatever the callback answers.
    if (!tratar(AoFalharGravacao, erro, repetir) || erro.codigo == ebValidacao) return false;
  }
  return false;
}

// An edit goes back to the values kept by editar(); an insert reads the previous row again, or
// leaves no row when there was none or it has gone. Outside an edit nothing happens.
void Tabela::cancelar() {
  if (estado_ == EstadoTabela::Editar) {
    valores_ = originais_;
  } else if (estado_ == EstadoTabela::Inserir) {
    if (linha_ == 0 || !lerLinha(linha_, valores_)) semLinha();
  } else {
    return;
  }
  estado_ = EstadoTabela::Navegar;
}

bool Tabela::apagar() {
  chaveSeguida_.reset();
  if (!aberta()) return false;
  // A record not yet saved has nothing in the file to delete, so dropping it counts as success.
  if (estado_ == EstadoTabela::Inserir) {
    cancelar();
    return true;
  }
  if (linha_ == 0) return false;
  // Brings back the values as read, which the DELETE compares; edited values would match no stored
  // row.
  if (estado_ == EstadoTabela::Editar) cancelar();
  const std::string tabela = Identificador(esquemaSql_) + "." + Identificador(tabela_.nome);
  std::string sql = "DELETE FROM " + tabela + " WHERE rowid = ?";
  for (const Coluna& coluna : tabela_.colunas)
    sql += " AND " + Identificador(coluna.nome) + " IS ?";
  // The list is read while the row still exists, so that its place is known for choosing the next
  // current row.
  garantirLista();
  for (bool repetir = true; repetir;) {
    Instrucao remocao = base_.preparar(sql);
    remocao.ligar(1, Valor(linha_)).ligar(valores_, 2);
    while (remocao.passo()) {
    }
    ErroBD erro = remocao.erro();
    if (!erro && base_.linhasAlteradas() == 0) {
      erro = conferirOriginal(ebAlteradoAoApagar, ebApagadoAoApagar);
    }
    if (!erro) {
      const std::size_t posicao = posicao_.value_or(0);
      if (posicao < lista_.size())
        lista_.erase(lista_.begin() + static_cast<std::ptrdiff_t>(posicao));
      linha_ = 0;
      ultimoErro_ = {};
      // The following row has moved into the freed place and becomes current. After deleting place
      // 4 of five rows, the smaller of 4 and 3 gives the new last row.
      if (lista_.empty() || !irPara(std::min(posicao, lista_.size() - 1))) {
        semLinha();
        avisarDetalhes();
      }
      return true;
    }
    if (!tratar(AoFalharApagar, erro, repetir)) return false;
  }
  return false;
}
