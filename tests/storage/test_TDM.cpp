/*
 * Runs the data module against real database files in a program folder: first the initial copies
 * are put in place, then the common database opens, then a firm's, and after that records are
 * saved. Most tests follow that path, with any damage to the files done after Instalar and before
 * DataModuleCreate, because the reaction of the opening is what they check. Results are read from
 * the datasets, from estado, from the captions kept in legendas and from the messages gathered in
 * interacao, whose respostas must be filled before the call that asks. The derived fixtures start
 * further along the path, with a firm already open.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace fs = std::filesystem;

namespace {

class TDMTest : public InstalacaoTest {
 protected:
  // The callback is hooked up before a test opens anything, so the captions of the very first
  // opening are caught as well.
  void SetUp() override {
    dm->AoMostrarEstado = [this](const LegendasFirma& l) { legendas = l; };
  }

  // Holds a copy of the last captions shown. Each new call overwrites it, so a test sees the final
  // state and not the steps between.
  LegendasFirma legendas;
};

TEST_F(TDMTest, InstalacaoNovaAbreAFirmaDeTestes) {
  Instalar();
  EXPECT_TRUE(fs::exists(programa / "UserQvl/DbFirmas.abs"));
  EXPECT_TRUE(fs::exists(programa / "UserQvl/Firma999.abs"));
  estado.FirmaCorrente = "005";  // the last firm's file is gone: the test firm opens instead
  dm->DataModuleCreate();

  ASSERT_TRUE(dm->FirmaAberta());
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_EQ(estado.FirmaCorrente, "999");
  EXPECT_EQ(estado.NomeFirmaCorrente, "* Firma de Testes *");
  // The empty date is the case behind the two "nenhum" captions below; a firm with a date shows it
  // in their place, as firm 002 does further down.
  EXPECT_TRUE(estado.DataProcessamento.vazia());
  EXPECT_EQ(legendas.menuFirma, "Firma 999");
  EXPECT_EQ(legendas.menuProcessamento, "Processamento: (nenhum)");
  EXPECT_EQ(legendas.tituloProcessamentos, "Processamentos - (nenhum seleccionado)");

  // Every dataset is open; the templates carry what the program relies on.
  EXPECT_TRUE(dm->TableAbonos.procurarChave({1}));
  EXPECT_TRUE(dm->TableAbonos.procurarChave({3}));
  for (int grupo : {30, 31, 35, 40})
    EXPECT_TRUE(dm->TableGrupos.procurarChave({grupo})) << grupo;
  // An exact count, so a template with a row missing or doubled fails here. The employees only
  // have to exist, because the checks on the automatic allowances need a current one.
  EXPECT_EQ(dm->TableIRT_AO.contar(), 14);
  EXPECT_TRUE(dm->TableUsers.procurarChave({"supervisor"}));
  EXPECT_GT(dm->TableFuncionarios.contar(), 0);
  EXPECT_TRUE(dm->cs99pa.aberta());
  EXPECT_TRUE(dm->cs99pa.vazia());
  EXPECT_TRUE(dm->ProcessamentosFeitos().empty());

  // The automatic allowances follow the employee, with the code's description beside them.
  ASSERT_TRUE(dm->TableFuncionarios.primeiro());
  // Kept now, because the move to the next employee further down changes what this column reads.
  const auto primeiro = dm->TableFuncionarios.inteiro("CODI");
  // An empty detail would read 0 for C_FUNC and hide the real cause of the failure, so the test
  // stops here instead.
  ASSERT_FALSE(dm->TbAutoProc.vazia());
  EXPECT_EQ(dm->TbAutoProc.inteiro("C_FUNC"), primeiro);
  // Puts the allowances table on the code of the current automatic row, so that the two
  // descriptions compared next belong to the same code.
  dm->TableAbonos.procurarChave({dm->TbAutoProc.valor("C_ABON")});
  EXPECT_EQ(dm->TbAutoProc.texto("AbonoDesc"), dm->TableAbonos.texto("DESC"));
  // Only the employees table is moved. The detail has to follow through its link, with no refresh
  // asked for.
  dm->TableFuncionarios.proximo();
  EXPECT_EQ(dm->TbAutoProc.inteiro("C_FUNC"), dm->TableFuncionarios.inteiro("CODI"));
}

TEST_F(TDMTest, AMemoriaEPartilhadaPelasDuasBases) {
  InstalarEAbrir();
  ASSERT_TRUE(dm->FirmaAberta());
  // A report script fills a work table through one database and reads it through the other.
  ASSERT_FALSE(dm->DatabaseComum.executar("CREATE TABLE MEMORY.CS91 (CODI SMALLINT)"));
  // executar returns an error object that is true when something failed, so ASSERT_FALSE means the
  // statement worked. The table is created and filled through the common database, and the count
  // below goes through the firm's.
  ASSERT_FALSE(dm->DatabaseComum.executar("INSERT INTO MEMORY.CS91 SELECT CODI FROM abon"));
  Instrucao contagem = dm->DatabaseFirma.preparar("SELECT count(*) FROM MEMORY.CS91");
  ASSERT_TRUE(contagem.passo());
  EXPECT_EQ(contagem.coluna(0).comoInteiro(), dm->TableAbonos.contar());

  // The engine's work table is there too, empty, and its rows show through its dataset.
  ASSERT_FALSE(
      dm->DatabaseFirma.executar("INSERT INTO MEMORY.cs99pa (MC_ABON, MTOTA) VALUES (1, 150000)"));
  // The row went in by SQL and not through the dataset, which was read while the table was empty,
  // so it must read again before it has a current row.
  dm->cs99pa.refrescar();
  EXPECT_EQ(dm->cs99pa.real("MTOTA"), 150000.0);
}

TEST_F(TDMTest, CopiasIniciaisNuncaSubstituemUmFicheiro) {
  fs::create_directories(programa / "UserQvl");
  // The planted text is not even a database. The name being taken is enough to stop the copy,
  // whatever the file holds.
  EscreverBytes(programa / "UserQvl/Firma999.abs", "os dados de alguém");
  Instalar();
  EXPECT_EQ(LerBytes(programa / "UserQvl/Firma999.abs"), "os dados de alguém");
  EXPECT_TRUE(fs::exists(programa / "UserQvl/DbFirmas.abs"));

  fs::remove(programa / "UserQvl/DbFirmas.abs");
  // Both the working file and its template go, so the second Instalar has nothing to copy from.
  // Firma999.abs is still in place and needs no copy, which is why exactly one message is
  // expected.
  fs::remove(programa / "System/Data/Std_DbFirmas.abs");
  Instalar();
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].titulo, "Erro de Acesso à Pasta do Sistema do Programa");
  EXPECT_NE(interacao.mensagens[0].texto.find("Ficheiro não encontrado:  Std_DbFirmas.abs"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(programa / "UserQvl/DbFirmas.abs"));
}

TEST_F(TDMTest, FirmaQueNaoEstaNaTabelaAbreAFirmaDeTestes) {
  InstalarEAbrir();
  EXPECT_TRUE(dm->AbrirFirma("123"));
  EXPECT_EQ(estado.FirmaCorrente, "999");
  EXPECT_EQ(legendas.menuFirma, "Firma 999");

  // Without the test firm's row the file still opens, under its own number and no name; the
  // other firm the list stands on is not taken for it.
  dm->TableFirmas.inserir();
  dm->TableFirmas.definir("CODI", "002");
  dm->TableFirmas.definir("NOME", "Outra");
  ASSERT_TRUE(dm->TableFirmas.gravar());
  // Deleted by SQL, behind the dataset's back, so TableFirmas has to be refreshed before
  // AbrirFirma looks the firm up in it.
  dm->DatabaseComum.executar("DELETE FROM firm WHERE CODI = '999'");
  dm->TableFirmas.refrescar();
  EXPECT_TRUE(dm->AbrirFirma("123"));
  EXPECT_EQ(estado.FirmaCorrente, "999");
  EXPECT_EQ(estado.NomeFirmaCorrente, "");
  EXPECT_TRUE(interacao.mensagens.empty());

  // With no file either, nothing is offered or created.
  dm->FecharBasesDados();
  fs::remove(programa / "UserQvl/Firma999.abs");
  dm->AbrirBasesDados();
  EXPECT_FALSE(dm->FirmaAberta());
  EXPECT_TRUE(interacao.mensagens.empty());
  // Firm 002 is still in the list without a file. Falling back to it would show up here as a new
  // file, or above as a question.
  EXPECT_FALSE(fs::exists(programa / "UserQvl/Firma002.abs"));
}

// Starts with the test firm open and a second firm that is listed but has no file, the state in
// which AbrirFirma asks whether to create one.
class FirmaSemFicheiroTest : public TDMTest {
 protected:
  void SetUp() override {
    TDMTest::SetUp();
    InstalarEAbrir();
    // Firm 002 exists in the list, with a date and an ampersand in its name, but has no file.
    dm->TableFirmas.inserir();
    dm->TableFirmas.definir("CODI", "002");
    dm->TableFirmas.definir("NOME", "Silva & Filhos, Lda");
    dm->TableFirmas.definir("DAT_PROC", *Data::DeDiaMesAno(31, 1, 2012));
    // A fatal failure inside SetUp keeps the test body from running, so no test goes on without
    // firm 002 in the list.
    ASSERT_TRUE(dm->TableFirmas.gravar());
  }
};

TEST_F(FirmaSemFicheiroTest, RecusarACriacaoDeixaSemFirma) {
  interacao.respostas = {mbNao};
  EXPECT_FALSE(dm->AbrirFirma("002"));
  // The test firm was open before the call. Refusing does not go back to it: its datasets are
  // closed and the captions say that no firm is selected.
  EXPECT_FALSE(dm->FirmaAberta());
  EXPECT_FALSE(dm->TableFuncionarios.aberta());
  EXPECT_EQ(legendas.menuFirma, "Firma: nenhuma seleccionada");
  EXPECT_EQ(legendas.rotuloFirma, "");
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  const auto& pergunta = interacao.mensagens[0];
  EXPECT_EQ(pergunta.titulo, " Erro de abertura da firma 002");
  EXPECT_EQ(pergunta.tipo, mtErro);
  EXPECT_EQ(pergunta.botoes, mbSim | mbNao);
  EXPECT_EQ(pergunta.omissao, mbNao);
  // The capitals belong to the message only; the file itself is looked for, and created, as
  // UserQvl/Firma002.abs.
  EXPECT_EQ(pergunta.texto,
            "A Firma Número 002 não existe.\r\n\r\nO ficheiro USERQVL/FIRMA002.ABS não foi "
            "encontrado.\r\n\r\nDeseja criar o ficheiro automaticamente ?");
  EXPECT_FALSE(fs::exists(programa / "UserQvl/Firma002.abs"));
}

TEST_F(FirmaSemFicheiroTest, AceitarACriacaoCopiaOModeloEAbre) {
  interacao.respostas = {mbSim};
  ASSERT_TRUE(dm->AbrirFirma("002"));
  EXPECT_TRUE(fs::exists(programa / "UserQvl/Firma002.abs"));
  EXPECT_EQ(estado.FirmaCorrente, "002");
  // In a caption a lone ampersand marks the shortcut letter, so the name stored as "Silva &
  // Filhos" is doubled to be shown with one.
  EXPECT_EQ(legendas.rotuloFirma, "Silva && Filhos, Lda");
  EXPECT_EQ(legendas.menuProcessamento, "Processamento: 31/01/2012");
  EXPECT_EQ(legendas.tituloProcessamentos, "Processamentos - Data: 31/01/2012");
  // A new firm starts from the template of new firms: no employees, the head office.
  EXPECT_TRUE(dm->TableFuncionarios.vazia());
  EXPECT_TRUE(dm->TableEstabel.procurarChave({1}));
}

TEST_F(FirmaSemFicheiroTest, SemModeloDeFirmaNovaNadaECriado) {
  fs::remove(programa / "System/Data/Std_Firma000.abs");
  interacao.respostas = {mbSim};
  EXPECT_FALSE(dm->AbrirFirma("002"));
  EXPECT_FALSE(dm->FirmaAberta());
  // The first message is the question, answered yes; the second reports the missing template. The
  // answer alone must not leave a file behind, not even an empty one.
  ASSERT_EQ(interacao.mensagens.size(), 2u);
  EXPECT_EQ(interacao.mensagens[1].titulo, "Erro de Acesso à Pasta do Sistema do Programa");
  EXPECT_EQ(interacao.mensagens[1].texto,
            "Não foi possível encontrar o ficheiro de referência\r\npara criar a nova firma.\r\n"
            "\r\nFicheiro não encontrado:  Std_Firma000.abs");
  EXPECT_FALSE(fs::exists(programa / "UserQvl/Firma002.abs"));
}

struct FicheiroEstragado {
  // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
  // underscores and wants each name different.
  const char* nome;
  // Takes the bytes of the intact file and returns those to put in its place. A plain function
  // pointer is enough because the lambdas given below capture nothing.
  std::string (*estragar)(const std::string& original);
};

class FicheiroEstragadoTest : public TDMTest,
                              public ::testing::WithParamInterface<FicheiroEstragado> {};

TEST_P(FicheiroEstragadoTest, FirmaRecusadaEIntacta) {
  Instalar();
  const fs::path ficheiro = programa / "UserQvl/Firma999.abs";
  const std::string estragado = GetParam().estragar(LerBytes(ficheiro));
  EscreverBytes(ficheiro, estragado);

  dm->DataModuleCreate();
  EXPECT_FALSE(dm->FirmaAberta());
  // The damage stops at the firm: the common database stays open, so the list of firms can still
  // be used.
  EXPECT_TRUE(dm->TableFirmas.aberta());
  EXPECT_EQ(legendas.menuFirma, "Firma: nenhuma seleccionada");
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].tipo, mtErro);
  EXPECT_NE(interacao.mensagens[0].texto.find("UserQvl/Firma999.abs"), std::string::npos);
  // Compared byte by byte, so tables created in the empty file, or a repair tried on the cut one,
  // would fail the test.
  EXPECT_EQ(LerBytes(ficheiro), estragado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FicheiroEstragadoTest,
    ::testing::Values(FicheiroEstragado{"Aleatorio",
                                        [](const std::string& original) {
                                          std::string bytes(original.size(), '\0');
                                          for (std::size_t i = 0; i < bytes.size(); ++i) {
                                            // A fixed pattern instead of real chance, so a failure
                                            // can be repeated. It begins 13, 151, 38: for i = 1,
                                            // 7919 + 13 = 7932, and 7932 % 251 = 151.
                                            bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
                                          }
                                          return bytes;
                                        }},
                      FicheiroEstragado{"Vazio", [](const std::string&) { return std::string(); }},
                      FicheiroEstragado{"Cortado",
                                        [](const std::string& original) {
                                          // The beginning of the file survives, so looking at its
                                          // first bytes alone would not reveal the damage.
                                          return original.substr(0, original.size() / 2);
                                        }},
                      FicheiroEstragado{"SemControlo",
                                        [](const std::string&) {
                                          // A valid database of some other program.
                                          PastaTemporaria pasta;
                                          BaseDados base("outra");
                                          base.abrir(pasta / "outra.db", "", true);
                                          base.executar("CREATE TABLE notas (texto TEXT)");
                                          base.fechar();
                                          return LerBytes(pasta / "outra.db");
                                        }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TDMTest, BaseComumDeUmProgramaMaisRecenteERecusada) {
  Instalar();
  {
    // The inner block ends this connection before the bytes are taken for comparison and before
    // the data module opens the same file.
    BaseDados base("comum");
    ASSERT_FALSE(base.abrir(programa / "UserQvl/DbFirmas.abs", ""));
    base.executar("UPDATE CONTROL SET Build = 20130101");
  }
  // Taken after the UPDATE, so the comparison at the end is with the file exactly as the data
  // module found it.
  const std::string antes = LerBytes(programa / "UserQvl/DbFirmas.abs");
  dm->DataModuleCreate();
  EXPECT_FALSE(dm->DatabaseComum.aberta());
  EXPECT_FALSE(dm->FirmaAberta());
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_NE(interacao.mensagens[0].texto.find("versão mais recente"), std::string::npos);
  EXPECT_EQ(LerBytes(programa / "UserQvl/DbFirmas.abs"), antes);
}

// What stands under a database file's name and is not that database is refused as it is:
// nothing upgraded or created in it.
TEST_F(TDMTest, FicheiroQueNaoEDaquelaBaseERecusadoIntacto) {
  struct Caso {
    const char* ficheiro;
    std::function<void(const fs::path&)> preparar;
    const char* motivo;
  };
  const auto copiaDe = [this](const char* modelo) {
    // The inner lambda outlives the call that made it, so it copies the pointer to the template's
    // name. The pointer stays good because the names are string literals.
    return [this, modelo](const fs::path& destino) {
      // Instalar has already put a file at the destination, and without overwrite_existing
      // copy_file would throw.
      fs::copy_file(programa / modelo, destino, fs::copy_options::overwrite_existing);
    };
  };
  // The first two cases swap templates: each file is a sound database of this program but of the
  // other kind, so only a check of the kind can refuse it.
  const Caso casos[] = {
      {"UserQvl/Firma999.abs", copiaDe("System/Data/Std_DbFirmas.abs"),
       "o ficheiro é a base de dados comum (a de DbFirmas.abs), não a de uma firma"},
      {"UserQvl/DbFirmas.abs", copiaDe("System/Data/Std_Firma999.abs"),
       "o ficheiro é a base de dados de uma firma, não a base de dados comum"},
      {"UserQvl/Firma999.abs",
       [](const fs::path& destino) {
         fs::remove(destino);
         fs::create_directory(destino);
       },
       "no lugar do ficheiro está uma pasta, não um ficheiro de base de dados"},
  };
  for (const Caso& caso : casos) {
    // Each case starts from a complete installation. The databases left open by the previous case
    // are closed first, then the folder is emptied and filled again.
    dm->FecharBasesDados();
    fs::remove_all(programa / "UserQvl");
    Instalar();
    const fs::path ficheiro = programa / caso.ficheiro;
    caso.preparar(ficheiro);
    // A folder has no bytes to read, so an empty text stands for it, here and in the comparison at
    // the end of the loop.
    const std::string antes = fs::is_directory(ficheiro) ? "" : LerBytes(ficheiro);
    // Drops the message of the previous case, so that the count of one below speaks for this case
    // alone.
    interacao.mensagens.clear();

    dm->DataModuleCreate();
    EXPECT_FALSE(dm->FirmaAberta()) << caso.ficheiro;
    ASSERT_EQ(interacao.mensagens.size(), 1u) << caso.motivo;
    EXPECT_EQ(interacao.mensagens[0].texto, "Não é possível abrir o ficheiro " +
                                                std::string(caso.ficheiro) + ": " + caso.motivo +
                                                ".\r\n\r\nO ficheiro não foi alterado.");
    EXPECT_EQ(fs::is_directory(ficheiro) ? "" : LerBytes(ficheiro), antes) << caso.motivo;
  }
}

// A firm file made read-only opens to be read, and a save says why it cannot be done.
TEST_F(TDMTest, FirmaSoDeLeituraDizPorqueNaoGrava) {
  Instalar();
  const fs::path ficheiro = programa / "UserQvl/Firma999.abs";
  fs::permissions(ficheiro,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const std::string antes = LerBytes(ficheiro);
  dm->DataModuleCreate();
  ASSERT_TRUE(dm->FirmaAberta());
  EXPECT_TRUE(dm->DatabaseFirma.soDeLeitura());
  EXPECT_FALSE(dm->TableFuncionarios.vazia());

  // A new record can be started even on a read-only file; the refusal comes only when it is saved.
  dm->InserirProximoCodigo(dm->TableCategorias, "CODI", 99);
  dm->TableCategorias.definir("DESC", "Nova");
  EXPECT_EQ(dm->GravarRegisto(dm->TableCategorias, "CODI"), 3);
  ASSERT_FALSE(interacao.mensagens.empty());
  EXPECT_EQ(interacao.mensagens.back().texto,
            "o ficheiro Firma999.abs é só de leitura: não há permissão para o alterar");
  // Closed before the comparison, so that anything written on closing would be noticed too.
  dm->FecharBasesDados();
  EXPECT_EQ(LerBytes(ficheiro), antes);
}

// A copy killed part-way leaves its temporary beside the file; the next start removes it, and
// only it.
TEST_F(TDMTest, CopiasInterrompidasSaoApagadasNoArranque) {
  fs::create_directories(programa / "UserQvl");
  const auto criar = [this](const char* nome) {
    EscreverBytes(programa / "UserQvl" / nome, "meia cópia");
    return programa / "UserQvl" / nome;
  };
  // The form recognised is the database file's name, then ".temporario-", then six letters or
  // digits.
  const fs::path abandonada = criar("DbFirmas.abs.temporario-a1B2c3");
  const fs::path emCurso = criar("Firma002.abs.temporario-Zz09yY");
  // Each name breaks the form in one place: no temporary mark, a file that is not .abs, a hyphen
  // among the six characters, and an extension after them.
  const std::vector<fs::path> alheios = {
      criar("Firma003.abs.antigo"), criar("notas.txt.temporario-a1B2c3"),
      criar("Firma004.abs.temporario-a1-2c3"), criar("Firma005.abs.temporario-a1B2c3.zip")};
  // Another workstation's copy still running holds its temporary locked.
  const int descritor = open(emCurso.c_str(), O_RDONLY);
  // flock locks belong to the open file and not to the process, so Instalar, opening the same file
  // again, meets this lock as it would another program's.
  ASSERT_EQ(flock(descritor, LOCK_EX), 0);

  Instalar();
  EXPECT_FALSE(fs::exists(abandonada));
  EXPECT_TRUE(fs::exists(emCurso));
  for (const fs::path& alheio : alheios)
    EXPECT_TRUE(fs::exists(alheio)) << alheio;
  EXPECT_TRUE(fs::exists(programa / "UserQvl/DbFirmas.abs"));

  // Closing the only descriptor releases the lock, so the next start can take the file for
  // abandoned and remove it.
  close(descritor);
  Instalar();
  EXPECT_FALSE(fs::exists(emCurso));
}

class RegistoTest : public TDMTest {
 protected:
  void SetUp() override {
    TDMTest::SetUp();
    InstalarEAbrir();
    ASSERT_TRUE(dm->FirmaAberta());
  }
  // Leaves exactly these codes in the firm's category table.
  void Categorias(const std::vector<int>& codigos) {
    // Plain SQL does not pass through the dataset's checks or its list of rows, hence the refresh
    // at the end.
    dm->DatabaseFirma.executar("DELETE FROM cate");
    for (int codigo : codigos) {
      dm->DatabaseFirma.executar("INSERT INTO cate (CODI, DESC) VALUES (?, ?)",
                                 {Valor(codigo), Valor("Categoria " + std::to_string(codigo))});
    }
    dm->TableCategorias.refrescar();
  }
};

TEST_F(RegistoTest, InserirProximoCodigo) {
  struct Caso {
    std::vector<int> codigos;
    int proposto;
  };
  // The proposal is the largest code plus one, with 99 left aside when there are others: {1, 2, 3,
  // 99} gives 3 + 1 = 4. Gaps are not filled, so {5} gives 6, and an empty table starts at 1. With
  // 99 alone the result is 100, which the code's range refuses on saving.
  const Caso casos[] = {{{1, 2, 3, 99}, 4}, {{}, 1}, {{99}, 100}, {{5}, 6}};
  for (const Caso& caso : casos) {
    Categorias(caso.codigos);
    EXPECT_EQ(dm->InserirProximoCodigo(dm->TableCategorias, "CODI", 99), caso.proposto);
    EXPECT_EQ(dm->TableCategorias.estado(), EstadoTabela::Inserir);
    EXPECT_EQ(dm->TableCategorias.inteiro("CODI"), caso.proposto);
    dm->CancelarEdicao(dm->TableCategorias);
    EXPECT_EQ(dm->TableCategorias.estado(), EstadoTabela::Navegar);
  }
}

// The results seen here are 0 for saved or nothing to save, 2 for a code of zero and 3 for another
// failure; 1, a repeated code, has its own test below. After a failure the record stays in
// insertion with its values.
TEST_F(RegistoTest, GravarRegistoClassificaOResultado) {
  Categorias({1, 2});
  // Nothing to save.
  EXPECT_EQ(dm->GravarRegisto(dm->TableCategorias, "CODI"), 0);

  // A new record with code 0: the warning sound, nothing saved.
  dm->TableCategorias.inserir();
  EXPECT_EQ(dm->GravarRegisto(dm->TableCategorias, "CODI"), 2);
  EXPECT_EQ(interacao.sons.back(), Som::Aviso);
  EXPECT_EQ(dm->TableCategorias.estado(), EstadoTabela::Inserir);
  dm->CancelarEdicao(dm->TableCategorias);

  // The code's range refuses 100 with the standard message: another failure.
  dm->InserirProximoCodigo(dm->TableCategorias, "CODI", 99);
  // Replaces the proposed 3 with a code just past the range.
  dm->TableCategorias.definir("CODI", 100);
  EXPECT_EQ(dm->GravarRegisto(dm->TableCategorias, "CODI"), 3);
  EXPECT_EQ(interacao.mensagens.back().texto,
            "100 não é um valor válido para o campo 'Código'. Valores válidos entre 1 e 99");
  EXPECT_EQ(dm->TableCategorias.estado(), EstadoTabela::Inserir);

  // Still the record that was refused above: correcting the code is enough to save it, and the two
  // rows become three.
  dm->TableCategorias.definir("CODI", 3);
  EXPECT_EQ(dm->GravarRegisto(dm->TableCategorias, "CODI"), 0);
  EXPECT_EQ(dm->TableCategorias.contar(), 3);
}

TEST_F(RegistoTest, CodigoRepetidoNumaChaveUnica) {
  dm->InserirProximoCodigo(dm->TableHabilitacoes, "CODI", 99);
  // Replaces the free code just proposed with 1, which the firm's template already uses.
  dm->TableHabilitacoes.definir("CODI", 1);
  dm->TableHabilitacoes.definir("DESC", "Repetida");
  EXPECT_EQ(dm->GravarRegisto(dm->TableHabilitacoes, "CODI"), 1);
  // The return value only classifies the failure; the code of the error behind it is kept here.
  EXPECT_EQ(dm->UltimoErroGravacao, -8);
  EXPECT_EQ(interacao.mensagens.back().titulo, " Erro: Código repetido");
  EXPECT_EQ(interacao.mensagens.back().texto,
            "Já existe um registo com esse código. Por favor \r\n"
            "introduza um código válido e tente novamente.");
  EXPECT_EQ(dm->TableHabilitacoes.estado(), EstadoTabela::Inserir);
}

TEST_F(RegistoTest, ProcessamentosFeitosPorData) {
  for (const auto& [funcionario, dia] : {std::pair{1, 31}, {2, 31}, {1, 29}}) {
    dm->DatabaseFirma.executar(
        "INSERT INTO proc (C_FUNC, DATA, C_ABON, TOTA) VALUES (?, ?, 1, 1)",
        {Valor(funcionario), Valor(*Data::DeDiaMesAno(dia, 1 + (dia == 29), 2012))});
  }
  // Three rows but two dates: 31 January, shared by two employees, is listed once, and the earlier
  // date comes first.
  const std::vector<Data> esperadas = {*Data::DeDiaMesAno(31, 1, 2012),
                                       *Data::DeDiaMesAno(29, 2, 2012)};
  EXPECT_EQ(dm->ProcessamentosFeitos(), esperadas);
}

}  // namespace
