#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/Mapas.h"
#include "shell/Data.h"

class TDM;

// The maps a payroll office prints every month, each a choice of dates, employees and codes
// handed to the report frame: the dialogs of the map menu and corvapag-cli's mapa command ask
// for them in the same words.
enum class MapaMensal {
  FolhaVencimentos,
  AcumuladosMensais,
  AbonosFaltas,
  AlteracoesMensais,
  Ferias,
  Funcionarios,
  Seguro,
  Sindicato,
  LiquidacaoIRT,
  LiquidacaoTaxa2011,
  Transferencias,
  Contabilidade,
};

// What each map asks for and how its dialog is known.
struct InfoMapa {
  MapaMensal mapa;
  const char* nome;                // on the command line: "folha-vencimentos"
  const char* formulario;          // the dialog the main window opens: "TFormMapaFolhaVenc"
  const char* titulo;              // the dialog's title
  int ajuda;                       // help context
  std::vector<const char*> tipos;  // " Tipo de Mapa " choices; empty when there is one form
  const char* descricao;           // a line for `mapa --lista`
  bool periodo;                    // two dates (else one processing date, or none)
  bool dataDoProcessamento;        // one date: ProcEdit
  bool intervalo;                  // employee range
  bool janelaOcupado;              // the busy window while the data are prepared
  bool fechaNoFim;                 // the query and memory tables go at the end of each print
};

const std::vector<InfoMapa>& MapasMensais();
const InfoMapa& Info(MapaMensal mapa);
// By its command-line name; nullptr when there is none.
const InfoMapa* ProcurarMapaMensal(std::string_view nome);

// The title the map's dialog shows, in its Angola form ("Mapa de liquidação do IRT").
std::string TituloDoMapa(const InfoMapa& info);

// One print's choices. Lists pass 0 for "* TODOS *" or for their placeholder.
struct PedidoMapa {
  MapaMensal mapa = MapaMensal::FolhaVencimentos;
  Data inicio, fim;    // the period
  Data processamento;  // the one processing date
  int desde = 1, ate = 9999;
  int tipo = 0;
  int estabelecimento = 0, centroCusto = 0;
  int seguro = 0, sindicato = 0, banco = 0;
  std::string textoEscolhido;  // the insurer, union or bank as its list shows it
  int regimeDesde = 1, regimeAte = 99;
  bool resumo = false;
  int diaEsteBanco = 28, diaOutroBanco = 24;
};

// The dialog's defaults on show for a processing date: the period is that date's month (the
// monthly accumulations: the date itself; the holiday map: its whole year).
PedidoMapa PedidoPorOmissao(MapaMensal mapa, Data dataProcessamento);

// An entry of a list with codes: what the list shows and the code it passes.
struct EntradaLista {
  int codigo;
  std::string texto;
};
// The lists the dialogs rebuild at every show, in the tables' code order, each behind its
// first entry: "* TODOS *" (establishments, cost centres) or the placeholder (insurers,
// unions, banks: only payment methods above 2).
std::vector<EntradaLista> ListaEstabelecimentos(TDM& dm);
std::vector<EntradaLista> ListaCentrosCusto(TDM& dm);
std::vector<EntradaLista> ListaSeguros(TDM& dm);
std::vector<EntradaLista> ListaSindicatos(TDM& dm);
std::vector<EntradaLista> ListaBancos(TDM& dm);

// The required choice still on its placeholder: the reason the dialog's beep stands for
// ("Escolha o seguro."), empty when the map may print.
std::string EscolhaEmFalta(const PedidoMapa& pedido);
// Why the choices cannot be printed (a Portuguese message): a date outside 1900–2099, a reversed
// period or range, numbers out of their boxes' range; empty when they can. The missing
// required choice is EscolhaEmFalta's.
std::string RecusaDoMapa(const PedidoMapa& pedido);

// The print's description for the frame's sequence: script, parameters, links, template and
// variables of the map and type chosen.
DescricaoMapa DescreverMapa(Mapas& mapas, const PedidoMapa& pedido);
