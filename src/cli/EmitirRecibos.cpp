// recibos: the payslips of a processing date to a PDF file, as the payslip dialog prints them,
// with the dialog's defaults for what the command line leaves out.

#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "reports/Recibos.h"
#include "shell/TID.h"
#include "storage/TDM.h"

namespace {

// pedido starts with the defaults of PedidoRecibos, and LerOpcoes overwrites only what the command
// line gives, apart from the date, which is required.
struct Opcoes {
  std::string firma;
  PedidoRecibos pedido;
  std::filesystem::path pdf;
};

// Reads and checks the options; the text says what is wrong, empty when nothing is.
std::string LerOpcoes(const LinhaDeComando& linha, Opcoes& opcoes) {
  PedidoRecibos& pedido = opcoes.pedido;
  if (std::string erro = LerFirmaEData(linha, opcoes.firma, pedido.data); !erro.empty())
    return erro;
  const auto& o = linha.opcoes;
  if (!o.contains("pdf") || o.at("pdf").empty()) return "falta --pdf.";
  opcoes.pdf = o.at("pdf");

  std::optional<int> desde, ate, vias, primeiro;
  // All four are read before the loop starts; the first refusal in this order is the one returned.
  for (const std::string& erro :
       {LerInteiro(linha, "desde", 1, 9999, desde), LerInteiro(linha, "ate", 1, 9999, ate),
        LerInteiro(linha, "vias", 1, 9, vias),
        LerInteiro(linha, "primeiro-recibo", 1, 99'999'999, primeiro)}) {
    if (!erro.empty()) return erro;
  }
  pedido.desde = desde.value_or(pedido.desde);
  pedido.ate = ate.value_or(pedido.ate);
  pedido.vias = vias.value_or(pedido.vias);
  // Needs the date already read, since the default first number is derived from it.
  // --primeiro-recibo replaces that number.
  pedido.primeiro = primeiro.value_or(ReciboInicial(pedido.data));
  if (o.contains("formato")) {
    // The comparison is exact, so "a4" is refused. Without --formato the request keeps its default
    // size.
    if (o.at("formato") != "A4" && o.at("formato") != "A5")
      return "--formato inválido: " + o.at("formato") + " (A4 ou A5).";
    pedido.formatoA4 = o.at("formato") == "A4";
  }
  if (std::string erro = RecusaDoIntervalo(pedido.desde, pedido.ate); !erro.empty()) return erro;
  // Judges the request as a whole, so it comes after every field has its final value.
  return RecusaDosRecibos(pedido);
}

// Tells whether at least one row of proc exists for the date and the employees asked for. BETWEEN
// includes both ends, so --desde 10 --ate 10 looks for employee 10 alone; LIMIT 1 stops at the
// first row, as only its existence matters.
bool HaProcessamentos(TDM& dm, const PedidoRecibos& pedido) {
  Instrucao procurar = dm.DatabaseFirma.preparar(
      "SELECT 1 FROM proc WHERE DATA = ? AND C_FUNC BETWEEN ? AND ? LIMIT 1");
  procurar.ligar({Valor(pedido.data), Valor(pedido.desde), Valor(pedido.ate)});
  return procurar.passo();
}

// The print's steps of the payslip dialog, with the PDF file in place of the preview.
int Imprimir(TDM& dm, TID& id, EstadoPrincipal& estado, const Opcoes& opcoes) {
  Mapas mapas(dm, id, estado);
  ::Recibos recibos(mapas);
  // Handed to Descricao by address and read only after the files are made; it must outlive that
  // step.
  ResumoRecibos resumo;
  const std::optional<int> paginas =
      MapaEmFicheiros(mapas, recibos.Descricao(opcoes.pedido, &resumo), opcoes.pdf);
  // Runs before the result is tested, so the payslips are closed after a failed print too.
  recibos.Fechar();
  if (!paginas) return SaidaErro;
  // Each count picks its own singular or plural: 1 payslip, 2 copies and 1 page print "1 recibo (2
  // vias) em 1 página".
  std::cout << resumo.recibos << (resumo.recibos == 1 ? " recibo" : " recibos") << " ("
            << resumo.folhas << (resumo.folhas == 1 ? " via" : " vias") << ") em " << *paginas
            << (*paginas == 1 ? " página" : " páginas") << ": " << opcoes.pdf.string() << '\n';
  return 0;
}

}  // namespace

int EmitirRecibos(const LinhaDeComando& linha) {
  Opcoes opcoes;
  if (const std::string erro = LerOpcoes(linha, opcoes); !erro.empty())
    return ErroDeUtilizacao(erro);
  const auto firma = AbrirFirma(linha, opcoes.firma);
  if (!firma) return SaidaErro;
  // Mapas is later built from this state, so the date must be in place before printing.
  firma->estado.DataProcessamento = opcoes.pedido.data;
  // Tested before the graphical application starts and before the PDF is touched, which is what
  // lets the message say that no file was written.
  if (!HaProcessamentos(*firma->dm, opcoes.pedido)) {
    std::cerr << "Não há processamentos em " << opcoes.pedido.data.texto()
              << " para os funcionários de " << opcoes.pedido.desde << " a " << opcoes.pedido.ate
              << "; nenhum ficheiro foi escrito.\n";
    return SaidaErro;
  }
  return ComAplicacaoGrafica(
      [&] { return Imprimir(*firma->dm, *firma->id, firma->estado, opcoes); });
}
