#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "shell/Formatos.h"
#include "storage/BaseDados.h"
#include "storage/FicheirosDBF.h"
#include "support/CorrerCli.h"
#include "support/PastaTemporaria.h"
#include "support/ProgramaDeTeste.h"

namespace fs = std::filesystem;

namespace {

// Starts corvapag-cli with its stdout on a pipe and kills it (SIGKILL) as soon as it has printed
// its first line; answers everything it printed before it died.
std::string CorrerEMatarNaPrimeiraLinha(std::vector<std::string> argumentos) {
  int tubo[2];
  if (pipe(tubo) != 0) return {};
  const pid_t filho = fork();
  if (filho == 0) {
    dup2(tubo[1], STDOUT_FILENO);
    close(tubo[0]);
    close(tubo[1]);
    std::vector<char*> argv{const_cast<char*>(CORVAPAG_CLI)};
    for (std::string& a : argumentos)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(CORVAPAG_CLI, argv.data());
    _exit(127);
  }
  close(tubo[1]);
  std::string saida;
  char bloco[4096];
  bool morto = false;
  for (ssize_t lidos; (lidos = read(tubo[0], bloco, sizeof bloco)) > 0;) {
    saida.append(bloco, static_cast<std::size_t>(lidos));
    if (!morto && saida.find('\n') != std::string::npos) {
      kill(filho, SIGKILL);
      morto = true;
    }
  }
  close(tubo[0]);
  waitpid(filho, nullptr, 0);
  return saida;
}

void Sql(const fs::path& ficheiro, const std::string& sql) {
  BaseDados base("teste");
  ASSERT_FALSE(base.abrir(ficheiro, ""));
  ASSERT_FALSE(base.executar(sql)) << sql;
}

// Each employee's movements of a date, as one text per employee.
std::map<int, std::string> Processamentos(const fs::path& firma, const std::string& serie) {
  BaseDados base("teste");
  EXPECT_FALSE(base.abrir(firma, ""));
  Instrucao leitura = base.preparar(
      "SELECT C_FUNC, C_ABON, C_GRUP, C_TIPO, QUAN, VALO, TOTA, VSUJ FROM proc WHERE DATA = " +
      serie + " ORDER BY C_FUNC, C_GRUP, C_ABON, TOTA");
  std::map<int, std::string> processamentos;
  while (leitura.passo()) {
    std::string& texto = processamentos[static_cast<int>(leitura.coluna(0).comoInteiro())];
    for (int i = 1; i < 8; ++i)
      texto += leitura.coluna(i).comoTexto() + ";";
    texto += "\n";
  }
  return processamentos;
}

TEST(Cli, Versao) {
  const Resultado r = Correr("--versao");
  EXPECT_EQ(r.saida, 0);
  EXPECT_EQ(r.out, "CorvaPag 3.3.00 (build 20120812)\n");
}

TEST(Cli, UtilizacaoErradaSai2ComAjudaEmPortugues) {
  for (const char* argumentos :
       {"", "apagar-tudo", "--pasta", "--desconhecida", "--versao extra"}) {
    const Resultado r = Correr(argumentos);
    EXPECT_EQ(r.saida, 2) << argumentos;
    EXPECT_EQ(r.out, "") << argumentos;
    EXPECT_NE(r.err.find("Utilização: corvapag-cli [--pasta PASTA] COMANDO"), std::string::npos)
        << argumentos;
  }
}

TEST(Cli, InicializarCriaAsDefinicoesEAsBasesDaPastaDoPrograma) {
  ProgramaDeTeste programa;
  fs::create_directories(programa / "UserQvl");
  EscreverBytes(programa / "UserQvl/Firma999.abs", "já existia");
  const Resultado r = Correr("--pasta '" + programa.caminho().string() + "' inicializar");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_TRUE(fs::exists(programa / "UserQvl/DbFirmas.abs"));
  EXPECT_EQ(LerBytes(programa / "UserQvl/Firma999.abs"), "já existia");
  const std::string ini = LerBytes(programa / "CorvaPag.ini");
  EXPECT_TRUE(
      ini.starts_with("[Programa]\r\nNome e vers\xE3o................=CorvaPag 3.3.00\r\n"));
  EXPECT_TRUE(ini.ends_with("[Configura\xE7\xE3o]\r\nArredondamento do IRS........=0\r\n"));
}

TEST(Cli, InicializarSemModelosFalha) {
  PastaTemporaria programa;
  const Resultado r = Correr("--pasta '" + programa.caminho().string() + "' inicializar");
  EXPECT_EQ(r.saida, 1);
  EXPECT_NE(r.err.find("Ficheiro não encontrado:  Std_DbFirmas.abs"), std::string::npos);
  EXPECT_FALSE(fs::exists(programa / "UserQvl/DbFirmas.abs"));
}

TEST(Cli, ProcessarAFirmaDeTestes) {
  ProgramaDeTeste programa;
  const std::string pasta = "--pasta '" + programa.caminho().string() + "' ";
  ASSERT_EQ(Correr(pasta + "inicializar").saida, 0);

  Resultado r = Correr(pasta + "processar --firma 999 --data 2012-08-31");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("   1  -  ")) << r.out;
  EXPECT_NE(r.out.find("   Processados 11 funcionários.\n"), std::string::npos) << r.out;

  // The firm number is padded as the dialogs pad it; the special run takes one code.
  r = Correr(pasta +
             "processar-especial --firma 999 --data 2012-12-15 --abono 18 --dias 30 "
             "--desde 1 --ate 2");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("   Processados 2 funcionários.\n"), std::string::npos) << r.out;

  struct Caso {
    const char* argumentos;
    int saida;
    const char* mensagem;
  };
  for (const Caso& caso : {
           Caso{"processar --data 2012-08-31", 2, "falta --firma."},
           Caso{"processar --firma 999 --data 31/08/2012", 2, "data inválida"},
           Caso{"processar --firma 999 --data 2012-02-30", 2, "data inválida"},
           Caso{"processar --firma abc --data 2012-08-31", 2, "número de firma inválido"},
           Caso{"processar --firma 999 --data 2012-08-31 --dias-vencimento 0", 2, "inválido"},
           Caso{"processar --firma 999 --data 2012-08-31 --abono 1", 2, "opção desconhecida"},
           Caso{"processar-especial --firma 999 --data 2012-08-31", 2, "falta --abono."},
           Caso{"processar --firma 5 --data 2012-08-31", 1, "A firma 005 não existe."},
       }) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.argumentos << "\n" << r.err;
  }
}

