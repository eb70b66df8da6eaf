/*
 * Rebuilds or clears the rend rows of one tax year for a range of employees, and supplies the
 * texts and letters of the codes those rows hold. A recalculation checks the interval, has the
 * report frame run the script, copies CS99 into a vector, lets the frame drop its memory tables,
 * and only then opens the write transaction on the firm database. Clearing needs no script and
 * deletes directly in a transaction of its own. Both report failure by throwing ErroMapa and
 * refresh the data module's open rend table only after the transaction is confirmed.
 */
#include "statutory/AcumuladosAnuais.h"

#include <array>
#include <vector>

#include "reports/ConsultaMapas.h"
#include "reports/Mapas.h"
#include "storage/BaseDados.h"
#include "storage/TDM.h"
#include "storage/Tabela.h"

namespace {

constexpr const char* ScriptAcumulados = "DecAnualCalcAcum.SQL";
constexpr std::string_view NadaGravado = " Nada foi gravado.";

// The position is the code: type n stands at index n - 1, so the order must not change.
// LetraDoRendimento cuts the letter off at the first space, and the last two entries carry none.
constexpr std::array<std::string_view, 14> Tipos = {
    "A - Trabalho dependente",
    "B - Rendimentos empresariais e profissionais",
    "C - Comissões (Categoria C)",
    "E - Outros rendimentos de capitais",
    "F - Prediais",
    "G - Incrementos patrimoniais",
    "H - Pensões",
    "R - Retenções de IRC",
    "S - Rendimentos isentos suj. englobamento",
    "B1 - Trab.independente (isento)",
    "E1 - Capitais (isento)",
    "F1 - Prediais (isento)",
    "Contribuições obrigatórias regime prot. social",
    "Despesas de saúde pagas não reembolsadas",
};

// Here the index is the code itself, counted from 0, unlike the income types, which count from 1.
constexpr std::array<std::string_view, 4> Alteracoes = {
    "Sem alteração",
    "1 - Inserção de sujeito passivo",
    "2 - Modific. inform. refer. sujeito passivo",
    "3 - Supressão de um sujeito passivo",
};

// One row the script leaves in CS99.
struct Acumulado {
  int funcionario = 0;
  int rendimento = 0;
  double vsuj = 0, vret = 0, descontos = 0, sindicato = 0, taxa2011 = 0;
};

// The script's rows, read whole before anything is written (the memory table is dropped
// afterwards, outside the write transaction).
std::vector<Acumulado> LerAcumulados(BaseDados& firma) {
  // The columns are read below by position, so this order and the coluna(0) to coluna(6) calls
  // must change together.
  Instrucao leitura = firma.preparar(
      "SELECT RC_FUNC, RC_REND, RVSUJ, RVRET, Descontos, Sindicato, TaxaRet2011 "
      "FROM MEMORY.CS99");
  // A missing table or column already shows when the statement is prepared, so the message can
  // list what the script has to leave.
  if (leitura.erro()) {
    throw ErroMapa(std::string("O script ") + ScriptAcumulados +
                   " não deixou a tabela CS99 com as colunas RC_FUNC, RC_REND, RVSUJ, RVRET, "
                   "Descontos, Sindicato e TaxaRet2011: " +
                   leitura.erro().mensagem);
  }
  std::vector<Acumulado> linhas;
  while (leitura.passo()) {
    Acumulado a;
    a.funcionario = static_cast<int>(leitura.coluna(0).comoInteiro());
    a.rendimento = static_cast<int>(leitura.coluna(1).comoInteiro());
    a.vsuj = leitura.coluna(2).comoReal();
    a.vret = leitura.coluna(3).comoReal();
    a.descontos = leitura.coluna(4).comoReal();
    a.sindicato = leitura.coluna(5).comoReal();
    a.taxa2011 = leitura.coluna(6).comoReal();
    // The type is checked while reading, before the write transaction exists, so a single row with
    // type 0 or 15 stops the run with rend untouched.
    if (a.rendimento < 1 || a.rendimento > static_cast<int>(Tipos.size())) {
      throw ErroMapa(std::string("O script ") + ScriptAcumulados +
                     " devolveu o tipo de rendimento " + std::to_string(a.rendimento) +
                     " para o funcionário " + std::to_string(a.funcionario) +
                     ": os tipos vão de 1 a 14." + std::string(NadaGravado));
    }
    linhas.push_back(a);
  }
  // passo() also ends the loop on a read error; without this test a partial list would be taken
  // for the whole result.
  if (leitura.erro()) throw ErroMapa("Erro ao ler a tabela CS99: " + leitura.erro().mensagem);
  return linhas;
}

[[noreturn]] void FalhaNaGravacao(const ErroBD& erro) {
  throw ErroMapa("Não foi possível gravar os acumulados anuais: " + erro.mensagem + "." +
                 std::string(NadaGravado));
}

// The data module's view of rend shows what was written.
void MostrarNovasLinhas(TDM& dm) {
  if (dm.TableRendimentos.aberta()) dm.TableRendimentos.refrescar();
}

// Drops the frame's memory tables on the way out, whatever happens.
struct FecharNoFim {
  Mapas& mapas;
  ~FecharNoFim() { mapas.FecharMapa(); }
};

}  // namespace

