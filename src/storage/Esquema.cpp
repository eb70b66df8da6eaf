#include "storage/Esquema.h"

#include <algorithm>
#include <utility>

#include "shell/Texto.h"
#include "storage/Sql.h"

namespace {

char MinusculaAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

template <class T>
const T* ProcurarPorNome(const std::vector<T>& itens, std::string_view nome) {
  const auto it =
      std::ranges::find_if(itens, [&](const T& item) { return MesmoNome(item.nome, nome); });
  return it == itens.end() ? nullptr : &*it;
}

// The declared types keep the program's vocabulary while giving SQLite the intended affinity.
// MEMO would get numeric affinity and turn a remark such as "12" into a number, hence TEXT.
std::string TipoSql(const Coluna& coluna) {
  switch (coluna.tipo) {
    case TipoCampo::Smallint:
      return "SMALLINT";
    case TipoCampo::Integer:
      return "INTEGER";
    case TipoCampo::Float:
    case TipoCampo::Currency:
      return "FLOAT";
    case TipoCampo::String:
      return "VARCHAR(" + std::to_string(coluna.largura) + ")";
    case TipoCampo::Date:
      return "DATE";
    case TipoCampo::Boolean:
      return "LOGICAL";
    case TipoCampo::Memo:
      return "TEXT";
  }
  return {};
}

}  // namespace

std::string SqlDefinicaoColuna(const Coluna& coluna) {
  std::string sql = Identificador(coluna.nome) + ' ' + TipoSql(coluna);
  if (coluna.naoNulo) sql += " NOT NULL";
  if (!coluna.omissao.nulo()) {
    const Valor& v = coluna.omissao;
    sql += " DEFAULT " + (v.texto() ? LiteralTexto(v.comoTexto()) : v.comoTexto());
  }
  return sql;
}

namespace {

bool ColunaDeTexto(const DefTabela& tabela, std::string_view nome) {
  const Coluna* coluna = tabela.coluna(nome);
  return coluna && (coluna->tipo == TipoCampo::String || coluna->tipo == TipoCampo::Memo);
}

std::string CriarIndice(const DefTabela& tabela, const Indice& indice, std::string_view base) {
  std::string sql = indice.unico ? "CREATE UNIQUE INDEX" : "CREATE INDEX";
  // Index names are unique per database, not per table.
  sql += " IF NOT EXISTS " + Identificador(base) + '.' +
         Identificador(tabela.nome + '_' + indice.nome) + " ON " + Identificador(tabela.nome) +
         " (";
  for (std::size_t i = 0; i < indice.colunas.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += Identificador(indice.colunas[i]);
    if (indice.semMaiusculas && ColunaDeTexto(tabela, indice.colunas[i])) {
      sql += " COLLATE " + std::string(CollacaoSemMaiusculas);
    }
  }
  return sql + ')';
}

Coluna Declarada(std::string nome, TipoCampo tipo, int largura, std::string titulo,
                 campo::Regras regras) {
  return {.nome = std::move(nome),
          .tipo = tipo,
          .largura = largura,
          .titulo = std::move(titulo),
          .obrigatorio = regras.obrigatorio,
          .naoNulo = regras.naoNulo,
          .exigidoNoFicheiro = regras.exigidoNoFicheiro,
          .minimo = regras.minimo,
          .maximo = regras.maximo,
          .omissao = std::move(regras.omissao)};
}

}  // namespace

const Coluna* DefTabela::coluna(std::string_view nome) const {
  return ProcurarPorNome(colunas, nome);
}

const Indice* DefTabela::indice(std::string_view nome) const {
  return ProcurarPorNome(indices, nome);
}

bool MesmoNome(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, MinusculaAscii, MinusculaAscii);
}

