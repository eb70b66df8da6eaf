#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "RegistosDoFicheiro.h"
#include "reports/FonteMapa.h"
#include "shell/Texto.h"
#include "statutory/FirmaSegSocial.h"
#include "support/PastaTemporaria.h"

namespace {

const std::filesystem::path Referencias = CORVAPAG_REFERENCIAS;

std::vector<std::string> Ficheiros(const std::filesystem::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta))
    nomes.push_back(entrada.path().filename().string());
  return nomes;
}

// A signed amount in cents from its digits and its sign character.
std::int64_t ComSinal(const std::string& digitos, char sinal) {
  return (sinal == '-' ? -1 : 1) * std::stoll(digitos);
}

// Checks the file's structure and the arithmetic between its records: the header first; then
// groups of R1, their R2 lines and R3, all of one contributor and establishment; every record
// 118 characters; each R3 counts its R2 lines and totals their signed amounts. Answers the
// groups' R2 lines, by group.
std::vector<std::vector<std::string>> Grupos(const std::vector<std::string>& registos) {
  std::vector<std::vector<std::string>> grupos;
  EXPECT_FALSE(registos.empty());
  if (registos.empty()) return grupos;
  EXPECT_EQ(registos[0], "R0RC4008  01" + std::string(106, ' '));
  std::size_t i = 1;
  while (i < registos.size()) {
    for (std::size_t k = i; k < registos.size(); ++k)
      EXPECT_EQ(registos[k].size(), 118u) << registos[k];
    const std::string& r1 = registos[i];
    EXPECT_EQ(r1.substr(0, 2), "R1");
    const std::string contribuinte = r1.substr(2, 15);
    std::vector<std::string> linhas;
    std::int64_t soma = 0;
    for (++i; i < registos.size() && registos[i].starts_with("R2"); ++i) {
      const std::string& r2 = registos[i];
      EXPECT_EQ(r2.substr(2, 15), contribuinte) << r2;
      soma += ComSinal(r2.substr(108, 9), r2[117]);
      linhas.push_back(r2);
    }
    EXPECT_LT(i, registos.size()) << "grupo sem R3";
    if (i == registos.size()) break;
    const std::string& r3 = registos[i++];
    EXPECT_EQ(r3.substr(0, 2), "R3") << r3;
    EXPECT_EQ(r3.substr(2, 15), contribuinte);
    EXPECT_EQ(r3.substr(17, 11), "99999999999");
    EXPECT_EQ(ComSinal(r3.substr(28, 14), r3[42]), soma) << r3;
    EXPECT_EQ(std::stoi(r3.substr(60, 6)), static_cast<int>(linhas.size())) << r3;
    EXPECT_EQ(r3.substr(66), std::string(52, ' '));
    grupos.push_back(std::move(linhas));
  }
  return grupos;
}

class MapaSegSocialTest : public FirmaSegSocial {
 protected:
  PastaTemporaria pasta;
  const Data inicio = D(1, 8, 2012);
  const Data fim = D(31, 8, 2012);
};

