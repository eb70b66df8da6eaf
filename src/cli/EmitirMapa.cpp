// mapa: one of the monthly maps to a PDF file (and its rows to a CSV file), as its dialog
// prints it, with the dialog's defaults for what the command line leaves out.

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "payroll/Processamento.h"
#include "reports/MapasMensais.h"
#include "shell/TID.h"
#include "storage/TDM.h"

namespace {

// The options as typed, before the firm's defaults. An empty optional means the option was absent,
// which lets Pedido tell it from a chosen 0. info points to an entry it does not own and is null
// until LerOpcoes finds the map; Pedido dereferences it without a test, so it may run only after
// LerOpcoes succeeded.
struct Opcoes {
  const InfoMapa* info = nullptr;
  std::string firma;
  std::filesystem::path pdf, csv;
  std::optional<Data> data, desdeData, ateData;
  std::optional<int> desde, ate, tipo, regimeDesde, regimeAte;
  // Codes of the lists, checked against the firm's tables once it is open.
  std::optional<int> estabelecimento, centroCusto, seguro, sindicato, banco;
  bool resumo = false;
};

// The options each map takes besides --firma, --pdf, --csv and --data.
std::vector<std::string> OpcoesDoMapa(const InfoMapa& info) {
  std::vector<std::string> opcoes;
  if (info.periodo) opcoes.insert(opcoes.end(), {"desde-data", "ate-data"});
  if (info.intervalo) opcoes.insert(opcoes.end(), {"desde", "ate"});
  if (!info.tipos.empty()) opcoes.push_back("tipo");
  // Only these maps have choices beyond period, range and type. At most one of seguro, sindicato
  // and banco belongs to a map, and Pedido relies on that because the three share textoEscolhido.
  switch (info.mapa) {
    case MapaMensal::FolhaVencimentos:
      opcoes.insert(opcoes.end(), {"estabelecimento", "centro-custo"});
      break;
    case MapaMensal::Contabilidade:
      opcoes.insert(opcoes.end(),
                    {"estabelecimento", "centro-custo", "regime-desde", "regime-ate", "resumo"});
      break;
    case MapaMensal::Seguro:
      opcoes.push_back("seguro");
      break;
    case MapaMensal::Sindicato:
      opcoes.push_back("sindicato");
      break;
    case MapaMensal::Transferencias:
      opcoes.push_back("banco");
      break;
    default:
      break;
  }
  return opcoes;
}

// An absent option is no error and leaves destino as it was; a present but unreadable one leaves
// it empty and returns the refusal.
std::string LerData(const LinhaDeComando& linha, const char* nome, std::optional<Data>& destino) {
  if (!linha.opcoes.contains(nome)) return {};
  destino = DataDaOpcao(linha.opcoes.at(nome));
  return destino ? std::string()
                 : "--" + std::string(nome) + " inválida: " + linha.opcoes.at(nome) +
                       " (AAAA-MM-DD, de 1900 a 2099).";
}

// Reads and checks the options; the text says what is wrong, empty when nothing is.
std::string LerOpcoes(const LinhaDeComando& linha, Opcoes& opcoes) {
  if (linha.argumento.empty()) return "indique o mapa (corvapag-cli mapa --lista mostra-os).";
  opcoes.info = ProcurarMapaMensal(linha.argumento);
  if (!opcoes.info) {
    return "mapa desconhecido: " + linha.argumento + " (corvapag-cli mapa --lista mostra-os).";
  }
  const InfoMapa& info = *opcoes.info;
  const std::vector<std::string> proprias = OpcoesDoMapa(info);
  // An option the map has no use for is refused, not ignored: --banco on the Seguro map stops
  // here. The options come sorted by name, so with several misfits the alphabetically first is
  // named.
  for (const auto& [nome, valor] : linha.opcoes) {
    // --data is common only to maps with a period or a processing date; on others it is refused
    // like an unknown option.
    const bool comum = nome == "firma" || nome == "pdf" || nome == "csv" ||
                       (nome == "data" && (info.periodo || info.dataDoProcessamento));
    if (!comum && std::ranges::find(proprias, nome) == proprias.end())
      return "--" + nome + " não se aplica ao mapa " + info.nome + ".";
  }
  const auto& o = linha.opcoes;
  if (!o.contains("firma")) return "falta --firma.";
  const auto firma = CodigoFirmaDaOpcao(o.at("firma"));
  if (!firma) return "--firma inválida: " + o.at("firma") + " (1 a 999).";
  opcoes.firma = *firma;
  if (!o.contains("pdf") || o.at("pdf").empty()) return "falta --pdf.";
  opcoes.pdf = o.at("pdf");
  if (o.contains("csv")) {
    // An empty name must be refused here, since further on an empty csv path means that no CSV was
    // asked for.
    if (o.at("csv").empty()) return "--csv precisa do nome do ficheiro.";
    opcoes.csv = o.at("csv");
  }
  // A switch: being present is what counts, and its value is not read.
  opcoes.resumo = o.contains("resumo");
  if (o.contains("data") && (o.contains("desde-data") || o.contains("ate-data")))
    return "indique --data ou --desde-data e --ate-data, não ambos.";
  // Both or neither. Pedido tests only desdeData and then dereferences ateData, so one without the
  // other must not get past this point.
  if (o.contains("desde-data") != o.contains("ate-data"))
    return "--desde-data e --ate-data indicam-se juntas.";
  // The lower limit of 1 keeps the highest type at 0 when the map has no types, instead of -1.
  // With three types, tipos is 3 and --tipo goes from 0 to 2.
  const int tipos = static_cast<int>(std::max<std::size_t>(1, info.tipos.size()));
  for (const std::string& erro : {
           LerData(linha, "data", opcoes.data),
           LerData(linha, "desde-data", opcoes.desdeData),
           LerData(linha, "ate-data", opcoes.ateData),
           LerInteiro(linha, "desde", 1, 9999, opcoes.desde),
           LerInteiro(linha, "ate", 1, 9999, opcoes.ate),
           LerInteiro(linha, "tipo", 0, tipos - 1, opcoes.tipo),
           LerInteiro(linha, "regime-desde", 1, 99, opcoes.regimeDesde),
           LerInteiro(linha, "regime-ate", 1, 99, opcoes.regimeAte),
           LerInteiro(linha, "estabelecimento", 0, 9999, opcoes.estabelecimento),
           LerInteiro(linha, "centro-custo", 0, 9999, opcoes.centroCusto),
           LerInteiro(linha, "seguro", 1, 9999, opcoes.seguro),
           LerInteiro(linha, "sindicato", 1, 9999, opcoes.sindicato),
           LerInteiro(linha, "banco", 1, 9999, opcoes.banco),
       }) {
    if (!erro.empty()) return erro;
  }
  return {};
}

// The code chosen in a list of the firm, with the text the list shows for it; why not, when
// the list has no such code.
std::string Escolher(const std::vector<EntradaLista>& lista, std::optional<int> codigo,
                     const char* opcao, int& destino, std::string* texto = nullptr) {
  // No code asked for: destino and texto keep the defaults already in the request.
  if (!codigo) return {};
  for (const EntradaLista& entrada : lista) {
    // texto is written together with the code, so the label always matches the entry chosen.
    if (entrada.codigo == *codigo) {
      destino = entrada.codigo;
      if (texto) *texto = entrada.texto;
      return {};
    }
  }
  return "--" + std::string(opcao) + " " + std::to_string(*codigo) + ": não existe esse código.";
}

// The print's choices: the dialog's defaults on the firm's processing date, then the command
// line's; why the firm cannot take them.
std::string Pedido(TDM& dm, const EstadoPrincipal& estado, const Opcoes& opcoes,
                   PedidoMapa& pedido) {
  const InfoMapa& info = *opcoes.info;
  // --data comes first; otherwise the date is worked out from the program's state, the firm's
  // DAT_PROC and today.
  const Data processamento = opcoes.data.value_or(
      DataProcessamentoPorOmissao(estado, dm.TableFirmas.data("DAT_PROC"), Data::Hoje()));
  // Replaces the whole request, so it must come before the command line's choices are laid over
  // it.
  pedido = PedidoPorOmissao(info.mapa, processamento);
  if (opcoes.desdeData) {
    pedido.inicio = *opcoes.desdeData;
    pedido.fim = *opcoes.ateData;
  }
  // Each absent option falls back to the value already there: with a default range of 1 to 9999,
  // --desde 20 alone would give 20 to 9999.
  pedido.desde = opcoes.desde.value_or(pedido.desde);
  pedido.ate = opcoes.ate.value_or(pedido.ate);
  pedido.tipo = opcoes.tipo.value_or(pedido.tipo);
  pedido.regimeDesde = opcoes.regimeDesde.value_or(pedido.regimeDesde);
  pedido.regimeAte = opcoes.regimeAte.value_or(pedido.regimeAte);
  pedido.resumo = opcoes.resumo;
  // The order of this list matters. Its elements are evaluated from first to last, so the Escolher
  // calls have filled the request by the time EscolhaEmFalta and RecusaDoMapa examine it. All of
  // them run even if an early one fails, and the loop then returns the first refusal.
  for (const std::string& erro : {
           Escolher(ListaEstabelecimentos(dm), opcoes.estabelecimento, "estabelecimento",
                    pedido.estabelecimento),
           Escolher(ListaCentrosCusto(dm), opcoes.centroCusto, "centro-custo", pedido.centroCusto),
           Escolher(ListaSeguros(dm), opcoes.seguro, "seguro", pedido.seguro,
                    &pedido.textoEscolhido),
           Escolher(ListaSindicatos(dm), opcoes.sindicato, "sindicato", pedido.sindicato,
                    &pedido.textoEscolhido),
           Escolher(ListaBancos(dm), opcoes.banco, "banco", pedido.banco, &pedido.textoEscolhido),
           EscolhaEmFalta(pedido),
           RecusaDoMapa(pedido),
       }) {
    if (!erro.empty()) return erro;
  }
  return {};
}

// The print's steps of the map's dialog, with the files in place of the preview.
int Imprimir(TDM& dm, TID& id, EstadoPrincipal& estado, const Opcoes& opcoes,
             const PedidoMapa& pedido) {
  Mapas mapas(dm, id, estado);
  const DescricaoMapa mapa = DescreverMapa(mapas, pedido);
  // An empty csv path asks for the PDF alone.
  const std::optional<int> paginas = MapaEmFicheiros(mapas, mapa, opcoes.pdf, opcoes.csv);
  // Closed before the result is examined, so a failed print also releases the map.
  mapas.FecharMapa();
  if (!paginas) return SaidaErro;
  // The type is named only for maps that have types. The position is the one typed in --tipo, so 0
  // names the first, and the line reads "title (type, 3 páginas): file".
  const std::vector<const char*>& tipos = Info(pedido.mapa).tipos;
  const std::string tipo = tipos.empty() ? "" : std::string(tipos[pedido.tipo]) + ", ";
  std::cout << ParaConsola(mapa.titulo) << " (" << ParaConsola(tipo) << *paginas
            << (*paginas == 1 ? " página" : " páginas") << "): " << opcoes.pdf.string();
  if (!opcoes.csv.empty()) std::cout << ", " << opcoes.csv.string();
  std::cout << '\n';
  return 0;
}

int Listar() {
  for (const InfoMapa& info : MapasMensais()) {
    const std::string nome = info.nome;
    // Pads names to 22 characters so the descriptions line up: a name of 10 gets 12 spaces. Names
    // of 22 or more get a single space; the test also keeps the unsigned subtraction from wrapping
    // round.
    std::cout << "  " << nome << std::string(nome.size() < 22 ? 22 - nome.size() : 1, ' ')
              << ParaConsola(info.descricao) << '\n';
  }
  return 0;
}

}  // namespace

int EmitirMapa(const LinhaDeComando& linha) {
  // The list needs neither a firm nor the program folder, so it is answered first, and only when
  // it stands alone.
  if (linha.opcoes.contains("lista")) {
    if (linha.opcoes.size() > 1 || !linha.argumento.empty())
      return ErroDeUtilizacao("--lista não se junta a outras escolhas.");
    return Listar();
  }
  Opcoes opcoes;
  if (const std::string erro = LerOpcoes(linha, opcoes); !erro.empty())
    return ErroDeUtilizacao(erro);
  const auto firma = AbrirFirma(linha, opcoes.firma);
  if (!firma) return SaidaErro;
  PedidoMapa pedido;
  // The codes can be checked only now, against the tables of the open firm. A code the firm lacks
  // is a refusal of the value, not a malformed command line.
  if (const std::string erro = Pedido(*firma->dm, firma->estado, opcoes, pedido); !erro.empty())
    return Recusar(erro);
  // Set before Imprimir builds Mapas from this state, so that the state and the request carry the
  // same processing date.
  firma->estado.DataProcessamento = pedido.processamento;
  return ComAplicacaoGrafica(
      [&] { return Imprimir(*firma->dm, *firma->id, firma->estado, opcoes, pedido); });
}