TEST(Cli, ProcessarRecusaOQueNaoPodeFazerSemMexerEmNada) {
  ProgramaDeTeste programa;
  const std::string pasta = "--pasta '" + programa.caminho().string() + "' ";
  ASSERT_EQ(Correr(pasta + "inicializar").saida, 0);
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  const auto mes = Processamentos(programa / "UserQvl/Firma999.abs", "41152");
  ASSERT_EQ(mes.size(), 11u);
  const std::string firma = LerBytes(programa / "UserQvl/DbFirmas.abs");

  struct Caso {
    const char* argumentos;
    const char* mensagem;
  };
  for (const Caso& caso : {
           Caso{"processar-especial --firma 999 --data 2012-08-31 --abono 50 --substituir",
                "O abono 50 não existe."},
           Caso{"processar-especial --firma 999 --data 2012-08-31 --abono 30 --substituir",
                "é do tipo \"B\""},
           Caso{"processar --firma 999 --data 2012-09-30 --dias-vencimento nan",
                "--dias-vencimento inválido: nan"},
           Caso{"processar --firma 999 --data 2012-09-30 --dias-alimentacao inf",
                "--dias-alimentacao inválido: inf"},
           Caso{"processar-especial --firma 999 --data 2012-09-30 --abono 18 --dias -nan",
                "--dias inválido"},
           Caso{"processar --firma 999 --data 1899-12-30", "data inválida: 1899-12-30"},
           Caso{"processar --firma 999 --data 2100-01-01", "de 1900 a 2099"},
           Caso{"processar --firma 999 --data 2012-09-30 --desde 10 --ate 5",
                "--desde 10 é maior do que --ate 5."},
           Caso{"processar --firma 999 --data 2012-08-31",
                "a data 31/08/2012 já tem processamentos de 11 funcionários, que seriam "
                "substituídos; use --substituir"},
           Caso{"processar-especial --firma 999 --data 2012-08-31 --abono 18 --desde 2 --ate 3",
                "já tem processamentos de 2 funcionários"},
       }) {
    const Resultado r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, 2) << caso.argumentos;
    EXPECT_EQ(r.out, "") << caso.argumentos;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.argumentos << "\n" << r.err;
  }
  EXPECT_EQ(Processamentos(programa / "UserQvl/Firma999.abs", "41152"), mes);
  EXPECT_EQ(LerBytes(programa / "UserQvl/DbFirmas.abs"), firma) << "the firm record changed";

  const Resultado r = Correr(pasta + "processar --firma 999 --data 2012-08-31 --substituir");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("   Processados 11 funcionários.\n"), std::string::npos) << r.out;
}

TEST(Cli, ProcessamentoMortoANmeioDeixaCadaFuncionarioInteiro) {
  ProgramaDeTeste programa;
  const std::string pasta = "--pasta '" + programa.caminho().string() + "' ";
  ASSERT_EQ(Correr(pasta + "inicializar").saida, 0);
  const fs::path firma = programa / "UserQvl/Firma999.abs";
  // 3,000 more employees, copies of employee 1 with their automatic allowances.
  const std::string copias =
      "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 3099) ";
  BaseDados base("teste");
  ASSERT_FALSE(base.abrir(firma, ""));
  std::vector<std::string> colunas;
  for (Instrucao c = base.preparar("SELECT name FROM pragma_table_info('func')"); c.passo();)
    colunas.push_back(c.coluna(0).comoTexto());
  std::string lista, escolha;
  for (const std::string& c : colunas) {
    lista += (lista.empty() ? "" : ", ") + c;
    escolha += std::string(escolha.empty() ? "" : ", ") + (c == "CODI" ? "n.i" : c);
  }
  ASSERT_FALSE(base.executar(copias + "INSERT INTO func (" + lista + ") SELECT " + escolha +
                             " FROM func, n WHERE CODI = 1"));
  ASSERT_FALSE(base.executar(copias +
                             "INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) SELECT n.i, C_ABON, "
                             "QUAN, VALO FROM auto, n WHERE C_FUNC = 1"));
  base.fechar();

  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  const auto antigos = Processamentos(firma, "41152");
  ASSERT_EQ(antigos.size(), 3011u);
  Sql(firma, "UPDATE func SET VENC = VENC + 1000");
  // What a whole second run stores, on a copy of the data.
  ProgramaDeTeste copia;
  fs::copy(programa / "UserQvl", copia / "UserQvl", fs::copy_options::recursive);
  fs::copy_file(programa / "CorvaPag.ini", copia / "CorvaPag.ini");
  ASSERT_EQ(Correr("--pasta '" + copia.caminho().string() +
                   "' processar --firma 999 --data 2012-08-31 --substituir")
                .saida,
            0);
  const auto novos = Processamentos(copia / "UserQvl/Firma999.abs", "41152");

  const std::string registo =
      CorrerEMatarNaPrimeiraLinha({"--pasta", programa.caminho().string(), "processar", "--firma",
                                   "999", "--data", "2012-08-31", "--substituir"});
  const auto depois = Processamentos(firma, "41152");
  ASSERT_EQ(depois.size(), antigos.size());
  int mudados = 0;
  for (const auto& [funcionario, movimentos] : depois) {
    EXPECT_TRUE(movimentos == antigos.at(funcionario) || movimentos == novos.at(funcionario))
        << "employee " << funcionario << " is half old, half new";
    mudados += movimentos == novos.at(funcionario);
  }
  // The log names the employees whose new processing is stored, and no other.
  std::set<int> registados;
  for (std::size_t inicio = 0, fim; (fim = registo.find('\n', inicio)) != std::string::npos;
       inicio = fim + 1) {
    const std::string linha = registo.substr(inicio, fim - inicio);
    if (linha.size() > 7 && linha.substr(4, 5) == "  -  ") {
      const int funcionario = std::stoi(linha.substr(0, 4));
      registados.insert(funcionario);
      EXPECT_EQ(depois.at(funcionario), novos.at(funcionario)) << linha;
    }
  }
  EXPECT_FALSE(registados.empty());
  EXPECT_LE(static_cast<int>(registados.size()), mudados);
}

