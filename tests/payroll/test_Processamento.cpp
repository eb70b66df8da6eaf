#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <limits>
#include <thread>

#include "payroll/Processamento.h"
#include "shell/Interacao.h"
#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace {

Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

// One stored movement, as the tests compare them.
struct Linha {
  int abono;
  int grupo;
  std::string tipo;
  int rendimento;
  double quantidade, valor, total, sujeito;
  friend bool operator==(const Linha&, const Linha&) = default;
};

void PrintTo(const Linha& l, std::ostream* saida) {
  *saida << "{" << l.abono << ", " << l.grupo << ", " << l.tipo << ", " << l.rendimento << ", "
         << l.quantidade << ", " << l.valor << ", " << l.total << ", " << l.sujeito << "}";
}

// The test firm with a small, known payroll: three codes, a flat withholding rate table, and
// employees whose figures can be followed by hand.
class ProcessamentoTest : public InstalacaoTest {
 protected:
  void SetUp() override {
    InstalarEAbrir();
    ASSERT_TRUE(dm->FirmaAberta());
    Comum("DELETE FROM abon");
    // code, group, type, quantity rule, value rule, exemption, INSS, IRT, union
    Comum(
        "INSERT INTO abon (CODI, C_GRUP, C_TIPO, DESC, PERC, Q_FORM, V_FORM, I_FORM, ISEN, "
        "SEGS, IRS, SELO, SIND, SEGU, IRS2, C_COMP) VALUES "
        "(1, 1, 'A', 'Vencimento', 100, 3, 2, 1, 0, 1, 1, 0, 1, 0, 0, 0),"
        "(3, 2, 'A', 'Alimentação', 100, 4, 3, 1, 500, 0, 1, 0, 0, 0, 0, 0),"
        "(70, 5, 'A', 'Subsídio de Natal', 100, 1, 2, 1, 0, 1, 1, 0, 0, 0, 0, 0)");
    Comum("DELETE FROM irs");
    Comum(
        "INSERT INTO irs (CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5) "
        "VALUES (1, 999999999, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5)");
    Comum(
        "UPDATE firm SET DIA_VENC = 30, DIA_ALIM = 22, TAX_SEGU = 2, DAT_PROC = NULL "
        "WHERE CODI = '999'");
    Firma("DELETE FROM func");
    Firma("DELETE FROM auto");
    Firma("DELETE FROM regi");
    Firma("INSERT INTO regi (CODI, DESC, FUNC, EMPR) VALUES (1, 'Geral', 3, 8)");
    Funcionario(1, "Ana Luísa", "S", 150000);
    Funcionario(2, "Bento Inactivo", "n", 100000);
    Funcionario(3, "Carlos Sem Abonos", "s", 80000);
    Firma(
        "INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (1, 3, 0, 0), (1, 1, 0, 0), "
        "(2, 1, 0, 0)");
    estado.DataProcessamento = Data();
    dm->TableFirmas.refrescar();
    dm->TableFuncionarios.refrescar();
  }

  void Comum(const std::string& sql) { ASSERT_FALSE(dm->DatabaseComum.executar(sql)) << sql; }
  void Firma(const std::string& sql) { ASSERT_FALSE(dm->DatabaseFirma.executar(sql)) << sql; }
  void Funcionario(int codigo, const std::string& nome, const std::string& activo, double venc) {
    ASSERT_FALSE(dm->DatabaseFirma.executar(
        "INSERT INTO func (CODI, NOME, ACTIVO, VENC, VMED, SUBA, CASA, TITU, DEFI, DEPE, "
        "C_REGI, SIND, SEGU) VALUES (?, ?, ?, ?, ?, 1000, 'N', 0, 'N', 0, 1, 1, 0)",
        {Valor(codigo), Valor(nome), Valor(activo), Valor(venc), Valor(venc)}));
  }
  // An earlier processing of an employee on a date, to see whether a run replaces it.
  void ProcessamentoAntigo(int funcionario, Data data) {
    ASSERT_FALSE(dm->DatabaseFirma.executar(
        "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_GRUP, C_TIPO, QUAN, VALO, TOTA) "
        "VALUES (?, ?, 1, 1, 'A', 1, 1, 1)",
        {Valor(funcionario), Valor(data)}));
  }

