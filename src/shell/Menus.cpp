#include "shell/Menus.h"

#include <cctype>

#include "shell/Temas.h"

namespace {

using Tipo = ItemMenu::Tipo;

ItemMenu Item(std::string legenda, int opcao, std::string atalho = {}) {
  return {.tipo = Tipo::Accao,
          .nome = NomeDoItem(legenda),
          .legenda = std::move(legenda),
          .opcao = opcao,
          .atalho = std::move(atalho)};
}
ItemMenu Nomeado(std::string nome, ItemMenu item) {
  item.nome = std::move(nome);
  return item;
}
ItemMenu Oculto(ItemMenu item) {
  item.visivel = false;
  return item;
}
ItemMenu Inactivo(ItemMenu item) {
  item.activo = false;
  return item;
}
ItemMenu Marcavel(ItemMenu item) {
  item.marcavel = true;
  return item;
}
ItemMenu Submenu(std::string legenda, std::vector<ItemMenu> itens) {
  return {.tipo = Tipo::Submenu,
          .nome = NomeDoItem(legenda),
          .legenda = std::move(legenda),
          .itens = std::move(itens)};
}
ItemMenu Rotulo(std::string legenda) {
  return {.tipo = Tipo::Rotulo, .legenda = std::move(legenda)};
}
ItemMenu Separador() {
  return {.tipo = Tipo::Separador};
}

// The theme submenu's entries are named by the theme they choose ("ItemTema13"); choosing one
// is the screen themes' business, which enable and connect them. The report-style submenu's
// entries are the report styles'.
ItemMenu Temas() {
  std::vector<ItemMenu> itens;
  for (const ItemTema& tema : ItensDoMenuDeTemas()) {
    itens.push_back(Inactivo(
        Marcavel(Nomeado("ItemTema" + std::to_string(tema.indice), Item(tema.legenda, 0)))));
  }
  return Submenu("&Temas do ecrã", std::move(itens));
}

ItemMenu EstilosDosMapas() {
  return Submenu("Configurar mapas",
                 {Inactivo(Nomeado("PopupEstiloAzul2", Item("Estilo Azul (normal)", 0))),
                  Inactivo(Nomeado("PopupEstiloCinzento2", Item("Estilo Cinzento", 0))),
                  Inactivo(Nomeado("PopupEstiloMono2", Item("Estilo Monocromático", 0))),
                  Inactivo(Nomeado("PopupEstiloCoresVivas2", Item("Estilo Cores Vivas", 0))),
                  Separador(), Inactivo(Item("Configurar margens", 0))});
}

}  // namespace

std::string NomeDoItem(std::string_view legenda) {
  std::string nome;
  for (char c : legenda) {
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
      nome += c;
    }
  }
  return nome + "1";
}

const GrupoRadio* GrupoDaOpcao(int opcao) {
  for (const GrupoLateral& lateral : MenuLateral()) {
    for (const GrupoRadio& grupo : lateral.grupos) {
      if (grupo.opcao == opcao) return &grupo;
    }
  }
  return nullptr;
}