TEST(Cli, InicializarNumaPastaQueNaoExiste) {
  PastaTemporaria programa;
  const Resultado r = Correr("--pasta '" + (programa / "nada").string() + "' inicializar");
  EXPECT_EQ(r.saida, 1);
  EXPECT_NE(r.err.find("não existe"), std::string::npos);
  EXPECT_FALSE(fs::exists(programa / "nada"));
}

// A program folder made ready by inicializar, and the command line that names it.
class CliInstaladoTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Correr(pasta + "inicializar").saida, 0); }

  // A refused print: its exit code and message, nothing on stdout, and no PDF left in the folder.
  struct Recusa {
    const char* opcoes;
    int saida;
    const char* mensagem;
  };
  void VerRecusas(const std::string& comando, std::initializer_list<Recusa> recusas) {
    for (const Recusa& caso : recusas) {
      const Resultado r = Correr(pasta + comando + " " + caso.opcoes + " --pdf '" +
                                 (programa / "x.pdf").string() + "'");
      EXPECT_EQ(r.saida, caso.saida) << caso.opcoes << "\n" << r.err;
      EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.opcoes << "\n" << r.err;
      EXPECT_EQ(r.out, "") << caso.opcoes;
    }
    for (const auto& entrada : fs::directory_iterator(programa.caminho()))
      EXPECT_NE(entrada.path().extension(), ".pdf") << entrada.path();
  }

  // A refused export into a folder of its own: its exit code and message, nothing on stdout,
  // and the folder left empty.
  void VerRecusas(const std::string& comando, const fs::path& destino,
                  std::initializer_list<Recusa> recusas) {
    for (const Recusa& caso : recusas) {
      const Resultado r = Correr(pasta + comando + " " + caso.opcoes);
      EXPECT_EQ(r.saida, caso.saida) << caso.opcoes << "\n" << r.err;
      EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.opcoes << "\n" << r.err;
      EXPECT_EQ(r.out, "") << caso.opcoes;
    }
    EXPECT_TRUE(fs::is_empty(destino));
  }

  ProgramaDeTeste programa;
  const std::string pasta = "--pasta '" + programa.caminho().string() + "' ";
};

TEST_F(CliInstaladoTest, OpcaoRepetidaERecusada) {
  struct Caso {
    std::string argumentos;
    const char* opcao;
  };
  for (const Caso& caso : {
           Caso{"processar --firma 999 --data 2012-08-31 --firma 001", "--firma"},
           Caso{"processar --firma 999 --data 2012-08-31 --data 2012-09-30", "--data"},
           Caso{"verificar --firma 999 --firma 999", "--firma"},
           Caso{pasta + "verificar", "--pasta"},
       }) {
    const Resultado r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, 2) << caso.argumentos;
    EXPECT_NE(r.err.find("a opção " + std::string(caso.opcao) + " foi indicada mais de uma vez."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "") << caso.argumentos;
  }
}

// Without anyone to answer, a firm without its file is not offered to be created: the message
// says where the file should be and how to create it.
TEST_F(CliInstaladoTest, FirmaSemFicheiroNaoPerguntaNada) {
  {
    BaseDados comum("comum");
    ASSERT_FALSE(comum.abrir(programa / "UserQvl/DbFirmas.abs", ""));
    ASSERT_FALSE(
        comum.executar("INSERT INTO firm (CODI, NOME, FirmaAtiva) VALUES ('002', 'B', 1)"));
  }
  fs::remove(programa / "UserQvl/Firma999.abs");
  struct Caso {
    const char* firma;
    const char* mensagem;
  };
  for (const Caso& caso :
       {Caso{"002", "O ficheiro da firma 002 não foi encontrado: UserQvl/Firma002.abs."},
        Caso{"999", "Para o criar a partir do modelo: corvapag-cli inicializar"}}) {
    const Resultado r = Correr(pasta + "processar --firma " + caso.firma + " --data 2012-08-31");
    EXPECT_EQ(r.saida, 1) << caso.firma;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Deseja criar"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("USERQVL"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(programa / "UserQvl/Firma002.abs"));
  EXPECT_FALSE(fs::exists(programa / "UserQvl/Firma999.abs"));
}

TEST_F(CliInstaladoTest, FicheiroQueNaoServeERecusadoIntacto) {
  struct Caso {
    const char* descricao;
    std::function<void()> preparar;
    const char* mensagem;
  };
  const fs::path firma = programa / "UserQvl/Firma999.abs";
  const Caso casos[] = {
      {"cópia da base comum",
       [&] {
         fs::copy_file(programa / "UserQvl/DbFirmas.abs", firma,
                       fs::copy_options::overwrite_existing);
       },
       "o ficheiro é a base de dados comum (a de DbFirmas.abs), não a de uma firma"},
      {"pasta",
       [&] {
         fs::remove(firma);
         fs::create_directory(firma);
       },
       "no lugar do ficheiro está uma pasta, não um ficheiro de base de dados"},
  };
  for (const Caso& caso : casos) {
    caso.preparar();
    const std::string antes = fs::is_regular_file(firma) ? LerBytes(firma) : "";
    const Resultado r = Correr(pasta + "processar --firma 999 --data 2012-08-31");
    EXPECT_EQ(r.saida, 1) << caso.descricao;
    EXPECT_EQ(r.out.find("Processados"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Não é possível abrir o ficheiro UserQvl/Firma999.abs: " +
                         std::string(caso.mensagem)),
              std::string::npos)
        << r.err;
    EXPECT_EQ(fs::is_regular_file(firma) ? LerBytes(firma) : "", antes) << caso.descricao;
    fs::remove_all(firma);
    fs::copy_file(programa / "System/Data/Std_Firma999.abs", firma);
  }
}

TEST_F(CliInstaladoTest, VerificarComAColacaoDoPrograma) {
  for (const char* argumentos : {"verificar", "verificar --firma 999"}) {
    const Resultado r = Correr(pasta + argumentos);
    EXPECT_EQ(r.saida, 0) << argumentos << "\n" << r.err;
    EXPECT_EQ(r.out, "ok\n") << argumentos;
  }

  // A damaged index of the firm's file: the check names it and fails; the file is untouched.
  const fs::path firma = programa / "UserQvl/Firma999.abs";
  int pagina = 0, raiz = 0;
  {
    BaseDados base("estragar");
    ASSERT_FALSE(base.abrir(firma, ""));
    Instrucao consulta = base.preparar(
        "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master "
        "WHERE name = 'func_KEY_2'");
    ASSERT_TRUE(consulta.passo());
    pagina = static_cast<int>(consulta.coluna(0).comoInteiro());
    raiz = static_cast<int>(consulta.coluna(1).comoInteiro());
  }
  std::string bytes = LerBytes(firma);
  const std::size_t inicio = static_cast<std::size_t>(raiz - 1) * pagina;
  bytes.replace(inicio + pagina / 2, pagina / 2, std::string(pagina / 2, '\x5A'));
  EscreverBytes(firma, bytes);
  Resultado r = Correr(pasta + "verificar --firma 999");
  EXPECT_EQ(r.saida, 1);
  EXPECT_TRUE(r.out.starts_with("O ficheiro UserQvl/Firma999.abs tem problemas:\n  ")) << r.out;
  EXPECT_EQ(LerBytes(firma), bytes);

  struct Caso {
    const char* argumentos;
    int saida;
    const char* mensagem;
  };
  fs::copy_file(programa / "UserQvl/DbFirmas.abs", programa / "UserQvl/Firma001.abs");
  fs::create_directory(programa / "UserQvl/Firma002.abs");
  for (const Caso& caso : {
           Caso{"verificar --firma 1", 1,
                "o ficheiro é a base de dados comum (a de DbFirmas.abs), não a de uma firma"},
           Caso{"verificar --firma 2", 1, "no lugar do ficheiro está uma pasta"},
           Caso{"verificar --firma 5", 1,
                "Não é possível verificar o ficheiro UserQvl/Firma005.abs: o ficheiro não existe."},
           Caso{"verificar --firma abc", 2, "número de firma inválido: abc (1 a 999)."},
           Caso{"verificar --firma 0", 2, "número de firma inválido"},
           Caso{"verificar --data 2012-01-01", 2, "opção desconhecida"},
       }) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos;
    EXPECT_NE((r.out + r.err).find(caso.mensagem), std::string::npos) << caso.argumentos << "\n"
                                                                      << r.out << r.err;
  }
}

