/*
 * Reads, checks and saves the payroll settings, and installs a chosen withholding table from the
 * template database into irs. Reading takes the settings from the main window's state and the
 * table index from the settings file. Saving updates the state first, then the file, then irs, and
 * last the two keys that record the installation. The index into Tabelas ties both halves
 * together.
 */
#include "masterdata/ConfiguracaoPrograma.h"

#include <array>
#include <cmath>

#include "shell/Definicoes.h"
#include "shell/FicheiroIni.h"
#include "storage/Sql.h"

namespace {

// The position of an entry is what the settings file keeps under TabelaActualIRS, so new tables
// belong at the end: an insertion in the middle would give saved indexes another meaning.
// TabelaIRSPorOmissao, 8, has to remain a position in this array.
constexpr std::array<TabelaIRSModelo, 9> Tabelas = {{
    {"Usar tabela corrente", ""},
    {"Tabela de I.R.S. de 2009 Açores", "IRS_2009A"},
    {"Tabela de I.R.S. de 2009 Continente", "IRS_2009"},
    {"Tabela de I.R.S. de 2010 Açores", "IRS_2010A"},
    {"Tabela de I.R.S. de 2010 Continente", "IRS_2010"},
    {"Tabela de I.R.S. de 2011 Açores", "IRS_2011A"},
    {"Tabela de I.R.S. de 2011 Continente", "IRS_2011"},
    {"Tabela de I.R.S. de 2012 Açores", "IRS_2012A"},
    {"Tabela de I.R.S. de 2012 Continente", "IRS_2012"},
}};

constexpr double MinimoDoSalario = 485.0;
constexpr double MaximoDoSalario = 9999.0;

// The template table's rows into irs, all or none.
ErroBD InstalarTabelaIRS(BaseDados& comum, const std::filesystem::path& ficheiro,
                         std::string_view tabela) {
  BaseDados modelo("dbUpdate");
  if (ErroBD falha = modelo.abrirParaLeitura(ficheiro)) return falha;
  const std::string nome(tabela);
  if (!modelo.existeTabela(nome)) {
    return {ebOutro, "O modelo " + ficheiro.string() + " não tem a tabela " + nome + "."};
  }
  Instrucao leitura = modelo.preparar(
      "SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, "
      "DEPE5 FROM " +
      Identificador(nome) + " ORDER BY CODI, ATE");
  // Opened only after the template and its table were found, so those failures never touch irs.
  // From here until confirmar, an early return leaves the old rows to be restored with the
  // transaction.
  Transaccao transaccao(comum);
  if (transaccao.erro()) return transaccao.erro();
  if (ErroBD falha = comum.executar("DELETE FROM irs")) return falha;
  Instrucao insercao = comum.preparar(
      "INSERT INTO irs (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  int linhas = 0;
  while (leitura.passo()) {
    // Columns count from 0 and parameters from 1. The SELECT and the INSERT must list the same
    // eight columns in the same order.
    for (int i = 0; i < 8; ++i)
      insercao.ligar(i + 1, leitura.coluna(i));
    if (!insercao.executar()) return insercao.erro();
    ++linhas;
  }
  // The loop ends both on the last row and on a read error, so the error is tested before anything
  // is confirmed; otherwise a partly read table could replace the old one.
  if (leitura.erro()) return leitura.erro();
  if (linhas == 0) return {ebOutro, "A tabela " + nome + " do modelo está vazia."};
  return transaccao.confirmar();
}

}  // namespace

std::span<const TabelaIRSModelo> TabelasIRSDoModelo() {
  return Tabelas;
}

ConfiguracaoPrograma LerConfiguracaoPrograma(FicheiroIni& ini, const EstadoPrincipal& estado) {
  ConfiguracaoPrograma c;
  c.minimoNacional = estado.MinimoNacional;
  // 2 stands for rounding to the cent; any other value shows as off and is saved back as 0.
  c.arredondarAoCentimo = estado.ArredondamentoIRS == 2;
  c.calculoFeriasNatal = estado.CalculoFeriasNatal;
  if (ini.existe(secao::Configuracao, chave::TabelaCorrenteIRS))
    ini.apagarChave(secao::Configuracao, chave::TabelaCorrenteIRS);
  c.tabela = ini.lerInteiro(secao::Configuracao, chave::TabelaActualIRS, 0);
  if (c.tabela < 0 || c.tabela >= static_cast<int>(Tabelas.size())) c.tabela = 0;
  // Without the key the mark reads as 0, which differs too, so a new installation is also offered
  // the default table, whatever index was read above.
  if (ini.lerInteiro(secao::Configuracao, chave::VersaoTabelaIRS, 0) != VersaoDaTabelaIRS) {
    c.instalar = true;
    c.tabela = TabelaIRSPorOmissao;
  }
  return c;
}

std::string RecusaDaConfiguracao(const ConfiguracaoPrograma& c) {
  // Written as a negated range because NaN fails both comparisons and is thus refused as well.
  if (!(c.minimoNacional >= MinimoDoSalario && c.minimoNacional <= MaximoDoSalario))
    return "O salário mínimo nacional deve estar entre 485,00 e 9 999,00.";
  return {};
}

ErroBD GravarConfiguracaoPrograma(const ConfiguracaoPrograma& c, EstadoPrincipal& estado,
                                  FicheiroIni& ini, BaseDados& comum,
                                  const std::filesystem::path& modelo) {
  if (std::string recusa = RecusaDaConfiguracao(c); !recusa.empty()) return {ebValidacao, recusa};
  // The state keeps four decimals but the file whole cents: 500.12346 becomes 500.1235 here and
  // 50012 in the file.
  estado.MinimoNacional = std::round(c.minimoNacional * 10000.0) / 10000.0;
  estado.ArredondamentoIRS = c.arredondarAoCentimo ? 2 : 0;
  estado.CalculoFeriasNatal = c.calculoFeriasNatal;
  const bool gravado =
      ini.gravarInteiro(secao::Configuracao, chave::ArredondamentoIRS, estado.ArredondamentoIRS) &&
      ini.gravarInteiro(secao::Configuracao, chave::CalculoFeriasNatal, c.calculoFeriasNatal) &&
      ini.gravarInteiro(secao::Configuracao, chave::SalarioMinimo,
                        static_cast<int>(std::llround(estado.MinimoNacional * 100.0)));
  if (!gravado) return {ebOutro, "Não foi possível gravar o ficheiro de definições."};
  // Index 0 keeps the current table, so there is nothing to install; the upper bound protects the
  // array access below.
  if (!c.instalar || c.tabela <= 0 || c.tabela >= static_cast<int>(Tabelas.size())) return {};
  if (ErroBD falha = InstalarTabelaIRS(comum, modelo, Tabelas[c.tabela].tabela)) return falha;
  // The version mark goes last: once it matches, LerConfiguracaoPrograma no longer proposes an
  // installation by itself.
  if (!ini.gravarInteiro(secao::Configuracao, chave::TabelaActualIRS, c.tabela) ||
      !ini.gravarInteiro(secao::Configuracao, chave::VersaoTabelaIRS, VersaoDaTabelaIRS)) {
    return {ebOutro,
            "A tabela foi instalada, mas não foi possível registar a instalação no "
            "ficheiro de definições."};
  }
  return {};
}