// August declared by establishment, centre and regime, compared byte for byte with the
// reference file (CORVAPAG_NOVAS_REFERENCIAS=1 writes it anew after an intended change).
TEST_F(MapaSegSocialTest, EscreveOMesComoAReferencia) {
  const ResultadoExportacao r = Exportar(inicio, fim, pasta.caminho());
  ASSERT_EQ(r.erro, "");
  const std::string nome = "DRI_541712345_999_08.txt";
  EXPECT_EQ(r.ficheiro, pasta / nome);
  EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{nome});
  const std::string bytes = LerBytes(r.ficheiro);
  if (std::getenv("CORVAPAG_NOVAS_REFERENCIAS")) EscreverBytes(Referencias / nome, bytes);
  EXPECT_EQ(bytes, LerBytes(Referencias / nome));

  const std::vector<std::string> registos = Registos(bytes);
  EXPECT_EQ(r.registos, static_cast<int>(registos.size()));
  const std::vector<std::vector<std::string>> grupos = Grupos(registos);
  ASSERT_EQ(grupos.size(), 4u);

  // The groups in KEY_1 order: head office regime 1, head office regime 2 (the same
  // establishment number, each with only its own workers), Viana centre 1, Viana centre 2.
  const auto beneficiarios = [](const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& linha : linhas) {
      const std::string numero = linha.substr(17, 9);
      if (!texto.ends_with(numero)) texto += (texto.empty() ? "" : " ") + numero;
    }
    return texto;
  };
  EXPECT_EQ(beneficiarios(grupos[0]), "100235231 100236693 100237424 100241810 100242541");
  EXPECT_EQ(beneficiarios(grupos[1]), "100235962 100238155");
  EXPECT_EQ(beneficiarios(grupos[2]), "100238886 100241079");
  EXPECT_EQ(beneficiarios(grupos[3]), "100239617 100240348");

  // R1: contributor 1002345 (head office) or 1002346 (Viana), establishment, NIF, firm, month.
  const std::string firma = CompletarDireita("* Firma de Testes *", 66);
  EXPECT_EQ(registos[1], "R1" + std::string("000010023450001") + "541712345" + firma + "201208" +
                             std::string(20, ' '));
  EXPECT_EQ(registos.back().substr(0, 17), "R3000010023460002");
  // R3 of the head office's regime 2: rate 2 % + 6 %.
  const std::string r3Regime2 = registos[1 + 1 + grupos[0].size() + 1 + 1 + grupos[1].size()];
  EXPECT_EQ(r3Regime2.substr(56, 4), "0800");

  // Employee 3 (João, in Windows-1252): two days missed of 30 leave 28 days on the base salary
  // line; the holiday subsidy of the special run is its own nature F with no days.
  const std::string kiala = "Jo\xE3o Baptista Kiala";
  const std::string joao = "R2" + std::string("00001002345") + "0001" + "100236693  " + kiala +
                           std::string(60 - kiala.size(), ' ') + "19850208" + "201208";
  std::vector<std::string> doJoao;
  for (const std::string& linha : grupos[0])
    if (linha.starts_with(joao)) doJoao.push_back(linha.substr(joao.size()));
  ASSERT_EQ(doJoao.size(), 2u);
  EXPECT_EQ(doJoao[0].substr(0, 6), "000+F ");
  EXPECT_EQ(doJoao[1].substr(0, 6), "280+P ");
}

// Each group's contributions are the worker's and the employer's INSS the processings stored
// for its workers; the declared amounts are the bases those contributions were computed on.
TEST_F(MapaSegSocialTest, OsTotaisSaoOsDosProcessamentos) {
  const ResultadoExportacao r = Exportar(inicio, fim, pasta.caminho());
  ASSERT_EQ(r.erro, "");
  std::int64_t remuneracoes = 0, contribuicoes = 0;
  for (const std::string& registo : Registos(LerBytes(r.ficheiro))) {
    if (!registo.starts_with("R3")) continue;
    remuneracoes += ComSinal(registo.substr(28, 14), registo[42]);
    contribuicoes += ComSinal(registo.substr(43, 12), registo[55]);
  }
  const std::string agosto = "DATA BETWEEN 41122 AND 41152";
  EXPECT_EQ(remuneracoes, std::llround(100 * Soma("VALO", agosto + " AND C_GRUP = 30")));
  EXPECT_EQ(contribuicoes, std::llround(100 * Soma("TOTA", agosto + " AND C_GRUP IN (30, 40)")));
}

// A period without processings gives the header alone; a period ending in December is named
// _12 whatever its first day, and declares December.
TEST_F(MapaSegSocialTest, PeriodoVazioEDezembro) {
  ResultadoExportacao r = Exportar(D(1, 9, 2012), D(30, 9, 2012), pasta.caminho());
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(r.ficheiro.filename(), "DRI_541712345_999_09.txt");
  EXPECT_EQ(LerBytes(r.ficheiro), "R0RC4008  01" + std::string(106, ' ') + "\r\n");

  r = Exportar(D(1, 7, 2012), D(31, 12, 2012), pasta.caminho());
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(r.ficheiro.filename(), "DRI_541712345_999_12.txt");
  const std::vector<std::string> registos = Registos(LerBytes(r.ficheiro));
  ASSERT_GT(registos.size(), 1u);
  EXPECT_EQ(registos[1].substr(92, 6), "201212");
  // July and August are declared by their reference months.
  const std::vector<std::vector<std::string>> grupos = Grupos(registos);
  ASSERT_FALSE(grupos.empty());
  EXPECT_EQ(grupos[0].front().substr(96, 6), "201207");
  EXPECT_EQ(grupos[0].back().substr(96, 6), "201208");
}