const std::vector<ItemMenu>& MenuPrincipal() {
  static const std::vector<ItemMenu> menu = {
      Submenu("&Ficheiros",
              {
                  Item("Gestão de firmas", 101, "Ctrl+G"),
                  Item("Ficheiro de &Funcionários", 102, "Ctrl+F"),
                  Separador(),
                  Item("Sair do programa", 9999, "Ctrl+X"),
              }),
      Submenu("&Tabelas",
              {
                  Rotulo("*   Tabelas comuns   *"),
                  Item("Abonos e Faltas", 103),
                  Item("Habilitações literárias", 106),
                  Item("Inst. Regul. Trabalho", 108),
                  Item("IRS", 109),
                  Item("Profissões", 104),
                  Item("Sindicatos", 107),
                  Item("Situações na profissão", 105),
                  Rotulo("  *   Tabelas específicas   *"),
                  Item("Categorias", 110),
                  Item("Centros de custo", 111),
                  Item("Centros de Seg. Social", 112),
                  Item("Contratos", 113),
                  Item("Estabelecimentos", 114),
                  Item("Formas de pagamento", 115),
                  Item("Regimes", 116),
                  Item("Seguros", 117),
                  Rotulo("*   Tabelas especiais   *"),
                  Item("Grupos de Abonos e Faltas", 118),
              }),
      Submenu("&Processamentos",
              {
                  Item("Processamento normal", 120),
                  Item("Processamento especial", 380),
                  Separador(),
                  Item("Emitir recibos", 350),
                  Separador(),
                  Item("Declaração anual de rendimentos", 121),
              }),
      Submenu("&Mapas",
              {
                  Item("Folha de vencimentos", 301),
                  Item("Mapa para a contabilidade", 302),
                  Item("Mapa para a segurança social", 303),
                  Item("Mapa de liquidação do IRS", 304),
                  Nomeado("SpTBXItemTaxEspNat", Item("Taxa especial Natal 2011", 307)),
                  Item("Transferências bancárias", 305),
                  Separador(),
                  Item("Mapa para o sindicato", 306),
                  Item("Mapa para o seguro", 311),
                  Separador(),
                  Item("Mapa de alterações mensais", 308),
                  Item("Acumulados mensais", 310),
                  Item("Mapa de férias", 312),
                  Item("Mapa de Abonos e Faltas", 313),
                  Separador(),
                  Item("Quadros de pessoal", 309),
                  Item("Fichas dos Funcionários", 360),
              }),
      Submenu("&Utilidades",
              {
                  Item("Copias de segurança", 510),
                  Item("Manutenção de ficheiros", 520),
                  Item("Configurar programa", 530),
                  Separador(),
                  Submenu("Visualizar",
                          {
                              Marcavel(Nomeado("VerMenuLateral", Item("Menu Lateral", 541))),
                              Inactivo(Marcavel(
                                  Nomeado("VerAbasSuperiores", Item("Barra de titulos", 542)))),
                              Inactivo(Marcavel(Nomeado("VerBarraFerramentas",
                                                        Item("Barras de ferramentas", 543)))),
                          }),
                  Temas(),
                  EstilosDosMapas(),
                  Separador(),
                  Item("Mudar de Utilizador", 560),
                  Item("Configurar chaves de acesso", 570),
                  Oculto(Item("Importar dados da Versão 2.x", 599)),
              }),
      Submenu("&Ajuda",
              {
                  Item("Instruções do programa", 610, "F1"),
                  Separador(),
                  Item("Procurar actualização", 620),
                  Item("Suporte remoto on-line", 630),
                  Separador(),
                  Submenu("Acesso à Internet",
                          {
                              Item("Página do CorvaPag", 641),
                              Item("Actualizações do CorvaPag", 642),
                              Item("Centro de suporte", 643),
                              Item("Hiperligações uteis", 644),
                          }),
                  Submenu("Enviar E-Mail",
                          {
                              Item("Suporte e erros", 651),
                              Item("Sugestões", 652),
                              Item("Assinar lista", 653),
                              Item("Remover da lista", 654),
                          }),
                  Separador(),
                  Item("Acerca do CorvaPag ...", 660),
              }),
      Nomeado("Develop1", Submenu("Develop", {Item("Show FormTestGrid", 991)})),
  };
  return menu;
}

const std::vector<ItemMenu>& MenuDasPaginasIniciais() {
  static const std::vector<ItemMenu> menu = {
      Submenu("&Ficheiros", {Item("&Sair do programa", 9999)}),
      Submenu(
          "S&uporte",
          {
              Submenu(
                  "&Resolução de Problemas",
                  {
                      Item("VISUALIZAR - Repor opções por defeito", 549),
                      Inactivo(Nomeado("ItemTemaInicial13", Item("TEMAS - Corvanta (normal)", 0))),
                      Inactivo(Nomeado("ItemTemaInicial99", Item("TEMAS - Desactivar Temas", 0))),
                  }),
              Item("Procurar actualização", 620),
              Item("Suporte remoto on-line", 630),
          }),
      Submenu("&Ajuda", {Item("&Instruções do programa", 610)}),
  };
  return menu;
}

const std::vector<ItemMenu>& BarraDeIcones() {
  static const std::vector<ItemMenu> barra = {
      Nomeado("SpTBXItemFirmas", Item("Firmas", 101)),
      Nomeado("SpTBXItemProcessamentos", Item("Processamentos", 120)),
      Nomeado("SpTBXItemFuncionarios", Item("Funcionários", 102)),
      Nomeado("SpTBXItemCalculadora", Item("Calculadora", 9001)),
      Nomeado("SpTBXItemAjuda", Item("Ajuda", 610)),
      Separador(),
      Nomeado("SpTBXSubmenuProc",
              Submenu("Processamento: (nenhum)",
                      {Inactivo(Nomeado("SpTBXItemSeleccionarProc",
                                        Item("Seleccionar processamento", 0)))})),
      Nomeado("SpTBXSubmenuFirma",
              Submenu("Firma: nenhuma seleccionada",
                      {Nomeado("SpTBXItemMudarFirma", Item("Mudar de Firma", 101))})),
      Nomeado("SpTBXLabelFirma", Rotulo("")),
      Nomeado("SpTBXItemSair", Item("Sair", 9999)),
  };
  return barra;
}