std::string RecusaDoIntervaloAcumulados(const IntervaloAcumulados& intervalo) {
  if (intervalo.ano < 1900 || intervalo.ano > 2999) return "O ano tem de estar entre 1900 e 2999.";
  if (intervalo.desde < 0 || intervalo.desde > 9999 || intervalo.ate < 0 || intervalo.ate > 9999)
    return "Os números dos funcionários vão de 0 a 9999.";
  if (intervalo.desde > intervalo.ate)
    return "O primeiro funcionário não pode ser posterior ao último.";
  return {};
}

int RecalcularAcumulados(Mapas& mapas, const IntervaloAcumulados& intervalo) {
  if (std::string recusa = RecusaDoIntervaloAcumulados(intervalo); !recusa.empty())
    throw ErroMapa(recusa);
  BaseDados& firma = mapas.DM.DatabaseFirma;
  std::vector<Acumulado> linhas;
  {
    // Declared first in the block, so it is destroyed last: the memory tables go after
    // LerAcumulados has copied the rows, and also when the script or the reading throws.
    FecharNoFim fechar{mapas};
    DescricaoMapa consulta;
    consulta.script = ScriptAcumulados;
    consulta.executar = true;
    consulta.parametros = {{"ParAno", Valor(intervalo.ano)},
                           {"ParFUNC_I", Valor(intervalo.desde)},
                           {"ParFUNC_F", Valor(intervalo.ate)}};
    std::vector<Ligacao> feitas;
    mapas.PrepararDados(consulta, feitas);
    linhas = LerAcumulados(firma);
  }

  // A run is written whole or not at all.
  Transaccao transaccao(firma);
  if (transaccao.erro()) FalhaNaGravacao(transaccao.erro());
  // The first row in key order: equal keys keep the order they were written in.
  Instrucao procurar = firma.preparar(
      "SELECT rowid FROM rend WHERE C_FUNC = ? AND ANO = ? AND C_REND = ? ORDER BY rowid LIMIT 1");
  Instrucao actualizar = firma.preparar(
      "UPDATE rend SET VSUJ = ?, VRET = ?, Descontos = ?, Sindicato = ?, TaxaRet2011 = ? "
      "WHERE rowid = ?");
  Instrucao acrescentar = firma.preparar(
      "INSERT INTO rend (C_FUNC, ANO, C_REND, VSUJ, VRET, Descontos, Sindicato, TaxaRet2011) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  // All three statements are checked before the first row, so a column missing from rend is
  // reported before any write is tried.
  for (const Instrucao* instrucao : {&procurar, &actualizar, &acrescentar}) {
    if (instrucao->erro()) FalhaNaGravacao(instrucao->erro());
  }
  int escritas = 0;
  for (const Acumulado& a : linhas) {
    // The same three statements serve every row, so the search is reset before new values are
    // bound to it.
    procurar.reiniciar();
    procurar.ligar({Valor(a.funcionario), Valor(intervalo.ano), Valor(a.rendimento)});
    const bool existe = procurar.passo();
    // A false passo() means either no row or an error. The error must be ruled out first, or a
    // failed search would append a second row for a key that exists.
    if (procurar.erro()) FalhaNaGravacao(procurar.erro());
    const std::vector<Valor> montantes = {Valor(a.vsuj), Valor(a.vret), Valor(a.descontos),
                                          Valor(a.sindicato), Valor(a.taxa2011)};
    if (existe) {
      // The rowid is copied out before the reset, which ends the row it is read from; the search
      // is then no longer open on rend when the update runs.
      const Valor linha = procurar.coluna(0);
      procurar.reiniciar();
      // The five amounts fill parameters 1 to 5 and the rowid is the 6th. In the INSERT the three
      // keys come first, so there the amounts start at 4.
      actualizar.ligar(montantes).ligar(6, linha);
      if (!actualizar.executar()) FalhaNaGravacao(actualizar.erro());
    } else {
      acrescentar.ligar({Valor(a.funcionario), Valor(intervalo.ano), Valor(a.rendimento)})
          .ligar(montantes, 4);
      if (!acrescentar.executar()) FalhaNaGravacao(acrescentar.erro());
    }
    // Counts script rows, not distinct rend rows. If the script gives employee 7 type 1 twice, the
    // second pass finds the row just appended and replaces its amounts without adding them: 2 is
    // returned for one rend row.
    ++escritas;
  }
  if (ErroBD erro = transaccao.confirmar()) FalhaNaGravacao(erro);
  MostrarNovasLinhas(mapas.DM);
  return escritas;
}

int LimparAcumulados(TDM& dm, const IntervaloAcumulados& intervalo) {
  if (std::string recusa = RecusaDoIntervaloAcumulados(intervalo); !recusa.empty())
    throw ErroMapa(recusa);
  BaseDados& firma = dm.DatabaseFirma;
  // Builds the exception without throwing it, so that each throw stays visible at the step that
  // failed.
  const auto falha = [](const ErroBD& erro) {
    return ErroMapa("Não foi possível anular os acumulados anuais: " + erro.mensagem +
                    ". Nada foi apagado.");
  };
  Transaccao transaccao(firma);
  if (transaccao.erro()) throw falha(transaccao.erro());
  Instrucao apagar = firma.preparar("DELETE FROM rend WHERE ANO = ? AND C_FUNC BETWEEN ? AND ?");
  if (apagar.erro()) throw falha(apagar.erro());
  // BETWEEN includes both ends, so desde = ate = 12 clears employee 12 alone.
  apagar.ligar({Valor(intervalo.ano), Valor(intervalo.desde), Valor(intervalo.ate)});
  if (!apagar.executar()) throw falha(apagar.erro());
  // Read right after the DELETE, before another statement on this connection can change the count.
  const int apagadas = firma.linhasAlteradas();
  if (ErroBD erro = transaccao.confirmar()) throw falha(erro);
  MostrarNovasLinhas(dm);
  return apagadas;
}

std::string MensagemRecalculados(int ano) {
  return "Os acumulados do ano " + std::to_string(ano) + " foram recalculados.";
}

std::string MensagemAnulados(int ano) {
  return "Os acumulados do ano " + std::to_string(ano) + " foram anulados.";
}

// The span looks into a constant array of this file, so callers may keep it for the whole run.
std::span<const std::string_view> TiposDeRendimento() {
  return Tipos;
}

std::span<const std::string_view> CodigosDeAlteracao() {
  return Alteracoes;
}

// Type 10 reads index 9, "B1 - Trab.independente (isento)", and yields "B1". The limit is 12
// because the texts of 13 and 14 begin with an ordinary word, which the cut at the first space
// would return as a letter.
std::string_view LetraDoRendimento(int tipo) {
  if (tipo < 1 || tipo > 12) return {};
  const std::string_view texto = Tipos[static_cast<std::size_t>(tipo - 1)];
  return texto.substr(0, texto.find(' '));
}
