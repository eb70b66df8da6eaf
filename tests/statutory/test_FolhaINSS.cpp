#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "RegistosDoFicheiro.h"
#include "reports/FirmaDoMes.h"
#include "shell/Texto.h"
#include "statutory/FolhaINSS.h"
#include "support/PastaTemporaria.h"

namespace {

std::string Zeros(std::int64_t valor, int largura) {
  const std::string algarismos = std::to_string(valor);
  return RepetirTexto("0", largura - static_cast<int>(algarismos.size())) + algarismos;
}

std::int64_t Centimos(double valor) {
  return std::llround(valor * 100);
}

std::vector<std::string> Ficheiros(const std::filesystem::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta))
    nomes.push_back(entrada.path().filename().string());
  return nomes;
}

class FolhaINSSTest : public FirmaDoMes {
 protected:
  ResultadoFolhaINSS Exportar(Data mes, std::filesystem::path pasta) {
    return ExportarFolhaINSS(dm->DatabaseComum, dm->DatabaseFirma, "999",
                             {mes, std::move(pasta), responsavel});
  }
  void Alterar(const std::string& sql) {
    ErroBD erro = dm->DatabaseFirma.executar(sql);
    ASSERT_FALSE(erro) << erro.mensagem;
  }
  // The month's lines of one employee, summed as SUM(expressao) WHERE condicao.
  std::int64_t DoMes(int funcionario, const std::string& expressao, const std::string& condicao) {
    return Centimos(Soma(expressao, "DATA BETWEEN 41122 AND 41152 AND C_FUNC = " +
                                        std::to_string(funcionario) + " AND " + condicao));
  }

  ResponsavelFolhaINSS responsavel{"Inês Gonçalves", "rh@firmadetestes.co.ao"};
  PastaTemporaria pasta;
  const Data agosto = D(31, 8, 2012);
};

std::string Registo10(const std::string& inss, const std::string& nome,
                      const std::string& categoria, std::int64_t base, std::int64_t outras,
                      const std::string& inicio = "", const std::string& fim = "") {
  return "10" + inss + Zeros(0, 20) + CompletarDireita(nome, 70) + categoria + Zeros(base, 14) +
         Zeros(outras, 14) + CompletarDireita(inicio, 8) + CompletarDireita(fim, 8) +
         RepetirTexto(" ", 30);
}

// The header, one record per employee processed in August (the 11 active ones) and the totals.
// Employee 1's others are housing 120 000 + management 100 000 + the special run's holiday
// subsidy of 50 %; employee 3 misses two days of 220 000 / 30 and his transport allowance
// (code 4) is outside INSS; employee 4 starts and employee 9 ends in the month.
TEST_F(FolhaINSSTest, EscreveOMesRegistoARegisto) {
  Alterar(
      "UPDATE func SET CONI = 41130 WHERE CODI = 4; UPDATE func SET CONF = 41152 WHERE CODI = 9");
  const ResultadoFolhaINSS r = Exportar(D(10, 8, 2012), pasta.caminho());
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(r.ficheiro, pasta / "0010023452012080.txt");
  EXPECT_EQ(r.trabalhadores, 11);
  EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{"0010023452012080.txt"});
  const std::vector<std::string> registos = Registos(LerBytes(r.ficheiro));
  ASSERT_EQ(registos.size(), 13u);
  for (const std::string& registo : registos)
    EXPECT_EQ(registo.size(), 180u) << registo;

  // Type, month, normal file, the head office's INSS number 1002345.
  EXPECT_EQ(registos[0], "00" + std::string("01082012") + "N" + "001002345" + Zeros(0, 20) +
                             CompletarDireita("5417123456", 20) +
                             CompletarDireita("* FIRMA DE TESTES *", 70) + "00000" +
                             RepetirTexto(" ", 45));
  EXPECT_EQ(registos[1], Registo10("100235231", "ANTONIO MANUEL FRANCISCO", "00002", 60000000,
                                   22000000 + 30000000));
  EXPECT_EQ(registos[3],
            Registo10("100236693", "JOAO BAPTISTA KIALA", "00004", 22000000 - 1466667, 11000000));
  EXPECT_EQ(registos[4].substr(134, 16), "09082012        ");
  EXPECT_EQ(registos[9].substr(134, 16), "        31082012");
  EXPECT_EQ(registos[12], "99" + Zeros(11, 10) + Zeros(0, 10) + registos[12].substr(22, 28) +
                              CompletarDireita("INES GONCALVES", 40) +
                              CompletarDireita("rh@firmadetestes.co.ao", 50) +
                              RepetirTexto(" ", 40));
}

