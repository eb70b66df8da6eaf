/*
 * Brings an existing database file up to the current schema through a list of steps, one list for
 * the common file and one for a firm's file. Small factories turn a column list or an SQL
 * statement into a step, a closure that runs later against whichever file is being upgraded.
 * Actualizar compares the file's build with each step's threshold, runs the selected ones in list
 * order and finally records the new build. GarantirGuardas works apart from the builds and looks
 * only at which triggers the file has.
 */
#include "storage/Actualizacoes.h"

#include <initializer_list>
#include <string_view>

namespace {

// The pointer found is dereferenced directly, so the table must be declared in the schema passed
// in.
const DefTabela& Definicao(const std::vector<DefTabela>& esquema, std::string_view tabela) {
  return *ProcurarTabela(esquema, tabela);
}

// Adds the schema's columns that the table lacks, as the schema declares them.
PassoActualizacao Colunas(std::int32_t abaixoDe, const std::vector<DefTabela>& esquema,
                          std::string tabela, std::initializer_list<const char*> colunas) {
  // The names are copied because an initializer_list's array does not outlive the call, while the
  // step does. The schema is captured by reference instead and must live as long as the step.
  std::vector<std::string> nomes(colunas.begin(), colunas.end());
  return {abaixoDe, "colunas de " + tabela, [&esquema, tabela, nomes](BaseDados& base) -> ErroBD {
            const DefTabela& definicao = Definicao(esquema, tabela);
            for (const std::string& nome : nomes) {
              // SQLite's ADD COLUMN has no "if not exists" and fails on a column already there, so
              // without this test a repeated step would stop the upgrade.
              if (base.existeColuna(definicao.nome, nome)) continue;
              const std::string sql = "ALTER TABLE " + Identificador(definicao.nome) +
                                      " ADD COLUMN " + SqlDefinicaoColuna(*definicao.coluna(nome));
              if (ErroBD erro = base.executar(sql)) return erro;
            }
            return {};
          }};
}

// The text and its values move into the closure, which only reads them, so one step can serve
// several files. The SQL must be a single statement, since the form of executar that takes
// parameters compiles just the first.
PassoActualizacao Sql(std::int32_t abaixoDe, std::string descricao, std::string sql,
                      std::vector<Valor> parametros) {
  return {abaixoDe, std::move(descricao),
          [sql = std::move(sql), parametros = std::move(parametros)](BaseDados& base) {
            return base.executar(sql, parametros);
          }};
}

struct EscalaoIRT {
  int codigo;
  double minimo, maximo, valorMinimo, taxa;
};

// valorMinimo accumulates the brackets below: the previous valorMinimo plus the previous taxa, as
// a percentage, of the span between the two previous upper limits. For code 8 that is 1750 + 10%
// of (70000 - 50000) = 3750. Changing a limit or a rate therefore changes valorMinimo in the
// brackets after it.
constexpr EscalaoIRT EscaloesIRT[] = {
    {1, 0, 25000, 0, 0},
    {2, 25001, 30000, 0, 5},
    {3, 30001, 35000, 250, 6},
    {4, 35001, 40000, 550, 7},
    {5, 40001, 45000, 900, 8},
    {6, 45001, 50000, 1300, 9},
    {7, 50001, 70000, 1750, 10},
    {8, 70001, 90000, 3750, 11},
    {9, 90001, 110000, 5950, 12},
    {10, 110001, 140000, 8350, 13},
    {11, 140001, 170000, 12250, 14},
    {12, 170001, 200000, 16450, 15},
    {13, 200001, 230000, 20950, 16},
    {14, 230001, 999999999, 25750, 17},
};

// The income-tax brackets arrive with their table; a file that already has the table keeps its
// rows as they are.
ErroBD CriarIRT_AO(BaseDados& base) {
  if (base.existeTabela("IRT_AO")) return {};
  // Creation and rows share the transaction Actualizar opens around the step. If an insert fails,
  // the table disappears too; otherwise the next attempt would find it and take the half-filled
  // table as done.
  for (const std::string& sql : SqlCriarTabela(Definicao(EsquemaComum(), "IRT_AO"))) {
    if (ErroBD erro = base.executar(sql)) return erro;
  }
  // Prepared only now because the statement cannot be compiled before the table exists. It is then
  // reused for each row, as executar leaves it reset.
  Instrucao insercao = base.preparar(
      "INSERT INTO \"IRT_AO\" (\"Codigo\", \"Minimo\", \"Maximo\", \"ValMin\", \"Taxa\") "
      "VALUES (?, ?, ?, ?, ?)");
  for (const EscalaoIRT& e : EscaloesIRT) {
    insercao.ligar(
        {Valor(e.codigo), Valor(e.minimo), Valor(e.maximo), Valor(e.valorMinimo), Valor(e.taxa)});
    if (!insercao.executar()) return insercao.erro();
  }
  return {};
}

// The old description is part of the condition, so a group the user has renamed keeps that name.
// The values are bound in the order new text, code, old text.
PassoActualizacao RenomearGrupo(int grupo, const char* antes, const char* depois) {
  return Sql(20120812, "nome do grupo " + std::to_string(grupo),
             "UPDATE \"grup\" SET \"DESC\" = ? WHERE \"CODI\" = ? AND \"DESC\" = ?",
             {Valor(depois), Valor(grupo), Valor(antes)});
}

}  // namespace