// The field forms on rows made by hand: number4 of a number, a text and a padded text; a
// pattern's digits; and every value that would break the record's width refused, naming the
// worker or the group and the field.
TEST(RegistosSegSocial, CamposEAsSuasRecusas) {
  const std::vector<std::string> colunasLinhas = {"RC_CRSS", "RC_REGI",   "R_NUMCONT2", "RNUMBEN",
                                                  "RNOMBEN", "R_DATNASC", "R_MREFREM",  "RDIASTRB",
                                                  "RSINDIA", "RNATREM",   "RVALREM",    "RSINREM"};
  const std::vector<std::string> colunasGrupos = {"R_NUMCONT1", "R_NUMCONT2", "RRAZSOC", "R_DATREM",
                                                  "RC_CRSS",    "RC_REGI",    "RTOTREM", "RSINREM",
                                                  "RTOTCON",    "RSINCON",    "RTAXA"};
  const auto linha = [](Valor numero, Valor valor, Valor dias, std::string nome = "Ana") {
    return std::vector<Valor>{1,        1,    numero, "100237424", nome,  "19801231",
                              "201208", dias, "+",    "P ",        valor, "+"};
  };
  const auto grupo = [](Valor numero, Valor contribuinte = "00001002345", Valor taxa = 11.0) {
    return std::vector<Valor>{contribuinte, numero, "Firma", "201208", 1,   1,
                              1234.5,       "+",    135.8,   "+",      taxa};
  };
  struct Caso {
    const char* nome;
    std::vector<std::vector<Valor>> linhas, grupos;
    std::string nif = "541712345";
    std::string r2 = {}, r3 = {};  // the expected records, or
    std::string erro = {};         // the start of the refusal
  };
  const std::string r2 = "R2" + std::string("00001002345") + "0007" + "100237424  " +
                         CompletarDireita("Ana", 60) + "19801231" + "201208" + "005" + "+" + "P " +
                         "000123450" + "+";
  const std::string r3 = "R3" + std::string("00001002345") + "0007" + "99999999999" +
                         "00000000123450" + "+" + "000000013580" + "+" + "1100" + "000001" +
                         std::string(52, ' ');
  const Caso casos[] = {
      {"número", {linha(7, 1234.5, 0.5)}, {grupo(7)}, "541712345", r2, r3},
      {"texto", {linha("7", 1234.5, 0.5)}, {grupo("7")}, "541712345", r2, r3},
      {"texto com zeros", {linha("0007 ", 1234.5, 0.5)}, {grupo("0007 ")}, "541712345", r2, r3},
      // Where the layout gives a rule, it holds: a longer text is written whole, a larger
      // number gets more digits, a negative one its sign.
      {"nome comprido",
       {linha(7, 1.0, 0.0, std::string(61, 'x'))},
       {grupo(7)},
       "541712345",
       "R2" + std::string("00001002345") + "0007" + "100237424  " + std::string(61, 'x') +
           "19801231" + "201208" + "000" + "+" + "P " + "000000100" + "+",
       r3},
      {"valor grande",
       {linha(7, 10'000'000.0, -1.0)},
       {grupo(7)},
       "541712345",
       "R2" + std::string("00001002345") + "0007" + "100237424  " + CompletarDireita("Ana", 60) +
           "19801231" + "201208" + "-010" + "+" + "P " + "1000000000" + "+",
       r3},
      {"valor que não é número",
       {linha(7, "doze", 0.0)},
       {grupo(7)},
       "541712345",
       "",
       "",
       "Não é possível escrever o campo \"valor da remuneração\" (RVALREM) do trabalhador "
       "100237424 (Ana): \"doze\" não é um número."},
      {"NIF de 10 algarismos e contribuinte comprido",
       {linha(7, 1234.5, 0.5)},
       {grupo(7, "000010023450")},
       "5417123456",
       "R2" + std::string("000010023450") + r2.substr(13),
       "R3" + std::string("000010023450") + r3.substr(13)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    FonteLinhas linhas(colunasLinhas, caso.linhas);
    FonteLinhas grupos(colunasGrupos, caso.grupos);
    FicheiroFixo ficheiro;
    const std::string erro = RegistosSegSocial(linhas, grupos, caso.nif, ficheiro);
    if (!caso.erro.empty()) {
      EXPECT_TRUE(erro.starts_with(caso.erro)) << erro;
      EXPECT_TRUE(erro.ends_with("O ficheiro não foi gravado.")) << erro;
      continue;
    }
    ASSERT_EQ(erro, "");
    const std::vector<std::string> registos = Registos(ficheiro.bytes());
    ASSERT_EQ(registos.size(), 4u);
    EXPECT_EQ(registos[2], caso.r2);
    EXPECT_EQ(registos[3], caso.r3);
  }

  // A 10-digit NIF is written whole in R1, which is then one character longer.
  {
    FonteLinhas linhas(colunasLinhas, {});
    FonteLinhas grupos(colunasGrupos, {grupo(7)});
    FicheiroFixo ficheiro;
    ASSERT_EQ(RegistosSegSocial(linhas, grupos, "5417123456", ficheiro), "");
    const std::string r1 = Registos(ficheiro.bytes())[1];
    EXPECT_EQ(r1.substr(17, 10), "5417123456");
    EXPECT_EQ(r1.size(), 119u);
  }

  // A column the script left out stops the file before anything is written.
  std::vector<std::string> semSinal = colunasLinhas;
  semSinal.pop_back();
  FonteLinhas linhas(semSinal, {});
  FonteLinhas grupos(colunasGrupos, {});
  FicheiroFixo ficheiro;
  EXPECT_EQ(RegistosSegSocial(linhas, grupos, "541712345", ficheiro),
            "Falta a coluna RSINREM na tabela CS92. O ficheiro não foi gravado.");
  EXPECT_EQ(ficheiro.registos(), 0);
}

// Refusals write nothing and leave an older file of the name as it was: a reversed or
// out-of-range period, a missing folder, a tax number unfit for a file name, and a file that
// cannot be replaced.
TEST_F(MapaSegSocialTest, RecusasNaoTocamNoFicheiroAnterior) {
  const std::filesystem::path antigo = pasta / "DRI_541712345_999_08.txt";
  EscreverBytes(antigo, "ficheiro anterior\r\n");
  const struct {
    Data inicio, fim;
    std::filesystem::path pasta;
    std::string nif;
    std::string erro;
  } casos[] = {
      {fim, inicio, pasta.caminho(), Nif, "A primeira data não pode ser posterior à última."},
      {D(1, 8, 1899), fim, pasta.caminho(), Nif, "As datas têm de estar entre 1900 e 2099"},
      {Data(), fim, pasta.caminho(), Nif, "Indique as duas datas do período."},
      {inicio, fim, pasta / "nao-existe", Nif, "A pasta de destino não existe"},
      {inicio, fim, pasta.caminho(), "../541712345",
       "O número de contribuinte da firma (../541712345) tem caracteres"},
  };
  for (const auto& caso : casos) {
    const ResultadoExportacao r = Exportar(caso.inicio, caso.fim, caso.pasta, caso.nif);
    EXPECT_TRUE(r.erro.starts_with(caso.erro)) << r.erro;
    EXPECT_EQ(r.ficheiro, std::filesystem::path());
    EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{antigo.filename()});
    EXPECT_EQ(LerBytes(antigo), "ficheiro anterior\r\n");
  }

  chmod(antigo.c_str(), 0444);
  const ResultadoExportacao r = Exportar(inicio, fim, pasta.caminho());
  EXPECT_NE(r.erro.find("Não foi possível gravar o ficheiro " + antigo.string()), std::string::npos)
      << r.erro;
  EXPECT_EQ(Ficheiros(pasta.caminho()), std::vector<std::string>{antigo.filename()});
  EXPECT_EQ(LerBytes(antigo), "ficheiro anterior\r\n");
}

// The listing's data: both tables open, the groups following the current line by
// establishment, centre and regime.
TEST_F(MapaSegSocialTest, ListagemLigaOsTotaisAsLinhas) {
  const DescricaoMapa descricao = mapa->Descrever(inicio, fim, "* Firma de Testes *");
  mapas->PrepararDados(descricao, ligacoes);
  Tabela& linhas = mapa->TbMapaSegSocial().tabela();
  Tabela& grupos = mapa->TbMapaSegSocialTot().tabela();
  int vistas = 0;
  for (bool ha = linhas.primeiro(); ha; ha = linhas.proximo(), ++vistas) {
    ASSERT_FALSE(grupos.eof());
    for (const char* campo : {"R_NUMCONT2", "RC_CRSS", "RC_REGI"})
      EXPECT_EQ(grupos.valor(campo).comoTexto(), linhas.valor(campo).comoTexto()) << campo;
  }
  EXPECT_GT(vistas, 11);
  EXPECT_EQ(descricao.modelo, "MapaSegSocial.FR3");
  EXPECT_TRUE(descricao.fontesProprias.contains("frxMapaSegSocial"));
  EXPECT_TRUE(descricao.fontesProprias.contains("frxMapaSegSocialTot"));
}

}  // namespace