std::vector<std::string> SepararNomes(std::string_view lista) {
  std::vector<std::string> partes;
  while (!lista.empty()) {
    const auto fim = lista.find(';');
    if (const auto parte = Aparado(lista.substr(0, fim)); !parte.empty())
      partes.emplace_back(parte);
    if (fim == std::string_view::npos) break;
    lista.remove_prefix(fim + 1);
  }
  return partes;
}

const DefTabela* ProcurarTabela(const std::vector<DefTabela>& esquema, std::string_view nome) {
  return ProcurarPorNome(esquema, nome);
}

std::vector<std::string> SqlCriarTabela(const DefTabela& tabela, std::string_view base) {
  std::string criar =
      "CREATE TABLE IF NOT EXISTS " + Identificador(base) + '.' + Identificador(tabela.nome) + " (";
  for (std::size_t i = 0; i < tabela.colunas.size(); ++i) {
    if (i > 0) criar += ", ";
    criar += SqlDefinicaoColuna(tabela.colunas[i]);
  }
  std::vector<std::string> sql{criar + ')'};
  for (const Indice& indice : tabela.indices)
    sql.push_back(CriarIndice(tabela, indice, base));
  for (const Guarda& guarda : GuardasDaTabela(tabela, base))
    sql.push_back(guarda.sql);
  return sql;
}

std::vector<Guarda> GuardasDaTabela(const DefTabela& tabela, std::string_view base) {
  std::vector<Guarda> guardas;
  // FAIL, not ABORT: ABORT makes SQLite keep a statement journal for every row written, which
  // doubles the cost of storing a run. The refused row is not written either way, and the
  // callers undo the rest of the statement with their transaction or savepoint.
  for (const Coluna& coluna : tabela.colunas) {
    if (!coluna.exigidoNoFicheiro) continue;
    const std::string novo = "NEW." + Identificador(coluna.nome);
    const bool data = coluna.tipo == TipoCampo::Date;
    // A date is a day serial: null, the zero date (or earlier) and any text (texts sort after
    // every number) are no date. typeof() would cost as much again as the insert itself.
    const std::string semValor =
        data ? novo + " IS NULL OR " + novo + " <= 0 OR " + novo + " >= ''" : novo + " IS NULL";
    const std::string mensagem = "a tabela " + tabela.nome + " não aceita registos sem " +
                                 (data ? "data" : "valor") + " no campo " + coluna.legenda();
    for (const auto& [sufixo, evento] : {std::pair{"inserir", std::string("INSERT")},
                                         {"alterar", "UPDATE OF " + Identificador(coluna.nome)}}) {
      const std::string nome = tabela.nome + '_' + coluna.nome + '_' + sufixo;
      guardas.push_back(
          {nome, "CREATE TRIGGER IF NOT EXISTS " + Identificador(base) + '.' + Identificador(nome) +
                     " BEFORE " + evento + " ON " + Identificador(tabela.nome) + " WHEN " +
                     semValor + " BEGIN SELECT RAISE(FAIL, " + LiteralTexto(mensagem) + "); END"});
    }
  }
  return guardas;
}

namespace campo {

Coluna Smallint(std::string nome, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::Smallint, 0, std::move(titulo), std::move(regras));
}

Coluna Integer(std::string nome, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::Integer, 0, std::move(titulo), std::move(regras));
}

Coluna Float(std::string nome, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::Float, 0, std::move(titulo), std::move(regras));
}

Coluna Currency(std::string nome, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::Currency, 0, std::move(titulo), std::move(regras));
}

Coluna String(std::string nome, int largura, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::String, largura, std::move(titulo),
                   std::move(regras));
}

Coluna Date(std::string nome, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::Date, 0, std::move(titulo), std::move(regras));
}

Coluna Boolean(std::string nome, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::Boolean, 0, std::move(titulo), std::move(regras));
}

Coluna Memo(std::string nome, std::string titulo, Regras regras) {
  return Declarada(std::move(nome), TipoCampo::Memo, 0, std::move(titulo), std::move(regras));
}

}  // namespace campo
