/*
 * Validates income-tax bracket tables, reads them from a template database and copies one into the
 * common database. Every read of the template passes through AbrirModelo and LerCatalogo, and the
 * brackets themselves are loaded by TabelaIRT::carregar. InstalarTabelaIRT runs the whole chain:
 * read, validate, replace the rows, then record the installation. ProblemaDosEscaloes stands
 * before the first DELETE, so a refused table leaves IRT_AO untouched.
 */
#include "masterdata/TabelasIRT.h"

#include <algorithm>
#include <cctype>

#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "shell/Formatos.h"

namespace {

std::string Numero(double valor) {
  return TextoMoeda(valor, 0);
}

std::string Escalao(const EscalaoIRT& e) {
  return "escalão " + std::to_string(e.codigo);
}

// The rules one bracket keeps on its own.
std::string ProblemaDoEscalao(const EscalaoIRT& e) {
  // Equal limits are refused as well, so a bracket of a single point is not accepted.
  if (e.minimo >= e.maximo) {
    return "O mínimo do " + Escalao(e) + " (" + Numero(e.minimo) +
           ") não é inferior ao seu máximo (" + Numero(e.maximo) + ").";
  }
  if (e.taxa < 0 || e.taxa > 100) return "A taxa do " + Escalao(e) + " deve estar entre 0 e 100 %.";
  if (e.valorMinimo < 0) return "O valor mínimo do " + Escalao(e) + " não pode ser negativo.";
  return {};
}

// How a bracket follows the one before it.
std::string ProblemaDaJuncao(const EscalaoIRT& anterior, const EscalaoIRT& e) {
  // Tested before the gap and the overlap, which then compare with a smaller Maximo. Equal maxima
  // are refused because TabelaIRT::escalao stops at the first bracket whose Maximo reaches the
  // income and would never return the second.
  if (e.maximo <= anterior.maximo) {
    return "Os escalões devem estar por ordem crescente: o máximo do " + Escalao(e) + " (" +
           Numero(e.maximo) + ") não é superior ao do " + Escalao(anterior) + " (" +
           Numero(anterior.maximo) + ").";
  }
  // With a previous Maximo of 1000, a Minimo of 999, 1000 or 1001 passes; 1002 is reported here as
  // a gap and 998 below as an overlap.
  if (e.minimo > anterior.maximo + 1) {
    return "Há um intervalo entre o " + Escalao(anterior) + " (até " + Numero(anterior.maximo) +
           ") e o " + Escalao(e) + " (a partir de " + Numero(e.minimo) + ").";
  }
  if (e.minimo < anterior.maximo - 1) {
    return "O " + Escalao(e) + " (a partir de " + Numero(e.minimo) + ") sobrepõe-se ao " +
           Escalao(anterior) + " (até " + Numero(anterior.maximo) + ").";
  }
  return {};
}

// The template opened to be read alone, as the configuration opens it.
ErroBD AbrirModelo(BaseDados& modelo, const std::filesystem::path& ficheiro) {
  std::error_code erro;
  // The error_code overload keeps exists from throwing; a path that cannot be examined gives false
  // and is reported as missing too.
  if (!std::filesystem::exists(ficheiro, erro)) {
    return {ebOutro, "O modelo " + ficheiro.string() + " não existe."};
  }
  if (ErroBD falha = modelo.abrirParaLeitura(ficheiro)) return falha;
  if (!modelo.existeTabela("TabelasIRT")) {
    return {ebOutro, "O modelo " + ficheiro.string() + " não tem tabelas de IRT."};
  }
  return {};
}

ErroBD LerCatalogo(BaseDados& modelo, std::vector<TabelaIRTModelo>& tabelas) {
  tabelas.clear();
  Instrucao leitura =
      modelo.preparar("SELECT Nome, Tabela, Ano, Fonte FROM TabelasIRT ORDER BY Ano, Nome");
  // The loop alone does not tell a finished read from a failed one, so the statement's error is
  // the result, and rows read before a failure stay in tabelas.
  while (leitura.passo()) {
    tabelas.push_back({leitura.coluna(0).comoTexto(), leitura.coluna(1).comoTexto(),
                       static_cast<int>(leitura.coluna(2).comoInteiro()),
                       leitura.coluna(3).comoTexto()});
  }
  return leitura.erro();
}

// The catalogue names a table of the template; the name goes into the SQL text, so only a
// plain name of a table that exists is taken.
bool TabelaLegivel(const BaseDados& modelo, const std::string& tabela) {
  // The parameter is unsigned char because isalnum is undefined for negative values, which
  // accented letters can give as plain char. "IRT_AO_2026" passes; a name with a space, quote or
  // semicolon does not.
  const bool simples = !tabela.empty() && std::ranges::all_of(tabela, [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_';
  });
  return simples && modelo.existeTabela(tabela);
}

}  // namespace

