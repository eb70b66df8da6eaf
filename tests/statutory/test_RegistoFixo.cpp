#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "shell/Ficheiros.h"
#include "statutory/RegistoFixo.h"
#include "support/PastaTemporaria.h"

namespace {

TEST(RegistoFixo, NumerosComZerosADireitaDoSinal) {
  struct Caso {
    double valor;
    int decimais, largura;
    const char* esperado;
  };
  for (const Caso& c : {
           Caso{1234.5, 2, 9, "000123450"},        // an amount in cents
           Caso{0.5, 1, 3, "005"},                 // half a day, "00.0"
           Caso{11, 2, 4, "1100"},                 // a rate of 11 %, "00.00"
           Caso{-1.5, 2, 9, "-000000150"},         // the sign before the digits
           Caso{12345678.91, 2, 9, "1234567891"},  // too large: more digits
           Caso{0.285, 2, 4, "0029"},              // the half judged on the decimal digits
           Caso{-0.285, 2, 4, "-0029"},            // half away from zero
           Caso{0.004, 2, 3, "000"},
           Caso{2.5, 0, 3, "003"},
       }) {
    EXPECT_EQ(Digitos(c.valor, c.decimais, c.largura), c.esperado) << c.valor;
  }
}

TEST(RegistoFixo, DezmilesimosArredondamSoAoEscrever) {
  Dezmilesimos soma = 0;
  for (int i = 0; i < 3; ++i)
    soma += EmDezmilesimos(0.0017);  // three amounts below a cent each
  EXPECT_EQ(Centimos(soma, 5), "00001");
  EXPECT_EQ(Centimos(EmDezmilesimos(-0.005), 3), "-001");
  EXPECT_EQ(Centimos(EmDezmilesimos(1234567.894), 13), "0000123456789");
}

TEST(RegistoFixo, TextosComLarguraFixa) {
  EXPECT_EQ(Esquerda("AB", 4), "AB  ");
  EXPECT_EQ(Esquerda("ABCDE", 4), "ABCDE");  // a longer text is written whole
  EXPECT_EQ(Exactamente("ABCDE", 4), "ABCD");
  EXPECT_EQ(Exactamente("B1", 3), "B1 ");
  EXPECT_EQ(Numero4("7"), "0007");
  EXPECT_EQ(Numero4("0007 "), "0007");
  EXPECT_EQ(Numero4("12345"), "2345");
  EXPECT_EQ(Numero4(""), "0000");
  EXPECT_EQ(AnoMes(Data()), "189912");
  EXPECT_EQ(AnoMes(*Data::DeDiaMesAno(31, 10, 2012)), "201210");
  EXPECT_EQ(AnoMesDia(*Data::DeDiaMesAno(5, 3, 2013)), "20130305");
}

TEST(RegistoFixo, TextoEmWindows1252SemQuebrarRegistos) {
  EXPECT_EQ(TextoParaFicheiro("Conceição"), "Concei\xE7\xE3o");
  EXPECT_EQ(TextoParaFicheiro("€ Œ"), "\x80 \x8C");                   // in the code page
  EXPECT_EQ(TextoParaFicheiro("Łukasz Ő"), "Lukasz O");               // outside: plain letter
  EXPECT_EQ(TextoParaFicheiro("Rua 1\r\nLote\t2"), "Rua 1  Lote 2");  // no record break
  EXPECT_EQ(TextoParaFicheiro("漢?"), "??");
}

TEST(RegistoFixo, GravaInteiroOuNada) {
  PastaTemporaria pasta;
  FicheiroFixo ficheiro;
  ficheiro.acrescentar("R0");
  ficheiro.acrescentar("R3");
  const std::filesystem::path caminho = pasta.caminho() / "DRI.txt";
  ResultadoExportacao r = GravarFicheiroFixo(caminho, ficheiro);
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(r.registos, 2);
  EXPECT_EQ(LerFicheiro(caminho), "R0\r\nR3\r\n");

  r = GravarFicheiroFixo(pasta.caminho() / "falta" / "DRI.txt", ficheiro);
  EXPECT_NE(r.erro.find("A pasta de destino não existe"), std::string::npos) << r.erro;

  if (geteuid() != 0) {  // root writes anywhere
    FicheiroFixo outro;
    outro.acrescentar("XX");
    ASSERT_EQ(chmod(pasta.caminho().c_str(), 0500), 0);
    r = GravarFicheiroFixo(caminho, outro);
    chmod(pasta.caminho().c_str(), 0700);
    EXPECT_NE(r.erro, "");
    EXPECT_EQ(LerFicheiro(caminho), "R0\r\nR3\r\n");  // the older file survives
  }
}

}  // namespace