  std::vector<Linha> Movimentos(int funcionario, Data data) {
    std::vector<Linha> linhas;
    Instrucao leitura = dm->DatabaseFirma.preparar(
        "SELECT C_ABON, C_GRUP, C_TIPO, C_REND, QUAN, VALO, TOTA, VSUJ FROM proc "
        "WHERE C_FUNC = ? AND DATA = ? ORDER BY rowid");
    leitura.ligar({Valor(funcionario), Valor(data)});
    while (leitura.passo()) {
      linhas.push_back({static_cast<int>(leitura.coluna(0).comoInteiro()),
                        static_cast<int>(leitura.coluna(1).comoInteiro()),
                        leitura.coluna(2).comoTexto(),
                        static_cast<int>(leitura.coluna(3).comoInteiro()),
                        leitura.coluna(4).comoReal(), leitura.coluna(5).comoReal(),
                        leitura.coluna(6).comoReal(), leitura.coluna(7).comoReal()});
    }
    return linhas;
  }

  ResultadoProcessamento Automatico(PedidoProcessamento pedido,
                                    const EsperaPelaFirma& aoEsperar = {}) {
    return ProcessamentoAutomatico(
        *dm, estado, pedido, [this](const std::string& l) { registo.push_back(l); }, aoEsperar);
  }
  ResultadoProcessamento Especial(PedidoProcessamento pedido, int codigo) {
    return ProcessamentoEspecial(*dm, estado, pedido, codigo,
                                 [this](const std::string& l) { registo.push_back(l); });
  }

  Data DataDaFirma() {
    dm->TableFirmas.refrescar();
    dm->TableFirmas.localizar("CODI", Valor("999"));
    return dm->TableFirmas.data("DAT_PROC");
  }

  std::vector<std::string> registo;
};

// Stands for a user who, while the program asks, works at another workstation: it writes to
// the firm's file (at once, without waiting), which it can only do when the run holds no lock.
class OutroPostoAoPerguntar final : public Interacao {
 public:
  OutroPostoAoPerguntar(const std::filesystem::path& firma, Interacao& anterior)
      : anterior_(anterior) {
    EXPECT_FALSE(outra_.abrir(firma, ""));
    outra_.executar("PRAGMA busy_timeout = 0");
    DefinirInteracao(this);
  }
  ~OutroPostoAoPerguntar() override { DefinirInteracao(&anterior_); }

  Botao mensagem(const std::string& texto, TipoMensagem, Botoes, const std::string&,
                 Botao) override {
    mensagens.push_back(texto);
    escreveu.push_back(Escrever());
    return mbOK;
  }
  void som(Som) override {}
  void acumulados(const AcumuladosMensais& a) override {
    paineis.push_back(a.funcionario);
    escreveu.push_back(Escrever());
  }

  std::vector<std::string> mensagens;
  std::vector<int> paineis;
  std::vector<bool> escreveu;

 private:
  bool Escrever() {
    return !outra_.executar("BEGIN IMMEDIATE; UPDATE func SET NOME = NOME; COMMIT");
  }
  Interacao& anterior_;
  BaseDados outra_{"outra"};
};

