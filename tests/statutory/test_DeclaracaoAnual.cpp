/*
 * Checks the annual declaration, both as the fixed-width file DARC_firm_year.asc and as the data
 * behind the two paper maps. A test builds a request with Pedido, exports it into a temporary
 * folder, reads the bytes back, splits them with Registos and compares columns with sums taken
 * directly from table rend. Most of the expected figures depend on the rows that CorrigirAMao puts
 * in place, so it runs before the export. Refusals come back as text in the result's erro, which
 * is empty on success.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>

#include "RegistosDoFicheiro.h"
#include "statutory/DeclaracaoAnual.h"
#include "statutory/FirmaDoAno.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF as written, which Registos relies on. A file that cannot be opened reads
// as an empty string, so a missing one shows up as a difference and not as an exception.
std::string Ler(const fs::path& ficheiro) {
  std::ifstream entrada(ficheiro, std::ios::binary);
  std::ostringstream bytes;
  bytes << entrada.rdbuf();
  return bytes.str();
}

// Columns count from 0. Leading zeros are accepted and read as decimal, but a field of blanks
// makes stoll throw, so this also checks that the field is numeric.
std::int64_t Numero(const std::string& registo, std::size_t desde, std::size_t n) {
  return std::stoll(registo.substr(desde, n));
}

class DeclaracaoAnual : public FirmaDoAno {
 protected:
  PedidoDeclaracaoAnual Pedido(int ano = 2012) {
    // The declaration date stays 15 February 2013 whichever year is asked for, which is why the
    // 001 record is the same in every year.
    return {ano, D(15, 2, 2013), 0, 9999, pasta.caminho()};
  }
  ResultadoExportacao Exportar(const PedidoDeclaracaoAnual& pedido) {
    return ExportarDeclaracaoAnual(*mapas, "999", pedido);
  }
  double SomaRend(const std::string& expressao, const std::string& condicao) {
    // The condition follows an AND without parentheses, so one containing OR would have to bring
    // its own. The sum is left unrounded so that EmCentimos rounds it once.
    Instrucao soma = dm->DatabaseFirma.preparar("SELECT COALESCE(SUM(" + expressao +
                                                "), 0) FROM rend WHERE ANO = 2012 AND " + condicao);
    return soma.passo() ? soma.coluna(0).comoReal() : -1;
  }
  // Rounds to the nearest cent. The order matters: 100.0049 gives 10000, twice that is 20000, but
  // the sum 200.0098 gives 20001.
  static std::int64_t EmCentimos(double valor) { return std::llround(valor * 100); }

  PastaTemporaria pasta;
};

// The whole file of the corrected year against its reference; the test then reads the records
// itself: every record 172 characters, the order, the counts and the sums.
TEST_F(DeclaracaoAnual, FicheiroDoAnoIgualAReferencia) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  const ResultadoExportacao r = Exportar(Pedido());
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(r.ficheiro, pasta / "DARC_999_2012.asc");
  const std::string bytes = Ler(r.ficheiro);
  const fs::path referencia = fs::path(CORVAPAG_REFERENCIAS) / "DARC_999_2012.asc";
  // With the variable set, the reference is replaced before it is compared, so that comparison
  // cannot fail on such a run; the record checks below still judge the file.
  if (std::getenv("CORVAPAG_NOVAS_REFERENCIAS"))
    std::ofstream(referencia, std::ios::binary) << bytes;
  EXPECT_EQ(bytes, Ler(referencia)) << "CORVAPAG_NOVAS_REFERENCIAS=1 writes it again";

  const std::vector<std::string> registos = Registos(bytes);
  const std::int64_t linhas = Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2012");
  // Nine records do not depend on the rows: six before the J02 block and three after it. Stopping
  // here on a wrong count keeps the fixed indexes and the slice below within bounds.
  ASSERT_EQ(static_cast<std::int64_t>(registos.size()), linhas + 9);
  EXPECT_EQ(r.registos, linhas + 9);
  for (const std::string& registo : registos)
    EXPECT_EQ(registo.size(), 172u) << registo;
  const std::vector<std::string> fixos = {"001", "002", "003", "004", "005", "J01"};
  for (std::size_t i = 0; i < fixos.size(); ++i)
    EXPECT_EQ(registos[i].substr(0, 3), fixos[i]);
  EXPECT_EQ(registos[0].substr(0, 18), "001ASCII1020130215");
  EXPECT_EQ(registos[1].substr(0, 41), "002DANUAL54171234500010101000101012012EUR");
  EXPECT_EQ(registos[2].substr(0, 52), "0030101000000000000000001000000000123456789987654321");

  // J02, in employee and type order, the suppressed row included.
  std::vector<std::string> j02(registos.begin() + 6, registos.end() - 3);
  std::int64_t vsuj = 0, vret = 0, desc = 0, sind = 0, taxa = 0;
  for (std::size_t i = 0; i < j02.size(); ++i) {
    const std::string& j = j02[i];
    ASSERT_EQ(j.substr(0, 3), "J02");
    EXPECT_EQ(Numero(j, 3, 7), static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(j.substr(19, 16), "0000000000000000");
    // These two characters are the same in every J02, that of the suppressed row included.
    EXPECT_EQ(j.substr(52, 2), "C ");
    vsuj += Numero(j, 35, 14);
    vret += Numero(j, 54, 13);
    desc += Numero(j, 67, 13);
    sind += Numero(j, 80, 13);
    taxa += Numero(j, 93, 13);
  }
  EXPECT_EQ(j02.front().substr(10, 9), "200346717") << "employee 1 first";
  // Each type keeps its three characters and ends in a bar, so a search such as "S  |" cannot
  // match across two records.
  const auto tipos = [&] {
    std::string t;
    for (const std::string& j : j02)
      t += j.substr(49, 3) + "|";
    return t;
  }();
  EXPECT_NE(tipos.find("B1 |"), std::string::npos) << tipos;
  EXPECT_NE(tipos.find("S  |"), std::string::npos) << tipos;
  EXPECT_NE(tipos.find("   |"), std::string::npos) << "type 14 has no letter: " << tipos;

  // J99: the sums over every J02 record; the withholdings of 2 × 100.0049 are summed unrounded.
  const std::string& j99 = registos[registos.size() - 3];
  ASSERT_EQ(j99.substr(0, 3), "J99");
  EXPECT_EQ(Numero(j99, 48, 15), vsuj);
  // vret adds amounts already rounded record by record, while J99 rounds only the total, hence the
  // one cent between them.
  EXPECT_EQ(Numero(j99, 33, 15), vret + 1) << "20001 cents, not 2 × 10000";
  EXPECT_EQ(Numero(j99, 33, 15), EmCentimos(SomaRend("VRET", "1")));
  EXPECT_EQ(j99.substr(63, 15), "000000000000000");
  EXPECT_EQ(Numero(j99, 78, 14), desc);
  EXPECT_EQ(Numero(j99, 92, 14), sind);
  EXPECT_EQ(Numero(j99, 106, 14), taxa);
  EXPECT_EQ(Numero(j99, 120, 7), static_cast<std::int64_t>(j02.size()));
  // The 006 count is the J02 records plus 5 and the 999 count is those plus 7, so a year without
  // rows gives 5 and 7 in a file of nine records.
  EXPECT_EQ(registos[registos.size() - 2],
            "006" + std::string(9 - std::to_string(j02.size() + 5).size(), '0') +
                std::to_string(j02.size() + 5) + std::string(160, ' '));
  EXPECT_EQ(Numero(registos.back(), 3, 9), static_cast<std::int64_t>(j02.size() + 7));

  // J01 and the first two J99 fields leave the suppressed row out; types 9–14 give only their
  // final-rate amounts and compensations.
  const std::string& j01 = registos[5];
  EXPECT_EQ(j01.substr(0, 16), "J015417123452012");
  // COALESCE is needed because NULL <> 3 is not true in SQL, and rows without a change code would
  // drop out of the sums.
  const std::string valida = "COALESCE(ALTE, 0) <> 3";
  const std::int64_t a = EmCentimos(SomaRend("VRET", valida + " AND C_REND = 1"));
  const std::int64_t liber = EmCentimos(SomaRend("TaxasLiber", valida));
  const std::int64_t comp = EmCentimos(SomaRend("CompensaIRS", valida));
  EXPECT_EQ(Numero(j01, 16, 13), a);
  EXPECT_EQ(Numero(j01, 29, 13), 20001) << "type B, rounded only when written";
  // Each type from 1 to 8 has a field of 13 digits starting at 16 + (type - 1) * 13: type 3 at 42,
  // type 8 at 107. The next field, at 120, belongs to the final-rate amounts.
  for (int tipo = 3; tipo <= 8; ++tipo)
    EXPECT_EQ(Numero(j01, 16 + (tipo - 1) * 13, 13), 0);
  EXPECT_EQ(Numero(j01, 120, 13), liber);
  EXPECT_EQ(liber, 1225050) << "12000.50 + 250, not employee 2's suppressed 40";
  EXPECT_EQ(Numero(j01, 133, 13), comp);
  EXPECT_EQ(comp, 22600);
  EXPECT_EQ(Numero(j01, 146, 13), EmCentimos(SomaRend("TaxaRet2011", valida + " AND C_REND = 1")));
  EXPECT_EQ(Numero(j99, 3, 15), a + 20001);
  // The second J99 field is the first one plus the final-rate amounts less the compensations: a +
  // 20001 + 1225050 - 22600, or a + 1222451.
  EXPECT_EQ(Numero(j99, 18, 15), a + 20001 + liber - comp);
  // Shows that the suppressed row does carry tax; otherwise leaving it out would make no
  // difference and the checks on J01 would prove nothing.
  EXPECT_LT(a, EmCentimos(SomaRend("VRET", "C_REND = 1"))) << "employee 2's tax left out";
}

TEST_F(DeclaracaoAnual, AnoSemLinhasDaOsSeteRegistosFixos) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  // A year without rows is not an error: the file is still written, with its totals at zero.
  const ResultadoExportacao r = Exportar(Pedido(2013));
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(r.ficheiro, pasta / "DARC_999_2013.asc");
  EXPECT_EQ(r.registos, 9);
  const std::vector<std::string> registos = Registos(Ler(r.ficheiro));
  const std::string b = " ";
  const auto brancos = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
  // Each expected record adds up to 172 characters. In J01 that is 16 for the start, 143 zeros for
  // eleven amounts of 13 digits, and 13 blanks.
  const std::vector<std::string> esperados = {
      "001ASCII1020130215" + brancos(154),
      "002DANUAL54171234500010101000101012013EUR" + brancos(131),
      "0030101000000000000000001000000000123456789987654321" + brancos(120),
      "0040000000001000000" + brancos(153),
      "005001" + brancos(166),
      "J015417123452013" + std::string(143, '0') + brancos(13),
      "J99" + std::string(75 + 42 + 7, '0') + brancos(45),
      "006000000005" + brancos(160),
      "999000000007" + brancos(160),
  };
  ASSERT_EQ(registos.size(), 9u) << "seven fixed records besides J01 and J99";
  EXPECT_EQ(registos, esperados);
}

TEST_F(DeclaracaoAnual, IntervaloDeFuncionariosComAsPontas) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  PedidoDeclaracaoAnual pedido = Pedido();
  pedido.desde = 3;
  pedido.ate = 4;
  const ResultadoExportacao r = Exportar(pedido);
  ASSERT_EQ(r.erro, "");
  const std::vector<std::string> registos = Registos(Ler(r.ficheiro));
  std::string nifs;
  for (const std::string& registo : registos)
    if (registo.starts_with("J02")) nifs += registo.substr(10, 9) + " ";
  // One J02 per row and not per employee, so a tax number repeats: two rows for the first employee
  // in the range, three for the second.
  EXPECT_EQ(nifs, "200348951 200348951 200350068 200350068 200350068 ");
}

// Refused requests and files that cannot be written leave nothing, and an older file as it was.
TEST_F(DeclaracaoAnual, RecusasNaoEscrevemNada) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  // Has the very name the export would use, so a refusal that came after opening the file for
  // writing would destroy this text.
  std::ofstream(pasta / "DARC_999_2012.asc") << "anterior";
  struct Caso {
    std::function<void(PedidoDeclaracaoAnual&)> alterar;
    std::function<void()> preparar;
    const char* erro;
  };
  const auto nada = [] {};
  // The cases that change the database come last because nothing undoes them. Employee 6 is
  // therefore still missing in the final case, which must name the firm all the same.
  const std::vector<Caso> casos = {
      {[](auto& p) { p.ano = 2101; }, nada, "O ano de referência tem de estar entre 1900 e 2100."},
      {[](auto& p) { p.ano = 1899; }, nada, "O ano de referência tem de estar entre 1900 e 2100."},
      {[](auto& p) { p.dataDeclaracao = {}; }, nada, "Indique a data da declaração."},
      {[](auto& p) { p.dataDeclaracao = *Data::DeDiaMesAno(1, 1, 2100); }, nada,
       "A data da declaração tem de estar entre 1900 e 2099."},
      {[](auto& p) { p.desde = 8, p.ate = 7; }, nada,
       "O primeiro funcionário não pode ser posterior ao último."},
      {[](auto& p) { p.ate = 10000; }, nada, "Os números dos funcionários vão de 0 a 9999."},
      {[&](auto& p) { p.pasta = pasta / "nao-existe"; }, nada, "A pasta de destino não existe"},
      {[](auto&) {}, [&] { Executar(dm->DatabaseFirma, "DELETE FROM func WHERE CODI = 6"); },
       "Funcionário 6: tem acumulados do ano 2012 mas não existe na ficha de funcionários."},
      {[](auto&) {},
       [&] { Executar(dm->DatabaseComum, "UPDATE firm SET CODI = '998' WHERE CODI = '999'"); },
       "A firma 999 não existe na lista de firmas."},
  };
  for (const Caso& caso : casos) {
    // Each case starts from a fresh valid request, so only its own change can cause the refusal.
    PedidoDeclaracaoAnual pedido = Pedido();
    caso.alterar(pedido);
    caso.preparar();
    const ResultadoExportacao r = Exportar(pedido);
    EXPECT_NE(r.erro.find(caso.erro), std::string::npos) << r.erro;
    EXPECT_NE(r.erro.find("Nada foi gravado."), std::string::npos) << r.erro;
    EXPECT_TRUE(r.ficheiro.empty());
    EXPECT_EQ(Ler(pasta / "DARC_999_2012.asc"), "anterior");
    // The older file must be the only entry: a leftover temporary or a half-written export would
    // raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
  }
}

// Where the layout gives the rule: amounts too wide get more digits and a negative one its
// "-"; a tax number is written as it is, a type cut to 3 characters.
TEST_F(DeclaracaoAnual, ValoresForaDaLarguraSeguemORegistoDoCampo) {
  Executar(dm->DatabaseFirma,
           "INSERT INTO rend (C_FUNC, ANO, REPO, C_REND, VRET, VSUJ, ALTE) VALUES "
           "(1, 2014, 0, 1, -12.5, 1234567890123.45, 0);"
           "UPDATE func SET NFISCAL = '5001234567' WHERE CODI = 1");
  const ResultadoExportacao r = Exportar(Pedido(2014));
  ASSERT_EQ(r.erro, "");
  const std::vector<std::string> registos = Registos(Ler(r.ficheiro));
  ASSERT_EQ(registos.size(), 10u);
  const std::string& j02 = registos[6];
  EXPECT_EQ(j02.substr(0, 56), "J02000000150012345670000000000000000123456789012345A  C ");
  // The sign goes in front of the full 13 digits and takes none of their places, so -12.5 fills 14
  // characters and shifts the rest of the record by one.
  EXPECT_EQ(j02.substr(56, 14), "-0000000001250");
  EXPECT_EQ(j02.size(), 175u) << "the tenth digit, the fifteenth and the sign";
}

TEST(LocalidadePorOmissao, DoSextoCaracterAteVinte) {
  // The first five characters are dropped whatever they are: "1000 LISBOA" loses its space with
  // the code, while "Caixa Postal 5012" keeps one in front. The last case is cut at 20 characters,
  // not bytes, as É takes two bytes in UTF-8.
  const std::pair<const char*, const char*> casos[] = {
      {"Caixa Postal 5012", " Postal 5012"},
      {"1000 LISBOA", "LISBOA"},
      {"12345", ""},
      {"", ""},
      {"4700-Évora do Norte da Província de Luanda", "Évora do Norte da Pr"},
  };
  for (const auto& [codigo, localidade] : casos)
    EXPECT_EQ(LocalidadePorOmissao(codigo), localidade);
  EXPECT_EQ(RecusaDaLocalidade(std::string(30, 'x')), "");
  // The limit of 30 also counts characters; by bytes this text would be refused.
  EXPECT_EQ(RecusaDaLocalidade("ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"), "");
  EXPECT_EQ(RecusaDaLocalidade(std::string(31, 'x')), "A localidade tem no máximo 30 caracteres.");
  EXPECT_EQ(NomeFicheiroDeclaracaoAnual("007", 2012), "DARC_007_2012.asc");
}

// The paper maps' data: the collective's rows and the employees following them, the individual's
// statements without the suppressed row, and the variables each template reads.
TEST_F(DeclaracaoAnual, MapasEmPapelPreparamOsDados) {
  CorrigirAMao();
  if (HasFatalFailure()) return;
  const PedidoDeclaracaoAnual pedido = Pedido();
  {
    // The two flags reach the template as the variables "Folha de rosto" and "Folhas
    // intercalares", checked below as True and False.
    const DescricaoMapa mapa = DescreverDeclaracaoColectiva(*mapas, pedido, true, false);
    EXPECT_EQ(mapa.modelo, "MapaDecAnualColectiva.FR3");
    mapas->PrepararDados(mapa, ligacoes);
    FonteMapa& linhas = *mapa.fontesProprias.at("frxDecAnuCol99");
    int n = 0;
    std::string vistos;
    // The test moves only the lines; PrepararDados has linked the employee table to them, so its
    // current record must follow at each step.
    for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo(), ++n) {
      vistos += std::to_string(linhas.valor(linhas.indice("C_FUNC")).comoInteiro()) + ":" +
                dm->TableFuncionarios.texto("NFISCAL").substr(0, 3) + " ";
      EXPECT_EQ(dm->TableFuncionarios.inteiro("CODI"),
                linhas.valor(linhas.indice("C_FUNC")).comoInteiro());
    }
    EXPECT_EQ(n, Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2012"));
    std::string variaveis;
    // The list is joined in order, so the sequence of the variables is checked too. A dot stands
    // for a variable without an expression, as the first one is.
    for (const auto& v : mapa.variaveis.lista())
      variaveis += v.nome + "=" + v.expressao.value_or("·") + ";";
    EXPECT_EQ(variaveis,
              " Dec. Anual Individual=·;Ano=2012;Data da Declaração='15/02/2013';"
              "Folha de rosto=True;Folhas intercalares=False;");
    // The links are held by the fixture while mapa ends with this block, so they are undone here,
    // before the second map prepares its own.
    Mapas::DesfazerLigacoes(ligacoes);
  }
  {
    const DescricaoMapa mapa = DescreverDeclaracaoIndividual(*mapas, pedido, "Luanda");
    EXPECT_EQ(mapa.modelo, "MapaDecAnualIndividual.FR3");
    mapas->PrepararDados(mapa, ligacoes);
    FonteMapa& linhas = *mapa.fontesProprias.at("frxDecAnuInd99");
    // The totals are a second source that the test never moves: it must follow the lines to the
    // same employee by itself.
    FonteMapa& totais = *mapa.fontesProprias.at("frxDecAnuInd98");
    int n = 0;
    for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo(), ++n) {
      const std::int64_t funcionario = linhas.valor(linhas.indice("C_FUNC")).comoInteiro();
      EXPECT_NE(funcionario, 2) << "employee 2's only row is suppressed";
      EXPECT_EQ(totais.valor(totais.indice("C_FUNC")).comoInteiro(), funcionario);
      EXPECT_EQ(dm->TableFuncionarios.inteiro("CODI"), funcionario);
    }
    // Here the suppressed rows are left out, unlike in the collective map, whose count takes in
    // every row of the year.
    EXPECT_EQ(n, Contar("SELECT COUNT(*) FROM rend WHERE ANO = 2012 AND COALESCE(ALTE, 0) <> 3"));
    std::string variaveis;
    for (const auto& v : mapa.variaveis.lista())
      variaveis += v.nome + ";";
    EXPECT_EQ(variaveis, " Dec. Anual Individual;Ano;Localidade;Data da Declaração;");
    Mapas::DesfazerLigacoes(ligacoes);
  }
}

}  // namespace