// tabela-irt lists the template's tables and installs one; what it refuses changes nothing.
TEST_F(CliInstaladoTest, TabelaIrtListaEInstala) {
  const fs::path comum = programa / "UserQvl/DbFirmas.abs";
  const auto irtAO = [&comum] {
    BaseDados base("teste");
    EXPECT_FALSE(base.abrir(comum, ""));
    Instrucao consulta = base.preparar("SELECT count(*), max(ValMin) FROM IRT_AO");
    EXPECT_TRUE(consulta.passo());
    return std::to_string(consulta.coluna(0).comoInteiro()) + " " +
           TextoMoeda(consulta.coluna(1).comoReal(), 0);
  };
  ASSERT_EQ(irtAO(), "14 25 750");

  Resultado r = Correr(pasta + "tabela-irt --listar");
  EXPECT_EQ(r.saida, 0) << r.err;
  for (const char* linha : {"IRT 2012\t2012\t", "\nIRT 2024\t2024\tLei do Orçamento",
                            "\nIRT 2026\t2026\tLei n.º 14/25"}) {
    EXPECT_NE(r.out.find(linha), std::string::npos) << linha << "\n" << r.out;
  }

  struct Caso {
    const char* argumentos;
    const char* mensagem;
  };
  for (const Caso& caso : {
           Caso{"tabela-irt --instalar 'IRT 1999'",
                "o modelo não tem a tabela de IRT \"IRT 1999\"; as tabelas são: \"IRT 2012\", "
                "\"IRT 2024\", \"IRT 2026\"."},
           Caso{"tabela-irt --listar --instalar 'IRT 2026'", "indique --listar ou --instalar NOME"},
           Caso{"tabela-irt", "indique --listar ou --instalar NOME"},
       }) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, 2) << caso.argumentos;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.argumentos << "\n" << r.err;
    EXPECT_EQ(r.out, "") << caso.argumentos;
  }
  EXPECT_EQ(irtAO(), "14 25 750");
  EXPECT_EQ(LerBytes(programa / "CorvaPag.ini").find("Tabela de IRT"), std::string::npos);

  r = Correr(pasta + "tabela-irt --instalar 'IRT 2026'");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(r.out, "Tabela \"IRT 2026\" instalada em IRT_AO.\n");
  EXPECT_EQ(irtAO(), "11 2 342 250");
  EXPECT_NE(LerBytes(programa / "CorvaPag.ini").find("Tabela de IRT instalada......=IRT 2026"),
            std::string::npos);
}

// copia writes the archive and prints its path; repor puts the files back and says where the
// replaced ones were kept; what either refuses changes nothing.
TEST_F(CliInstaladoTest, CopiaERepoeOsFicheirosDeDados) {
  const fs::path firma = programa / "UserQvl/Firma999.abs";
  const std::string original = LerBytes(firma);
  Resultado r = Correr(pasta + "copia --conjunto firma --firma 999");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(r.out, (programa / "Backups/QVL_Firma999.zip").string() + "\n");

  EscreverBytes(firma, "estragado");
  r = Correr(pasta + "repor --conjunto firma --firma 999");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(LerBytes(firma), original);
  EXPECT_NE(r.out.find("Reposto: " + firma.string()), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Os ficheiros substituídos ficaram em " +
                       (programa / "Backups/Substituidos/").string()),
            std::string::npos)
      << r.out;

  struct Caso {
    const char* argumentos;
    int saida;
    const char* mensagem;
  };
  for (const Caso& caso : {
           Caso{"copia", 2, "indique --conjunto firma, comuns ou global"},
           Caso{"copia --conjunto nan", 2, "--conjunto deve ser firma, comuns ou global"},
           Caso{"copia --conjunto firma", 2, "o conjunto firma pede --firma"},
           Caso{"copia --conjunto firma --firma 1000", 2, "o conjunto firma pede --firma"},
           Caso{"copia --conjunto global --firma 999", 2, "--firma só se usa com"},
           Caso{"copia --conjunto firma --firma 5", 1, "Firma005.abs não existe"},
           Caso{"repor --conjunto comuns --origem /nao/existe", 1,
                "/nao/existe/QVL_DbFirmas.zip não foi encontrado"},
           Caso{"repor --conjunto global", 1, "QVL_Completo.zip não foi encontrado"},
       }) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos << "\n" << r.err;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.argumentos << "\n" << r.err;
    EXPECT_EQ(r.out, "") << caso.argumentos;
  }
  EXPECT_EQ(LerBytes(firma), original);
}

