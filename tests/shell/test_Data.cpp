#include <gtest/gtest.h>

#include "shell/Data.h"

namespace {

Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

TEST(Data, SerieContaDesde30DeDezembroDe1899) {
  EXPECT_EQ(Data().texto(), "30/12/1899");
  EXPECT_TRUE(Data().vazia());
  EXPECT_EQ(D(1, 1, 2000).serie(), 36526);
  EXPECT_EQ(D(12, 8, 2012).texto(), "12/08/2012");
  EXPECT_EQ(Data::DaSerie(36526), D(1, 1, 2000));
  EXPECT_EQ(D(29, 2, 2012).dia(), 29);
  EXPECT_EQ(D(29, 2, 2012).mes(), 2);
  EXPECT_EQ(D(29, 2, 2012).ano(), 2012);
}

TEST(Data, SerieAte100ContaComoPorDefinir) {
  EXPECT_TRUE(Data::DaSerie(100).porDefinir());
  EXPECT_TRUE(Data::DaSerie(-5).porDefinir());
  EXPECT_FALSE(Data::DaSerie(101).porDefinir());
  EXPECT_FALSE(Data::DaSerie(100).vazia());
}

TEST(Data, DiasQueNaoExistemSaoRecusados) {
  EXPECT_FALSE(Data::DeDiaMesAno(29, 2, 2011));
  EXPECT_FALSE(Data::DeDiaMesAno(29, 2, 1900));
  EXPECT_FALSE(Data::DeDiaMesAno(31, 4, 2012));
  EXPECT_FALSE(Data::DeDiaMesAno(0, 1, 2012));
  EXPECT_FALSE(Data::DeDiaMesAno(1, 13, 2012));
  EXPECT_TRUE(Data::DeDiaMesAno(29, 2, 2000));
}

TEST(Data, LeOFormatoCurto) {
  EXPECT_EQ(Data::DoTexto("01/01/2000"), D(1, 1, 2000));
  EXPECT_EQ(Data::DoTexto(" 5/3/2011 "), D(5, 3, 2011));
  for (const char* invalida : {"", "abc", "31/02/2012", "01/01/00", "01-01-2000", "1/1/2000x",
                               "//2000", "001/01/2000", "+1/01/2000"}) {
    EXPECT_FALSE(Data::DoTexto(invalida)) << invalida;
  }
}

struct CasoMes {
  Data data;
  Data inicio;
  Data fim;
};

TEST(Data, InicioEFimDoMes) {
  const CasoMes casos[] = {
      {D(15, 2, 2012), D(1, 2, 2012), D(29, 2, 2012)},
      {D(1, 2, 2012), D(1, 2, 2012), D(29, 2, 2012)},
      {D(28, 2, 2011), D(1, 2, 2011), D(28, 2, 2011)},
      {D(10, 2, 2000), D(1, 2, 2000), D(29, 2, 2000)},
      {D(10, 2, 1900), D(1, 2, 1900), D(28, 2, 1900)},
      {D(30, 4, 2012), D(1, 4, 2012), D(30, 4, 2012)},
      {D(31, 12, 2012), D(1, 12, 2012), D(31, 12, 2012)},
      {D(1, 1, 2013), D(1, 1, 2013), D(31, 1, 2013)},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(InicioDoMes(caso.data), caso.inicio) << caso.data.texto();
    EXPECT_EQ(FimDoMes(caso.data), caso.fim) << caso.data.texto();
  }
  for (int dia = 1; dia <= 29; ++dia)
    EXPECT_EQ(FimDoMes(D(dia, 2, 2012)), D(29, 2, 2012));
}

}  // namespace