TEST_F(ProcessamentoTest, MesCompletoAutomaticoEDepoisSubsidioDeNatal) {
  // The monthly run, dated on the first day of the month.
  const Data mensal = D(1, 8, 2012);
  ProcessamentoAntigo(2, mensal);
  ProcessamentoAntigo(3, mensal);
  ResultadoProcessamento r = Automatico({mensal, 30, 22, 1, 9999});
  ASSERT_FALSE(r.erro) << r.erro.mensagem;
  EXPECT_EQ(r.processados, 2);
  const std::vector<std::string> esperado = {"   1  -  Ana Luísa",
                                             "   3  -  Carlos Sem Abonos",
                                             std::string(29, '_'),
                                             "",
                                             "   Processados 2 funcionários.",
                                             std::string(29, '_')};
  EXPECT_EQ(registo, esperado);

  // 30 days of 5000.00; 22 meals of 1000.00, 500.00 a day exempt; IRT on 161000.00 in the
  // bracket 140001-170000: 12250 + 14% x 20998 = 15189.72, whole units.
  const std::vector<Linha> mes = {{1, 1, "A", 0, 30, 5000, 150000, 150000},
                                  {3, 2, "A", 0, 22, 1000, 22000, 11000},
                                  {99, 30, "C", 13, 3, 150000, 4500, 0},
                                  {99, 31, "C", 1, 7.5, 161000, 15190, 0},
                                  {99, 32, "C", 0, 0, 0, 0, 0},
                                  {99, 33, "C", 0, 1, 150000, 1500, 0},
                                  {99, 34, "C", 0, 0, 0, 0, 0},
                                  {99, 35, "C", 0, 1, 0, 0, 0},
                                  {99, 40, "D", 0, 8, 150000, 12000, 0},
                                  {99, 41, "D", 0, 2, 0, 0, 0}};
  EXPECT_EQ(Movimentos(1, mensal), mes);
  EXPECT_EQ(Movimentos(2, mensal).size(), 1u) << "an inactive employee keeps the old processing";
  EXPECT_TRUE(Movimentos(3, mensal).empty()) << "no allowances: the old processing is gone";
  EXPECT_EQ(estado.DataProcessamento, mensal);

  // The Christmas subsidy on another date of the month: 30 days of 5000.00. The month's
  // earlier processing (dated on the first day) is accumulated: the bracket comes from its
  // 161000.00, the subsidy is taxed above that bracket's lower limit (16589.44 in all), and
  // the 15190 already withheld is deducted.
  registo.clear();
  const Data natal = D(31, 8, 2012);
  r = Especial({natal, 30, 0, 1, 9999}, 70);
  ASSERT_FALSE(r.erro) << r.erro.mensagem;
  EXPECT_EQ(r.processados, 2);
  const std::vector<Linha> subsidio = {{70, 5, "A", 0, 30, 5000, 150000, 150000},
                                       {99, 30, "C", 13, 3, 150000, 4500, 0},
                                       {99, 31, "C", 1, 7.5, 150000, 1399, 0},
                                       {99, 32, "C", 0, 0, 0, 0, 0},
                                       {99, 33, "C", 0, 1, 0, 0, 0},
                                       {99, 34, "C", 0, 0, 0, 0, 0},
                                       {99, 35, "C", 0, 1, 0, 0, 0},
                                       {99, 40, "D", 0, 8, 150000, 12000, 0},
                                       {99, 41, "D", 0, 2, 0, 0, 0}};
  EXPECT_EQ(Movimentos(1, natal), subsidio);
  EXPECT_EQ(Movimentos(1, mensal), mes) << "the monthly processing is untouched";
  EXPECT_TRUE(interacao.paineis.empty());
  EXPECT_TRUE(interacao.mensagens.empty());

  // The special run writes back only the date.
  dm->TableFirmas.localizar("CODI", Valor("999"));
  EXPECT_EQ(dm->TableFirmas.data("DAT_PROC"), natal);
  EXPECT_EQ(dm->TableFirmas.real("DIA_VENC"), 30.0);
  EXPECT_EQ(dm->TableFirmas.real("DIA_ALIM"), 22.0);
}

TEST_F(ProcessamentoTest, DiasEIntervaloDoPedido) {
  const Data data = D(31, 7, 2012);
  // Only the meal days change: the firm record still takes them.
  dm->DatabaseComum.executar("UPDATE firm SET DAT_PROC = ? WHERE CODI = '999'", {Valor(data)});
  dm->TableFirmas.refrescar();
  ASSERT_FALSE(Automatico({data, 30, 20, 2, 9999}).erro);
  dm->TableFirmas.localizar("CODI", Valor("999"));
  EXPECT_EQ(dm->TableFirmas.real("DIA_ALIM"), 20.0);
  EXPECT_TRUE(Movimentos(1, data).empty()) << "employee 1 is outside the range";
  EXPECT_EQ(registo.front(), "   3  -  Carlos Sem Abonos");

  // Running again with the same date replaces what the first run stored.
  registo.clear();
  ASSERT_FALSE(Automatico({data, 15, 20, 1, 1}).erro);
  ASSERT_FALSE(Automatico({data, 30, 20, 1, 1}).erro);
  EXPECT_EQ(Movimentos(1, data).size(), 10u);
  EXPECT_EQ(Movimentos(1, data)[0].total, 150000.0);
}