// manutencao checks and compacts the common file and the firm's; bad values change nothing.
TEST_F(CliInstaladoTest, ManutencaoReparaEComprime) {
  Resultado r = Correr(pasta + "manutencao --reparar --comprimir --firma 999");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("UserQvl/DbFirmas.abs: sem problemas\nUserQvl/Firma999.abs: sem "
                       "problemas\nUserQvl/DbFirmas.abs: comprimido de "),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("UserQvl/Firma999.abs: comprimido de "), std::string::npos) << r.out;

  const std::string firma = LerBytes(programa / "UserQvl/Firma999.abs");
  struct Caso {
    const char* argumentos;
    int saida;
    const char* mensagem;
  };
  for (const Caso& caso : {
           Caso{"manutencao", 2, "indique --reparar, --comprimir ou ambos"},
           Caso{"manutencao --comprimir --firma nan", 2, "número de firma inválido: nan"},
           Caso{"manutencao --comprimir --firma 5", 1, "UserQvl/Firma005.abs não existe"},
       }) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos << "\n" << r.err;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.argumentos << "\n" << r.err;
    EXPECT_EQ(r.out, "") << caso.argumentos;
  }
  EXPECT_EQ(LerBytes(programa / "UserQvl/Firma999.abs"), firma);
}

// inicializar killed part-way leaves its temporary copy; the next command removes it.
TEST_F(CliInstaladoTest, CopiaInterrompidaApagadaAoAbrirAPasta) {
  const fs::path temporario = programa / "UserQvl/Firma999.abs.temporario-Xy12Ab";
  const fs::path outro = programa / "UserQvl/Firma999.abs.antigo";
  EscreverBytes(temporario, "meia cópia");
  EscreverBytes(outro, "cópia do utilizador");
  EXPECT_EQ(Correr(pasta + "verificar").saida, 0);
  EXPECT_FALSE(fs::exists(temporario));
  EXPECT_TRUE(fs::exists(outro));
}

}  // namespace

// The PDF's text, as pdftotext reads it.
std::string TextoDoPdf(const fs::path& pdf) {
  PastaTemporaria saida;
  const std::string comando =
      "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + (saida / "texto.txt").string() + "'";
  EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
  return LerBytes(saida / "texto.txt");
}

TEST_F(CliInstaladoTest, RecibosEmPdfComONomeEOLiquidoDeCadaProcessado) {
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  const fs::path pdf = programa / "recibos.pdf";
  const Resultado r =
      Correr(pasta + "recibos --firma 999 --data 2012-08-31 --pdf '" + pdf.string() + "'");
  ASSERT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("11 recibos (22 vias) em 11 páginas"), std::string::npos) << r.out;
  const std::string texto = TextoDoPdf(pdf);

  BaseDados base("teste");
  ASSERT_FALSE(base.abrir(programa / "UserQvl/Firma999.abs", ""));
  Instrucao liquidos = base.preparar(
      "SELECT f.NOME, SUM(CASE WHEN p.C_TIPO = 'A' THEN p.TOTA WHEN p.C_TIPO = 'B' OR "
      "(p.C_TIPO = 'C' AND p.C_GRUP BETWEEN 30 AND 35) THEN -p.TOTA ELSE 0 END) "
      "FROM proc p JOIN func f ON f.CODI = p.C_FUNC WHERE p.DATA = 41152 GROUP BY f.CODI");
  int processados = 0;
  while (liquidos.passo()) {
    ++processados;
    const std::string nome = liquidos.coluna(0).comoTexto();
    const std::string liquido = TextoMoeda(liquidos.coluna(1).comoReal());
    EXPECT_NE(texto.find(nome), std::string::npos) << nome;
    // Twice as the net pay of the two copies, twice more as the year's net (August alone).
    std::size_t vezes = 0;
    for (auto p = texto.find(liquido); p != std::string::npos; p = texto.find(liquido, p + 1))
      ++vezes;
    EXPECT_GE(vezes, 4u) << nome << ": " << liquido;
  }
  EXPECT_EQ(processados, 11);
}

TEST_F(CliInstaladoTest, RecibosRecusadosSemEscreverNada) {
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  VerRecusas(
      "recibos",
      {
          Recusa{"--firma 999 --data 2012-08-30", 1, "Não há processamentos em 30/08/2012"},
          Recusa{"--firma 999 --data 2012-08-31 --desde 20 --ate 30", 1, "Não há processamentos"},
          Recusa{"--firma 5 --data 2012-08-31", 1, "A firma 005 não existe."},
          Recusa{"--firma 999 --data 1899-12-31", 2, "data inválida"},
          Recusa{"--firma 999 --data 2012-08-31 --vias nan", 2, "--vias inválido"},
          Recusa{"--firma 999 --data 2012-08-31 --vias 10", 2, "--vias inválido"},
          Recusa{"--firma 999 --data 2012-08-31 --desde 9 --ate 2", 2, "maior do que --ate"},
          Recusa{"--firma 999 --data 2012-08-31 --formato A3", 2, "--formato inválido"},
          Recusa{"--firma 999 --data 2012-08-31 --primeiro-recibo 0", 2, "inválido"},
          Recusa{"--firma 999 --data 2012-08-31 --vias 1 --vias 2", 2, "mais de uma vez"},
      });
  EXPECT_EQ(Correr(pasta + "recibos --firma 999 --data 2012-08-31").saida, 2);
}

