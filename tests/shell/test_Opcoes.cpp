#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "shell/LegendasAngola.h"
#include "shell/Menus.h"
#include "shell/Paginas.h"

namespace {

using Tipo = Accao::Tipo;

void Percorrer(const std::vector<ItemMenu>& itens,
               const std::function<void(const ItemMenu&)>& visitar) {
  for (const ItemMenu& item : itens) {
    visitar(item);
    Percorrer(item.itens, visitar);
  }
}

const ItemMenu* ItemDoMenu(const std::string& nome) {
  const ItemMenu* encontrado = nullptr;
  Percorrer(MenuPrincipal(), [&](const ItemMenu& item) {
    if (item.nome == nome) encontrado = &item;
  });
  return encontrado;
}

TEST(AccaoDaOpcao, TabelaDasOpcoes) {
  const struct {
    int numero;
    Tipo tipo;
    int destino;
    const char* dialogo;
    const char* titulo;
    int paginaSeguinte;
  } casos[] = {
      {100, Tipo::Pagina, 0, "", " ", -1},
      {101, Tipo::Pagina, 1, "", " ", -1},
      {108, Tipo::Pagina, 8, "", " ", -1},
      {109, Tipo::Pagina, 23, "", " ", -1},  // there is no page 9
      {118, Tipo::Pagina, 18, "", " ", -1},
      {120, Tipo::Pagina, 20, "", " ", -1},
      {121, Tipo::Pagina, 21, "", " ", -1},
      {301, Tipo::Dialogo, 0, "TFormMapaFolhaVenc", " ", -1},
      {313, Tipo::Dialogo, 0, "TFormMapaAbonosFaltas", " ", -1},
      {350, Tipo::Dialogo, 0, "TFormRecibos", " ", -1},
      {380, Tipo::Dialogo, 0, "TFormProcEspecial", " ", 20},
      {399, Tipo::Dialogo, 0, "", " ", -1},
      {510, Tipo::Dialogo, 0, "TfmBackupsTBX", "Seguranças", -1},
      {520, Tipo::Dialogo, 0, "TFormIndexar", "Manutenção", -1},
      {530, Tipo::Dialogo, 0, "TFormConfigurar", "Configuração", -1},
      {560, Tipo::Opcao, 2198, "", " ", -1},
      {570, Tipo::Pagina, 19, "", " ", -1},
      {660, Tipo::Opcao, 2191, "", " ", -1},
      {541, Tipo::Propria, 541, "", " ", -1},
      {599, Tipo::Propria, 599, "", " ", -1},
      {644, Tipo::Propria, 644, "", " ", -1},
      {651, Tipo::Propria, 651, "", " ", -1},
      {1111, Tipo::Propria, 1111, "", " ", -1},
      {1142, Tipo::Propria, 1142, "", " ", -1},
      {2199, Tipo::Propria, 2199, "", " ", -1},
      {9001, Tipo::Propria, 9001, "", " ", -1},
      {9999, Tipo::Propria, 9999, "", " ", -1},
      {0, Tipo::Nenhuma, 0, "", " ", -1},
      {150, Tipo::Nenhuma, 0, "", " ", -1},
      {400, Tipo::Nenhuma, 0, "", " ", -1},
      {645, Tipo::Nenhuma, 0, "", " ", -1},
      {1114, Tipo::Nenhuma, 0, "", " ", -1},
  };
  for (const auto& caso : casos) {
    const Accao accao = AccaoDaOpcao(caso.numero);
    EXPECT_EQ(accao.tipo, caso.tipo) << caso.numero;
    EXPECT_EQ(accao.numero, caso.destino) << caso.numero;
    EXPECT_EQ(accao.dialogo, caso.dialogo) << caso.numero;
    EXPECT_EQ(accao.titulo, caso.titulo) << caso.numero;
    EXPECT_EQ(accao.paginaSeguinte, caso.paginaSeguinte) << caso.numero;
  }
}

TEST(Menus, CadaEntradaActivaTemUmaOpcaoComAccao) {
  for (const auto* menu : {&MenuPrincipal(), &MenuDasPaginasIniciais(), &BarraDeIcones()}) {
    Percorrer(*menu, [](const ItemMenu& item) {
      if (item.tipo != ItemMenu::Tipo::Accao || !item.activo) return;
      EXPECT_NE(AccaoDaOpcao(item.opcao).tipo, Tipo::Nenhuma) << item.legenda;
    });
  }
}

TEST(Menus, AtalhosENomesDosItens) {
  std::map<std::string, int> atalhos;
  std::set<std::string> nomes;
  Percorrer(MenuPrincipal(), [&](const ItemMenu& item) {
    if (!item.atalho.empty()) atalhos[item.atalho] = item.opcao;
    if (!item.nome.empty()) {
      EXPECT_TRUE(nomes.insert(item.nome).second) << item.nome;
    }
  });
  EXPECT_EQ(atalhos, (std::map<std::string, int>{
                         {"Ctrl+G", 101}, {"Ctrl+F", 102}, {"Ctrl+X", 9999}, {"F1", 610}}));
  EXPECT_EQ(NomeDoItem("Mapa de liquidação do IRS"), "MapadeliquidaodoIRS1");
  EXPECT_EQ(NomeDoItem("Centros de Seg. Social"), "CentrosdeSegSocial1");
}

TEST(MenuLateral, GruposOpcoesEItens) {
  std::vector<std::string> nomes;
  for (const GrupoLateral& lateral : MenuLateral())
    nomes.push_back(lateral.nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"Menu Principal", "Tabelas", "Mapas", "Utilidades"}));

  for (int opcao : {1111, 1112, 1113, 1121, 1122, 1123, 1131, 1132, 1133, 1134, 1141, 1142}) {
    const GrupoRadio* grupo = GrupoDaOpcao(opcao);
    ASSERT_NE(grupo, nullptr) << opcao;
    EXPECT_EQ(grupo->opcao, opcao);
  }
  std::vector<int> paginas;
  for (const ItemLateral& item : GrupoDaOpcao(1121)->itens)
    paginas.push_back(item.accao.numero);
  EXPECT_EQ(paginas, (std::vector<int>{3, 6, 8, 23, 4, 7, 5}));

  const ItemLateral& recibos = GrupoDaOpcao(1111)->itens[3];
  EXPECT_EQ(recibos.accao.dialogo, "TFormRecibos");
  EXPECT_EQ(recibos.accao.titulo, "Recibos");
  EXPECT_TRUE(recibos.limpar);
  // Choosing the annual declaration keeps the item selected; the maps beside it do not.
  EXPECT_FALSE(GrupoDaOpcao(1133)->itens[0].limpar);
  EXPECT_TRUE(GrupoDaOpcao(1133)->itens[1].limpar);
  EXPECT_FALSE(GrupoDaOpcao(1142)->itens[2].limpar);
}

