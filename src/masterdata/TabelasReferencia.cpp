/*
 * Finds which employees hold a reference code before it is deleted, words the refusal, and
 * proposes and checks new codes. The list in TabelasReferencia drives the search: it gives the
 * func column to look in and whether one firm or all of them must be read. ProcurarUsoDoCodigo
 * collects employees and unreadable firms in a UsoDoCodigo, which MensagemCodigoEmUso turns into
 * text. A firm that could not be read blocks the deletion just as a user of the code does. The
 * functions for new codes work on plain numbers and limits, without reading a database.
 */
#include "masterdata/TabelasReferencia.h"

#include <algorithm>
#include <filesystem>

#include "storage/BaseDados.h"
#include "storage/Esquema.h"
#include "storage/Sql.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

// The employees named in a refusal; the rest are counted.
constexpr std::size_t FuncionariosNomeados = 10;

// False when the firm's employees could not be read.
bool LerFuncionarios(const BaseDados& firma, const TabelaReferencia& tabela, int codigo,
                     const std::string& codigoFirma, std::vector<FuncionarioComCodigo>& lidos) {
  // A column name cannot be bound, so it comes from the fixed list and is quoted by Identificador;
  // the code itself is bound as a parameter.
  Instrucao leitura = firma.preparar("SELECT \"CODI\", \"NOME\" FROM \"func\" WHERE " +
                                     Identificador(tabela.coluna) + " = ? ORDER BY \"CODI\"");
  if (!leitura.valida()) return false;
  leitura.ligar(1, Valor(codigo));
  while (leitura.passo()) {
    lidos.push_back({codigoFirma, static_cast<int>(leitura.coluna(0).comoInteiro()),
                     leitura.coluna(1).comoTexto()});
  }
  // Rows read before a failure stay in lidos, so a firm can appear both with employees and among
  // those not verified.
  return !leitura.erro();
}

}  // namespace

const std::vector<TabelaReferencia>& TabelasReferencia() {
  // Built once and kept for the whole run, so the returned reference stays valid. A new code
  // column in func needs its entry here, or ProcurarUsoDoCodigo reports its codes as unused.
  static const std::vector<TabelaReferencia> tabelas = {
      {"prof", "C_PROF", true},  {"situ", "C_SITU", true},  {"habi", "C_HABI", true},
      {"sind", "C_SIND", true},  {"irt", "C_IRT", true},    {"cate", "C_CATE", false},
      {"cust", "C_CUST", false}, {"crss", "C_CRSS", false}, {"cont", "C_CONT", false},
      {"esta", "C_ESTA", false}, {"paga", "C_PAGA", false}, {"regi", "C_REGI", false},
      {"segu", "C_SEGU", false},
  };
  return tabelas;
}

std::optional<TabelaReferencia> TabelaDeReferencia(std::string_view tabela) {
  for (const TabelaReferencia& referencia : TabelasReferencia()) {
    if (referencia.tabela == tabela) return referencia;
  }
  return std::nullopt;
}

UsoDoCodigo ProcurarUsoDoCodigo(std::string_view tabela, int codigo, const BaseDados& firmaAberta,
                                const std::string& firmaCorrente,
                                const std::vector<FicheiroDeFirma>& firmas) {
  UsoDoCodigo uso;
  const std::optional<TabelaReferencia> referencia = TabelaDeReferencia(tabela);
  if (!referencia) return uso;
  // With no firm open this adds nothing, neither employees nor a firm to verify.
  const auto lerAberta = [&] {
    if (firmaAberta.aberta() &&
        !LerFuncionarios(firmaAberta, *referencia, codigo, firmaCorrente, uso.funcionarios)) {
      uso.firmasPorVerificar.push_back(firmaCorrente);
    }
  };
  // A firm table exists in each firm separately, so the list of firms is not consulted.
  if (!referencia->comum) {
    lerAberta();
    return uso;
  }
  for (const FicheiroDeFirma& firma : firmas) {
    // When the current firm's connection is closed, its file is opened below like any other.
    if (firma.codigo == firmaCorrente && firmaAberta.aberta()) {
      lerAberta();
      continue;
    }
    std::error_code erro;
    // exists gives false both for a missing file and for one that cannot be examined. Only the
    // second sets erro, and that firm counts as not verified.
    if (!fs::exists(firma.ficheiro, erro)) {
      if (erro) uso.firmasPorVerificar.push_back(firma.codigo);
      continue;
    }
    BaseDados base("dbVerificar");
    // abrirParaLeitura yields an error when it fails, so the employees are read only after a
    // successful opening; either failure marks the firm.
    if (base.abrirParaLeitura(firma.ficheiro) ||
        !LerFuncionarios(base, *referencia, codigo, firma.codigo, uso.funcionarios)) {
      uso.firmasPorVerificar.push_back(firma.codigo);
    }
  }
  return uso;
}

