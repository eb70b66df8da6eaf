// The templates of the holiday, employee file, insurer, union, liquidation, bank and accounting
// maps laid out over the test firm's August 2012, as the program prints them.
#include <gtest/gtest.h>

#include <QString>

#include "reports/AjudaRelatorios.h"
#include "reports/ContasDoMes.h"
#include "reports/ui/ModeloDoMes.h"
#include "reports/ui/ReferenciaImagem.h"
#include "support/PastaTemporaria.h"

namespace {

// One template to lay out and what must be read on it. nome serves twice, as the trace label of a
// failure and as the stem of the picture's file name: "MapaSeguro" is compared with
// "MapaSeguro-1.png", so a case and its picture are renamed together.
struct Caso {
  const char* nome;  // of the reference picture
  PedidoMapa pedido;
  std::vector<const char*> textos;  // on the first page
};

// Takes pedido by value, so alterar changes a copy and a varied request can be written inline in
// the list of cases: tipo = 1 turns the employee map into the simple list without touching the
// plain request of the case before it.
PedidoMapa Com(PedidoMapa pedido, auto alterar) {
  alterar(pedido);
  return pedido;
}

}  // namespace

class ModelosMapasOutrosTest : public ModeloDoMes {
 protected:
  void SetUp() override {
    ModeloDoMes::SetUp();
    // Comes after the base set-up, because DarContas works on the data module that dm points to.
    DarContas(*dm);
  }

  static std::vector<Caso> Casos() {
    return {
        {"MapaFerias",
         Pedido(MapaMensal::Ferias),
         {"Mapa de Períodos de Férias", "Valores Processados entre 01/01/2012 e 31/12/2012",
          "Maria da Conceição Neto", "01/08/2012", "Total de dias de férias"}},
        {"MapaFuncionarios",
         Pedido(MapaMensal::Funcionarios),
         {"Ficha de Funcionários", "António Manuel Francisco", "Direcção", "600 000,00",
          "004000010234567890105"}},
        {"MapaFuncionariosSimples",
         Com(Pedido(MapaMensal::Funcionarios), [](auto& p) { p.tipo = 1; }),
         {"Lista de Funcionários", "Carlos Eduardo Vunge", "Total dos vencimentos"}},
        {"MapaSeguro",
         Com(Pedido(MapaMensal::Seguro),
             [](auto& p) { p.seguro = 2, p.textoEscolhido = "Acidentes Trabalho"; }),
         {"Mapa para o Seguro", "Processamento de 31/08/2012", "Acidentes Trabalho"}},
        {"MapaSindicato",
         Com(Pedido(MapaMensal::Sindicato),
             [](auto& p) { p.sindicato = 2, p.textoEscolhido = "Sindicato"; }),
         {"Mapa para o Sindicato", "Domingos Sebastião Lukamba"}},
        {"MapaLiquidacaoIRS",
         Pedido(MapaMensal::LiquidacaoIRT),
         {"Mapa de Liquidação do IRT", "Imposto Retido", "Total a entregar"}},
        {"MapaLiquidacaoTX2011",
         Pedido(MapaMensal::LiquidacaoTaxa2011),
         {"Taxa Especial Natal 2011", "Total a entregar"}},
        {"MapaTranferenciasBancarias",
         Com(Pedido(MapaMensal::Transferencias),
             [](auto& p) { p.banco = 3, p.textoEscolhido = "Transf. Bancária"; }),
         {"Mapa de Transferências Bancárias", "Transf. Bancária", "AO06004000010541712341088",
          "Esta praça a partir do dia 28", "Outra praça a partir do dia 24", "Total a transferir"}},
        {"MapaContabilidade",
         Com(Pedido(MapaMensal::Contabilidade), [](auto& p) { p.resumo = true; }),
         {"Mapa para a Contabilidade", "Estabelecimento 1 - SEDE", "Vencimento Base", "64210000",
          "(sem conta)"}},
    };
  }
};

TEST_F(ModelosMapasOutrosTest, PrimeiraPaginaIgualAReferencia) {
  // Set once before the loop, so that the maps are laid out in one and the same style.
  id->EstiloMapas = 1;
  for (const Caso& caso : Casos()) {
    SCOPED_TRACE(caso.nome);
    // A fresh report for each case, so no template or page of the map before is left in it.
    Relatorio relatorio;
    Preparar(relatorio, caso.pedido);
    PastaTemporaria pasta;
    std::string erro;
    // Stops the test here on failure, since the page text read next comes from this very file; the
    // EXPECT checks below let the remaining texts and cases go on.
    ASSERT_TRUE(relatorio.exportarPdf(pasta / "mapa.pdf", erro)) << erro;
    const std::string pagina = PaginasPdf(pasta / "mapa.pdf").front();
    for (const char* texto : caso.textos)
      EXPECT_NE(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
    EXPECT_NE(pagina.find("* Firma de Testes *"), std::string::npos);
    EXPECT_NE(pagina.find("NIF: 5417123456"), std::string::npos);
    // The total comes from the report itself, so a map of two pages must read "Página 1 de 2" on
    // its first.
    EXPECT_NE(pagina.find("Página 1 de " + std::to_string(relatorio.paginas())), std::string::npos);

    // The picture covers page 1; an empty result means that it matches the reference.
    const QString diferenca = DiferencaDaReferencia(
        relatorio.pagina(1, 100),
        QStringLiteral(CORVAPAG_REFERENCIAS "/%1-1.png").arg(QString::fromUtf8(caso.nome)));
    EXPECT_TRUE(diferenca.isEmpty()) << diferenca.toStdString();
    // Releases the tables linked for this map before the next round prepares another one over the
    // same data.
    Mapas::DesfazerLigacoes(ligacoes);
  }
}