TEST(LegendasAngola, AsDaJanelaPrincipalNomeiamControlosQueExistem) {
  for (const LegendaAngola& legenda : LegendasAngolaDe("TForm1")) {
    if (legenda.item < 0) {
      EXPECT_NE(ItemDoMenu(legenda.controlo), nullptr) << legenda.controlo;
      continue;
    }
    const GrupoRadio* grupo = nullptr;
    for (const GrupoLateral& lateral : MenuLateral()) {
      for (const GrupoRadio& g : lateral.grupos) {
        if (g.nome == legenda.controlo) grupo = &g;
      }
    }
    ASSERT_NE(grupo, nullptr) << legenda.controlo;
    EXPECT_LT(legenda.item, static_cast<int>(grupo->itens.size())) << legenda.controlo;
  }
  EXPECT_EQ(LegendasAngolaDe("TFormProcManual").size(), 3u);
  EXPECT_TRUE(LegendasAngolaDe("TFormNenhum").empty());
}

TEST(ContextoDaPagina, PaginasComTabelaTituloEImpressao) {
  const ContextoPagina& firmas = ContextoDaPagina(pagina::Firmas);
  EXPECT_EQ(firmas.titulo, "Gestão de Firmas");
  EXPECT_EQ(firmas.tabela, &TDM::TableFirmas);
  EXPECT_EQ(firmas.tituloImpressao, "Lista de Firmas");
  EXPECT_EQ(firmas.margemEsquerda, 3);
  EXPECT_EQ(firmas.margemDireita, 2);

  const ContextoPagina& irt = ContextoDaPagina(8);
  EXPECT_EQ(irt.titulo, "Tabela de Instrumentos de Regulamentação do Trabalho");
  EXPECT_EQ(irt.tituloImpressao, "Tabela de Inst. Regulamentação do Trabalho");
  EXPECT_EQ(irt.campoCodigo, "CODI");
  EXPECT_EQ(irt.campoDescricao, "DESC");

  EXPECT_EQ(ContextoDaPagina(14).campoDescricao, "NOME");
  EXPECT_EQ(ContextoDaPagina(17).campoBloqueio, "LOCK");
  EXPECT_EQ(ContextoDaPagina(pagina::Grupos).intervalo, (std::pair{31, 99}));
  EXPECT_EQ(ContextoDaPagina(pagina::Utilizadores).campoBloqueio, "Lock");
  EXPECT_EQ(ContextoDaPagina(pagina::Utilizadores).campoCodigo, "");

  const ContextoPagina& processamentos = ContextoDaPagina(pagina::Processamentos);
  EXPECT_FALSE(processamentos.titulo);
  EXPECT_FALSE(processamentos.tituloImpressao);
  EXPECT_EQ(processamentos.filtro, (std::pair{std::string("ACTIVO"), std::string("S")}));

  EXPECT_EQ(ContextoDaPagina(pagina::TabelaIRT).campoCodigo, "Codigo");
  EXPECT_EQ(ContextoDaPagina(pagina::TabelaIRT).grelha, "DBGridEhTabIRT_AO");
  for (int semTabela : {0, 9, 22, 24, -1}) {
    EXPECT_EQ(ContextoDaPagina(semTabela).tabela, nullptr) << semTabela;
    EXPECT_FALSE(ContextoDaPagina(semTabela).titulo) << semTabela;
  }
}

}  // namespace