// The order here is the order of execution, not of the thresholds: "código 32" has an early
// threshold but stands after later ones. Each step is selected on its own, so a file of build
// 20111005 skips the thresholds 20080224 and 20111005 and runs the rest. Group 35 is inserted only
// when no row has that code, which is why its number is bound twice.
const std::vector<PassoActualizacao>& PassosBaseComum() {
  static const std::vector<PassoActualizacao> passos = {
      Colunas(20080224, EsquemaComum(), "firm", {"CodDisConFre", "EMail"}),
      Colunas(20080224, EsquemaComum(), "habi", {"CodigoQP"}),
      Colunas(20080224, EsquemaComum(), "irt", {"CodIRCT"}),
      Colunas(20080224, EsquemaComum(), "prof", {"CodigoQP"}),
      Colunas(20111005, EsquemaComum(), "abon", {"IRS2"}),
      Sql(20111005, "grupo 35",
          "INSERT INTO \"grup\" (\"CODI\", \"C_TIPO\", \"DESC\", \"DPOC\", \"CPOC\") "
          "SELECT ?, ?, ?, NULL, NULL WHERE NOT EXISTS (SELECT 1 FROM \"grup\" WHERE \"CODI\" = ?)",
          {Valor(35), Valor("C"), Valor("Taxa Especial"), Valor(35)}),
      Colunas(20120101, EsquemaComum(), "firm", {"FirmaAtiva"}),
      Colunas(20120220, EsquemaComum(), "firm", {"NIF_Rep", "NIF_TOC"}),
      // The widening of NFiscal, NIF_Rep and NIF_TOC to 10 characters is the schema's own width.
      {20120812, "tabela IRT_AO", CriarIRT_AO},
      Sql(20080224, "código 32",
          "UPDATE \"abon\" SET \"C_TIPO\" = ?, \"SELO\" = 0, \"SIND\" = 0, \"SEGU\" = 0, "
          "\"ISEN\" = 0, \"C_COMP\" = 0 WHERE \"CODI\" = ? AND \"DESC\" = ? AND \"C_GRUP\" = ?",
          {Valor("B"), Valor(32), Valor("Falta (dias vencimento)"), Valor(20)}),
      RenomearGrupo(30, "Seg. Social (Funcionário)", "INSS (Funcionário)"),
      RenomearGrupo(31, "I.R.S.", "IRT"),
      RenomearGrupo(40, "Seg. Social (Patronato)", "INSS (Patronato)"),
  };
  return passos;
}

// These steps only add columns, so rows already in the file keep their other values.
const std::vector<PassoActualizacao>& PassosBaseFirma() {
  // The widenings of paga.CONT, segu.APOL, func.NFISCAL and func.BI are the schema's widths.
  static const std::vector<PassoActualizacao> passos = {
      Colunas(20080215, EsquemaFirma(), "cate", {"CodigoQP"}),
      Colunas(20080215, EsquemaFirma(), "esta", {"CodDisConFre"}),
      Colunas(20080215, EsquemaFirma(), "rend", {"Descontos", "Sindicato"}),
      Colunas(20120101, EsquemaFirma(), "rend",
              {"TaxaRet2011", "TaxaSuj2011", "TaxasLiber", "CompensaIRS"}),
  };
  return passos;
}

ErroBD Actualizar(BaseDados& base, std::int32_t build, const std::vector<PassoActualizacao>& passos,
                  std::int32_t buildActual, const std::string& versaoActual) {
  for (const PassoActualizacao& passo : passos) {
    // The threshold is exclusive: a file whose build equals it already has the change.
    if (build >= passo.abaixoDe) continue;
    Transaccao transaccao(base);
    if (transaccao.erro()) return transaccao.erro();
    // Leaving here destroys the transaction unconfirmed, which rolls this step back. Steps
    // committed earlier stay, and run again next time because the build was not updated.
    if (ErroBD erro = passo.executar(base)) return erro;
    if (ErroBD erro = transaccao.confirmar()) return erro;
  }
  // This runs even when no step was selected, and outside the steps' transactions; should it fail,
  // the file keeps its old build. There is no WHERE, so it covers whatever rows CONTROL holds.
  return base.executar("UPDATE \"CONTROL\" SET \"Build\" = ?, \"Version\" = ?",
                       {Valor(buildActual), Valor(versaoActual)});
}

// Only trigger names are compared: one that exists under the same name but with different SQL is
// left as it is. The query names main so that an attached database's triggers do not count.
ErroBD GarantirGuardas(BaseDados& base, const std::vector<DefTabela>& esquema) {
  Instrucao existe =
      base.preparar("SELECT 1 FROM main.sqlite_master WHERE type = 'trigger' AND name = ?");
  for (const DefTabela& tabela : esquema) {
    for (const Guarda& guarda : GuardasDaTabela(tabela)) {
      // The previous search may have stopped on a row, and SQLite refuses new bindings until such
      // a statement is reset.
      existe.reiniciar();
      if (existe.ligar(1, Valor(guarda.nome)).passo()) continue;
      if (ErroBD erro = base.executar(guarda.sql)) return erro;
    }
  }
  return {};
}
