// The payroll sheet's and the monthly maps' templates over the test firm's August, laid out by
// the renderer as the print shows them: the first page of each against its reference picture.
#include <gtest/gtest.h>

#include <QImage>

#include "reports/ui/ModeloDoMes.h"
#include "reports/ui/ReferenciaImagem.h"

namespace {

struct Modelo {
  const char* referencia;  // the picture under tests/reports/ui/referencias
  MapaMensal mapa;
  int tipo;
};

const Modelo Modelos[] = {
    {"FolhaVencimentosResumido", MapaMensal::FolhaVencimentos, 0},
    {"FolhaVencimentosDescriminado", MapaMensal::FolhaVencimentos, 1},
    {"FolhaVencimentosSimples", MapaMensal::FolhaVencimentos, 2},
    {"MapaAcumuladosMensaisResumido", MapaMensal::AcumuladosMensais, 0},
    {"MapaAcumuladosMensaisDescriminado", MapaMensal::AcumuladosMensais, 1},
    {"MapaAbonosFaltasSemTotais", MapaMensal::AbonosFaltas, 0},
    {"MapaAbonosFaltasComTotais", MapaMensal::AbonosFaltas, 1},
    {"MapaAlteracoesMensais", MapaMensal::AlteracoesMensais, 0},
};

}  // namespace

class ModelosMapasFolha : public ModeloDoMes, public testing::WithParamInterface<Modelo> {};

TEST_P(ModelosMapasFolha, PrimeiraPaginaIgualAReferencia) {
  PedidoMapa pedido = Pedido(GetParam().mapa);
  pedido.tipo = GetParam().tipo;
  Relatorio relatorio;
  Preparar(relatorio, pedido);
  const QString diferenca = DiferencaDaReferencia(
      relatorio.pagina(1, 100),
      QStringLiteral(CORVAPAG_REFERENCIAS "/%1-1.png").arg(GetParam().referencia));
  EXPECT_TRUE(diferenca.isEmpty()) << diferenca.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Mapas, ModelosMapasFolha, testing::ValuesIn(Modelos),
                         [](const testing::TestParamInfo<Modelo>& modelo) {
                           return std::string(modelo.param.referencia);
                         });
