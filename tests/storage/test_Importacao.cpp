/*
 * Checks the import of old dBase files, first in its parts and then as a whole. ConverterCampo and
 * LerMapeamento are given bytes and text directly. The fixture writes a small set of old files
 * beside an installed program, Importar runs ImportarVersao2 over them and Ler reads the resulting
 * databases back. Faults in a file or record arrive through aoErro and gather in erros, while
 * messages shown to the user gather in interacao, so a test looks in the one that fits. Tests
 * spoil the files or the installation after SetUp and before calling Importar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "shell/Copias.h"
#include "shell/Maiusculas.h"
#include "storage/FicheirosDBF.h"
#include "storage/ImportacaoV2.h"
#include "storage/LeitorDBF.h"
#include "storage/MapeamentoImportacao.h"
#include "storage/TDM.h"
#include "support/InstalacaoTest.h"
#include "support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// tipo is the dBase field type. It matters as much as the conversion, because the same characters
// can mean different things in a text and in a numeric field.
struct CasoConversao {
  Conversao conversao;
  char tipo;
  std::string bytes;
  Valor esperado;  // ignored when recusado
  bool recusado = false;
};

TEST(ConverterCampo, LeOsValoresComoAVersaoAntigaOsGuardava) {
  // In text fields the comma is the decimal mark and points group thousands, so 1.234.567,89 gives
  // 1234567.89; in N fields the point is the decimal mark. Integers accept 42.00 but not 42.5.
  // Dates are day-month-year in text and yyyymmdd in D fields, and must exist: 31-02-2012 and
  // month 13 are refused. An empty text, 00-00-0000 and the logical ? give an empty value, not an
  // error. Firm codes are padded to three digits, 7 becoming 007, so 1000 does not fit.
  const CasoConversao casos[] = {
      {Conversao::Texto, 'C', "Jo\xC6o Concei\x87\xC6o", Valor("João Conceição")},
      {Conversao::Texto, 'C', "\x80\x90\xB5\xE0\xE9 \xD5", Valor("ÇÉÁÓÚ €")},
      {Conversao::Texto, 'C', "", Valor()},
      {Conversao::Real, 'C', "1.234.567,89", Valor(1234567.89)},
      {Conversao::Real, 'C', "-12,5 \xD5", Valor(-12.5)},
      {Conversao::Real, 'C', "\xD5 1.000", Valor(1000.0)},
      {Conversao::Real, 'C', "12.5", {}, true},  // a point only groups thousands
      {Conversao::Real, 'C', "1,2,3", {}, true},
      {Conversao::Real, 'C', "abc", {}, true},
      {Conversao::Real, 'N', "1234.56", Valor(1234.56)},
      {Conversao::Real, 'N', "-0.5", Valor(-0.5)},
      {Conversao::Inteiro, 'N', "42", Valor(42)},
      {Conversao::Inteiro, 'N', "42.00", Valor(42)},
      {Conversao::Inteiro, 'N', "42.5", {}, true},
      {Conversao::Inteiro, 'C', "1.500", Valor(1500)},
      {Conversao::Data, 'C', "05-03-2012", Valor(*Data::DeDiaMesAno(5, 3, 2012))},
      {Conversao::Data, 'C', "5-3-2012", Valor(*Data::DeDiaMesAno(5, 3, 2012))},
      {Conversao::Data, 'D', "20120229", Valor(*Data::DeDiaMesAno(29, 2, 2012))},
      {Conversao::Data, 'C', "00-00-0000", Valor()},
      {Conversao::Data, 'C', "31-02-2012", {}, true},
      {Conversao::Data, 'C', "05-03-12", {}, true},  // four-digit years only
      {Conversao::Data, 'D', "20121301", {}, true},
      {Conversao::Logico, 'C', "Verdadeiro", Valor(true)},
      {Conversao::Logico, 'C', "FALSO", Valor(false)},
      {Conversao::Logico, 'L', "T", Valor(true)},
      {Conversao::Logico, 'L', "N", Valor(false)},
      {Conversao::Logico, 'L', "?", Valor()},
      {Conversao::Logico, 'C', "Talvez", {}, true},
      {Conversao::Firma, 'N', "7", Valor("007")},
      {Conversao::Firma, 'C', "120", Valor("120")},
      {Conversao::Firma, 'N', "1000", {}, true},
      {Conversao::Firma, 'C', "../1", {}, true},
  };
  for (const CasoConversao& caso : casos) {
    std::string erro;
    const auto valor = ConverterCampo(caso.conversao, caso.tipo, caso.bytes, erro);
    if (caso.recusado) {
      EXPECT_FALSE(valor) << caso.bytes;
      // A refusal must also give a reason, since that text is what the import passes on to the
      // user.
      EXPECT_FALSE(erro.empty()) << caso.bytes;
    } else {
      // Stops here on a refusal, because the value is dereferenced below.
      ASSERT_TRUE(valor) << caso.bytes << ": " << erro;
      // Reals are compared with a few units of rounding allowed; every other kind must match
      // exactly.
      if (caso.esperado.real()) {
        EXPECT_DOUBLE_EQ(valor->comoReal(), caso.esperado.comoReal()) << caso.bytes;
      } else {
        EXPECT_EQ(*valor, caso.esperado) << caso.bytes;
      }
    }
  }
}

TEST(LerMapeamento, RecusaOQueNaoServeATabela) {
  const DefTabela& habi = *ProcurarTabela(EsquemaComum(), "habi");
  // A line reads field -> column conversion, and # starts a comment. Columns are matched without
  // regard to case, so CODI and codi on two lines count as the same column given twice. A
  // conversion must also suit the column's type, and a text that links nothing is refused as a
  // whole.
  const std::pair<std::string, std::string> casos[] = {
      {"CODI -> CODI inteiro\nDESC DESC texto\n", "Linha 2: escreva"},
      {"CODI -> CODIGO inteiro\n", "não tem a coluna CODIGO"},
      {"CODI -> CODI inteiro\nCOD2 -> codi inteiro\n", "já foi indicada na linha 1"},
      {"CODI -> CODI decimal\n", "conversão desconhecida"},
      {"DESC -> DESC data\n", "não serve a coluna DESC"},
      {"# só comentários\n\n", "não liga nenhum campo"},
  };
  for (const auto& [texto, motivo] : casos) {
    std::string erro;
    EXPECT_FALSE(LerMapeamento(texto, habi, erro)) << texto;
    EXPECT_NE(erro.find(motivo), std::string::npos) << erro;
  }
  std::string erro;
  // Accepts lower-case names, an upper-case conversion, a comment after the line and a last line
  // without a line break.
  const auto boa =
      LerMapeamento("codi -> codi INTEIRO  # o código\nDESC -> DESC texto", habi, erro);
  ASSERT_TRUE(boa) << erro;
  ASSERT_EQ(boa->ligacoes.size(), 2u);
  EXPECT_EQ(boa->ligacoes[0].coluna, "CODI");  // as the schema spells it
}

// A program folder with its data installed, and a folder of old files beside it.
class ImportacaoTest : public InstalacaoTest {
 protected:
  void SetUp() override {
    InstalarEAbrir();
    EscreverComuns();
  }

  fs::path Origem() const { return antigos.caminho(); }

  // VENC is in the old text form, with a comma. A file that keeps VENC as a numeric field must
  // replace it, as ana does below.
  LinhaDBF Funcionario(const std::string& codi, const std::string& nome) const {
    LinhaDBF linha = {{"CODI", codi},       {"NOME", nome}, {"CASA", "N"},  {"TITU", "1"},
                      {"VENC", "1.234,56"}, {"HORS", "40"}, {"ACTIVO", "S"}};
    // All the codes are filled, so that a record is turned down only for the field a test spoils
    // on purpose.
    for (const char* codigo : {"C_CRSS", "C_SEGU", "C_SIND", "C_REGI", "C_CATE", "C_CUST", "C_CONT",
                               "C_PAGA", "C_HABI", "C_ESTA", "C_PROF", "C_SITU", "C_IRT"})
      linha[codigo] = "1";
    return linha;
  }

  void EscreverComuns() {
    const fs::path p = programa.caminho();
    // Lists three firms, but only 001 and 003 get a folder below; 002 tests the firm without
    // files. The name is split in two literals because the e of "es" is a hexadecimal digit and
    // would be taken into the \xE4 escape.
    EscreverDBF(p, Origem(), "firm",
                {{{"CODI", "1"},
                  {"NOME",
                   "Constru\x87\xE4"
                   "es Lda"},
                  {"DAT_PROC", "20120131"}},
                 {{"CODI", "2"}, {"NOME", "Firma sem pasta"}},
                 {{"CODI", "3"}, {"NOME", "Outra firma"}}});
    // The last argument makes LOCK a text field, so that the words Verdadeiro and Falso go through
    // the logical conversion.
    EscreverDBF(p, Origem(), "habi",
                {{{"CODI", "1"}, {"DESC", "Licenciatura"}, {"LOCK", "Verdadeiro"}},
                 {{"CODI", "2"}, {"DESC", "Ensino b\xA0sico"}, {"LOCK", "Falso"}}},
                {{"LOCK", 'C'}});
    // Firm 001: employees (one deleted, one empty row, one with a bad date), movements and
    // holidays.
    LinhaDBF maria = Funcionario("1", "Maria Jos\x82");
    maria["NASC"] = "15-06-1980";
    LinhaDBF apagado = Funcionario("2", "Apagado");
    LinhaDBF dataMa = Funcionario("3", "Data errada");
    // The date has the right form but does not exist, so the whole record must be refused.
    dataMa["NASC"] = "31-02-1980";
    LinhaDBF joao = Funcionario("4", "Jo\xC6o");
    joao["VENC"] = "\xD5 98.000,00";
    // The {1} marks the record at index 1, apagado, as deleted, and the {} in the list is the
    // empty record. Both still occupy a place, so dataMa at index 3 is reported as record 4.
    EscreverDBF(p, Origem() / "001", "func", {maria, apagado, {}, dataMa, joao},
                {{"NASC", 'C'}, {"VENC", 'C'}}, {1});
    // Numeric fields keep the point as the decimal mark, unlike the text amounts in func above.
    EscreverDBF(p, Origem() / "001", "proc",
                {{{"C_FUNC", "1"},
                  {"DATA", "20120131"},
                  {"C_GRUP", "1"},
                  {"C_TIPO", "A"},
                  {"C_ABON", "1"},
                  {"QUAN", "30.00"},
                  {"VALO", "41.15"},
                  {"TOTA", "1234.56"}}});
    // Firm 003: its own employee, in its own database.
    LinhaDBF ana = Funcionario("7", "Ana");
    ana["VENC"] = "500.00";  // a numeric field here, as dBase writes it
    // No field types are overridden here, so VENC stays numeric in this file while it is text in
    // firm 001's.
    EscreverDBF(p, Origem() / "003", "func", {ana});
    EscreverDBF(p, Origem() / "001", "feri",
                {{{"C_FUNC", "1"}, {"DATI", "20120801"}, {"DATF", "20120815"}}});
  }

  ResultadoImportacao Importar(std::set<std::string> tabelas) {
    PedidoImportacao pedido;
    pedido.origem = Origem();
    pedido.tabelas = std::move(tabelas);
    // Errors add up over successive calls. A test that imports more than once has to clear erros
    // before it counts them.
    pedido.aoErro = [this](const std::string& mensagem) { erros.push_back(mensagem); };
    return ImportarVersao2(*dm, *id, pedido);
  }

  // Cells stay as Valor, so an empty Valor() in an expected row stands for a column without a
  // value. Rows are compared in sequence, which is why queries that may give several use ORDER BY.
  std::vector<std::vector<Valor>> Ler(BaseDados& base, const std::string& sql) {
    std::vector<std::vector<Valor>> linhas;
    Instrucao consulta = base.preparar(sql);
    while (consulta.passo()) {
      linhas.emplace_back();
      for (int i = 0; i < consulta.colunas(); ++i)
        linhas.back().push_back(consulta.coluna(i));
    }
    return linhas;
  }

  PastaTemporaria antigos;
  std::vector<std::string> erros;
};

// The same five tables that EscreverComuns writes, so none lacks its old file altogether.
const std::set<std::string> TabelasDoTeste = {"firm", "habi", "func", "proc", "feri"};

TEST_F(ImportacaoTest, SubstituiOsDadosPelosDaVersaoAntiga) {
  const ResultadoImportacao r = Importar(TabelasDoTeste);
  // One refused record, a firm without a folder and a firm that has only func do not keep the
  // import from counting as complete.
  ASSERT_TRUE(r.concluida);

  // The firm list is the old one, and the test firm is back.
  using Linhas = std::vector<std::vector<Valor>>;
  EXPECT_EQ(Ler(dm->DatabaseComum, "SELECT CODI, NOME, DAT_PROC FROM firm ORDER BY CODI"),
            (Linhas{{"001", "Construções Lda", Valor(*Data::DeDiaMesAno(31, 1, 2012))},
                    {"002", "Firma sem pasta", Valor()},
                    {"003", "Outra firma", Valor()},
                    {"999", "* Firma de Testes *", Valor()}}));
  EXPECT_EQ(Ler(dm->DatabaseComum, "SELECT CODI, \"DESC\", LOCK FROM habi ORDER BY CODI"),
            (Linhas{{1, "Licenciatura", true}, {2, "Ensino básico", false}}));
  EXPECT_TRUE(fs::exists(programa / "UserQvl/Firma999.abs"));

  // Firm 001 is open at the end, with the old employees but the deleted, the empty and the
  // faulty record.
  ASSERT_TRUE(dm->FirmaAberta());
  EXPECT_EQ(estado.FirmaCorrente, "001");
  // Both salaries come from text fields: "1.234,56" for Maria, and for João an amount with the
  // currency sign in front. João has no NASC in the old file and keeps it empty.
  EXPECT_EQ(Ler(dm->DatabaseFirma, "SELECT CODI, NOME, NASC, VENC FROM func ORDER BY CODI"),
            (Linhas{{1, "Maria José", Valor(*Data::DeDiaMesAno(15, 6, 1980)), 1234.56},
                    {4, "João", Valor(), 98000.0}}));
  EXPECT_EQ(Ler(dm->DatabaseFirma, "SELECT C_FUNC, DATA, C_TIPO, QUAN, TOTA FROM proc"),
            (Linhas{{1, Valor(*Data::DeDiaMesAno(31, 1, 2012)), "A", 30.0, 1234.56}}));
  EXPECT_EQ(
      Ler(dm->DatabaseFirma, "SELECT C_FUNC, DATI, DATF FROM feri"),
      (Linhas{{1, Valor(*Data::DeDiaMesAno(1, 8, 2012)), Valor(*Data::DeDiaMesAno(15, 8, 2012))}}));
  // The firm's other tables are the template's.
  EXPECT_GT(Ler(dm->DatabaseFirma, "SELECT CODI FROM esta").size(), 0u);

  // Deleted and empty records are only counted; the bad date is the one fault reported.
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0],
            "Ficheiro: FUNC.dbf\r\n\r\nRegisto 4, campo NASC (\"31-02-1980\"): não é uma data "
            "dia-mês-ano (dd-mm-aaaa).");
  // find gives the first entry for this file name. Firm 003 has a func file too, so the firm is
  // checked before the counts.
  const auto func =
      std::ranges::find(r.ficheiros, std::string("FUNC.dbf"), &EstatisticaImportacao::ficheiro);
  ASSERT_NE(func, r.ficheiros.end());
  EXPECT_EQ(func->firma, "001");
  // Each record read falls under one outcome: 2 imported, 1 deleted, 1 empty and 1 refused make 5.
  EXPECT_EQ(func->lidos, 5);
  EXPECT_EQ(func->importados, 2);
  EXPECT_EQ(func->apagados, 1);
  EXPECT_EQ(func->vazios, 1);
  EXPECT_EQ(func->rejeitados, 1);

  // Firm 002 has no folder: told, and its database is the empty template.
  const auto aviso = std::ranges::find(interacao.mensagens, std::string(" Firma inválida"),
                                       &InteracaoGravada::Mensagem::titulo);
  ASSERT_NE(aviso, interacao.mensagens.end());
  EXPECT_EQ(aviso->texto, "Não foram encontrados ficheiros antigos da firma 002.\r\n\r\nA pasta " +
                              Maiusculas((Origem() / "002").string()) + " não é válida.");
  ASSERT_TRUE(dm->AbrirFirma("002"));
  EXPECT_TRUE(Ler(dm->DatabaseFirma, "SELECT CODI FROM func").empty());
  ASSERT_TRUE(dm->AbrirFirma("003"));
  // Only Ana, so the employees of firm 001 did not spill into this database.
  EXPECT_EQ(Ler(dm->DatabaseFirma, "SELECT CODI, NOME FROM func"), (Linhas{{7, "Ana"}}));
}

TEST_F(ImportacaoTest, OArquivoDosDadosAnterioresRepoeTudo) {
  // A firm of this version, which the import removes from the list.
  using Linhas = std::vector<std::vector<Valor>>;
  const Linhas antes = Ler(dm->DatabaseComum, "SELECT CODI, NOME FROM firm ORDER BY CODI");
  const Linhas funcionariosAntes =
      Ler(dm->DatabaseFirma, "SELECT CODI, NOME FROM func ORDER BY CODI");
  // With an empty list the comparison at the end would prove nothing about the firm's data.
  ASSERT_FALSE(funcionariosAntes.empty());

  const ResultadoImportacao r = Importar(TabelasDoTeste);
  ASSERT_TRUE(r.concluida);
  ASSERT_TRUE(fs::is_regular_file(r.arquivo));
  EXPECT_EQ(r.arquivo.filename(), "QVL_Completo.zip");
  // The archive lies in a folder of its own below Backups, hence the two steps up.
  EXPECT_EQ(r.arquivo.parent_path().parent_path(), programa / "Backups");

  // The files under UserQvl are replaced next, so no connection may still be holding the old ones.
  dm->FecharBasesDados();
  const ResultadoReposicao reposicao =
      ReporCopia(programa / "UserQvl", r.arquivo, ConjuntoCopia::Global, "",
                 PastaDosSubstituidos(programa.caminho()));
  ASSERT_EQ(reposicao.erro, "");
  // The import leaves 001 as the current firm. The employees read at the start must be compared
  // with those of the same firm, so 999 is put back before opening.
  estado.FirmaCorrente = "999";
  dm->AbrirBasesDados();
  EXPECT_EQ(Ler(dm->DatabaseComum, "SELECT CODI, NOME FROM firm ORDER BY CODI"), antes);
  EXPECT_EQ(Ler(dm->DatabaseFirma, "SELECT CODI, NOME FROM func ORDER BY CODI"), funcionariosAntes);
}

TEST_F(ImportacaoTest, FicheiroDanificadoDeixaATabelaComoEstava) {
  // Gives the tables known contents from the old files, which each failed import below must leave
  // unchanged.
  ASSERT_TRUE(Importar(TabelasDoTeste).concluida);
  using Linhas = std::vector<std::vector<Valor>>;
  const Linhas habi = Ler(dm->DatabaseComum, "SELECT * FROM habi ORDER BY CODI");
  const Linhas func = Ler(dm->DatabaseFirma, "SELECT * FROM func ORDER BY CODI");
  const fs::path ficheiro = ProcurarFicheiro(Origem(), "habi.dbf");
  // Every damage is made from these intact bytes and overwrites the file, so the cases do not
  // build on one another.
  const std::string bom = LerBytes(ficheiro);

  struct Dano {
    const char* nome;
    std::string bytes;
    const char* motivo;
  };
  std::string cabecalho = bom;
  // The first byte of a dBase file identifies its format.
  cabecalho[0] = 'X';
  std::string tipo = bom;
  // The file header takes 32 bytes and the field descriptors follow it, each with its type 11
  // bytes in, so byte 43 is changed.
  tipo[32 + 11] = 'B';  // the first field's type
  const Dano danos[] = {
      {"truncado", bom.substr(0, bom.size() - 40), "está incompleto"},
      {"cabeçalho", cabecalho, "não é de um ficheiro dBase"},
      {"tipo de campo", tipo, "tem um tipo que o programa não lê"},
      {"vazio", "", "demasiado curto"},
  };
  for (const Dano& dano : danos) {
    EscreverBytes(ficheiro, dano.bytes);
    // The first import already reported the bad date, and each round adds its own error; without
    // this the count of one would fail.
    erros.clear();
    EXPECT_FALSE(Importar(TabelasDoTeste).concluida) << dano.nome;
    // The table is replaced whole or not at all: the rows from the earlier import must still be
    // there after the failure.
    EXPECT_EQ(Ler(dm->DatabaseComum, "SELECT * FROM habi ORDER BY CODI"), habi) << dano.nome;
    ASSERT_EQ(erros.size(), 1u) << dano.nome;
    EXPECT_TRUE(erros[0].starts_with("Ficheiro: HABI.dbf\r\n\r\n")) << erros[0];
    EXPECT_NE(erros[0].find(dano.motivo), std::string::npos) << erros[0];
    // A common file that cannot be read stops the import before the firms are rebuilt.
    ASSERT_TRUE(dm->AbrirFirma("001"));
    EXPECT_EQ(Ler(dm->DatabaseFirma, "SELECT * FROM func ORDER BY CODI"), func) << dano.nome;
  }
}

TEST_F(ImportacaoTest, PastaSemFicheiroDeFirmasEhRecusadaSemMudarNada) {
  fs::remove(ProcurarFicheiro(Origem(), "firm.dbf"));
  // Compares the file byte for byte, which also reveals a write that leaves the rows equal.
  const std::string comumAntes = LerBytes(programa / "UserQvl/DbFirmas.abs");
  const ResultadoImportacao r = Importar(TabelasDoTeste);
  EXPECT_FALSE(r.iniciada);
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].titulo, " Pasta inválida");
  EXPECT_EQ(interacao.mensagens[0].texto,
            "Por favor indique a pasta dos ficheiros antigos.\r\n\r\nA pasta " +
                Maiusculas(Origem().string() + "/") + " não é válida.");
  // The folder is refused before the archive of the previous data is made, and before the open
  // firm is closed.
  EXPECT_FALSE(fs::exists(programa / "Backups"));
  EXPECT_EQ(LerBytes(programa / "UserQvl/DbFirmas.abs"), comumAntes);
  EXPECT_TRUE(dm->FirmaAberta());
}

TEST_F(ImportacaoTest, SemOModeloDasFirmasNadaMuda) {
  // New firm files are made from this template, so its absence has to be noticed before any data
  // is touched.
  fs::remove(programa / "System/Data/Std_Firma000.abs");
  EXPECT_FALSE(Importar(TabelasDoTeste).iniciada);
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].titulo, "Erro de Acesso à Pasta do Sistema do Programa");
  EXPECT_EQ(
      interacao.mensagens[0].texto,
      "Não foi possível encontrar o ficheiro de referência\r\npara criar a nova firma.\r\n\r\n"
      "Ficheiro não encontrado:  Std_Firma000.abs");
  EXPECT_FALSE(fs::exists(programa / "Backups"));
}

TEST_F(ImportacaoTest, FicheirosEmFaltaSaoAnunciados) {
  // The mapping of one table and the old file of another are missing: both told, the common
  // import counts as failed and the firms are left alone.
  fs::remove(programa / "System/Import/SM_habi.smi");
  // prof is asked for although EscreverComuns does not write it, and habi has just lost its
  // mapping. The import starts, because firm.dbf and the template are there, but does not
  // complete.
  const ResultadoImportacao r = Importar({"firm", "habi", "prof", "func"});
  EXPECT_TRUE(r.iniciada);
  EXPECT_FALSE(r.concluida);
  // Stops on any other count, since both messages are read by position below.
  ASSERT_EQ(interacao.mensagens.size(), 2u);
  EXPECT_EQ(interacao.mensagens[0].titulo, " Ficheiro inválido");
  EXPECT_EQ(interacao.mensagens[0].texto,
            "Erro de acesso ao ficheiro de especificações de importação.\r\n\r\nO ficheiro "
            "SYSTEM/IMPORT/SM_HABI.SMI não existe.");
  EXPECT_EQ(interacao.mensagens[1].titulo, " Ficheiro não existente");
  EXPECT_NE(interacao.mensagens[1].texto.find("PROF.DBF não existe."), std::string::npos);
  // The firm list was still replaced.
  EXPECT_EQ(Ler(dm->DatabaseComum, "SELECT CODI FROM firm ORDER BY CODI").size(), 3u);
}

TEST(LeitorDBF, LeOsMemorandosDoFicheiroAoLado) {
  PastaTemporaria pasta;
  DBFHandle dbf = DBFCreate((pasta / "OBSE.DBF").c_str());
  DBFAddNativeFieldType(dbf, "C_FUNC", 'N', 4, 0);
  DBFAddNativeFieldType(dbf, "OBSS", 'M', 10, 0);
  // An M field holds the number of the block where its text starts in the .dbt file. The first
  // record points to block 1 and the second has no memo.
  for (int r = 0; r < 2; ++r) {
    DBFWriteAttributeDirectly(dbf, r, 0, const_cast<char*>("1"));
    DBFWriteAttributeDirectly(dbf, r, 1, const_cast<char*>(r == 0 ? "1" : ""));
  }
  // The file is complete on disk only after closing, so this comes before it is read.
  DBFClose(dbf);
  // Blocks are 512 bytes long and the first is the header, so block 1 starts at byte 512.
  std::string memo(512, '\0');
  // The two 0x1A bytes mark the end of the memo and must not show up in the value.
  memo += "Seguro de acidentes\r\nap\xA2lice 12\x1A\x1A";
  // The case differs from OBSE.DBF, so the reader has to find the memo file whatever its case.
  EscreverBytes(pasta / "obse.dbt", memo);

  std::string erro;
  const auto ficheiro = LerFicheiroDBF(ProcurarFicheiro(pasta.caminho(), "obse.dbf"), erro);
  ASSERT_TRUE(ficheiro) << erro;
  ASSERT_EQ(ficheiro->registos.size(), 2u);
  // The reader keeps the old bytes as they are; the caller converts them from code page 850.
  EXPECT_EQ(DeCP850(ficheiro->registos[0].valores[1]), "Seguro de acidentes\r\napólice 12");
  EXPECT_EQ(ficheiro->registos[1].valores[1], "");

  fs::remove(pasta / "obse.dbt");
  // A table with memo fields is refused as a whole when its memo file is gone, rather than read
  // with blank texts.
  EXPECT_FALSE(LerFicheiroDBF(ProcurarFicheiro(pasta.caminho(), "obse.dbf"), erro));
  EXPECT_NE(erro.find("memorandos"), std::string::npos) << erro;
}

}  // namespace