// Each worker's two amounts add up to the base of the month's INSS contribution lines (group
// 30) that the engine stored; the base salary is code 1 less the group 20 absences; the totals
// record holds the count and the sums of the records 10.
TEST_F(FolhaINSSTest, OsTotaisSaoOsDosProcessamentos) {
  const ResultadoFolhaINSS r = Exportar(agosto, pasta.caminho());
  ASSERT_EQ(r.erro, "");
  const std::vector<std::string> registos = Registos(LerBytes(r.ficheiro));
  ASSERT_EQ(registos.size(), 13u);
  std::int64_t totalBase = 0, totalOutras = 0;
  for (int k = 1; k <= 11; ++k) {
    const std::string& registo = registos[static_cast<std::size_t>(k)];
    const std::int64_t base = std::stoll(registo.substr(106, 14));
    const std::int64_t outras = std::stoll(registo.substr(120, 14));
    EXPECT_EQ(base, DoMes(k, "TOTA", "C_ABON = 1") - DoMes(k, "TOTA", "C_GRUP = 20")) << k;
    EXPECT_EQ(base + outras, DoMes(k, "VALO", "C_GRUP = 30")) << k;
    totalBase += base;
    totalOutras += outras;
  }
  EXPECT_EQ(registos[12].substr(2, 10), Zeros(11, 10));
  EXPECT_EQ(registos[12].substr(22, 28), Zeros(totalBase, 14) + Zeros(totalOutras, 14));
  EXPECT_EQ(totalBase + totalOutras,
            Centimos(Soma("VALO", "DATA BETWEEN 41122 AND 41152 AND C_GRUP = 30")));
}

// A refusal names what is wrong, writes nothing, and leaves the older file of that name alone.
TEST_F(FolhaINSSTest, RecusaSemGravarNada) {
  const std::filesystem::path antigo = pasta / "0010023452012080.txt";
  EscreverBytes(antigo, "ficheiro anterior\r\n");
  const struct {
    std::string sql;
    std::string email;
    Data mes;
    std::string mensagem;
  } casos[] = {
      {"UPDATE func SET NSEGSOC = '1002366931' WHERE CODI = 3", "", agosto,
       "Funcionário 3 (João Baptista Kiala): o campo \"Nº INSS do trabalhador\" não cabe nas 9 "
       "posições do ficheiro INSS (\"1002366931\")."},
      {"UPDATE func SET NSEGSOC = '100-238155' WHERE CODI = 5", "", agosto,
       "Funcionário 5 (Domingos Sebastião Lukamba): o campo \"Nº INSS do trabalhador\" só admite "
       "algarismos"},
      {"UPDATE proc SET TOTA = 300000, VSUJ = 300000 WHERE C_FUNC = 3 AND C_ABON = 32", "", agosto,
       "Funcionário 3 (João Baptista Kiala): o campo \"Salário base\" tem um valor negativo"},
      {"UPDATE esta SET NCONTRIB = NULL WHERE CODI = 1", "", agosto,
       "A firma 999 não tem o número de contribuinte INSS da sede"},
      {"", std::string(51, 'x'), agosto, "o campo \"E-mail do responsável\" não cabe nas 50"},
      {"", "", D(30, 9, 2012), "Não há processamentos em 09/2012. Nada foi gravado."},
  };
  for (const auto& caso : casos) {
    Alterar("SAVEPOINT caso; " + caso.sql);
    if (!caso.email.empty()) responsavel.email = caso.email;
    const ResultadoFolhaINSS r = Exportar(caso.mes, pasta.caminho());
    Alterar("ROLLBACK TO caso; RELEASE caso");
    responsavel.email = "rh@firmadetestes.co.ao";
    EXPECT_NE(r.erro.find(caso.mensagem), std::string::npos) << r.erro;
    EXPECT_TRUE(r.erro.ends_with("Nada foi gravado.")) << r.erro;
    EXPECT_EQ(r.ficheiro, std::filesystem::path());
    EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{"0010023452012080.txt"});
    EXPECT_EQ(LerBytes(antigo), "ficheiro anterior\r\n");
  }
}

// A missing folder is refused before anything is read; an older file that cannot be replaced
// (made read-only) stays whole, with no temporary left beside it.
TEST_F(FolhaINSSTest, PastaEmFaltaOuFicheiroProtegido) {
  ResultadoFolhaINSS r = Exportar(agosto, pasta / "nao-existe");
  EXPECT_EQ(r.erro, "A pasta de destino não existe: " + (pasta / "nao-existe").string() +
                        ". Nada foi gravado.");
  EXPECT_FALSE(std::filesystem::exists(pasta / "nao-existe"));

  const std::filesystem::path antigo = pasta / "0010023452012080.txt";
  EscreverBytes(antigo, "ficheiro anterior\r\n");
  chmod(antigo.c_str(), 0444);
  r = Exportar(agosto, pasta.caminho());
  EXPECT_NE(r.erro.find("Não foi possível gravar o ficheiro " + antigo.string()), std::string::npos)
      << r.erro;
  EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{"0010023452012080.txt"});
  EXPECT_EQ(LerBytes(antigo), "ficheiro anterior\r\n");
}

}  // namespace