TEST_F(CliInstaladoTest, MapaRecusadoSemEscreverNada) {
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  VerRecusas(
      "mapa",
      {
          Recusa{"xpto --firma 999", 2, "mapa desconhecido: xpto"},
          Recusa{"--firma 999", 2, "indique o mapa"},
          Recusa{"ferias seguro --firma 999", 2, "um só nome"},
          Recusa{"seguro --firma 999 --data 2012-08-31", 2, "Escolha o seguro."},
          Recusa{"seguro --firma 999 --seguro 77", 2, "--seguro 77: não existe esse código."},
          Recusa{"transferencias --firma 999 --banco 1", 2, "--banco 1: não existe"},
          Recusa{"sindicato --firma 999 --sindicato nan", 2, "--sindicato inválido"},
          Recusa{"folha-vencimentos --firma 999 --seguro 2", 2, "não se aplica"},
          Recusa{"folha-vencimentos --firma 999 --desde-data 2012-08-31 --ate-data 2012-08-01", 2,
                 "não pode ser posterior"},
          Recusa{"folha-vencimentos --firma 999 --desde-data 2012-08-01", 2, "juntas"},
          Recusa{"folha-vencimentos --firma 999 --data 2100-01-31", 2, "--data inválida"},
          Recusa{"folha-vencimentos --firma 999 --tipo 3", 2, "--tipo inválido"},
          Recusa{"folha-vencimentos --firma 999 --desde 9 --ate 2", 2, "não pode ser posterior"},
          Recusa{"folha-vencimentos --firma 999 --estabelecimento 5", 2, "não existe esse código"},
          Recusa{"contabilidade --firma 999 --regime-desde 9 --regime-ate 2", 2, "regime"},
          Recusa{"funcionarios --firma 999 --data 2012-08-31", 2, "não se aplica"},
          Recusa{"ferias --firma 5", 1, "A firma 005 não existe."},
      });
  EXPECT_EQ(Correr(pasta + "mapa ferias --firma 999").saida, 2);
  const Resultado lista = Correr(pasta + "mapa --lista");
  EXPECT_EQ(lista.saida, 0);
  EXPECT_NE(lista.out.find("  transferencias  "), std::string::npos) << lista.out;
}

// The payroll sheet as a clerk takes it to a spreadsheet: its rows behind a byte-order mark,
// amounts with a decimal comma, the net pay adding up to what the month stored.
TEST_F(CliInstaladoTest, MapaEmPdfEComAsLinhasParaUmaFolhaDeCalculo) {
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  const fs::path pdf = programa / "folha.pdf", csv = programa / "folha.csv";
  const Resultado r = Correr(pasta + "mapa folha-vencimentos --firma 999 --pdf '" + pdf.string() +
                             "' --csv '" + csv.string() + "'");
  ASSERT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("Folha de Vencimentos (Resumido, 1 página)"), std::string::npos) << r.out;
  EXPECT_NE(TextoDoPdf(pdf).find("TOTAL GERAL"), std::string::npos);

  const std::string linhas = LerBytes(csv);
  ASSERT_TRUE(
      linhas.starts_with("\xEF\xBB\xBF"
                         "C_ESTA;C_CUST;RC_FUNC;RNOME;"))
      << linhas;
  double liquido = 0;
  std::istringstream leitura(linhas);
  std::string linha;
  std::getline(leitura, linha);
  int funcionarios = 0;
  while (std::getline(leitura, linha)) {
    std::string campo = linha.substr(linha.rfind(';') + 1);
    std::replace(campo.begin(), campo.end(), ',', '.');
    liquido += std::stod(campo);
    ++funcionarios;
  }
  EXPECT_EQ(funcionarios, 11);
  BaseDados base("teste");
  ASSERT_FALSE(base.abrir(programa / "UserQvl/Firma999.abs", ""));
  Instrucao soma = base.preparar(
      "SELECT ROUND(SUM(CASE WHEN C_TIPO = 'A' THEN TOTA WHEN C_TIPO IN ('B', 'C') THEN -TOTA "
      "ELSE 0 END), 2) FROM proc WHERE DATA = 41152");
  ASSERT_TRUE(soma.passo());
  EXPECT_NEAR(liquido, soma.coluna(0).comoReal(), 0.005);
}

// The social security file and INSS's file of a processed month: the full path on stdout; every
// refusal with its exit code and message, and nothing left in the destination.
TEST_F(CliInstaladoTest, ExportarSegurancaSocial) {
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  PastaTemporaria destino;
  const std::string comando = pasta + "exportar-seguranca-social ";
  const std::string agosto = "--desde-data 2012-08-01 --ate-data 2012-08-31 ";
  const std::string para = "--destino '" + destino.caminho().string() + "'";
  const auto vazia = [&] { return fs::is_empty(destino.caminho()); };

  // The test firm's NIF has 10 digits: written whole, as the layout says.
  Resultado r = Correr(comando + "--firma 999 " + agosto + para);
  EXPECT_EQ(r.saida, 0) << r.err;
  const fs::path longo = destino / "DRI_5417123456_999_08.txt";
  EXPECT_EQ(r.out, longo.string() + "\n");
  fs::remove(longo);
  EXPECT_TRUE(vazia());

  const fs::path inss = destino / "0010023452012080.txt";
  r = Correr(comando + "--firma 999 " + agosto + para + " --formato inss");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(r.out, inss.string() + "\n");
  EXPECT_TRUE(fs::exists(inss));
  fs::remove(inss);

  {
    BaseDados comum("comum");
    ASSERT_FALSE(comum.abrir(programa / "UserQvl/DbFirmas.abs", ""));
    ASSERT_FALSE(comum.executar("UPDATE firm SET NFiscal = '541712345' WHERE CODI = '999'"));
  }
  r = Correr(comando + "--firma 999 " + agosto + para);
  EXPECT_EQ(r.saida, 0) << r.err;
  const fs::path dri = destino / "DRI_541712345_999_08.txt";
  EXPECT_EQ(r.out, dri.string() + "\n");
  EXPECT_TRUE(LerBytes(dri).starts_with("R0RC4008  01"));
  fs::remove(dri);

  PastaTemporaria protegida;
  fs::permissions(protegida.caminho(), fs::perms::owner_read | fs::perms::owner_exec);
  const struct {
    std::string opcoes;
    int saida;
    const char* mensagem;
  } recusas[] = {
      {agosto + para, 2, "falta --firma"},
      {"--firma nan " + agosto + para, 2, "--firma inválida"},
      {"--firma 5 " + agosto + para, 1, "A firma 005 não existe."},
      {"--firma 999 --ate-data 2012-08-31 " + para, 2, "falta --desde-data"},
      {"--firma 999 --desde-data 2012-08-31 --ate-data 2012-08-01 " + para, 2, "posterior"},
      {"--firma 999 --desde-data 1899-12-01 --ate-data 2012-08-31 " + para, 2, "--desde-data"},
      {"--firma 999 --desde-data 2012-08-01 --ate-data 2100-01-31 " + para, 2, "--ate-data"},
      {"--firma 999 " + agosto, 2, "falta --destino"},
      {"--firma 999 " + agosto + para + " --formato pdf", 2, "--formato inválido"},
      {"--firma 999 " + agosto + para + " --formato dri --formato inss", 2, "mais de uma vez"},
      {"--firma 999 " + agosto + "--destino '" + (destino / "nao-existe").string() + "'", 2,
       "A pasta de destino não existe"},
      {"--firma 999 " + agosto + "--destino '" + protegida.caminho().string() + "'", 2,
       "sem permissão de escrita"},
  };
  for (const auto& caso : recusas) {
    r = Correr(comando + caso.opcoes);
    EXPECT_EQ(r.saida, caso.saida) << caso.opcoes << "\n" << r.err;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.opcoes << "\n" << r.err;
    EXPECT_EQ(r.out, "") << caso.opcoes;
  }
  EXPECT_TRUE(vazia());
  EXPECT_TRUE(fs::is_empty(protegida.caminho()));
  fs::permissions(protegida.caminho(), fs::perms::owner_all);
}

