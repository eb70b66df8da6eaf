#include <gtest/gtest.h>

#include "storage/Validacao.h"

namespace {

TEST(ValidarLinha, LegendaComPercentagemNaoBaralhaAMensagem) {
  const DefTabela tabela{
      "taxas", {campo::Float("TAXA", "Taxa %", {.minimo = 0, .maximo = 100})}, {}};
  EXPECT_EQ(ValidarLinha(tabela, {Valor(120.5)}).mensagem,
            "120,5 não é um valor válido para o campo 'Taxa %'. Valores válidos entre 0 e 100");
  EXPECT_FALSE(ValidarLinha(tabela, {Valor(12.5)}));
  EXPECT_FALSE(ValidarLinha(tabela, {Valor()}));
}

}  // namespace
