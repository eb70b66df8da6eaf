// recalcular-acumulados, limpar-acumulados and exportar-declaracao-anual: the annual
// declaration page's recalculation and clearing of a year's accumulations, and the collective
// declaration file, as their dialogs do them.

#include "statutory/AcumuladosAnuais.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "cli/Comandos.h"
#include "reports/ConsultaMapas.h"
#include "reports/Mapas.h"
#include "statutory/DeclaracaoAnual.h"
#include "storage/TDM.h"

namespace {

// --firma, --ano (from 1900 to anoMaximo) and the optional --desde and --ate (0 to 9999); the
// text says what is wrong, empty when nothing is.
std::string LerFirmaAnoEIntervalo(const LinhaDeComando& linha, int anoMaximo, std::string& firma,
                                  int& ano, int& desde, int& ate) {
  const auto& o = linha.opcoes;
  if (!o.contains("firma")) return "falta --firma.";
  // Normalised to three digits, so "7" is kept as "007"; the firm is opened later under that code.
  const auto codigo = CodigoFirmaDaOpcao(o.at("firma"));
  if (!codigo) return "número de firma inválido: " + o.at("firma") + " (1 a 999).";
  firma = *codigo;
  if (!o.contains("ano")) return "falta --ano.";
  // --ano was found present just above, so once no error comes back lido holds a value and can be
  // dereferenced. The other two may stay empty, since LerInteiro leaves an absent option
  // untouched.
  std::optional<int> lido, primeiro, ultimo;
  // All three readings run while the list is built, before the first pass of the loop. When
  // several values are wrong, the one reported is the first in the list, the year before the
  // range.
  for (const std::string& erro :
       {LerInteiro(linha, "ano", 1900, anoMaximo, lido),
        LerInteiro(linha, "desde", 0, 9999, primeiro), LerInteiro(linha, "ate", 0, 9999, ultimo)}) {
    if (!erro.empty()) return erro;
  }
  ano = *lido;
  // An absent bound opens that side of the range: no bounds gives 0 to 9999, and --desde 50 alone
  // gives 50 to 9999. The order is checked after this, so --desde 50 --ate 20 is refused.
  desde = primeiro.value_or(0);
  ate = ultimo.value_or(9999);
  return RecusaDoIntervalo(desde, ate);
}

// Reads the options of a recalculation or a clearing.
std::string LerIntervalo(const LinhaDeComando& linha, std::string& firma,
                         IntervaloAcumulados& intervalo) {
  // The fields of intervalo are filled in place and count only when the text is empty; on a
  // refusal the year and the bounds have not been assigned.
  if (std::string erro =
          LerFirmaAnoEIntervalo(linha, 2999, firma, intervalo.ano, intervalo.desde, intervalo.ate);
      !erro.empty()) {
    return erro;
  }
  // Runs last because it judges the year and the range together, once both are known to be well
  // formed.
  return RecusaDoIntervaloAcumulados(intervalo);
}

std::string Linhas(int n) {
  return std::to_string(n) + (n == 1 ? " linha" : " linhas");
}

// The message of a run on the accumulations, and what it did to how many rows.
struct FeitoNoIntervalo {
  // linhas is a ready phrase, such as "3 linhas gravadas", which NoIntervalo puts in parentheses
  // before the range of employees.
  std::string mensagem, linhas;
};

// Reads the firm, year and range, opens the firm and runs trabalho on them, printing what it
// answers.
int NoIntervalo(
    const LinhaDeComando& linha,
    const std::function<FeitoNoIntervalo(FirmaAberta&, const IntervaloAcumulados&)>& trabalho) {
  std::string codigo;
  IntervaloAcumulados intervalo;
  // Wrong options are answered before the firm is opened, so nothing is touched by a mistyped
  // command.
  if (std::string erro = LerIntervalo(linha, codigo, intervalo); !erro.empty())
    return ErroDeUtilizacao(erro);
  const auto firma = AbrirFirma(linha, codigo);
  if (!firma) return SaidaErro;
  try {
    // firma is owned here and closed on return; trabalho only borrows it for the call and must not
    // keep the reference.
    const FeitoNoIntervalo feito = trabalho(*firma, intervalo);
    // Reached only when trabalho returned. An ErroMapa skips this line, so a failed run prints its
    // reason on stderr and no success message.
    std::cout << feito.mensagem << " (" << feito.linhas << ", funcionários " << intervalo.desde
              << " a " << intervalo.ate << ".)\n";
  } catch (const ErroMapa& erro) {
    std::cerr << erro.what() << '\n';
    return SaidaErro;
  }
  return 0;
}

}  // namespace