const std::vector<GrupoLateral>& MenuLateral() {
  const auto limpo = [](std::string legenda, Accao accao) {
    return ItemLateral{std::move(legenda), std::move(accao), true};
  };
  static const std::vector<GrupoLateral> menu = {
      {"Menu Principal",
       {
           {"RzRadioGroupGeral1",
            "Geral",
            1111,
            {{"&1. Gestão de firmas", Accao::DaPagina(1)},
             {"&2. Processamentos", Accao::DaPagina(20)},
             {"&3. Ficheiro de funcionários", Accao::DaPagina(2)},
             limpo("&4. Emissão de recibos", Accao::DoDialogo("TFormRecibos", "Recibos"))}},
           {"RzRadioGroupGeral2",
            "Tabelas mais usadas",
            1112,
            {{"&5. Abonos e Faltas", Accao::DaPagina(3)},
             {"&6. Categorias *", Accao::DaPagina(10)},
             {"&7. Habilitações literárias", Accao::DaPagina(6)},
             {"&8. Profissões", Accao::DaPagina(4)}}},
           {"RzRadioGroupGeral3",
            "Cópias e Manutenção",
            1113,
            {limpo("Cópias de Segurança", Accao::DaOpcao(510)),
             limpo("Manutenção de ficheiros", Accao::DaOpcao(520))}},
       }},
      {"Tabelas",
       {
           {"RzRadioGroupTabelas1",
            "Tabelas comuns",
            1121,
            {{"Abonos e Faltas", Accao::DaPagina(3)},
             {"Habilitações literárias", Accao::DaPagina(6)},
             {"Instrumentos Regul. Trabalho", Accao::DaPagina(8)},
             {"IRS", Accao::DaPagina(23)},
             {"Profissões", Accao::DaPagina(4)},
             {"Sindicatos", Accao::DaPagina(7)},
             {"Situações na profissão", Accao::DaPagina(5)}}},
           {"RzRadioGroupTabelas2",
            "Tabelas específicas",
            1122,
            {{"Categorias", Accao::DaPagina(10)},
             {"Centros de custo", Accao::DaPagina(11)},
             {"Centros de Seg. Social", Accao::DaPagina(12)},
             {"Contratos", Accao::DaPagina(13)},
             {"Estabelecimentos", Accao::DaPagina(14)},
             {"Formas de pagamento", Accao::DaPagina(15)},
             {"Regimes", Accao::DaPagina(16)},
             {"Seguros", Accao::DaPagina(17)}}},
           {"RzRadioGroupTabelas3",
            "Tabelas especiais",
            1123,
            {{"Grupos de Abonos e Faltas", Accao::DaPagina(18)}}},
       }},
      {"Mapas",
       {
           {"RzRadioGroupMapas1",
            "Mapas principais",
            1131,
            {limpo("Folha de vencimentos", Accao::DaOpcao(301)),
             limpo("Mapa de liquidação do IRS", Accao::DaOpcao(304)),
             limpo("Mapa para a contabilidade", Accao::DaOpcao(302)),
             limpo("Mapa para a segurança social", Accao::DaOpcao(303)),
             limpo("Transferências bancárias", Accao::DaOpcao(305))}},
           {"RzRadioGroupMapas2",
            "Mapas mensais",
            1132,
            {limpo("Acumulados mensais", Accao::DaOpcao(310)),
             limpo("Mapa de abonos e faltas", Accao::DaOpcao(313)),
             limpo("Mapa de alterações mensais", Accao::DaOpcao(308))}},
           {"RzRadioGroupMapas3",
            "Mapas anuais",
            1133,
            {{"Declaração anual rendimentos", Accao::DaPagina(21)},
             limpo("Mapa de férias", Accao::DaOpcao(312)),
             limpo("Quadros de pessoal", Accao::DaOpcao(309))}},
           {"RzRadioGroupMapas4",
            "Outros mapas",
            1134,
            {limpo("Mapa para o seguro", Accao::DaOpcao(311)),
             limpo("Mapa para o sindicato", Accao::DaOpcao(306)),
             limpo("Fichas dos funcionários", Accao::DaOpcao(360)),
             limpo("Taxa especial Natal 2011", Accao::DaOpcao(307))}},
       }},
      {"Utilidades",
       {
           {"RzRadioGroupUtilidades1",
            "Cópias e Manutenção",
            1141,
            {limpo("&1. Cópias de Segurança", Accao::DaOpcao(510)),
             limpo("&2. Manutenção de ficheiros", Accao::DaOpcao(520))}},
           {"RzRadioGroupUtilidades2",
            "Controle de Acessos",
            1142,
            {limpo("&3. Mudar Data de Trabalho", Accao::DaOpcao(2199)),
             limpo("&4. Mudar de Utilizador", Accao::DaOpcao(2198)),
             {"&5. Chaves de Acesso", Accao::DaPagina(19)}}},
       }},
  };
  return menu;
}
