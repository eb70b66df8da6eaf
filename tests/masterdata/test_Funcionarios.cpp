/*
 * Covers the life of an employee's record: numbering, creation with automatic allowances, deletion
 * with the dependent rows, the derived wage fields and the computed allowance values. The tests
 * drive the data module's tables as the forms would, by locating a row, putting it in edit or
 * insert and setting fields, and then call the rule under test. Changes made by direct SQL stand
 * for another workstation or for leftovers, and Contar reads the database itself so that unsaved
 * table state cannot hide what was really written.
 */
#include <gtest/gtest.h>

#include <map>

#include "masterdata/AbonosAutomaticos.h"
#include "masterdata/FichaFuncionario.h"
#include "masterdata/Funcionarios.h"
#include "support/InstalacaoTest.h"

namespace {

// Rows of each table that hangs on an employee, by employee number.
using Contagem = std::map<std::string, std::map<int, int>>;

class Funcionarios : public InstalacaoTest {
 protected:
  void SetUp() override { InstalarEAbrir(); }

  BaseDados& firma() { return dm->DatabaseFirma; }
  Tabela& funcionarios() { return dm->TableFuncionarios; }

  // Counts with GROUP BY, so an employee without rows in a table has no entry there, rather than a
  // zero. The tests compare whole results and depend on that.
  Contagem Contar() {
    Contagem contagem;
    for (const char* tabela : {"auto", "feri", "proc", "rend", "obse"}) {
      Instrucao leitura = firma().preparar(std::string("SELECT C_FUNC, COUNT(*) FROM ") + tabela +
                                           " GROUP BY C_FUNC");
      while (leitura.passo()) {
        contagem[tabela][static_cast<int>(leitura.coluna(0).comoInteiro())] =
            static_cast<int>(leitura.coluna(1).comoInteiro());
      }
    }
    Instrucao leitura = firma().preparar("SELECT CODI, COUNT(*) FROM func GROUP BY CODI");
    while (leitura.passo()) {
      contagem["func"][static_cast<int>(leitura.coluna(0).comoInteiro())] =
          static_cast<int>(leitura.coluna(1).comoInteiro());
    }
    return contagem;
  }