TEST_F(ProcessamentoTest, SegueAOrdemActualDosFuncionarios) {
  Funcionario(4, "Abel Primeiro", "S", 90000);
  dm->TableFuncionarios.definirOrdem("KEY_2");  // by name, as the grid may have left it
  ASSERT_FALSE(Automatico({D(31, 8, 2012), 30, 22, 1, 9999}).erro);
  ASSERT_GE(registo.size(), 3u);
  EXPECT_EQ(registo[0], "   4  -  Abel Primeiro");
  EXPECT_EQ(registo[1], "   1  -  Ana Luísa");
  EXPECT_EQ(registo[2], "   3  -  Carlos Sem Abonos");
}

TEST_F(ProcessamentoTest, FirmaSemFuncionarios) {
  Firma("DELETE FROM func");
  dm->TableFuncionarios.refrescar();
  const ResultadoProcessamento r = Automatico({D(31, 8, 2012), 30, 22, 1, 9999});
  EXPECT_EQ(r.processados, 0);
  const std::vector<std::string> esperado = {
      std::string(29, '_'), "", "   Processados 0 funcionários.", std::string(29, '_')};
  EXPECT_EQ(registo, esperado);
}

TEST_F(ProcessamentoTest, EspecialSemAbonoApagaOsProcessamentosDaData) {
  const Data data = D(15, 8, 2012);
  ProcessamentoAntigo(1, data);
  ProcessamentoAntigo(2, data);
  const ResultadoProcessamento r = Especial({data, 30, 0, 1, 9999}, 0);
  EXPECT_EQ(r.processados, 2);
  EXPECT_TRUE(Movimentos(1, data).empty());
  EXPECT_EQ(Movimentos(2, data).size(), 1u);
}

TEST_F(ProcessamentoTest, UmaFalhaParaOProcessamentoEGuardaOsAnteriores) {
  Funcionario(4, "Dora Falha", "S", 90000);
  Funcionario(5, "Eva Depois", "S", 90000);
  Firma("INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (4, 1, 0, 0), (5, 1, 0, 0)");
  dm->TableFuncionarios.refrescar();
  const Data data = D(31, 8, 2012);
  ProcessamentoAntigo(4, data);
  Firma(
      "CREATE TRIGGER falha BEFORE INSERT ON proc WHEN NEW.C_FUNC = 4 AND NEW.C_GRUP = 31 "
      "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");

  const ResultadoProcessamento r = Automatico({data, 30, 22, 1, 9999});
  EXPECT_EQ(r.processados, 2);
  EXPECT_NE(r.erro.mensagem.find("funcionário 4 - Dora Falha"), std::string::npos)
      << r.erro.mensagem;
  EXPECT_NE(r.erro.mensagem.find("Ficaram gravados os processamentos de 2 funcionários"),
            std::string::npos)
      << r.erro.mensagem;
  // The log names the stored employees only, without the closing lines of a finished run.
  EXPECT_EQ(registo,
            (std::vector<std::string>{"   1  -  Ana Luísa", "   3  -  Carlos Sem Abonos"}));
  // Seen from another workstation: employee 1 is stored whole, employee 4 keeps its old
  // processing, and nobody after the failure was touched.
  BaseDados outra("outra");
  ASSERT_FALSE(outra.abrir(programa / "UserQvl/Firma999.abs", ""));
  const auto contar = [&outra, data](int funcionario) {
    Instrucao c = outra.preparar("SELECT count(*) FROM proc WHERE C_FUNC = ? AND DATA = ?");
    c.ligar({Valor(funcionario), Valor(data)});
    c.passo();
    return c.coluna(0).comoInteiro();
  };
  EXPECT_EQ(contar(1), 10);
  EXPECT_EQ(contar(4), 1);
  EXPECT_EQ(contar(5), 0);
}