// The annual accumulations and the declaration file from the command line: what each did,
// and every refused value refused before anything is written.
TEST_F(CliInstaladoTest, AcumuladosAnuaisEDeclaracaoAnual) {
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-08-31").saida, 0);
  Resultado r = Correr(pasta + "recalcular-acumulados --firma 999 --ano 2012");
  ASSERT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(r.out,
            "Os acumulados do ano 2012 foram recalculados. (11 linhas gravadas, funcionários 0 a "
            "9999.)\n");
  const fs::path destino = programa / "declaracao";
  fs::create_directory(destino);
  r = Correr(pasta + "exportar-declaracao-anual --firma 999 --ano 2012 --data-declaracao " +
             "2013-02-15 --destino '" + destino.string() + "'");
  ASSERT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(r.out, "Exportação terminada. 20 registos: " +
                       (destino / "DARC_999_2012.asc").string() + "\n");
  EXPECT_TRUE(LerBytes(destino / "DARC_999_2012.asc").starts_with("001ASCII1020130215"));
  r = Correr(pasta + "limpar-acumulados --firma 999 --ano 2012 --desde 5 --ate 7");
  ASSERT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(r.out,
            "Os acumulados do ano 2012 foram anulados. (3 linhas apagadas, funcionários 5 a 7.)\n");

  fs::create_directory(programa / "so-leitura");
  fs::permissions(programa / "so-leitura", fs::perms::owner_read | fs::perms::owner_exec);
  const std::string exportar =
      "exportar-declaracao-anual --firma 999 --data-declaracao 2013-02-15 ";
  const std::string aqui = " --destino '" + destino.string() + "'";
  struct Caso {
    std::string argumentos;
    int saida;
    const char* mensagem;
  };
  std::vector<Caso> casos = {
      {"recalcular-acumulados --ano 2012", 2, "falta --firma."},
      {"recalcular-acumulados --firma 999", 2, "falta --ano."},
      {"recalcular-acumulados --firma 999 --ano nan", 2, "--ano inválido: nan (1900 a 2999)."},
      {"recalcular-acumulados --firma 999 --ano 3000", 2, "--ano inválido: 3000"},
      {"recalcular-acumulados --firma 999 --ano 2012 --desde 8 --ate 7", 2,
       "--desde 8 é maior do que --ate 7."},
      {"recalcular-acumulados --firma 999 --ano 2012 --ate 10000", 2, "--ate inválido: 10000"},
      {"recalcular-acumulados --firma 999 --ano 2012 --ano 2013", 2,
       "a opção --ano foi indicada mais de uma vez."},
      {"recalcular-acumulados --firma 998 --ano 2012", 1, "A firma 998 não existe."},
      {"limpar-acumulados --firma 999 --ano 1899", 2, "--ano inválido: 1899"},
      {"limpar-acumulados --firma 999 --ano 2012 --desde -1", 2, "--desde inválido: -1"},
      {"limpar-acumulados --firma 998 --ano 2012", 1, "A firma 998 não existe."},
      {exportar + "--ano 2101" + aqui, 2, "--ano inválido: 2101 (1900 a 2100)."},
      {exportar + "--ano 2012", 2, "falta --destino."},
      {"exportar-declaracao-anual --firma 999 --ano 2012" + aqui, 2, "falta --data-declaracao."},
      {"exportar-declaracao-anual --firma 999 --ano 2012 --data-declaracao 2100-01-01" + aqui, 2,
       "data inválida: 2100-01-01"},
      {"exportar-declaracao-anual --firma 999 --ano 2012 --data-declaracao nan" + aqui, 2,
       "data inválida: nan"},
      {exportar + "--ano 2012 --desde 9 --ate 1" + aqui, 2, "--desde 9 é maior do que --ate 1."},
      {exportar + "--ano 2012 --destino '" + (programa / "nao-existe").string() + "'", 2,
       "A pasta de destino não existe"},
      {"exportar-declaracao-anual --firma 998 --ano 2012 --data-declaracao 2013-02-15" + aqui, 1,
       "A firma 998 não existe."},
  };
  // Permissions do not stop the superuser.
  if (geteuid() != 0) {
    casos.push_back({exportar + "--ano 2012 --destino '" + (programa / "so-leitura").string() + "'",
                     2, "Não é possível escrever na pasta de destino"});
  }
  const std::string antes = LerBytes(destino / "DARC_999_2012.asc");
  for (const Caso& caso : casos) {
    r = Correr(pasta + caso.argumentos);
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos << "\n" << r.err;
    EXPECT_NE(r.err.find(caso.mensagem), std::string::npos) << caso.argumentos << "\n" << r.err;
    EXPECT_EQ(r.out, "") << caso.argumentos;
  }
  EXPECT_EQ(LerBytes(destino / "DARC_999_2012.asc"), antes);
  EXPECT_EQ(std::distance(fs::directory_iterator(destino), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_empty(programa / "so-leitura"));
  BaseDados base("teste");
  ASSERT_FALSE(base.abrir(programa / "UserQvl/Firma999.abs", ""));
  Instrucao contar = base.preparar("SELECT COUNT(*) FROM rend");
  ASSERT_TRUE(contar.passo());
  EXPECT_EQ(contar.coluna(0).comoInteiro(), 8) << "11 recalculated, 3 cleared, nothing else";
}

// The personnel tables file into the folder given, and the command's refusals.
TEST_F(CliInstaladoTest, QuadrosDePessoalNaPastaIndicada) {
  ASSERT_EQ(Correr(pasta + "processar --firma 999 --data 2012-10-31").saida, 0);
  PastaTemporaria destino;
  const std::string para = " --destino '" + destino.caminho().string() + "'";
  VerRecusas(
      "exportar-quadros-pessoal", destino.caminho(),
      {
          Recusa{("--firma 999 --ano 2011" + para).c_str(), 1, "Não há processamentos em Outubro"},
          Recusa{("--firma 5 --ano 2012" + para).c_str(), 1, "A firma 005 não existe."},
          Recusa{("--firma 999 --ano nan" + para).c_str(), 2, "--ano inválido"},
          Recusa{("--firma 999 --ano 1899" + para).c_str(), 2, "--ano inválido"},
          Recusa{("--firma 999 --ano 2012 --ano 2013" + para).c_str(), 2, "mais de uma vez"},
          Recusa{("--firma 999" + para).c_str(), 2, "falta --ano"},
          Recusa{("--ano 2012" + para).c_str(), 2, "falta --firma"},
          Recusa{("--firma x --ano 2012" + para).c_str(), 2, "--firma inválida"},
          Recusa{"--firma 999 --ano 2012", 2, "falta --destino"},
          Recusa{("--firma 999 --ano 2012 --destino '" + (destino / "nada").string() + "'").c_str(),
                 2, "A pasta de destino não existe"},
          Recusa{("--firma 999 --ano 2012 --pdf x.pdf" + para).c_str(), 2, "opção desconhecida"},
      });
  const Resultado r = Correr(pasta + "exportar-quadros-pessoal --firma 999 --ano 2012" + para);
  EXPECT_EQ(r.saida, 0) << r.err;
  const fs::path ficheiro = destino / "5417123456_2012.txt";
  EXPECT_EQ(r.out, ficheiro.string() + "\n");
  const std::string bytes = LerBytes(ficheiro);
  // The eleven active employees processed in October, each on a record 40.
  std::size_t registos40 = 0;
  for (std::size_t i = 0; (i = bytes.find("\r\n40", i)) != std::string::npos; i += 2)
    ++registos40;
  EXPECT_TRUE(bytes.starts_with("00"));
  EXPECT_EQ(registos40, 11u);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(destino.caminho()), {}).size(), 1u);
}

