#include <gtest/gtest.h>

#include "shell/DataDigitada.h"

namespace {

Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

const Data Trabalho = D(15, 8, 2012);

TEST(DataDigitada, CadaFormaDeEscreverDaAMesmaData) {
  const struct {
    const char* texto;
    Data data;
  } casos[] = {
      {"12041980", D(12, 4, 1980)},
      {"12/04/1980", D(12, 4, 1980)},
      {"12-04-1980", D(12, 4, 1980)},
      {"12.04.1980", D(12, 4, 1980)},
      {"12/4/80", D(12, 4, 1980)},
      {"120480", D(12, 4, 1980)},
      {" 1/2/2012 ", D(1, 2, 2012)},
      {"31/08/2012", D(31, 8, 2012)},
      {"15/12/2012", D(15, 12, 2012)},
      {"29/02/2012", D(29, 2, 2012)},
      {"01/01/1900", D(1, 1, 1900)},
      {"31/12/2099", D(31, 12, 2099)},
      {"", Data()},
      {"   ", Data()},
  };
  for (const auto& caso : casos) {
    const DataDigitada lida = LerDataDigitada(caso.texto, Trabalho);
    EXPECT_EQ(lida.erro, "") << caso.texto;
    EXPECT_EQ(lida.data, caso.data) << caso.texto;
  }
}

// Two digits name the year from 79 years before to 20 years after the working year.
TEST(DataDigitada, AnoDeDoisDigitosContaDaDataDeTrabalho) {
  const struct {
    const char* texto;
    Data trabalho;
    int ano;
  } casos[] = {
      {"1/1/32", D(15, 8, 2012), 2032}, {"1/1/33", D(15, 8, 2012), 1933},
      {"1/1/00", D(15, 8, 2012), 2000}, {"1/1/99", D(15, 8, 2012), 1999},
      {"1/1/12", D(15, 8, 2012), 2012}, {"1/1/46", D(1, 1, 2026), 2046},
      {"1/1/47", D(1, 1, 2026), 1947},  {"1/1/99", D(31, 12, 2079), 2099},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(LerDataDigitada(caso.texto, caso.trabalho).data.ano(), caso.ano) << caso.texto;
  }
}

TEST(DataDigitada, DatasIncompletasImpossiveisOuForaDosAnosSaoRecusadas) {
  const struct {
    const char* texto;
    const char* erro;
  } casos[] = {
      {"31/02/2012", "A data 31/02/2012 não existe."},
      {"29/02/2011", "A data 29/02/2011 não existe."},
      {"00/01/2012", "A data 00/01/2012 não existe."},
      {"12/13/2012", "A data 12/13/2012 não existe."},
      {"12/04/1899", "A data 12/04/1899 está fora dos anos aceites (1900 a 2099)."},
      {"01/01/2100", "A data 01/01/2100 está fora dos anos aceites (1900 a 2099)."},
      {"12/04",
       "Data incompleta ou mal escrita: \"12/04\". Escreva o dia, o mês e o ano, por "
       "exemplo 12/04/1980."},
      {"12/04/198",
       "Data incompleta ou mal escrita: \"12/04/198\". Escreva o dia, o mês e o "
       "ano, por exemplo 12/04/1980."},
  };
  for (const auto& caso : casos) {
    const DataDigitada lida = LerDataDigitada(caso.texto, Trabalho);
    EXPECT_EQ(lida.erro, caso.erro) << caso.texto;
    EXPECT_TRUE(lida.data.vazia()) << caso.texto;
  }
  for (const char* mal : {"1204198", "1204", "12/04/", "/04/1980", "123/4/1980", "12/04/1980/",
                          "12//1980", "12/4/19800", "1 2/04/1980", "abc", "12/04/80x"}) {
    EXPECT_TRUE(LerDataDigitada(mal, Trabalho).erro.starts_with("Data incompleta")) << mal;
  }
}

}  // namespace