TEST_F(ProcessamentoTest, PedidosRecusadosNaoMexemEmNada) {
  const Data data = D(31, 8, 2012);
  ProcessamentoAntigo(1, data);
  Comum(
      "INSERT INTO abon (CODI, C_GRUP, C_TIPO, DESC, PERC, Q_FORM, V_FORM, I_FORM, ISEN, SEGS, "
      "IRS, SELO, SIND, SEGU, IRS2, C_COMP) VALUES "
      "(30, 20, 'B', 'Falta', 100, 1, 2, 1, 0, 1, 1, 0, 0, 0, 0, 0)");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* caso;
    PedidoProcessamento pedido;
    int abono;  // -1: the automatic run
    const char* motivo;
  } casos[] = {
      {"data zero", {Data(), 30, 22, 1, 9999}, -1, "entre 01/01/1900 e 31/12/2099"},
      {"antes de 1900", {D(31, 12, 1899), 30, 22, 1, 9999}, -1, "entre 01/01/1900"},
      {"depois de 2099", {D(1, 1, 2100), 30, 22, 1, 9999}, 70, "entre 01/01/1900"},
      {"dias nan", {data, nan, 22, 1, 9999}, -1, "dias de vencimento"},
      {"dias infinitos", {data, inf, 22, 1, 9999}, 70, "dias de vencimento"},
      {"dias zero", {data, 0, 22, 1, 9999}, -1, "dias de vencimento"},
      {"alimentação nan", {data, 30, nan, 1, 9999}, -1, "dias de alimentação"},
      {"alimentação acima de 99", {data, 30, 100, 1, 9999}, -1, "dias de alimentação"},
      {"intervalo invertido",
       {data, 30, 22, 10, 5},
       -1,
       "(10) não pode ser maior do que o último (5)"},
      {"funcionário 0", {data, 30, 22, 0, 5}, 70, "entre 1 e 9999"},
      {"abono que não existe", {data, 30, 0, 1, 9999}, 50, "O abono 50 não existe."},
      {"um desconto", {data, 30, 0, 1, 9999}, 30, "é do tipo \"B\""},
  };
  for (const auto& c : casos) {
    const ResultadoProcessamento r =
        c.abono < 0 ? Automatico(c.pedido) : Especial(c.pedido, c.abono);
    EXPECT_EQ(r.erro.codigo, ebValidacao) << c.caso;
    EXPECT_NE(r.erro.mensagem.find(c.motivo), std::string::npos)
        << c.caso << ": " << r.erro.mensagem;
    EXPECT_EQ(r.processados, 0) << c.caso;
  }
  EXPECT_TRUE(registo.empty());
  EXPECT_EQ(Movimentos(1, data).size(), 1u);
  dm->TableFirmas.localizar("CODI", Valor("999"));
  EXPECT_EQ(dm->TableFirmas.real("DIA_VENC"), 30.0);
  EXPECT_EQ(dm->TableFirmas.real("DIA_ALIM"), 22.0);
  EXPECT_TRUE(DataDaFirma().vazia());
  EXPECT_TRUE(estado.DataProcessamento.vazia());
}

TEST_F(ProcessamentoTest, ContaOsFuncionariosQueTeriamOProcessamentoSubstituido) {
  const Data data = D(31, 8, 2012);
  ProcessamentoAntigo(1, data);
  ProcessamentoAntigo(2, data);  // inactive: the run leaves it alone
  ProcessamentoAntigo(3, D(30, 8, 2012));
  EXPECT_EQ(FuncionariosComProcessamento(*dm, {data, 30, 22, 1, 9999}), 1);
  ProcessamentoAntigo(3, data);
  EXPECT_EQ(FuncionariosComProcessamento(*dm, {data, 30, 22, 1, 9999}), 2);
  EXPECT_EQ(FuncionariosComProcessamento(*dm, {data, 30, 22, 2, 9999}), 1);
  EXPECT_EQ(FuncionariosComProcessamento(*dm, {D(1, 8, 2012), 30, 22, 1, 9999}), 0);
}

