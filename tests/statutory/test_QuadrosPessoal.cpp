/*
 * Checks the yearly personnel file built from October's processings, from the whole export down to
 * its single rules. The fixture over a database exports to a temporary folder, compares the bytes
 * with a stored reference, and shows that refusals and the optional copy leave the right files
 * behind. A second fixture feeds hand-made data straight to the writer, to pin down record order
 * and field widths without a database. The last tests call the numbering, the situation digit, the
 * promotion field and the path functions directly. Record positions are zero-based and count
 * bytes, since the text is Windows-1252.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FirmaComOutubro.h"
#include "RegistosDoFicheiro.h"
#include "shell/Ficheiros.h"
#include "statutory/QuadrosPessoal.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// The record types in file order, as one text ("00 10 20 30 ...").
std::string Tipos(const std::vector<std::string>& registos) {
  std::string tipos;
  for (const std::string& registo : registos)
    tipos += (tipos.empty() ? "" : " ") + registo.substr(0, 2);
  return tipos;
}

// Length of each record type, without the line ending. Lookups use at(), so a type that is not
// listed throws and fails the test instead of passing with length zero.
const std::map<std::string, std::size_t> Comprimentos = {
    {"00", 309}, {"10", 307}, {"20", 258}, {"30", 32}, {"40", 146}};

// The order of a directory iteration is unspecified, so the result is compared only with lists of
// a single name.
std::vector<std::string> Ficheiros(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta))
    nomes.push_back(entrada.path().filename().string());
  return nomes;
}

// Exports firm 999 into a folder of its own for each test. The tests change the year, the target
// folder and the copy folder.
class QuadrosPessoalTest : public FirmaComOutubro {
 protected:
  // An empty copia asks for no copy. The version given here is the one expected later in the
  // file's text.
  ResultadoQuadrosPessoal Exportar(int ano, const fs::path& pasta, const fs::path& copia = {}) {
    return ExportarQuadrosPessoal(*mapas, "999", {ano, pasta, copia, "3.3.00"});
  }
  PastaTemporaria pasta;
  // Initialised from pasta, so it must stay declared after it: members are built in declaration
  // order.
  const fs::path ficheiro = pasta / "541712345_2012.txt";
};

// Fields of record 40 by their place: [desde, desde + n).
std::string Campo(const std::string& registo, std::size_t desde, std::size_t n) {
  // A field that runs past the end comes back shorter, and a start beyond the end throws, so a
  // record that is too short cannot match by accident.
  return registo.substr(desde, n);
}

}  // namespace

// The byte comparison catches any change at all; the checks after it say which field moved and why
// its value is right, so that a newly written reference is not accepted blindly.
TEST_F(QuadrosPessoalTest, FicheiroDeOutubroIgualAReferencia) {
  const ResultadoQuadrosPessoal r = Exportar(2012, pasta.caminho());
  ASSERT_EQ(r.exportacao.erro, "");
  EXPECT_EQ(r.exportacao.ficheiro, ficheiro);
  EXPECT_TRUE(r.copia.empty());
  const std::string bytes = LerBytes(ficheiro);

  const fs::path referencia = fs::path(CORVAPAG_REFERENCIAS) / "QuadrosPessoal_999_2012.txt";
  // With the variable set, the reference is rewritten before it is read, so the comparison below
  // then passes by construction. The temporary stream closes at the end of the statement, which
  // puts the bytes on disk in time for that read.
  if (std::getenv("CORVAPAG_NOVAS_REFERENCIAS"))
    std::ofstream(referencia, std::ios::binary) << bytes;
  EXPECT_EQ(bytes, LerBytes(referencia)) << "o ficheiro mudou: " << referencia;

  const std::vector<std::string> registos = Registos(bytes);
  // Two establishments, each with its own record 20 and 30, come before all the employees: 6
  // records and then 11 of type 40, the 17 counted below.
  EXPECT_EQ(Tipos(registos), "00 10 20 30 20 30 40 40 40 40 40 40 40 40 40 40 40");
  EXPECT_EQ(r.exportacao.registos, 17);
  for (const std::string& registo : registos)
    EXPECT_EQ(registo.size(), Comprimentos.at(registo.substr(0, 2))) << registo;
  // Windows-1252: "ã" is one byte.
  EXPECT_NE(bytes.find("Vers\xE3o 3.3.00"), std::string::npos);
  // The nine-digit NIF and the four-digit year follow each other with no separator.
  EXPECT_EQ(Campo(registos[1], 2, 13), "5417123452012");
  // The establishment is written as its number less one, so establishment 1 is 0000 and
  // establishment 2 is 0001.
  EXPECT_EQ(Campo(registos[2], 2, 4), "0000");
  EXPECT_EQ(Campo(registos[4], 2, 4), "0001");
  // The literals are split by field and joined by the compiler; their widths 2 + 4 + 5 + 2 + 8 + 6
  // + 5 give the 32 characters of a record 30.
  EXPECT_EQ(registos[3], std::string("30"
                                     "0000"
                                     "00000"
                                     "00"
                                     "00000000"
                                     "000000"
                                     "00005"));
  EXPECT_EQ(registos[5], std::string("30"
                                     "0001"
                                     "00002"
                                     "00"
                                     "00000000"
                                     "000000"
                                     "00004"));

  // Each employee: order number, the promotion field, overtime hours, situation digit,
  // situation and contract codes, sex.
  const struct {
    int funcionario;
    const char* ordem;
    const char* promocao;
    const char* horasExtra;
    char situacao;
    const char* situacaoContrato;
    char sexo;
  } casos[] = {
      {1, "01", "201001", "000", '0', "10", '1'},   // employer: contract "0"
      {3, "03", "000000", "000", '1', "21", '1'},   // two days missed; no promotion date
      {4, "04", "000000", "000", '0', "21", '2'},   // promoted before admission
      {10, "06", "189912", "000", '2', "21", '1'},  // whole month unpaid, no dates at all
      {11, "07", "000000", "000", '3', "21", '2'},  // unpaid month with a bonus
      {6, "01", "000000", "000", '0', "21", '2'},   // a new run: establishment 2, agreement 3
      {7, "02", "000000", "000", '1', "21", '1'},   // six hours missed
      {8, "03", "000000", "010", '0', "21", '2'},   // ten hours of overtime
  };
  // Employees in the order of their records: those of the first establishment come first, so 10
  // and 11 stand before 6.
  const std::vector<int> ordem = {1, 2, 3, 4, 5, 10, 11, 6, 7, 8, 9};
  for (const auto& caso : casos) {
    const auto lugar = std::find(ordem.begin(), ordem.end(), caso.funcionario) - ordem.begin();
    // The six records before the employees are skipped: employee 10 is at place 5 and so is
    // registos[11]. An employee absent from ordem would give an index past the end.
    const std::string& registo = registos[6 + lugar];
    SCOPED_TRACE("funcionário " + std::to_string(caso.funcionario));
    EXPECT_EQ(Campo(registo, 11, 2), caso.ordem);
    EXPECT_EQ(Campo(registo, 65, 6), caso.promocao);
    EXPECT_EQ(Campo(registo, 106, 3), caso.horasExtra);
    EXPECT_EQ(registo[112], caso.situacao);
    EXPECT_EQ(Campo(registo, 131, 2), caso.situacaoContrato);
    EXPECT_EQ(registo[134], caso.sexo);
  }

  // Employee 3's base pay is the salary less the two days missed, as processed.
  const double base3 = Soma("CASE WHEN C_TIPO = 'A' THEN TOTA ELSE -TOTA END",
                            "DATA = 41213 AND C_FUNC = 3 AND C_ABON IN (1, 32)");
  // The sum adds the rows of type A and subtracts the others, so the absence comes off the salary.
  // Employee 3 is at place 2, and the amount fills 8 positions.
  EXPECT_EQ(Campo(registos[6 + 2], 71, 8), Centimos(base3, 8));
  // Employee 5's seniority increments and regular allowances share field 10.
  const double regulares5 = Soma("TOTA", "DATA = 41213 AND C_FUNC = 5 AND C_ABON IN (3, 5, 7)");
  EXPECT_EQ(Campo(registos[6 + 4], 79, 8), Centimos(regulares5, 8));
}

// Each case breaks one thing in the data or asks for an impossible year, exports, and repairs it.
// A refusal must name its cause and leave both the folder and the earlier file as they were.
TEST_F(QuadrosPessoalTest, RecusaNaoEscreveNadaEDeixaOFicheiroAnterior) {
  // This first export supplies the older file that each refusal has to leave untouched.
  ASSERT_EQ(Exportar(2012, pasta.caminho()).exportacao.erro, "");
  const std::string anterior = LerBytes(ficheiro);
  BaseDados& firma = dm->DatabaseFirma;
  BaseDados& comum = dm->DatabaseComum;
  const struct {
    BaseDados* base;
    const char* alterar;
    const char* desfazer;
    // The last two cases are refused for the year alone, so their statements are a SELECT that
    // changes nothing.
    int ano;
    // Fragments that must each appear in the message, which lets a case check its beginning and
    // its reason without fixing the numbers between them.
    std::vector<std::string> mensagem;
  } casos[] = {
      {&firma,
       "UPDATE proc SET TOTA = TOTA + 1000000 WHERE DATA = 41213 AND C_FUNC = 1 AND C_ABON = 1",
       "UPDATE proc SET TOTA = TOTA - 1000000 WHERE DATA = 41213 AND C_FUNC = 1 AND C_ABON = 1",
       2012,
       {"Funcionário 1 (António Manuel Francisco): a remuneração base de Outubro",
        "tem mais de 8 algarismos"}},
      {&firma,
       "UPDATE proc SET TOTA = TOTA + 500000 WHERE DATA = 41213 AND C_FUNC = 3 AND C_ABON = 32",
       "UPDATE proc SET TOTA = TOTA - 500000 WHERE DATA = 41213 AND C_FUNC = 3 AND C_ABON = 32",
       2012,
       {"Funcionário 3 (João Baptista Kiala)", "é negativo"}},
      {&firma,
       "UPDATE func SET CODI = 20 WHERE CODI = 2",
       "UPDATE func SET CODI = 2 WHERE CODI = 20",
       2012,
       {"Funcionário 2: tem processamentos em Outubro de 2012 mas não existe"}},
      {&firma,
       "UPDATE func SET C_ESTA = 7 WHERE CODI = 2",
       "UPDATE func SET C_ESTA = 1 WHERE CODI = 2",
       2012,
       {"o estabelecimento 7 da sua ficha não existe"}},
      {&firma,
       "UPDATE esta SET NPES = 123456 WHERE CODI = 2",
       "UPDATE esta SET NPES = 4 WHERE CODI = 2",
       2012,
       {"Estabelecimento 2 (Loja e Armazém de Viana): o número de pessoas"}},
      {&comum,
       "UPDATE firm SET NFiscal = '../x' WHERE CODI = '999'",
       "UPDATE firm SET NFiscal = '541712345' WHERE CODI = '999'",
       2012,
       {"caracteres que não podem estar no nome de um ficheiro"}},
      {&comum,
       "UPDATE firm SET NFiscal = NULL WHERE CODI = '999'",
       "UPDATE firm SET NFiscal = '541712345' WHERE CODI = '999'",
       2012,
       {"não tem o número de contribuinte"}},
      {&firma, "SELECT 1", "SELECT 1", 2011, {"Não há processamentos em Outubro de 2011."}},
      {&firma, "SELECT 1", "SELECT 1", 2101, {"Ano inválido: 2101"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.alterar);
    Alterar(*caso.base, caso.alterar);
    const ResultadoQuadrosPessoal r = Exportar(caso.ano, pasta.caminho());
    // The undo must reverse the change exactly, because the cases share one database and the final
    // export is compared with the first.
    Alterar(*caso.base, caso.desfazer);
    for (const std::string& parte : caso.mensagem)
      EXPECT_NE(r.exportacao.erro.find(parte), std::string::npos) << r.exportacao.erro;
    EXPECT_TRUE(r.exportacao.erro.ends_with("Nada foi gravado.")) << r.exportacao.erro;
    EXPECT_TRUE(r.exportacao.ficheiro.empty());
    EXPECT_EQ(LerBytes(ficheiro), anterior);
    // The old file must be the only entry, so a refusal may not leave a partial or temporary file
    // beside it.
    EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{ficheiro.filename().string()});
  }
  // Whatever was refused, the query and the memory tables are gone.
  EXPECT_FALSE(mapas->SQLMapas.aberta());
  // A good export after all the refusals shows that the data was restored and that no state left
  // by them blocks or alters the next file.
  EXPECT_EQ(Exportar(2012, pasta.caminho()).exportacao.erro, "");
  EXPECT_EQ(LerBytes(ficheiro), anterior);
}

TEST_F(QuadrosPessoalTest, CopiaSoParaAPastaQueExiste) {
  PastaTemporaria unidade;
  const fs::path copia = PastaCopiaQuadrosPessoal(unidade.caminho().string(), 2012);
  // The final empty element gives the path a trailing separator, which counts when paths are
  // compared.
  EXPECT_EQ(copia, unidade / "QP2012" / "Empresas" / "");
  // The official application is not installed: the file is written, and there is no copy.
  ResultadoQuadrosPessoal r = Exportar(2012, pasta.caminho(), copia);
  EXPECT_EQ(r.exportacao.erro, "");
  EXPECT_TRUE(r.copia.empty());
  // The export must not create the folder itself, since its existence is what decides whether a
  // copy is made.
  EXPECT_FALSE(fs::exists(unidade / "QP2012"));

  fs::create_directories(copia);
  // An older file of the same name shows that the copy replaces what it finds.
  std::ofstream(copia / ficheiro.filename(), std::ios::binary) << "antigo";
  r = Exportar(2012, pasta.caminho(), copia);
  EXPECT_EQ(r.exportacao.erro, "");
  EXPECT_EQ(r.copia, copia / ficheiro.filename());
  EXPECT_EQ(LerBytes(r.copia), LerBytes(ficheiro));
}

// The writer alone, on a small firm of its own.
class MontagemQuadrosPessoal : public ::testing::Test {
 protected:
  // A plain full month: base pay and normal hours only, with the other fields left at their
  // defaults. Tests vary just what affects the order of records.
  static LinhaQuadrosPessoal Linha(int funcionario, int estabelecimento, const char* irt) {
    LinhaQuadrosPessoal l;
    l.funcionario = funcionario;
    l.estabelecimento = estabelecimento;
    l.irt = irt;
    l.base = 100000;
    l.horasNormais = 173;
    return l;
  }
  // Two establishments and three employees without any lines; each test adds its own, using only
  // these numbers.
  DadosQuadrosPessoal Dados() const {
    DadosQuadrosPessoal d;
    d.ano = 2012;
    d.versao = "3.3.00";
    d.firma.codigo = "001";
    d.firma.nif = "123456789";
    d.firma.telefone = "222334455";
    d.estabelecimentos[1].codigo = 1;
    d.estabelecimentos[2].codigo = 2;
    d.funcionarios[1].nome = "Ana";
    d.funcionarios[2].nome = "Rui";
    d.funcionarios[3].nome = "Eva";
    return d;
  }
};

TEST_F(MontagemQuadrosPessoal, OrdemDosRegistosEstabelecimentosEConvencoes) {
  const struct {
    std::vector<LinhaQuadrosPessoal> linhas;
    const char* tipos;
    std::vector<std::string> estabelecimentos;  // field 2 of each record after 10
  } casos[] = {
      // The agreement goes on into the next establishment: no second record 30.
      {{Linha(1, 1, "00002"), Linha(2, 2, "00002")},
       "00 10 20 30 20 40 40",
       {"0000", "0000", "0001", "0000", "0001"}},
      {{Linha(1, 1, "00000"), Linha(2, 1, "00002"), Linha(3, 2, "00002")},
       "00 10 20 30 30 20 40 40 40",
       {"0000", "0000", "0000", "0001", "0000", "0000", "0001"}},
      // The agreement changes back within the next establishment.
      {{Linha(1, 1, "00002"), Linha(2, 2, "00000"), Linha(3, 2, "00002")},
       "00 10 20 30 20 30 30 40 40 40",
       {"0000", "0000", "0001", "0001", "0001", "0000", "0001", "0001"}},
  };
  for (const auto& caso : casos) {
    DadosQuadrosPessoal d = Dados();
    d.linhas = caso.linhas;
    const QuadrosPessoalMontado m = MontarQuadrosPessoal(d);
    ASSERT_EQ(m.erro, "");
    const std::vector<std::string> registos = Registos(m.ficheiro.bytes());
    EXPECT_EQ(Tipos(registos), caso.tipos);
    std::vector<std::string> estabelecimentos;
    // Starts at 2 because records 00 and 10 carry no establishment in that place.
    for (std::size_t i = 2; i < registos.size(); ++i)
      estabelecimentos.push_back(registos[i].substr(2, 4));
    EXPECT_EQ(estabelecimentos, caso.estabelecimentos) << caso.tipos;
    for (const std::string& registo : registos)
      EXPECT_EQ(registo.size(), Comprimentos.at(registo.substr(0, 2))) << registo;
  }
}

// The number has 16 characters for a field of 9. Record 00 writes it whole and grows by 7, which
// shifts everything after it, while record 10 keeps the first 9 and its fixed length.
TEST_F(MontagemQuadrosPessoal, TelefoneLongoAlongaO00ECortadoNo10) {
  DadosQuadrosPessoal d = Dados();
  d.firma.telefone = "+244 222 334 455";
  d.linhas = {Linha(1, 1, "00000")};
  const std::vector<std::string> registos = Registos(MontarQuadrosPessoal(d).ficheiro.bytes());
  ASSERT_EQ(registos.size(), 5u);
  EXPECT_EQ(registos[0].size(), 309u + 7);
  EXPECT_EQ(registos[0].substr(102, 16), "+244 222 334 455");
  EXPECT_EQ(registos[1].size(), 307u);
  EXPECT_EQ(registos[1].substr(162, 9), "+244 222 ");
}

TEST(QuadrosPessoal, NumeroDeOrdemRecomecaEDaAVoltaDepoisDe99) {
  // One object serves both the loop and the table below, so the first row there already follows a
  // run of establishment 1 with agreement 00000.
  NumeracaoQuadrosPessoal numeracao;
  std::vector<int> numeros;
  for (int i = 0; i < 101; ++i)
    numeros.push_back(numeracao.seguinte(1, "00000"));
  EXPECT_EQ(numeros[0], 1);
  EXPECT_EQ(numeros[98], 99);
  EXPECT_EQ(numeros[99], 1);  // the 100th
  EXPECT_EQ(numeros[100], 2);
  // A change of either establishment or agreement restarts at 1. The last row returns to the pair
  // used in the loop and still gets 1, so earlier runs are not resumed.
  const struct {
    int estabelecimento;
    const char* irt;
    int numero;
  } seguintes[] = {{1, "00002", 1}, {1, "00002", 2}, {2, "00002", 1},
                   {2, "00000", 1}, {2, "00000", 2}, {1, "00000", 1}};
  for (const auto& s : seguintes)
    EXPECT_EQ(numeracao.seguinte(s.estabelecimento, s.irt), s.numero)
        << s.estabelecimento << " " << s.irt;
}

// Digit 1 needs base pay, normal hours and absence together; 2 means that nothing which counts
// reaches 1; 3 means some pay that counts but neither base nor hours; the rest is 0. In the fifth
// row the amounts add up to more than 1 and still give 2, so each is tested by itself and not as a
// sum.
TEST(QuadrosPessoal, DigitoDeSituacao) {
  const struct {
    double base, diuturnidades, regulares, extra, irregulares, normais, horasExtra, falta;
    char digito;
  } casos[] = {
      {100000, 0, 0, 0, 0, 170, 0, 8, '1'},           // base, hours and some absence
      {100000, 5000, 0, 3000, 2000, 170, 4, 8, '1'},  // other pay does not matter
      {0, 0, 0, 0, 0, 0, 0, 0, '2'},                  // nothing at all
      {0, 0, 30000, 0, 0, 0, 0, 264, '2'},            // regular payments alone do not count
      {0.99, 0.5, 0, 0.5, 0.5, 0.9, 0.9, 0, '2'},     // below 1 everywhere
      {0, 0, 0, 0, 15000, 0, 0, 264, '3'},            // no base, no hours, irregular pay
      {0, 4000, 0, 0, 0, 0, 0, 0, '3'},               // seniority only
      {0, 0, 0, 0, 0, 0, 2, 0, '0'},                  // overtime hours without any pay
      {100000, 0, 0, 0, 0, 170, 0, 0, '0'},           // a full month
      {0, 0, 0, 0, 0, 170, 0, 8, '0'},                // hours but no base pay
  };
  for (const auto& c : casos) {
    LinhaQuadrosPessoal l;
    l.base = c.base;
    l.diuturnidades = c.diuturnidades;
    l.regulares = c.regulares;
    l.extra = c.extra;
    l.irregulares = c.irregulares;
    l.horasNormais = c.normais;
    l.horasExtra = c.horasExtra;
    l.horasFalta = c.falta;
    EXPECT_EQ(DigitoSituacao(l), c.digito) << c.base << " " << c.normais << " " << c.falta;
  }
}

// The field is the year and month of the promotion unless it precedes the admission, which gives
// zeros; the same day still counts. An empty promotion is earlier than a real admission, but two
// empty dates are equal, so the empty date itself is written, as 189912.
TEST(QuadrosPessoal, DataDaUltimaPromocao) {
  const Data vazia, admissao = Data::DaSerie(39356), depois = Data::DaSerie(40725);
  const struct {
    Data promocao, admissao;
    const char* campo;
  } casos[] = {
      {depois, admissao, "201107"},
      {admissao, admissao, "200710"},
      {Data::DaSerie(39000), admissao, "000000"},
      {vazia, admissao, "000000"},
      {vazia, vazia, "189912"},
      {depois, vazia, "201107"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(UltimaPromocao(c.promocao, c.admissao), c.campo)
        << c.promocao.serie() << " " << c.admissao.serie();
}

// The NIF goes into the name at its full length, even with ten digits. An empty base folder gives
// an empty path, which the export takes as no copy, instead of a path relative to the current
// folder.
TEST(QuadrosPessoal, NomeEPastaDaCopia) {
  EXPECT_EQ(NomeFicheiroQuadrosPessoal("5417123456", 2012), "5417123456_2012.txt");
  EXPECT_EQ(PastaCopiaQuadrosPessoal("/home/ana", 2011), fs::path("/home/ana/QP2011/Empresas/"));
  EXPECT_TRUE(PastaCopiaQuadrosPessoal("", 2011).empty());
}