std::string ProblemaDosEscaloes(const std::vector<EscalaoIRT>& escaloes) {
  if (escaloes.empty()) return "A tabela não tem escalões.";
  // Only a start above 0 is refused: a first bracket written as "excess over 0" has Minimo -1,
  // since the tax counts from Minimo + 1.
  if (escaloes.front().minimo > 0) {
    return "O primeiro escalão deve começar em 0, não em " + Numero(escaloes.front().minimo) +
           " (" + Escalao(escaloes.front()) + ").";
  }
  // Reports the first problem found, with a bracket's own limits checked before its junction with
  // the previous one.
  for (std::size_t i = 0; i < escaloes.size(); ++i) {
    std::string problema = ProblemaDoEscalao(escaloes[i]);
    if (problema.empty() && i > 0) problema = ProblemaDaJuncao(escaloes[i - 1], escaloes[i]);
    if (!problema.empty()) return problema;
  }
  // Without an open last bracket, TabelaIRT::escalao would return nullptr for incomes above its
  // Maximo.
  if (escaloes.back().maximo < MaximoAberto) {
    return "O último escalão deve ficar sem limite, com o máximo " + Numero(MaximoAberto) + ": " +
           "o " + Escalao(escaloes.back()) + " termina em " + Numero(escaloes.back().maximo) + ".";
  }
  return {};
}

ErroBD ListarTabelasIRT(const std::filesystem::path& ficheiro,
                        std::vector<TabelaIRTModelo>& tabelas) {
  tabelas.clear();
  BaseDados modelo("dbUpdate");
  if (ErroBD falha = AbrirModelo(modelo, ficheiro)) return falha;
  return LerCatalogo(modelo, tabelas);
}

ErroBD LerTabelaIRT(const std::filesystem::path& ficheiro, const std::string& nome,
                    std::vector<EscalaoIRT>& escaloes) {
  escaloes.clear();
  BaseDados modelo("dbUpdate");
  if (ErroBD falha = AbrirModelo(modelo, ficheiro)) return falha;
  std::vector<TabelaIRTModelo> tabelas;
  if (ErroBD falha = LerCatalogo(modelo, tabelas)) return falha;
  // Should two catalogue rows share a name, the first in year order is taken.
  const auto tabela =
      std::ranges::find_if(tabelas, [&nome](const TabelaIRTModelo& t) { return t.nome == nome; });
  if (tabela == tabelas.end() || !TabelaLegivel(modelo, tabela->tabela)) {
    return {ebOutro, "O modelo não tem a tabela de IRT \"" + nome + "\"."};
  }
  TabelaIRT lida;
  // The brackets are handed over even when the load failed and may then be incomplete, so callers
  // must look at the error before using them.
  const ErroBD falha = lida.carregar(modelo, tabela->tabela);
  escaloes = lida.escaloes();
  return falha;
}

ErroBD GravarEscaloesIRT(BaseDados& comum, const std::vector<EscalaoIRT>& escaloes) {
  // ebValidacao lets InstalarTabelaIRT tell a refused table from a database error.
  if (std::string problema = ProblemaDosEscaloes(escaloes); !problema.empty()) {
    return {ebValidacao, problema};
  }
  // The returns between here and confirmar leave the transaction unconfirmed; keeping the old rows
  // after a failed insert depends on that.
  Transaccao transaccao(comum);
  if (transaccao.erro()) return transaccao.erro();
  if (ErroBD falha = comum.executar("DELETE FROM IRT_AO")) return falha;
  Instrucao inserir = comum.preparar(
      "INSERT INTO IRT_AO (Codigo, Minimo, Maximo, ValMin, Taxa) VALUES (?, ?, ?, ?, ?)");
  for (const EscalaoIRT& e : escaloes) {
    // The values follow the column list, ValMin before Taxa. Both are doubles, so swapping them
    // would compile and store wrong taxes.
    inserir.ligar({e.codigo, e.minimo, e.maximo, e.valorMinimo, e.taxa});
    if (!inserir.executar()) return inserir.erro();
  }
  return transaccao.confirmar();
}

ErroBD InstalarTabelaIRT(const std::filesystem::path& modelo, const std::string& nome,
                         BaseDados& comum, FicheiroIni& ini, Data data) {
  std::vector<EscalaoIRT> escaloes;
  if (ErroBD falha = LerTabelaIRT(modelo, nome, escaloes)) return falha;
  if (ErroBD falha = GravarEscaloesIRT(comum, escaloes)) {
    if (falha.codigo == ebValidacao) {
      falha.mensagem = "A tabela \"" + nome + "\" não pode ser instalada. " + falha.mensagem;
    }
    return falha;
  }
  // The rows are already committed at this point, hence a message that says the table was
  // installed. If the name cannot be written, the date is not attempted.
  if (!ini.gravarTexto(secao::Configuracao, chave::TabelaIRTInstalada, nome) ||
      !ini.gravarData(secao::Configuracao, chave::DataTabelaIRT, data)) {
    return {ebOutro, "A tabela \"" + nome +
                         "\" foi instalada, mas não foi possível registar a instalação no "
                         "ficheiro de definições."};
  }
  return {};
}