TEST_F(CliInstaladoTest, ImportarVersaoAntiga) {
  PastaTemporaria antigos;
  EscreverDBF(programa.caminho(), antigos.caminho(), "firm",
              {{{"CODI", "1"}, {"NOME", "Firma antiga"}}});
  EscreverDBF(programa.caminho(), antigos / "001", "func", {});
  PastaTemporaria vazia;
  const std::string origem = " --origem '" + antigos.caminho().string() + "'";
  const std::string comum = LerBytes(programa / "UserQvl/DbFirmas.abs");
  VerRecusas(
      "importar", vazia.caminho(),
      {
          Recusa{origem.c_str(), 2, "acrescente --confirmar"},
          Recusa{"--confirmar", 2, "falta --origem"},
          Recusa{("--confirmar --origem '" + (vazia / "nada").string() + "'").c_str(), 2,
                 "não existe"},
          Recusa{("--confirmar --origem '" + vazia.caminho().string() + "'").c_str(), 2,
                 "não tem o ficheiro de firmas FIRM.DBF"},
          Recusa{(origem + " --confirmar --sem func,xpto").c_str(), 2,
                 "tabela desconhecida em --sem: \"xpto\""},
          Recusa{(origem + " --confirmar --sem func --sem proc").c_str(), 2, "mais de uma vez"},
          Recusa{(origem + " --confirmar --confirmar").c_str(), 2, "mais de uma vez"},
      });
  EXPECT_EQ(LerBytes(programa / "UserQvl/DbFirmas.abs"), comum);
  EXPECT_FALSE(fs::exists(programa / "Backups"));

  const Resultado r =
      Correr(pasta + "importar" + origem +
             " --confirmar --sem grup,abon,habi,irs,irt,parm,prof,sind,situ,cate,cont,crss,cust,"
             "esta,paga,regi,segu,PROC,auto,feri,obse,rend");
  EXPECT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("FIRM.dbf: 1 lidos, 1 importados, 0 apagados, 0 vazios, 0 rejeitados\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("FUNC.dbf da firma 001: 0 lidos, 0 importados"), std::string::npos) << r.out;
  const std::string rotulo = "Cópia dos dados anteriores: ";
  const std::size_t copia = r.out.find(rotulo);
  ASSERT_NE(copia, std::string::npos) << r.out;
  const std::size_t inicio = copia + rotulo.size();
  const std::string arquivo = r.out.substr(inicio, r.out.find('\n', inicio) - inicio);
  EXPECT_TRUE(fs::is_regular_file(arquivo)) << arquivo;
  EXPECT_TRUE(fs::exists(programa / "UserQvl/Firma001.abs"));
  EXPECT_TRUE(fs::exists(programa / "UserQvl/Firma999.abs"));
}