TEST_F(ProcessamentoTest, AvisaSoDepoisDeGravarOFuncionario) {
  // An income above every bracket, and an employee with an earlier processing in the month.
  Funcionario(4, "Rui Sem Escalão", "S", 2e9);
  Firma("INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (4, 1, 0, 0)");
  Firma(
      "INSERT INTO proc (C_FUNC, DATA, C_ABON, C_GRUP, C_TIPO, QUAN, VALO, TOTA) "
      "VALUES (1, 41122, 99, 31, 'C', 7.5, 50000, 3750)");  // 01/08/2012
  dm->TableFuncionarios.refrescar();
  OutroPostoAoPerguntar outroPosto(programa / "UserQvl/Firma999.abs", interacao);

  const ResultadoProcessamento r = Automatico({D(31, 8, 2012), 30, 22, 1, 9999});

  ASSERT_FALSE(r.erro) << r.erro.mensagem;
  EXPECT_EQ(outroPosto.paineis, std::vector<int>{1});
  ASSERT_EQ(outroPosto.mensagens.size(), 1u);
  EXPECT_NE(outroPosto.mensagens[0].find(
                "Funcionário 4 - Rui Sem Escalão\r\nRendimento sujeito: 2 000 000 000,00"),
            std::string::npos)
      << outroPosto.mensagens[0];
  EXPECT_EQ(outroPosto.escreveu, (std::vector<bool>{true, true}))
      << "the run asked while it held the firm's file";
  ASSERT_GE(registo.size(), 3u);
  EXPECT_EQ(registo[2], "   4  -  Rui Sem Escalão");
  EXPECT_EQ(registo[3],
            "        Erro no acesso à tabela de cálculo do IRT (rendimento sujeito "
            "2 000 000 000,00)");
}

TEST_F(ProcessamentoTest, EsperaPeloFicheiroQueOutroPostoOcupa) {
  // Another workstation holds the firm's file longer than the usual wait of 1.5 s.
  std::promise<void> ocupado;
  std::thread outroPosto([this, &ocupado] {
    BaseDados outra("outra");
    outra.abrir(programa / "UserQvl/Firma999.abs", "");
    Transaccao escrita(outra);
    outra.executar("UPDATE func SET NOME = NOME");
    ocupado.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    escrita.confirmar();
  });
  ocupado.get_future().wait();
  int esperas = 0;
  const ResultadoProcessamento r =
      Automatico({D(31, 8, 2012), 30, 22, 1, 9999}, [&esperas] { ++esperas; });
  outroPosto.join();
  EXPECT_FALSE(r.erro) << r.erro.mensagem;
  EXPECT_EQ(r.processados, 2);
  EXPECT_EQ(esperas, 1);
}

TEST_F(ProcessamentoTest, FicheiroSoDeLeituraNaoMudaADataDaFirma) {
  const Data antes = D(31, 7, 2012);
  Comum("UPDATE firm SET DAT_PROC = 41121 WHERE CODI = '999'");  // 31/07/2012
  estado.DataProcessamento = antes;
  Firma("PRAGMA query_only = ON");
  const ResultadoProcessamento r = Automatico({D(31, 8, 2012), 30, 22, 1, 9999});
  Firma("PRAGMA query_only = OFF");
  EXPECT_TRUE(r.erro);
  EXPECT_NE(r.erro.mensagem.find("Nenhum processamento foi gravado"), std::string::npos)
      << r.erro.mensagem;
  EXPECT_EQ(r.processados, 0);
  EXPECT_TRUE(registo.empty());
  EXPECT_EQ(DataDaFirma(), antes);
  EXPECT_EQ(estado.DataProcessamento, antes);
}

TEST_F(ProcessamentoTest, UmaListaDeFuncionariosIlegivelNaoPassaPorCompleta) {
  Firma("ALTER TABLE func RENAME TO func_ilegivel");
  const ResultadoProcessamento r = Automatico({D(31, 8, 2012), 30, 22, 1, 9999});
  EXPECT_NE(r.erro.mensagem.find("Não foi possível ler a lista dos funcionários"),
            std::string::npos)
      << r.erro.mensagem;
  EXPECT_EQ(std::find(registo.begin(), registo.end(), "   Processados 0 funcionários."),
            registo.end());
}

TEST(Processamento, DataPorOmissao) {
  EstadoPrincipal estado;
  const Data trabalho = D(16, 12, 2026);
  EXPECT_EQ(DataProcessamentoPorOmissao(estado, Data(), trabalho), D(31, 12, 2026));
  EXPECT_EQ(DataProcessamentoPorOmissao(estado, Data::DaSerie(100), trabalho), D(31, 12, 2026));
  EXPECT_EQ(DataProcessamentoPorOmissao(estado, D(30, 11, 2026), trabalho), D(30, 11, 2026));
  estado.DataProcessamento = D(31, 10, 2026);
  EXPECT_EQ(DataProcessamentoPorOmissao(estado, D(30, 11, 2026), trabalho), D(31, 10, 2026));
}

}  // namespace
