/*
 * Ages an installed database file by hand, lets the program open it, and checks what the upgrade
 * did. EnvelhecerComum strips the common file back to a chosen build, dm->DataModuleCreate() then
 * opens the databases and upgrades them, and Consultar reads the outcome through a connection of
 * its own. Upgrade notices gather in avisos and error messages in interacao. Ageing has to come
 * after Instalar and before DataModuleCreate, because the steps run on opening. The last two tests
 * treat the file of firm 999 in the same way.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace fs = std::filesystem;

namespace {

// Turns the installed common database back into a file of an older build: the columns, table
// and rows the later upgrades add are taken out again, and the old group names and code 32
// put back.
void EnvelhecerComum(const fs::path& ficheiro, int build) {
  BaseDados base("antiga");
  // The error object converts to true on failure, hence ASSERT_FALSE. A failed ASSERT leaves only
  // this function, or only the lambda below, and the calling test goes on.
  ASSERT_FALSE(base.abrir(ficheiro, ""));
  const auto executar = [&base](const std::string& sql) {
    ASSERT_FALSE(base.executar(sql)) << sql;
  };
  // The stamp decides where the upgrade starts, so it has to agree with the columns and tables
  // removed below.
  executar("UPDATE CONTROL SET Build = " + std::to_string(build) + ", Version = '3.0.00'");
  executar(
      "UPDATE abon SET C_TIPO = 'A', SELO = 1, SIND = 1, SEGU = 1, ISEN = 5, C_COMP = 2 "
      "WHERE CODI = 32");
  executar("UPDATE grup SET DESC = 'Seg. Social (Funcionário)' WHERE CODI = 30");
  executar("UPDATE grup SET DESC = 'I.R.S.' WHERE CODI = 31");
  executar("UPDATE grup SET DESC = 'Seg. Social (Patronato)' WHERE CODI = 40");
  // Each threshold is the build that brought in what its block removes. The comparison is strict,
  // so a file of exactly that build keeps it: for 20111005 the table, both NIF columns and
  // FirmaAtiva go, while IRS2 and group 35 stay.
  if (build < 20120812) executar("DROP TABLE IRT_AO");
  if (build < 20120220) {
    executar("ALTER TABLE firm DROP COLUMN NIF_Rep");
    executar("ALTER TABLE firm DROP COLUMN NIF_TOC");
  }
  if (build < 20120101) executar("ALTER TABLE firm DROP COLUMN FirmaAtiva");
  if (build < 20111005) {
    executar("ALTER TABLE abon DROP COLUMN IRS2");
    executar("DELETE FROM grup WHERE CODI = 35");
  }
  if (build < 20080224) {
    executar("ALTER TABLE firm DROP COLUMN CodDisConFre");
    executar("ALTER TABLE firm DROP COLUMN EMail");
    executar("ALTER TABLE habi DROP COLUMN CodigoQP");
    executar("ALTER TABLE irt DROP COLUMN CodIRCT");
    executar("ALTER TABLE prof DROP COLUMN CodigoQP");
  }
}

class ActualizacaoTest : public InstalacaoTest {
 protected:
  void SetUp() override {
    // Hooked up before any database is opened, so that no upgrade notice is missed.
    dm->AoActualizar = [this](const std::string& texto) { avisos.push_back(texto); };
    Instalar();
  }
  fs::path Comum() const { return programa / "UserQvl/DbFirmas.abs"; }
  // The file as the program sees it after the upgrade, through a fresh connection.
  Valor Consultar(const std::string& sql) {
    // Opening the file separately shows what was really stored, not what the program's datasets
    // hold. A query without rows gives an empty Valor.
    BaseDados base("verificar");
    base.abrir(Comum(), "");
    Instrucao consulta = base.preparar(sql);
    return consulta.passo() ? consulta.coluna(0) : Valor();
  }
  // A missing group comes back as "", which is how a test tells that the row was never added.
  std::string Grupo(int codigo) {
    return Consultar("SELECT DESC FROM grup WHERE CODI = " + std::to_string(codigo)).comoTexto();
  }

  std::vector<std::string> avisos;
};

TEST_F(ActualizacaoTest, DesdeOBuild20080224) {
  // 20080224 is not below itself, so the columns of that step are left in place and everything
  // newer is taken out.
  EnvelhecerComum(Comum(), 20080224);
  dm->DataModuleCreate();
  ASSERT_TRUE(dm->FirmaAberta());
  // A single notice: the common file was upgraded and the firm's file, which was not aged, needed
  // nothing.
  EXPECT_EQ(avisos, std::vector<std::string>{"A actualizar os ficheiros comuns ..."});
  EXPECT_TRUE(interacao.mensagens.empty());
  // Every later step ran…
  EXPECT_EQ(Consultar("SELECT count(*) FROM IRT_AO").comoInteiro(), 14);
  EXPECT_EQ(Consultar("SELECT Taxa FROM IRT_AO WHERE Codigo = 14").comoReal(), 17.0);
  EXPECT_EQ(Grupo(35), "Taxa Especial");
  EXPECT_EQ(Grupo(30), "INSS (Funcionário)");
  EXPECT_EQ(Grupo(31), "IRT");
  EXPECT_EQ(Grupo(40), "INSS (Patronato)");
  // Rows that were there before the column get nine zeros, not NULL.
  EXPECT_EQ(Consultar("SELECT NIF_Rep FROM firm WHERE CODI = '999'").comoTexto(), "000000000");
  EXPECT_TRUE(Consultar("SELECT FirmaAtiva FROM firm WHERE CODI = '999'").comoBooleano());
  // … and the one of its own build did not: code 32 keeps its old values.
  EXPECT_EQ(Consultar("SELECT C_TIPO FROM abon WHERE CODI = 32").comoTexto(), "A");
  EXPECT_EQ(Consultar("SELECT Build FROM CONTROL").comoInteiro(), 20120812);
  EXPECT_EQ(Consultar("SELECT Version FROM CONTROL").comoTexto(), "3.3.00");
  // The datasets see the new columns.
  EXPECT_TRUE(dm->TableFirmas.booleano("FirmaAtiva"));
}

TEST_F(ActualizacaoTest, DesdeOBuild20111005GuardaOsEscaloesQueJaExistem) {
  EnvelhecerComum(Comum(), 20111005);
  {
    // This file already has the brackets table, with rows of its own.
    BaseDados base("antiga");
    base.abrir(Comum(), "");
    // Ageing to 20111005 dropped IRT_AO, so it can be created here with two rows in place of the
    // usual 14.
    base.executar(
        "CREATE TABLE IRT_AO (Codigo SMALLINT NOT NULL, Minimo FLOAT, Maximo FLOAT, "
        "ValMin FLOAT, Taxa FLOAT)");
    base.executar("INSERT INTO IRT_AO VALUES (1, 0, 34450, 0, 0), (2, 34451, 999999999, 0, 10)");
    // Ageing left group 35 in, since 20111005 is not below its own threshold. It is deleted here
    // to show that the step does not run again.
    base.executar("DELETE FROM grup WHERE CODI = 35");
  }
  dm->DataModuleCreate();
  // Still two rows: the upgrade fills the brackets only when it creates the table itself.
  EXPECT_EQ(Consultar("SELECT count(*) FROM IRT_AO").comoInteiro(), 2);
  EXPECT_EQ(Consultar("SELECT Maximo FROM IRT_AO WHERE Codigo = 1").comoReal(), 34450.0);
  // Group 35 arrives with the 20111005 step, which this file had already passed.
  EXPECT_EQ(Grupo(35), "");
  EXPECT_EQ(Grupo(31), "IRT");
  EXPECT_EQ(Consultar("SELECT NIF_TOC FROM firm WHERE CODI = '999'").comoTexto(), "000000000");
  EXPECT_EQ(Consultar("SELECT C_TIPO FROM abon WHERE CODI = 32").comoTexto(), "A");
  EXPECT_EQ(Consultar("SELECT Build FROM CONTROL").comoInteiro(), 20120812);
}

TEST_F(ActualizacaoTest, DesdeOBuild20120220SoCriaOsEscaloesEMudaOsNomes) {
  // Of the thresholds only 20120812 lies above this build, so the ageing drops just IRT_AO and
  // resets the names.
  EnvelhecerComum(Comum(), 20120220);
  dm->DataModuleCreate();
  EXPECT_EQ(Consultar("SELECT count(*) FROM IRT_AO").comoInteiro(), 14);
  EXPECT_EQ(Grupo(40), "INSS (Patronato)");
  EXPECT_EQ(Consultar("SELECT C_TIPO FROM abon WHERE CODI = 32").comoTexto(), "A");
}

TEST_F(ActualizacaoTest, OCodigo32SoECorrigidoComDescricaoEGrupoExactos) {
  struct Caso {
    const char* descricao;
    int grupo;
    const char* tipo;
  };
  // The first case matches exactly and is corrected to "B". The second differs by one trailing
  // space and the third by its group, 21 for 20, so both keep the "A" set by the ageing.
  for (const Caso& caso :
       {Caso{"Falta (dias vencimento)", 20, "B"}, Caso{"Falta (dias vencimento) ", 20, "A"},
        Caso{"Falta (dias vencimento)", 21, "A"}}) {
    // Each case starts from a new common file. The databases are closed before it is removed, and
    // the models are copied back before it is aged again.
    dm->FecharBasesDados();
    fs::remove(Comum());
    dm->CopiarModelosIniciais();
    // 20070101 comes before 20080224, the step that corrects code 32, so here that step does run.
    EnvelhecerComum(Comum(), 20070101);
    {
      BaseDados base("antiga");
      base.abrir(Comum(), "");
      base.executar("UPDATE abon SET DESC = ?, C_GRUP = ? WHERE CODI = 32",
                    {Valor(caso.descricao), Valor(caso.grupo)});
    }
    dm->DataModuleCreate();
    EXPECT_EQ(Consultar("SELECT C_TIPO FROM abon WHERE CODI = 32").comoTexto(), caso.tipo)
        << caso.descricao << " / " << caso.grupo;
    if (std::string(caso.tipo) == "B") {
      // The ageing set these five columns to 1, 1, 1, 5 and 2, a sum of 10. Zero shows that the
      // correction cleared them.
      EXPECT_EQ(Consultar("SELECT SELO + SIND + SEGU + ISEN + C_COMP FROM abon WHERE CODI = 32")
                    .comoReal(),
                0.0);
    }
    // The ageing dropped this column, so a filled value proves the step ran in all three cases,
    // even where code 32 was left alone.
    EXPECT_EQ(Consultar("SELECT CodigoQP FROM habi LIMIT 1").comoTexto().empty(), false);
  }
}

TEST_F(ActualizacaoTest, UmPassoQueFalhaDeixaOControloComoEstava) {
  EnvelhecerComum(Comum(), 20070101);
  {
    BaseDados base("antiga");
    base.abrir(Comum(), "");
    base.executar("DROP TABLE irt");  // the 20080224 column step on irt cannot run
  }
  dm->DataModuleCreate();
  ASSERT_FALSE(interacao.mensagens.empty());
  EXPECT_EQ(interacao.mensagens[0].titulo, " Informação");
  EXPECT_EQ(interacao.mensagens[0].texto, "Não foi possível actualizar a base de dados comum");
  // The stamp moves only when the upgrade succeeds. Keeping the old build is what makes the next
  // opening try again.
  EXPECT_EQ(Consultar("SELECT Build FROM CONTROL").comoInteiro(), 20070101);
  // The steps before the failure stay applied; the ones after it did not run.
  EXPECT_EQ(Consultar("SELECT count(*) FROM pragma_table_info('firm') WHERE name = 'EMail'")
                .comoInteiro(),
            1);
  EXPECT_EQ(Consultar("SELECT count(*) FROM sqlite_master WHERE name = 'IRT_AO'").comoInteiro(), 0);

  // Once the cause is gone, the next opening finishes the upgrade.
  dm->FecharBasesDados();
  {
    BaseDados base("reparar");
    base.abrir(Comum(), "");
    // Rebuilds irt from the program's own schema. On the retry firm already has EMail, so the
    // steps must accept columns that exist.
    for (const std::string& sql : SqlCriarTabela(*ProcurarTabela(EsquemaComum(), "irt"))) {
      base.executar(sql);
    }
  }
  // Drops the message of the first failure, which would otherwise make the check for no messages
  // fail.
  interacao.mensagens.clear();
  dm->AbrirBasesDados();
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_EQ(Consultar("SELECT Build FROM CONTROL").comoInteiro(), 20120812);
  EXPECT_EQ(Consultar("SELECT count(*) FROM IRT_AO").comoInteiro(), 14);
}

TEST_F(ActualizacaoTest, FirmaAntigaGanhaAsColunasNovas) {
  {
    BaseDados base("antiga");
    ASSERT_FALSE(base.abrir(programa / "UserQvl/Firma999.abs", ""));
    // The firm's file carries its own CONTROL stamp, apart from the common one. Only this file is
    // aged, so only its notice is expected below.
    base.executar("UPDATE CONTROL SET Build = 20080101");
    for (const char* sql :
         {"ALTER TABLE cate DROP COLUMN CodigoQP", "ALTER TABLE esta DROP COLUMN CodDisConFre",
          "ALTER TABLE rend DROP COLUMN Descontos", "ALTER TABLE rend DROP COLUMN TaxaRet2011"}) {
      ASSERT_FALSE(base.executar(sql)) << sql;
    }
  }
  dm->DataModuleCreate();
  ASSERT_TRUE(dm->FirmaAberta());
  EXPECT_EQ(avisos, std::vector<std::string>{"A actualizar os ficheiros da firma ..."});
  EXPECT_TRUE(dm->DatabaseFirma.existeColuna("rend", "Descontos"));
  EXPECT_TRUE(dm->DatabaseFirma.existeColuna("rend", "TaxaRet2011"));
  EXPECT_TRUE(dm->DatabaseFirma.existeColuna("cate", "CodigoQP"));
  // Places the dataset on category 1, the row whose CodigoQP the next line reads.
  EXPECT_TRUE(dm->TableCategorias.procurarChave({1}));
  EXPECT_EQ(dm->TableCategorias.texto("CodigoQP"), "00000");
  EXPECT_EQ(dm->TbCtrFirma.inteiro("Build"), 20120812);
}

// A processing row without its date is refused by the file itself, whoever writes it; a file
// made before that rule (its triggers missing) gets it at its next opening, whatever its build.
TEST_F(ActualizacaoTest, MovimentoSemDataRecusadoPeloFicheiro) {
  const fs::path firma = programa / "UserQvl/Firma999.abs";
  {
    BaseDados base("antiga");
    ASSERT_FALSE(base.abrir(firma, ""));
    for (const char* sql : {"DROP TRIGGER proc_DATA_inserir", "DROP TRIGGER proc_DATA_alterar"})
      ASSERT_FALSE(base.executar(sql)) << sql;
  }
  dm->DataModuleCreate();
  ASSERT_TRUE(dm->FirmaAberta());
  // Build was not touched, so the triggers come back without an upgrade being announced.
  EXPECT_TRUE(avisos.empty());
  BaseDados& base = dm->DatabaseFirma;
  const std::string inserir = "INSERT INTO proc (C_FUNC, DATA, C_ABON, TOTA) VALUES (1, ?, 1, 5)";
  // No date can arrive as NULL, a default Data, zero, a negative number or text; all five must be
  // refused with the same message.
  for (const Valor& data : {Valor(), Valor(Data()), Valor(0), Valor(-3), Valor("2012-08-31")}) {
    const ErroBD erro = base.executar(inserir, {data});
    EXPECT_EQ(erro.mensagem, "a tabela proc não aceita registos sem data no campo DATA")
        << data.comoTexto();
  }
  const Data agosto = *Data::DeDiaMesAno(31, 8, 2012);
  ASSERT_FALSE(base.executar(inserir, {Valor(agosto)}));
  // The rule also covers changes: clearing DATA or setting it to 0 fails, while an update that
  // leaves the date alone goes through.
  EXPECT_TRUE(base.executar("UPDATE proc SET DATA = NULL WHERE C_FUNC = 1"));
  EXPECT_TRUE(base.executar("UPDATE proc SET DATA = 0 WHERE C_FUNC = 1"));
  EXPECT_FALSE(base.executar("UPDATE proc SET TOTA = 6 WHERE C_FUNC = 1"));
  // One row dated 31-8-2012 shows that the five refused inserts stored nothing and the refused
  // updates left the date as it was.
  Instrucao contagem = base.preparar("SELECT count(*), min(DATA) FROM proc WHERE C_FUNC = 1");
  ASSERT_TRUE(contagem.passo());
  EXPECT_EQ(contagem.coluna(0).comoInteiro(), 1);
  EXPECT_EQ(contagem.coluna(1).comoData(), agosto);
}

}  // namespace
