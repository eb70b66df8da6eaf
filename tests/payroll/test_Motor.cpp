#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CodigoDeTeste.h"
#include "payroll/ProcAuto22A.h"
#include "shell/Data.h"
#include "storage/BaseDados.h"
#include "storage/Esquema.h"
#include "support/InteracaoGravada.h"
#include "support/PastaTemporaria.h"

namespace {

Data Dia(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

// A firm database holding only what the engine writes: processings and observations.
bool CriarFirma(BaseDados& base, const std::filesystem::path& ficheiro) {
  if (base.abrir(ficheiro, "", true)) return false;
  for (const char* nome : {"proc", "obse"}) {
    for (const std::string& sql : SqlCriarTabela(*ProcurarTabela(EsquemaFirma(), nome))) {
      if (base.executar(sql)) return false;
    }
  }
  return true;
}

class Motor : public ::testing::Test {
 protected:
  Motor() {
    EXPECT_TRUE(criada);
    funcionario.CODI = 7;
    funcionario.NOME = "Ana Mateus";
    funcionario.VENC = 1000;
    funcionario.SUBA = 6;
    funcionario.HORA = 10;
    funcionario.CASA = "N";
    funcionario.DEFI = "N";
    firma.DIA_VENC = 30;
    firma.DIA_ALIM = 22;
    firma.VAL_DIUT = 25;
    firma.DAT_PROC = Dia(15, 3, 2012);
    motor.definirFirma(firma);
    motor.definirFuncionario(funcionario);
  }

  // One stored processing row, as an earlier run would have left it.
  void Gravar(int func, Data data, int grupo, const char* tipo, double valo, double tota) {
    EXPECT_FALSE(base.executar(
        "INSERT INTO proc (C_FUNC, DATA, MREF, C_ABON, C_REND, C_GRUP, C_TIPO, QUAN, VALO, TOTA, "
        "VSUJ) VALUES (?, ?, ?, 1, 0, ?, ?, 1, ?, ?, 0)",
        {Valor(func), Valor(data), Valor(data), Valor(grupo), Valor(tipo), Valor(valo),
         Valor(tota)}));
  }

  // The groups and totals stored for an employee and date, in insertion order.
  std::vector<std::pair<int, double>> Guardado(int func, Data data) {
    std::vector<std::pair<int, double>> linhas;
    Instrucao i =
        base.preparar("SELECT C_GRUP, TOTA FROM proc WHERE C_FUNC = ? AND DATA = ? ORDER BY rowid");
    i.ligar({Valor(func), Valor(data)});
    while (i.passo())
      linhas.emplace_back(static_cast<int>(i.coluna(0).comoInteiro()), i.coluna(1).comoReal());
    EXPECT_FALSE(i.erro());
    return linhas;
  }

  PastaTemporaria pasta;
  BaseDados base{"firma"};
  bool criada = CriarFirma(base, pasta / "firma.db");
  TabelasCalculo tabelas;
  ConfiguracaoCalculo configuracao;
  DadosFuncionario funcionario;
  DadosFirma firma;
  ProcAuto22A motor{tabelas, configuracao, base};
};

// ---------------------------------------------------------------------------------------------
// Valuing one movement

struct CasoValor {
  const char* descricao;
  int perc, qForm, vForm, iForm;
  double isen;
  double quantidade, valor;  // as entered
  double mquan, mvalo, mtota, mvsuj;
};

void PrintTo(const CasoValor& c, std::ostream* os) {
  *os << c.descricao;
}

// Employee: VENC 1000, SUBA 6, HORA 10; firm: DIA_VENC 30, DIA_ALIM 22, VAL_DIUT 25.
const CasoValor CasosValor[] = {
    {"dias de vencimento", 100, 3, 2, 0, 0, 0, 0, 30, 1000.0 / 30, 1000, 0},
    {"hora a 50%", 50, 1, 4, 0, 0, 8, 0, 8, 5, 40, 0},
    {"dia de vencimento a 0%", 0, 2, 2, 1, 0, 0, 99, 1, 0, 0, 0},
    {"dia de alimentacao a 0%", 0, 2, 3, 1, 0, 0, 99, 1, 0, 0, 0},
    {"hora a 0%", 0, 2, 4, 1, 0, 0, 99, 1, 0, 0, 0},
    {"diuturnidade a 0%", 0, 2, 5, 1, 0, 0, 99, 1, 0, 0, 0},
    {"diuturnidade a 200%", 200, 2, 5, 0, 0, 7, 99, 1, 50, 50, 0},
    {"alimentacao isenta ate 5,12", 100, 4, 3, 2, 0, 0, 0, 22, 6, 132, 19.36},
    {"alimentacao de 5,00 toda isenta", 100, 1, 1, 2, 0, 22, 5, 22, 5, 110, 0},
    {"valor igual ao limite nada sujeito", 100, 1, 1, 2, 0, 22, 5.12, 22, 5.12, 112.64, 0},
    {"isencao 0 nunca sujeita", 100, 1, 1, 0, 0, 1, 500, 1, 500, 500, 0},
    {"isencao 1 sem ISEN toda sujeita", 100, 1, 1, 1, 0, 3, 12.5, 3, 12.5, 37.5, 37.5},
    {"isencao 1 com ISEN", 100, 1, 1, 1, 2, 3, 5, 3, 5, 15, 9},
    {"regras desconhecidas usam o introduzido", 100, 9, 9, 9, 1, 2, 4, 2, 4, 8, 6},
    {"regras 0 usam o introduzido", 100, 0, 0, 0, 0, 2, 4, 2, 4, 8, 0},
};

class Valorizacao : public Motor, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(Valorizacao, QuantidadeValorTotalESujeito) {
  const CasoValor& c = GetParam();
  CodigoAbono codigo = Codigo(5, 3, "A");
  codigo.PERC = c.perc;
  codigo.Q_FORM = c.qForm;
  codigo.V_FORM = c.vForm;
  codigo.I_FORM = c.iForm;
  codigo.ISEN = c.isen;
  tabelas.abonos[5] = codigo;

  motor.ValorizarMovimento(5, c.quantidade, c.valor);

  ASSERT_EQ(motor.trabalho().linhas().size(), 1u);
  const Movimento& m = motor.trabalho().linhas()[0];
  EXPECT_EQ(m.MQUAN, c.mquan);
  EXPECT_DOUBLE_EQ(m.MVALO, c.mvalo);  // kept unrounded
  EXPECT_NEAR(m.MTOTA, c.mtota, 1e-9);
  EXPECT_NEAR(m.MVSUJ, c.mvsuj, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Regras, Valorizacao, ::testing::ValuesIn(CasosValor));

TEST_F(Motor, MovimentoLevaCodigoGrupoETipoDoAbono) {
  tabelas.abonos[32] = Codigo(32, 20, "B");
  motor.ValorizarMovimento(32, 2, 33.5);

  ASSERT_EQ(motor.trabalho().linhas().size(), 1u);
  const Movimento& m = motor.trabalho().linhas()[0];
  EXPECT_EQ(m.MC_ABON, 32);
  EXPECT_EQ(m.MC_REND, 0);
  EXPECT_EQ(m.MC_GRUP, 20);
  EXPECT_EQ(m.MC_TIPO, "B");
  EXPECT_EQ(m.MTOTA, 67);  // discounts hold positive totals
}

TEST_F(Motor, CodigoInexistenteNaoAcrescentaNada) {
  motor.ValorizarMovimento(77, 1, 100);
  EXPECT_TRUE(motor.trabalho().linhas().empty());
}

TEST_F(Motor, DiasDeVencimentoZeroDaoValorZero) {
  firma.DIA_VENC = 0;
  motor.definirFirma(firma);
  CodigoAbono codigo = Codigo(1, 1, "A");
  codigo.V_FORM = 2;
  EXPECT_EQ(motor.CalcValorUnitario(codigo, 123), 0);
  EXPECT_EQ(motor.CalcQuantidade(3, 5), 0);
}

TEST_F(Motor, QuantidadePorRegra) {
  const struct {
    int regra;
    double esperada;
  } casos[] = {{1, 4.5}, {2, 1}, {3, 30}, {4, 22}, {0, 4.5}, {5, 4.5}, {-1, 4.5}};
  for (const auto& c : casos) {
    EXPECT_EQ(motor.CalcQuantidade(c.regra, 4.5), c.esperada) << "Q_FORM " << c.regra;
  }
}

TEST_F(Motor, LimiteDeIsencaoPorRegra) {
  funcionario.VENC = 850;
  motor.definirFuncionario(funcionario);
  const struct {
    int regra;
    double isen, limite;
  } casos[] = {{1, 7.777, 7.78}, {2, 9, 5.12},     {3, 9, 51.00},    {4, 9, 50.20}, {5, 9, 6.83},
               {6, 9, 6.41},     {0, 7.777, 7.78}, {7, 7.777, 7.78}, {1, 0, 0}};
  for (const auto& c : casos) {
    CodigoAbono codigo = Codigo(1, 2, "A");
    codigo.I_FORM = c.regra;
    codigo.ISEN = c.isen;
    EXPECT_NEAR(motor.CalcLimiteIsencao(codigo), c.limite, 1e-9) << "I_FORM " << c.regra;
  }
}

// ---------------------------------------------------------------------------------------------
// The work table

TEST(Trabalho, OrdemDoCodigoComAcumuladoPrimeiroEChegadaNoMesmoCodigo) {
  TabelaTrabalho tabela;
  const auto linha = [](std::optional<int> codigo, double total) {
    Movimento m;
    m.MC_ABON = codigo;
    m.MC_TIPO = codigo ? "A" : "X";
    m.MTOTA = total;
    return m;
  };
  tabela.acrescentar(linha(5, 1));
  tabela.acrescentar(linha(99, 2));
  tabela.acrescentar(linha(1, 3));
  tabela.acrescentar(linha(std::nullopt, 4));
  tabela.acrescentar(linha(5, 5));
  tabela.acrescentar(linha(3, 6));
  tabela.acrescentar(linha(5, 7));

  std::vector<double> ordem;
  for (const Movimento& m : tabela.linhas())
    ordem.push_back(m.MTOTA);
  EXPECT_EQ(ordem, (std::vector<double>{4, 3, 6, 1, 5, 7, 2}));
}

// ---------------------------------------------------------------------------------------------
// The month's accumulation

class Acumulados : public Motor {
 protected:
  Acumulados() {
    // Table 1 (not married, not disabled): 10% up to 2000 without dependants.
    tabelas.irs.definir({{1, 500, {0, 0, 0, 0, 0, 0}},
                         {1, 2000, {10, 9, 8, 7, 6, 5}},
                         {1, 999999999, {20, 19, 18, 17, 16, 15}}});
    funcionario.VMED = 1500;
    motor.definirFuncionario(funcionario);
  }

  const Movimento& Acumulado() {
    EXPECT_EQ(motor.trabalho().linhas().size(), 1u);
    return motor.trabalho().linhas().front();
  }
};

TEST_F(Acumulados, SemProcessamentoNoDiaUmFicaAZero) {
  Gravar(7, Dia(2, 3, 2012), 31, "C", 30000, 250);
  Gravar(7, Dia(2, 3, 2012), 4, "A", 1000, 1000);
  Gravar(7, Dia(15, 3, 2012), 31, "C", 5000, 300);

  ASSERT_FALSE(motor.AcumuladosDoMes());

  const Movimento& x = Acumulado();
  EXPECT_EQ(x.MC_TIPO, "X");
  EXPECT_EQ(x.MVALO, 0);
  EXPECT_EQ(x.MTOTA, 0);
}

TEST_F(Acumulados, ComProcessamentoNoDiaUmSomaOMesInteiro) {
  Gravar(7, Dia(1, 3, 2012), 1, "A", 30000, 30000);  // other groups are ignored
  Gravar(7, Dia(1, 3, 2012), 4, "A", 1000, 1000);
  Gravar(7, Dia(1, 3, 2012), 31, "C", 30000, 250);
  // After the date being calculated (15/03), still in the month.
  Gravar(7, Dia(31, 3, 2012), 5, "B", 200, 200);
  Gravar(7, Dia(31, 3, 2012), 31, "C", 5000, 300);
  // Outside the employee or the month.
  Gravar(8, Dia(1, 3, 2012), 31, "C", 9999, 999);
  Gravar(7, Dia(29, 2, 2012), 31, "C", 9999, 999);
  Gravar(7, Dia(1, 4, 2012), 31, "C", 9999, 999);

  ASSERT_FALSE(motor.AcumuladosDoMes());

  // Subsidies: 1000 − 200 = 800, at the rate of VMED 1500 (10%).
  const Movimento& x = Acumulado();
  EXPECT_EQ(x.MC_TIPO, "X");
  EXPECT_FALSE(x.MC_ABON.has_value());
  EXPECT_DOUBLE_EQ(x.MVALO, 35000 - 800);
  EXPECT_DOUBLE_EQ(x.MTOTA, 550 - 800 * 10.0 / 100);
  EXPECT_EQ(x.MC_GRUP, 0);
  EXPECT_EQ(x.MQUAN, 0);
  EXPECT_EQ(x.MVSUJ, 0);
}

TEST_F(Acumulados, TaxaDosSubsidiosVemDoVencimentoMedio) {
  Gravar(7, Dia(1, 3, 2012), 5, "A", 1000, 1000);
  const struct { double vmed, retido; } casos[] = {{1500, -100}, {3000, -200}, {100, 0}};
  for (const auto& c : casos) {
    funcionario.VMED = c.vmed;
    motor.definirFuncionario(funcionario);
    motor.trabalho().limpar();
    ASSERT_FALSE(motor.AcumuladosDoMes());
    EXPECT_DOUBLE_EQ(Acumulado().MTOTA, c.retido) << "VMED " << c.vmed;
  }
}

// ---------------------------------------------------------------------------------------------
// Storing and processing one employee

class Processar : public Motor {
 protected:
  Processar() {
    tabelas.abonos[1] = Codigo(1, 1, "A");
    tabelas.abonos[1].IRS = true;
    tabelas.abonos[1].SEGS = true;
    tabelas.irt.definir({{1, 0, 999999999, 0, 10}});
    tabelas.regimes[1] = {3, 8};
    funcionario.C_REGI = 1;
    firma.DAT_PROC = data;
    motor.definirFirma(firma);
  }

  void GravarAnterior() {
    Gravar(7, data, 1, "A", 800, 800);
    Gravar(7, data, 31, "C", 700, 70);
    Gravar(7, outraData, 1, "A", 900, 900);
    Gravar(8, data, 1, "A", 600, 600);
    const std::pair<int, Data> observacoes[] = {{7, data}, {7, outraData}, {8, data}};
    for (const auto& [func, dia] : observacoes) {
      EXPECT_FALSE(base.executar("INSERT INTO obse (C_FUNC, DATA, OBSS) VALUES (?, ?, 'nota')",
                                 {Valor(func), Valor(dia)}));
    }
  }

  std::int64_t Observacoes(int func, Data dia) {
    Instrucao i = base.preparar("SELECT COUNT(*) FROM obse WHERE C_FUNC = ? AND DATA = ?");
    i.ligar({Valor(func), Valor(dia)});
    EXPECT_TRUE(i.passo());
    return i.coluna(0).comoInteiro();
  }

  const Data data = Dia(31, 3, 2012);
  const Data outraData = Dia(20, 3, 2012);
};

TEST_F(Processar, GravaOsMovimentosEAsOitoLinhasSemOAcumulado) {
  ASSERT_FALSE(motor.ProcessarFuncionario(
      funcionario, data, [](ProcAuto22A& m) { m.ValorizarMovimento(1, 1, 1000); }));

  Instrucao i = base.preparar(
      "SELECT C_FUNC, DATA, MREF, C_ABON, C_REND, C_GRUP, C_TIPO, QUAN, VALO, TOTA, VSUJ "
      "FROM proc WHERE C_FUNC = 7 AND DATA = ? ORDER BY rowid");
  i.ligar(1, Valor(data));
  std::vector<std::vector<Valor>> linhas;
  while (i.passo()) {
    std::vector<Valor> linha;
    for (int k = 0; k < 11; ++k)
      linha.push_back(i.coluna(k));
    linhas.push_back(linha);
  }
  ASSERT_EQ(linhas.size(), 9u);
  const std::vector<Valor> salario = {Valor(7),      Valor(data),   Valor(data),  Valor(1),
                                      Valor(0),      Valor(1),      Valor("A"),   Valor(1.0),
                                      Valor(1000.0), Valor(1000.0), Valor(1000.0)};
  EXPECT_EQ(linhas[0], salario);
  // One bracket from 0 at 10%: 10 × (1000 − 0 − 1) / 100 = 99.90, in whole units.
  const std::vector<Valor> irt = {Valor(7),      Valor(data),  Valor(data), Valor(99),
                                  Valor(1),      Valor(31),    Valor("C"),  Valor(0.0),
                                  Valor(1000.0), Valor(100.0), Valor(0.0)};
  EXPECT_EQ(linhas[2], irt);
  std::vector<std::int64_t> grupos;
  for (const auto& linha : linhas)
    grupos.push_back(linha[5].comoInteiro());
  EXPECT_EQ(grupos, (std::vector<std::int64_t>{1, 30, 31, 32, 33, 34, 35, 40, 41}));
}

TEST_F(Processar, ReferenciaDeCadaLinhaQuandoOEditorGrava) {
  motor.ValorizarMovimento(1, 1, 1000);
  ASSERT_FALSE(motor.AcumuladosDoMes());
  motor.CalcDescontos();
  Movimento manual;
  manual.MC_ABON = 1;
  manual.MC_GRUP = 1;
  manual.MC_TIPO = "A";
  manual.MMREF = Dia(28, 2, 2012);
  motor.trabalho().acrescentar(manual);

  ASSERT_FALSE(motor.GravarMovimentos(7, data, true));

  Instrucao i = base.preparar("SELECT C_GRUP, MREF FROM proc ORDER BY rowid");
  std::vector<std::pair<std::int64_t, Valor>> referencias;
  while (i.passo())
    referencias.emplace_back(i.coluna(0).comoInteiro(), i.coluna(1));
  ASSERT_EQ(referencias.size(), 10u);
  EXPECT_EQ(referencias[0].second, Valor());  // the valued row carries no reference month
  EXPECT_EQ(referencias[1].second, Valor(Dia(28, 2, 2012)));
  EXPECT_EQ(referencias[2].first, 30);
  EXPECT_EQ(referencias[2].second, Valor());
}

TEST_F(Processar, SoCodigosInexistentesApagaOProcessamentoENaoGravaNada) {
  GravarAnterior();

  ASSERT_FALSE(motor.ProcessarFuncionario(funcionario, data, [](ProcAuto22A& m) {
    m.ValorizarMovimento(77, 1, 1000);
    m.ValorizarMovimento(78, 1, 1000);
  }));

  EXPECT_TRUE(Guardado(7, data).empty());
  EXPECT_EQ(Observacoes(7, data), 0);
  // Other dates and employees are untouched.
  EXPECT_EQ(Guardado(7, outraData), (std::vector<std::pair<int, double>>{{1, 900}}));
  EXPECT_EQ(Guardado(8, data), (std::vector<std::pair<int, double>>{{1, 600}}));
  EXPECT_EQ(Observacoes(7, outraData), 1);
  EXPECT_EQ(Observacoes(8, data), 1);
}

TEST_F(Processar, FalhaAoGravarDeixaOProcessamentoAnterior) {
  GravarAnterior();
  ASSERT_FALSE(
      base.executar("CREATE TRIGGER recusa BEFORE INSERT ON proc WHEN NEW.C_GRUP = 31 "
                    "BEGIN SELECT RAISE(ABORT, 'falha'); END"));

  const ErroBD erro = motor.ProcessarFuncionario(
      funcionario, data, [](ProcAuto22A& m) { m.ValorizarMovimento(1, 1, 1000); });

  EXPECT_TRUE(erro);
  EXPECT_NE(erro.mensagem.find("falha"), std::string::npos) << erro.mensagem;
  EXPECT_EQ(Guardado(7, data), (std::vector<std::pair<int, double>>{{1, 800}, {31, 70}}));
  EXPECT_EQ(Observacoes(7, data), 1);
  // The engine stores again once the cause is gone: the failure does not stick to it.
  ASSERT_FALSE(base.executar("DROP TRIGGER recusa"));
  const ErroBD depois = motor.ProcessarFuncionario(
      funcionario, data, [](ProcAuto22A& m) { m.ValorizarMovimento(1, 1, 1000); });
  EXPECT_FALSE(depois) << depois.mensagem;
  EXPECT_EQ(Guardado(7, data).size(), 9u);
}

TEST_F(Processar, ReprocessarNoDiaUmNaoContaOProprioProcessamento) {
  // The date's old processing is deleted before the month is summed, so reprocessing the first
  // day of the month finds nothing to accumulate and shows no panel.
  InteracaoGravada interacao;
  const Data primeiro = Dia(1, 3, 2012);
  firma.DAT_PROC = primeiro;
  motor.definirFirma(firma);
  Gravar(7, primeiro, 31, "C", 1000, 100);

  ASSERT_FALSE(motor.ProcessarFuncionario(
      funcionario, primeiro, [](ProcAuto22A& m) { m.ValorizarMovimento(1, 1, 1000); }));

  EXPECT_TRUE(interacao.paineis.empty());
  EXPECT_EQ(Guardado(7, primeiro)[2], (std::pair<int, double>{31, 100}));
}

}  // namespace