std::vector<FicheiroDeFirma> FicheirosDasFirmas(const BaseDados& comum,
                                                const std::string& pastaPrograma) {
  std::vector<FicheiroDeFirma> firmas;
  // This order is what puts the employees of a common table by firm in UsoDoCodigo. The files are
  // not tested here; ProcurarUsoDoCodigo does that.
  Instrucao leitura = comum.preparar("SELECT \"CODI\" FROM \"firm\" ORDER BY \"CODI\"");
  while (leitura.passo()) {
    const std::string codigo = leitura.coluna(0).comoTexto();
    firmas.push_back({codigo, (fs::path(pastaPrograma) / TDM::FicheiroDaFirma(codigo)).string()});
  }
  return firmas;
}

// The two parts are independent and both appear when there are employees and unverified firms;
// with neither, the text is empty.
std::string MensagemCodigoEmUso(const UsoDoCodigo& uso, int codigo, bool comum) {
  const std::string numero = std::to_string(codigo);
  std::string texto;
  if (!uso.funcionarios.empty()) {
    texto = "O código " + numero + " não pode ser apagado porque ainda é usado " +
            (uso.funcionarios.size() == 1 ? "pelo funcionário:" : "pelos funcionários:");
    // Twelve employees give ten lines and then "e mais 2."
    const std::size_t nomeados = std::min(uso.funcionarios.size(), FuncionariosNomeados);
    for (std::size_t i = 0; i < nomeados; ++i) {
      const FuncionarioComCodigo& f = uso.funcionarios[i];
      texto += "\r\n   ";
      if (comum) texto += "Firma " + f.firma + ": ";
      texto += std::to_string(f.numero) + " - " + f.nome;
    }
    if (uso.funcionarios.size() > nomeados) {
      texto += "\r\n   e mais " + std::to_string(uso.funcionarios.size() - nomeados) + ".";
    }
    texto += uso.funcionarios.size() == 1
                 ? "\r\n\r\nAltere primeiro o código na ficha desse funcionário."
                 : "\r\n\r\nAltere primeiro o código nas fichas desses funcionários.";
  }
  if (!uso.firmasPorVerificar.empty()) {
    if (!texto.empty()) texto += "\r\n\r\n";
    texto += "O código " + numero +
             " não pode ser apagado porque não foi possível verificar os funcionários ";
    texto += uso.firmasPorVerificar.size() == 1 ? "da firma " : "das firmas ";
    for (std::size_t i = 0; i < uso.firmasPorVerificar.size(); ++i) {
      // Three firms read "001, 002 e 003": a comma before the middle ones and " e " before the
      // last.
      if (i > 0) texto += i + 1 == uso.firmasPorVerificar.size() ? " e " : ", ";
      texto += uso.firmasPorVerificar[i];
    }
    texto += ".";
  }
  return texto;
}

int ProporCodigoInstrumento(std::optional<int> maiorCodigo) {
  if (!maiorCodigo) return 1;
  // 98 gives 99, the last code proposed; 99 gives 0.
  return *maiorCodigo < 99 ? *maiorCodigo + 1 : 0;
}

LimitesDoCodigo LimitesDoCodigoDe(const Coluna& codigo) {
  LimitesDoCodigo limites;
  // A minimum of 0 or less becomes 1, because 0 means "no proposal" in ProporCodigoSimples. A
  // column without a maximum keeps the default 99, and a maximum of 3 under a minimum of 5 is
  // raised to 5, so the range is never empty.
  limites.minimo = codigo.minimo && *codigo.minimo > 0 ? static_cast<int>(*codigo.minimo) : 1;
  if (codigo.maximo) limites.maximo = static_cast<int>(*codigo.maximo);
  limites.maximo = std::max(limites.maximo, limites.minimo);
  return limites;
}

int ProporCodigoSimples(std::optional<int> maiorCodigo, const LimitesDoCodigo& limites) {
  if (!maiorCodigo) return 0;
  // With a maximum of 99, a highest code of 98 proposes 99 and 99 proposes 0.
  return *maiorCodigo + 1 > limites.maximo ? 0 : *maiorCodigo + 1;
}

std::string RecusaDoCodigoSimples(int codigo, const LimitesDoCodigo& limites, bool emUso) {
  // Both limits are allowed values. The range is tested first, so a code outside it gets this
  // message even when it is in use.
  if (codigo < limites.minimo || codigo > limites.maximo) {
    return "O código tem de ser entre " + std::to_string(limites.minimo) + " e " +
           std::to_string(limites.maximo) + ".";
  }
  if (emUso) return "Já existe um item com o código " + std::to_string(codigo);
  return {};
}