  // Processed movements, annual accumulations and observations of employees 2 and 3.
  void Movimentar() {
    // Two employees are given the same rows so that deleting number 2 can be seen to spare number
    // 3.
    for (int funcionario : {2, 3}) {
      // Two dates give each employee two proc rows, the count the deletion test asserts before it
      // starts.
      for (int dia : {41121, 41152}) {
        ASSERT_FALSE(firma().executar(
            "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_TIPO, TOTA) VALUES (?, ?, 1, 'A', 100)",
            {Valor(funcionario), Valor(dia)}));
      }
      ASSERT_FALSE(firma().executar("INSERT INTO rend (C_FUNC, ANO, C_REND) VALUES (?, 2012, 1)",
                                    {Valor(funcionario)}));
      ASSERT_FALSE(firma().executar(
          "INSERT INTO obse (C_FUNC, DATA, OBSS) VALUES (?, 41121, 'Nota')", {Valor(funcionario)}));
    }
  }
};

TEST(NumeroDoFuncionario, Proposto) {
  EXPECT_EQ(ProporNumeroFuncionario(std::nullopt), 1);
  EXPECT_EQ(ProporNumeroFuncionario(12), 13);
  EXPECT_EQ(ProporNumeroFuncionario(9998), 9999);
  // 9999 is the highest number, so nothing follows it and 0 stands for no proposal.
  EXPECT_EQ(ProporNumeroFuncionario(9999), 0);
}

TEST_F(Funcionarios, ApagarLevaSoOQueEDoFuncionario) {
  Movimentar();
  Contagem esperada = Contar();
  ASSERT_EQ(esperada["proc"][2], 2);
  ASSERT_EQ(esperada["auto"][2], 4);
  ASSERT_EQ(esperada["feri"][2], 1);
  // Builds the expected state from the one before. Since employee 3 also has proc, rend and obse
  // rows, those inner maps do not become empty; an empty one would differ from Contar, which
  // leaves out a table without rows.
  for (auto& [tabela, porFuncionario] : esperada)
    porFuncionario.erase(2);

  ASSERT_TRUE(funcionarios().procurarChave({Valor(2)}));
  // False means no error: the result carries the failure, not the success.
  EXPECT_FALSE(ApagarFuncionario(*dm));
  EXPECT_EQ(Contar(), esperada);
  EXPECT_FALSE(funcionarios().procurarChave({Valor(2)}));
  EXPECT_EQ(funcionarios().contar(), 11);
}

TEST_F(Funcionarios, ApagarQueFalhaNaoApagaNada) {
  Movimentar();
  const Contagem antes = Contar();
  // The row is read before the UPDATE below, so the table holds the old name when the deletion is
  // tried. Swapping the two steps would remove the conflict.
  ASSERT_TRUE(funcionarios().procurarChave({Valor(2)}));
  // Another workstation changes the employee after it was read: the row is not deleted, and
  // neither is anything of the employee's.
  ASSERT_FALSE(firma().executar("UPDATE func SET NOME = 'Outro nome' WHERE CODI = 2"));

  EXPECT_TRUE(ApagarFuncionario(*dm));
  EXPECT_EQ(Contar(), antes);
}

TEST_F(Funcionarios, NovoComVencimentoTemOAbonoDoVencimento) {
  ASSERT_EQ(MaiorNumeroFuncionario(firma()), 12);
  ASSERT_TRUE(CriarFuncionarioNovo(*dm, {.numero = 13, .nome = "Rosa", .vencimento = 1000}));
  // The employee is still an unsaved insert at this point; the caller decides whether to save or
  // cancel it.
  EXPECT_EQ(funcionarios().estado(), EstadoTabela::Inserir);
  EXPECT_EQ(funcionarios().inteiro("CODI"), 13);
  EXPECT_EQ(funcionarios().real("VENC"), 1000);
  EXPECT_TRUE(funcionarios().valor("SUBA").nulo());
  EXPECT_EQ(funcionarios().inteiro("C_PAGA"), 2);
  EXPECT_EQ(funcionarios().texto("ACTIVO"), "S");
  // The count is of the current employee's allowances only: the others have rows in auto too, four
  // of them for employee 2.
  ASSERT_EQ(dm->TbAutoProc.contar(), 1);
  EXPECT_EQ(dm->TbAutoProc.inteiro("C_ABON"), 1);

  // Cancelled, it leaves nothing behind for a later employee 13.
  funcionarios().cancelar();
  // The allowance row goes into the database before the employee's own row is saved, so cancelling
  // the insert does not remove it. This call does, once no employee 13 exists.
  EXPECT_FALSE(LargarFuncionarioNovo(firma(), 13));
  EXPECT_EQ(Contar()["auto"].count(13), 0u);
}

TEST_F(Funcionarios, UmNovoNaoHerdaAbonosDeixadosSemFuncionario) {
  // Rows for a number with no employee, as an interrupted creation could leave them. The new
  // employee 13 must not receive them.
  ASSERT_FALSE(
      firma().executar("INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (13, 6, 0, 5)"));
  ASSERT_FALSE(firma().executar("INSERT INTO feri (C_FUNC, DATI, DATF) VALUES (13, 41122, 41130)"));
  ASSERT_TRUE(CriarFuncionarioNovo(*dm, {.numero = 13, .nome = "Rosa", .alimentacao = 800}));
  Contagem contagem = Contar();
  // One row, for the meal allowance of 800. With the leftover of code 6 still there it would be 2.
  EXPECT_EQ(contagem["auto"][13], 1);
  EXPECT_EQ(contagem["feri"].count(13), 0u);

  // An employee who exists keeps what is theirs.
  funcionarios().cancelar();
  EXPECT_FALSE(LargarFuncionarioNovo(firma(), 2));
  EXPECT_EQ(Contar()["auto"][2], 4);
}

TEST_F(Funcionarios, VencimentoMedioAoSairDoVencimento) {
  struct Caso {
    double venc, vmed, vmedDepois;
  };
  for (const Caso c :
       {Caso{1000, 0, 1000}, Caso{1000, 900, 900}, Caso{1000, 0.0005, 1000}, Caso{0, 0, 0}}) {
    ASSERT_TRUE(funcionarios().procurarChave({Valor(4)}));
    ASSERT_TRUE(funcionarios().editar());
    funcionarios().definir("VENC", c.venc);
    funcionarios().definir("VMED", c.vmed);
    AoSairDoVencimento(funcionarios());
    EXPECT_DOUBLE_EQ(funcionarios().real("VMED"), c.vmedDepois) << c.venc << " " << c.vmed;
    // Drops the pending values, so the next case starts from the stored row.
    funcionarios().cancelar();
  }
}

// Employee 1 earns 600 000 for 44 hours a week: 3 146,85 an hour, derived.
TEST_F(Funcionarios, SalarioHoraSegueOVencimentoEAsHorasQuandoEDeles) {
  struct Caso {
    const char* nome;
    bool novo;
    double hora;        // the wage stored (employee 1) or typed (new employee)
    double venc, hors;  // after the change
    double horaDepois;
  };
  const Caso casos[] = {
      {"derivado, o vencimento muda", false, 3146.85, 650000, 44, 3409.09},
      {"derivado, as horas mudam", false, 3146.85, 600000, 40, 3461.54},
      {"digitado, o vencimento muda", false, 3500, 650000, 44, 3500},
      {"digitado, as horas mudam", false, 3500, 600000, 40, 3500},
      {"sem salário hora", false, 0, 1000, 40, 5.77},
      {"sem horas fica como está", false, 3146.85, 600000, 0, 3146.85},
      {"nada muda", false, 3146.85, 600000, 44, 3146.85},
      {"novo, com vencimento e horas", true, 0, 1000, 40, 5.77},
      {"novo, com salário hora digitado", true, 7, 1000, 40, 7},
      {"novo, sem horas", true, 0, 1000, 0, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    SalarioHora regra;
    if (caso.novo) {
      ASSERT_TRUE(funcionarios().inserir());
      // Registar takes the starting values, so it has to run before VENC and HORS are set. For a
      // new employee that means right after inserir, while the record is blank.
      regra.Registar(funcionarios());
    } else {
      ASSERT_FALSE(firma().executar("UPDATE func SET HORA = ? WHERE CODI = 1", {Valor(caso.hora)}));
      // The UPDATE went past the table, so its rows must be read again before the employee is
      // located and edited.
      funcionarios().refrescar();
      ASSERT_TRUE(funcionarios().procurarChave({Valor(1)}));
      regra.Registar(funcionarios());
      ASSERT_TRUE(funcionarios().editar());
    }
    funcionarios().definir("VENC", caso.venc);
    funcionarios().definir("HORS", caso.hors);
    // A wage typed on a new record arrives after Registar, which is how it differs from one that
    // was there at the start.
    if (caso.novo && caso.hora != 0) funcionarios().definir("HORA", caso.hora);
    const std::string aviso = regra.Actualizar(funcionarios());
    EXPECT_DOUBLE_EQ(funcionarios().real("HORA"), caso.horaDepois);
    const bool mudou = caso.horaDepois != caso.hora;
    // The notice is empty exactly when the wage stays as it was.
    EXPECT_EQ(aviso.empty(), !mudou) << aviso;
    funcionarios().cancelar();
  }
  ASSERT_TRUE(funcionarios().procurarChave({Valor(1)}));
  SalarioHora regra;
  regra.Registar(funcionarios());
  ASSERT_TRUE(funcionarios().editar());
  funcionarios().definir("VENC", 650000.0);
  EXPECT_EQ(regra.Actualizar(funcionarios()),
            "Salário Hora recalculado pelo vencimento e pelas horas: 3 409,09");
}

TEST_F(Funcionarios, SalarioHoraPoeEmEdicaoUmRegistoQueNaoEstava) {
  ASSERT_FALSE(firma().executar("UPDATE func SET HORA = NULL WHERE CODI = 4"));
  funcionarios().refrescar();
  ASSERT_TRUE(funcionarios().procurarChave({Valor(4)}));
  SalarioHora regra;
  regra.Registar(funcionarios());
  // No editar comes before this call: Actualizar itself puts the row in edit, because a NULL wage
  // counts as missing and there is a value to write.
  EXPECT_FALSE(regra.Actualizar(funcionarios()).empty());
  EXPECT_EQ(funcionarios().estado(), EstadoTabela::Editar);
  EXPECT_DOUBLE_EQ(funcionarios().real("HORA"), 629.37);
}

TEST_F(Funcionarios, ValoresDosAbonosPelasRegrasDoMotor) {
  // Connects the computed fields Quantidade, ValUnit and ValTotal. They draw on the current firm
  // and employee, so both tables are positioned before an allowance is read.
  LigarValoresDosAbonos(*dm);
  ASSERT_TRUE(dm->TableFirmas.procurarChave({Valor("999")}));
  ASSERT_TRUE(funcionarios().procurarChave({Valor(5)}));
  Tabela& abonos = dm->TbAutoProc;
  struct Caso {
    int codigo;
    double quantidade, unitario, total;
  };
  // 75 000 a month over 30 salary days; 800 a day over 22 meal days; a unit of 10 000; 4 × 1 000.
  for (const Caso c : {Caso{1, 30, 2500, 75000}, Caso{3, 22, 800, 17600}, Caso{4, 1, 10000, 10000},
                       Caso{7, 4, 1000, 4000}}) {
    ASSERT_TRUE(abonos.procurarChave({Valor(5), Valor(c.codigo)})) << c.codigo;
    EXPECT_DOUBLE_EQ(abonos.real("Quantidade"), c.quantidade) << c.codigo;
    EXPECT_DOUBLE_EQ(abonos.real("ValUnit"), c.unitario) << c.codigo;
    EXPECT_DOUBLE_EQ(abonos.real("ValTotal"), c.total) << c.codigo;
  }
  // The total multiplies the unrounded figures: 1000 / 7 a day for 7 days is 1000.00, not
  // 7 × 142.86.
  ASSERT_TRUE(dm->TableFirmas.editar());
  dm->TableFirmas.definir("DIA_VENC", 7.0);
  ASSERT_TRUE(funcionarios().editar());
  funcionarios().definir("VENC", 1000.0);
  // The allowance is located again after the two edits, which are still unsaved; its figures use
  // the pending values. Multiplying the rounded 142.86 by 7 would give 1000.02.
  ASSERT_TRUE(abonos.procurarChave({Valor(5), Valor(1)}));
  EXPECT_DOUBLE_EQ(abonos.real("ValUnit"), 142.86);
  EXPECT_DOUBLE_EQ(abonos.real("ValTotal"), 1000);
  dm->TableFirmas.cancelar();
  funcionarios().cancelar();
}

TEST_F(Funcionarios, AbonoSemCodigoNaoEGravado) {
  LigarValoresDosAbonos(*dm);
  ASSERT_TRUE(funcionarios().procurarChave({Valor(5)}));
  Tabela& abonos = dm->TbAutoProc;
  ASSERT_TRUE(abonos.inserir());
  abonos.definir("QUAN", 3.0);
  // The refused record stays in insert, so the code and value set below complete the same row.
  EXPECT_FALSE(GravarAbonoAutomatico(abonos));
  ASSERT_FALSE(interacao.mensagens.empty());
  EXPECT_EQ(interacao.mensagens.back().texto, "O campo 'Tipo de Abono' tem de ter um valor");

  // What the code's rules compute is stored as 0.
  abonos.definir("C_ABON", 4);
  abonos.definir("VALO", 250.0);
  ASSERT_TRUE(GravarAbonoAutomatico(abonos));
  // The 3 typed above is dropped because code 4 has its quantity computed, while its value is the
  // user's and is kept.
  EXPECT_EQ(abonos.real("QUAN"), 0);
  EXPECT_EQ(abonos.real("VALO"), 250);
}

TEST_F(Funcionarios, CamposDependentesDasListas) {
  ASSERT_TRUE(funcionarios().procurarChave({Valor(4)}));
  ASSERT_TRUE(funcionarios().editar());
  struct Caso {
    int contrato, sindicato, pagamento, seguro;
    bool demissao, socio, banco, desconto;
  };
  // In these cases a contract of 2 opens the dismissal fields, a union other than 1 means
  // membership, payment 3 needs the bank and insurance 2 the discount. Case fields socio and
  // desconto are compared with the results sindicato and seguro.
  for (const Caso c :
       {Caso{1, 1, 1, 1, false, false, false, false}, Caso{2, 2, 2, 2, true, true, false, true},
        Caso{1, 3, 3, 1, false, true, true, false}}) {
    funcionarios().definir("C_CONT", c.contrato);
    funcionarios().definir("C_SIND", c.sindicato);
    funcionarios().definir("C_PAGA", c.pagamento);
    funcionarios().definir("C_SEGU", c.seguro);
    const CamposDependentes r = RegrasDependentes(funcionarios());
    EXPECT_EQ(r.demissao, c.demissao);
    EXPECT_EQ(r.sindicato, c.socio);
    EXPECT_EQ(r.banco, c.banco);
    EXPECT_EQ(r.seguro, c.desconto);
  }
  funcionarios().cancelar();
}

}  // namespace