int ComandoRecalcularAcumulados(const LinhaDeComando& linha) {
  return NoIntervalo(linha, [](FirmaAberta& firma, const IntervaloAcumulados& intervalo) {
    // The recalculation works through Mapas, built over the open firm and gone when this step
    // returns, before the firm itself is released.
    Mapas mapas(*firma.dm, *firma.id, firma.estado);
    const int escritas = RecalcularAcumulados(mapas, intervalo);
    return FeitoNoIntervalo{MensagemRecalculados(intervalo.ano), Linhas(escritas) + " gravadas"};
  });
}

int ComandoLimparAcumulados(const LinhaDeComando& linha) {
  return NoIntervalo(linha, [](FirmaAberta& firma, const IntervaloAcumulados& intervalo) {
    // Clearing needs only the firm's database, so no Mapas is built here.
    const int apagadas = LimparAcumulados(*firma.dm, intervalo);
    return FeitoNoIntervalo{MensagemAnulados(intervalo.ano), Linhas(apagadas) + " apagadas"};
  });
}

int ComandoDeclaracaoAnual(const LinhaDeComando& linha) {
  std::string codigo;
  PedidoDeclaracaoAnual pedido;
  const auto& o = linha.opcoes;
  // Takes years up to 2100, where the recalculation and the clearing go up to 2999.
  if (std::string erro =
          LerFirmaAnoEIntervalo(linha, 2100, codigo, pedido.ano, pedido.desde, pedido.ate);
      !erro.empty()) {
    return ErroDeUtilizacao(erro);
  }
  if (!o.contains("data-declaracao")) return ErroDeUtilizacao("falta --data-declaracao.");
  const auto data = DataDaOpcao(o.at("data-declaracao"));
  if (!data) {
    return ErroDeUtilizacao("data inválida: " + o.at("data-declaracao") +
                            " (AAAA-MM-DD, de 1900 a 2099).");
  }
  pedido.dataDeclaracao = *data;
  if (!o.contains("destino") || o.at("destino").empty())
    return ErroDeUtilizacao("falta --destino.");
  pedido.pasta = o.at("destino");
  // From here the command line is well formed and the refusals concern its values, so they go
  // through Recusar, without the usage text. These checks come before the firm is opened.
  if (std::string erro = RecusaDaDeclaracaoAnual(pedido); !erro.empty()) return Recusar(erro);
  if (std::string erro = RecusaDaPasta(pedido.pasta); !erro.empty()) return Recusar(erro);
  // Asks the system whether the current user may write in the folder, so a read-only destination
  // is refused before the export starts.
  if (access(pedido.pasta.c_str(), W_OK) != 0)
    return Recusar("Não é possível escrever na pasta de destino: " + pedido.pasta.string() + ".");

  const auto firma = AbrirFirma(linha, codigo);
  if (!firma) return SaidaErro;
  Mapas mapas(*firma->dm, *firma->id, firma->estado);
  const ResultadoExportacao resultado = ExportarDeclaracaoAnual(mapas, codigo, pedido);
  if (!resultado.erro.empty()) {
    std::cerr << resultado.erro << '\n';
    return SaidaErro;
  }
  // The path is made absolute for the message, so a relative --destino still shows where the file
  // went.
  std::cout << ExportacaoTerminada << ' ' << resultado.registos
            << " registos: " << std::filesystem::absolute(resultado.ficheiro).string() << '\n';
  return 0;
}
