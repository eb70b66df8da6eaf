#pragma once

#include <gtest/gtest.h>

#include "reports/FirmaDoMes.h"
#include "reports/ui/CarregarRelatorio.h"
#include "reports/ui/Relatorio.h"

// The month's test firm, named as the main window names it, whose maps are laid out as the
// preview shows them.
class ModeloDoMes : public FirmaDoMes {
 protected:
  void SetUp() override {
    FirmaDoMes::SetUp();
    estado.NomeFirmaCorrente = "* Firma de Testes *";
    estado.NifFirmaCorrente = "5417123456";
    estado.DataProcessamento = D(31, 8, 2012);
    id->DataTrabalho = D(3, 9, 2012);
  }

  // The map printed and its template loaded with the style, its pages prepared; the links stay
  // made, as they are while the preview is open.
  void Preparar(Relatorio& relatorio, const PedidoMapa& pedido) {
    const DescricaoMapa mapa = Imprimir(pedido, true);
    const CargaMapa carga = mapas->CarregarMapa(mapa.modelo);
    ASSERT_EQ(carga.accao, CargaMapa::Accao::Mostrar) << mapa.modelo;
    const auto erro = CarregarRelatorio(relatorio, *mapas, mapa, carga);
    ASSERT_FALSE(erro) << *erro;
    ASSERT_GE(relatorio.preparar(), 1);
  }
};
