#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CodigoDeTeste.h"
#include "masterdata/TabelasImposto.h"
#include "payroll/ProcAuto22A.h"
#include "storage/BaseDados.h"
#include "storage/Esquema.h"
#include "support/InteracaoGravada.h"
#include "support/PastaTemporaria.h"

namespace {

const char* const AvisoIRT = "Erro no acesso à tabela de cálculo do IRT";

// The brackets a new installation ships with.
std::vector<EscalaoIRT> EscaloesDeOrigem() {
  return {
      {1, 0, 25000, 0, 0},
      {2, 25001, 30000, 0, 5},
      {3, 30001, 35000, 250, 6},
      {4, 35001, 40000, 550, 7},
      {5, 40001, 45000, 900, 8},
      {6, 45001, 50000, 1300, 9},
      {7, 50001, 70000, 1750, 10},
      {8, 70001, 90000, 3750, 11},
      {9, 90001, 110000, 5950, 12},
      {10, 110001, 140000, 8350, 13},
      {11, 140001, 170000, 12250, 14},
      {12, 170001, 200000, 16450, 15},
      {13, 200001, 230000, 20950, 16},
      {14, 230001, 999999999, 25750, 17},
  };
}

// Tables 1 (not married) and 2 (married, one holder); the others have no rows.
TabelaIRS TaxasDeTeste() {
  TabelaIRS irs;
  irs.definir({{1, 25000, {0, 0, 0, 0, 0, 0}},
               {1, 50000, {10, 9, 8, 7, 6, 5}},
               {1, 999999999, {20, 19, 18, 17, 16, 15}},
               {2, 999999999, {12, 11, 10, 9, 8, 7}}});
  return irs;
}

// ---------------------------------------------------------------------------------------------
// Withholding table and rate look-ups

TEST(NumeroTabelaIRS, ChaveProcuradaNosSeisPadroes) {
  const struct {
    const char* casa;
    int titu;
    const char* defi;
    int tabela;
  } casos[] = {
      {"N", 0, "N", 1}, {"N", 2, "N", 1}, {"S", 1, "N", 2}, {"S", 2, "N", 3}, {"N", 1, "S", 4},
      {"S", 1, "S", 5}, {"S", 2, "S", 6}, {"", 0, "N", 1},  // "0N" lies inside "N0N"
      {"S", 0, "N", 0},                                     // "S0N" is in no pattern
      {"S", 3, "N", 0},                                     // three holders
      {"X", 1, "N", 0},                                     // neither married nor single
      {"N", 1, "", 4},  // "N1" is in patterns 1 and 4: the last one wins
  };
  for (const auto& c : casos) {
    EXPECT_EQ(NumeroTabelaIRS(c.casa, c.titu, c.defi), c.tabela)
        << '"' << c.casa << '"' << c.titu << '"' << c.defi << '"';
  }
}

TEST(TaxaTabela, LinhaDaTabelaComOMenorTectoNaoInferior) {
  const TabelaIRS irs = TaxasDeTeste();
  const struct {
    const char* casa;
    int titu;
    double montante;
    int depe;
    double taxa;
  } casos[] = {
      {"N", 0, 30000, 0, 10},     {"N", 0, 25000, 0, 0},  // the ceiling belongs to its row
      {"N", 0, 25000.01, 2, 8},   {"N", 0, 30000, 5, 5},
      {"N", 0, 30000, 7, 5},  // five or more dependants share the last column
      {"S", 1, 30000, 7, 7},      {"N", 0, 30000, -1, 0},
      {"N", 0, 1000000000, 0, 0},  // the next row belongs to table 2
      {"S", 1, 1000000000, 0, 0},  // no row at all
      {"S", 2, 30000, 0, 0},       // table 3 has no rows
      {"S", 0, 30000, 0, 0},       // table 0
      {"", 0, 30000, 0, 10},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TaxaTabela(irs, c.casa, c.titu, "N", c.montante, c.depe), c.taxa)
        << c.casa << c.titu << " " << c.montante << " DEPE " << c.depe;
  }
}

TEST(TabelaIRT, EscalaoComOMenorMaximoNaoInferior) {
  TabelaIRT irt;
  irt.definir(EscaloesDeOrigem());
  const struct {
    double rendimento;
    int codigo;  // 0: none
  } casos[] = {{30000, 2}, {30001, 3},   {1000000000, 0}, {0, 1},
               {-5, 1},    {25000.5, 2}, {999999999, 14}};
  for (const auto& c : casos) {
    const EscalaoIRT* e = irt.escalao(c.rendimento);
    EXPECT_EQ(e ? e->codigo : 0, c.codigo) << c.rendimento;
  }
}

// ---------------------------------------------------------------------------------------------
// The deduction step

enum : int {
  Vencimento = 1,
  Alimentacao = 3,
  SubsidioFerias = 10,
  SubsidioNatal = 11,
  SubsidioNatal2011 = 12,
  Falta = 20,
  AjudasCusto = 50,
};

std::unordered_map<int, CodigoAbono> CodigosDeTeste() {
  std::unordered_map<int, CodigoAbono> codigos;
  CodigoAbono c = Codigo(Vencimento, 1, "A");
  c.SEGS = c.IRS = c.SELO = c.SIND = c.SEGU = true;
  codigos[c.CODI] = c;
  c = Codigo(Alimentacao, 2, "A");
  c.I_FORM = 2;
  c.SEGS = c.IRS = true;
  codigos[c.CODI] = c;
  // The subsidies are exempt for the bases but taxed by their totals.
  c = Codigo(SubsidioFerias, 4, "A");
  c.I_FORM = 0;
  c.IRS = true;
  codigos[c.CODI] = c;
  c = Codigo(SubsidioNatal, 5, "A");
  c.I_FORM = 0;
  c.IRS = true;
  codigos[c.CODI] = c;
  c.CODI = SubsidioNatal2011;
  c.IRS2 = true;
  codigos[c.CODI] = c;
  c = Codigo(Falta, 20, "B");
  c.SEGS = c.IRS = c.SELO = c.SIND = c.SEGU = true;
  codigos[c.CODI] = c;
  codigos[AjudasCusto] = Codigo(AjudasCusto, 6, "A");  // feeds no base
  return codigos;
}

struct Esperada {
  int grupo;
  const char* tipo;
  int rendimento;
  double taxa, base, total;
};

void VerLinha(const Movimento& m, const Esperada& e) {
  SCOPED_TRACE("grupo " + std::to_string(e.grupo));
  EXPECT_EQ(m.MC_ABON, 99);
  EXPECT_EQ(m.MC_GRUP, e.grupo);
  EXPECT_EQ(m.MC_TIPO, e.tipo);
  EXPECT_EQ(m.MC_REND, e.rendimento);
  EXPECT_NEAR(m.MQUAN, e.taxa, 1e-9);
  EXPECT_NEAR(m.MVALO, e.base, 1e-6);
  EXPECT_NEAR(m.MTOTA, e.total, 1e-9);
  EXPECT_EQ(m.MVSUJ, 0);
  EXPECT_TRUE(m.MMREF.vazia());
}

class Descontos : public ::testing::Test {
 protected:
  Descontos() {
    EXPECT_FALSE(base.abrir(pasta / "firma.db", "", true));
    for (const std::string& sql : SqlCriarTabela(*ProcurarTabela(EsquemaFirma(), "proc")))
      EXPECT_FALSE(base.executar(sql));
    tabelas.abonos = CodigosDeTeste();
    tabelas.regimes = {{1, {3, 8}}, {2, {11, 23}}};
    tabelas.irs = TaxasDeTeste();
    tabelas.irt.definir(EscaloesDeOrigem());
    funcionario.CODI = 7;
    funcionario.NOME = "Ana Mateus";
    funcionario.CASA = "N";
    funcionario.DEFI = "N";
    funcionario.C_REGI = 1;
    funcionario.SIND = 1;
    funcionario.SEGU = 2;
    firma.TAX_SEGU = 1.5;
  }

  // The engine with the settings and records as the test left them, its work table empty.
  ProcAuto22A& Motor(int casasIRS = 0) {
    configuracao.ArredondamentoIRS = casasIRS;
    motor = std::make_unique<ProcAuto22A>(tabelas, configuracao, base);
    motor->definirFirma(firma);
    motor->definirFuncionario(funcionario);
    return *motor;
  }

  // The month's accumulation as AcumuladosDoMes leaves it.
  static Movimento Acumulado(double sujeito, double retido) {
    Movimento x;
    x.MC_TIPO = "X";
    x.MVALO = sujeito;
    x.MTOTA = retido;
    return x;
  }

  std::vector<Movimento> Deducoes() const {
    std::vector<Movimento> linhas;
    for (const Movimento& m : motor->trabalho().linhas()) {
      if (m.MC_TIPO == "C" || m.MC_TIPO == "D") linhas.push_back(m);
    }
    return linhas;
  }

  const Movimento& Linha(int grupo) const {
    for (const Movimento& m : motor->trabalho().linhas()) {
      if (m.MC_ABON == 99 && m.MC_GRUP == grupo) return m;
    }
    ADD_FAILURE() << "sem linha do grupo " << grupo;
    return motor->trabalho().linhas().front();
  }

  bool Avisou() const {
    for (const auto& m : interacao.mensagens) {
      if (m.texto.starts_with(AvisoIRT) && m.tipo == mtAviso && m.botoes == mbOK) return true;
    }
    return false;
  }

  InteracaoGravada interacao;
  PastaTemporaria pasta;
  BaseDados base{"firma"};
  TabelasCalculo tabelas;
  ConfiguracaoCalculo configuracao;
  DadosFuncionario funcionario;
  DadosFirma firma;
  std::unique_ptr<ProcAuto22A> motor;
};

TEST_F(Descontos, OitoLinhasPorOrdemComTaxasBasesETotais) {
  ProcAuto22A& m = Motor();
  m.trabalho().acrescentar(Acumulado(0, 0));
  m.ValorizarMovimento(Vencimento, 1, 50000);
  m.ValorizarMovimento(Alimentacao, 22, 6);  // 132.00, of which 19.36 subject
  Movimento semCodigo;                       // a code no longer in abon feeds nothing
  semCodigo.MC_ABON = 77;
  semCodigo.MC_TIPO = "A";
  semCodigo.MTOTA = semCodigo.MVSUJ = 5000;
  m.trabalho().acrescentar(semCodigo);

  m.CalcDescontos();
  m.CalcDescontos();  // a second call replaces the rows

  const auto& linhas = m.trabalho().linhas();
  ASSERT_EQ(linhas.size(), 12u);
  EXPECT_EQ(linhas[0].MC_TIPO, "X");
  EXPECT_EQ(linhas[1].MC_ABON, Vencimento);
  EXPECT_EQ(linhas[2].MC_ABON, Alimentacao);
  EXPECT_EQ(linhas[3].MC_ABON, 77);
  // r = ss = 50019.36: bracket 7, 1750 + 10 × (50019.36 − 50001 − 1) / 100 = 1751.736.
  const Esperada esperadas[] = {
      {30, "C", 13, 3, 50019.36, 1500.58}, {31, "C", 1, 20, 50019.36, 1752},
      {32, "C", 0, 0, 50000, 0},           {33, "C", 0, 1, 50000, 500},
      {34, "C", 0, 2, 50000, 1000},        {35, "C", 0, 1, 0, 0},
      {40, "D", 0, 8, 50019.36, 4001.55},  {41, "D", 0, 1.5, 50000, 750},
  };
  for (std::size_t i = 0; i < 8; ++i)
    VerLinha(linhas[4 + i], esperadas[i]);
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_TRUE(interacao.paineis.empty());
}

struct CasoIRT {
  const char* descricao;
  std::vector<std::pair<int, double>> movimentos;  // code, value (quantity 1)
  int casas;
  double base, imposto;
  bool aviso;
};

void PrintTo(const CasoIRT& c, std::ostream* os) {
  *os << c.descricao;
}

class ImpostoIRT : public Descontos, public ::testing::WithParamInterface<CasoIRT> {};

TEST_P(ImpostoIRT, EscalaoDoSujeitoDoMes) {
  const CasoIRT& c = GetParam();
  ProcAuto22A& m = Motor(c.casas);
  for (const auto& [codigo, valor] : c.movimentos)
    m.ValorizarMovimento(codigo, 1, valor);

  m.CalcDescontos();

  const Movimento& irt = Linha(31);
  EXPECT_NEAR(irt.MVALO, c.base, 1e-6);
  EXPECT_NEAR(irt.MTOTA, c.imposto, 1e-9);
  EXPECT_EQ(Avisou(), c.aviso);
  EXPECT_EQ(interacao.mensagens.size(), c.aviso ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Escaloes, ImpostoIRT,
    ::testing::Values(
        CasoIRT{"zero", {{AjudasCusto, 500}}, 0, 0, 0, false},
        CasoIRT{"negativo", {{Falta, 100}}, 0, -100, 0, true},
        CasoIRT{"fim do primeiro escalao", {{Vencimento, 25000}}, 0, 25000, 0, false},
        // The shipped brackets meet at whole units: cents in the seam belong to the upper
        // bracket and pay its fixed tax.
        CasoIRT{"entre escaloes", {{Vencimento, 25000.50}}, 0, 25000.50, 0, false},
        CasoIRT{"entre 90000 e 90001", {{Vencimento, 90000.50}}, 0, 90000.50, 5950, false},
        CasoIRT{"logo abaixo de 90001", {{Vencimento, 90000.99}}, 2, 90000.99, 5950, false},
        CasoIRT{"90001", {{Vencimento, 90001}}, 0, 90001, 5950, false},
        CasoIRT{"30000 em unidades", {{Vencimento, 30000}}, 0, 30000, 250, false},
        CasoIRT{"30000 em centimos", {{Vencimento, 30000}}, 2, 30000, 249.90, false},
        CasoIRT{"30001", {{Vencimento, 30001}}, 2, 30001, 250, false},
        CasoIRT{"acima do ultimo escalao", {{Vencimento, 1000000000}}, 0, 1000000000, 0, true},
        CasoIRT{"ferias em unidades",
                {{Vencimento, 40000}, {SubsidioFerias, 40000}},
                0,
                80000,
                1250,
                false},
        CasoIRT{"ferias em centimos",
                {{Vencimento, 40000}, {SubsidioFerias, 40000}},
                2,
                80000,
                1249.72,
                false},
        CasoIRT{"ferias e natal somados",
                {{Vencimento, 40000}, {SubsidioFerias, 15000}, {SubsidioNatal, 25000}},
                2,
                80000,
                1249.72,
                false},
        CasoIRT{"subsidio abaixo do minimo mais um",
                {{Vencimento, 40000}, {SubsidioFerias, 35001}},
                2,
                75001,
                899.86,
                false},
        CasoIRT{"subsidio sem vencimento", {{SubsidioFerias, 40000}}, 2, 40000, 0, false}));

TEST_F(Descontos, LacunaNaTabelaAvisaQuemEQuanto) {
  std::vector<EscalaoIRT> escaloes = EscaloesDeOrigem();
  escaloes[8].minimo = 95001;  // a table edited with a hole between 90000 and 95001
  tabelas.irt.definir(escaloes);
  ProcAuto22A& m = Motor();
  m.ValorizarMovimento(Vencimento, 1, 92000);

  m.CalcDescontos();

  EXPECT_EQ(Linha(31).MTOTA, 0);
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].texto,
            std::string(AvisoIRT) +
                "\r\n\r\nFuncionário 7 - Ana Mateus\r\nRendimento sujeito: 92 000,00");

  // A run keeps the warning until it has stored the employee.
  interacao.mensagens.clear();
  m.adiarAvisos(true);
  m.CalcDescontos();
  EXPECT_TRUE(interacao.mensagens.empty());
  ASSERT_TRUE(m.avisos().rendimentoSemEscalaoIRT);
  EXPECT_EQ(*m.avisos().rendimentoSemEscalaoIRT, 92000);
  m.MostrarAvisos();
  EXPECT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_TRUE(m.avisos().vazios());
}

TEST_F(Descontos, TaxaFixaSoFicaRegistada) {
  ProcAuto22A& semTaxa = Motor();
  semTaxa.ValorizarMovimento(Vencimento, 1, 30000);
  semTaxa.CalcDescontos();
  EXPECT_EQ(Linha(31).MQUAN, 10);  // table 1 up to 50000
  EXPECT_EQ(Linha(31).MTOTA, 250);

  funcionario.IRS = 12.5;
  ProcAuto22A& comTaxa = Motor();
  comTaxa.ValorizarMovimento(Vencimento, 1, 30000);
  comTaxa.CalcDescontos();
  EXPECT_EQ(Linha(31).MQUAN, 12.5);
  EXPECT_EQ(Linha(31).MTOTA, 250);
}

struct CasoBases {
  double vencimento, falta;
  double ss, c30, c40, u, v, c41;
};

class BasesComFaltas : public Descontos, public ::testing::WithParamInterface<CasoBases> {};

TEST_P(BasesComFaltas, FaltasReduzemAsBases) {
  const CasoBases& c = GetParam();
  ProcAuto22A& m = Motor();
  m.ValorizarMovimento(Vencimento, 1, c.vencimento);
  m.ValorizarMovimento(Falta, 1, c.falta);

  m.CalcDescontos();

  VerLinha(Linha(30), {30, "C", 13, 3, c.ss, c.c30});
  VerLinha(Linha(32), {32, "C", 0, 0, c.ss, 0});
  VerLinha(Linha(33), {33, "C", 0, 1, c.ss, c.u});
  VerLinha(Linha(34), {34, "C", 0, 2, c.ss, c.v});
  VerLinha(Linha(40), {40, "D", 0, 8, c.ss, c.c40});
  VerLinha(Linha(41), {41, "D", 0, 1.5, c.ss, c.c41});
}

// Negative amounts are cut toward zero: −9.9999 gives −9.99.
INSTANTIATE_TEST_SUITE_P(Faltas, BasesComFaltas,
                         ::testing::Values(CasoBases{1000, 300, 700, 21, 56, 7, 14, 10.5},
                                           CasoBases{1000, 1333.33, -333.33, -9.99, -26.66, -3.33,
                                                     -6.66, -4.99}));

TEST_F(Descontos, RegimeInexistenteDaContribuicoesZero) {
  funcionario.C_REGI = 9;
  ProcAuto22A& m = Motor();
  m.ValorizarMovimento(Vencimento, 1, 1000);

  m.CalcDescontos();

  VerLinha(Linha(30), {30, "C", 13, 0, 1000, 0});
  VerLinha(Linha(40), {40, "D", 0, 0, 1000, 0});
}

TEST_F(Descontos, SemAbonosNemDescontosNaoHaLinhas) {
  ProcAuto22A& m = Motor();
  m.trabalho().acrescentar(Acumulado(30000, 250));
  // Rows of an earlier calculation go too.
  Movimento antiga;
  antiga.MC_ABON = 99;
  antiga.MC_GRUP = 31;
  antiga.MC_TIPO = "C";
  m.trabalho().acrescentar(antiga);
  antiga.MC_GRUP = 40;
  antiga.MC_TIPO = "D";
  m.trabalho().acrescentar(antiga);

  m.CalcDescontos();

  ASSERT_EQ(m.trabalho().linhas().size(), 1u);
  EXPECT_EQ(m.trabalho().linhas()[0].MC_TIPO, "X");
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_TRUE(interacao.paineis.empty());
}

struct CasoEspecial {
  const char* descricao;
  double sn, qn;
  double vmed, taxaFixa;
  int calculoFeriasNatal;
  double resultado;
};

void PrintTo(const CasoEspecial& c, std::ostream* os) {
  *os << c.descricao;
}

class TaxaEspecial : public Descontos, public ::testing::WithParamInterface<CasoEspecial> {};

TEST_P(TaxaEspecial, MetadeDoQueSobraDoSubsidio) {
  const CasoEspecial& c = GetParam();
  funcionario.C_REGI = 2;  // 11% for the employee
  funcionario.VMED = c.vmed;
  funcionario.IRS = c.taxaFixa;
  configuracao.CalculoFeriasNatal = c.calculoFeriasNatal;
  ProcAuto22A& m = Motor();
  Movimento natal;  // the subsidy as valued for qn days
  natal.MC_ABON = SubsidioNatal2011;
  natal.MC_GRUP = 5;
  natal.MC_TIPO = c.sn < 0 ? "B" : "A";
  natal.MQUAN = c.qn;
  natal.MTOTA = c.sn < 0 ? -c.sn : c.sn;
  natal.MVALO = natal.MTOTA / c.qn;
  m.trabalho().acrescentar(natal);

  m.CalcDescontos();

  VerLinha(Linha(35), {35, "C", 0, 1, c.resultado, c.resultado});
}

// Rate of the subsidies: 10% from VMED 30000 (table 1), unless VMED is 0 or the setting asks for
// the month's rate, here the fixed 20%.
INSTANTIATE_TEST_SUITE_P(
    Subsidio2011, TaxaEspecial,
    ::testing::Values(CasoEspecial{"trinta dias", 1000, 30, 30000, 0, 0, 152.50},
                      CasoEspecial{"quinze dias", 1000, 15, 30000, 0, 0, 273.75},
                      CasoEspecial{"mais de trinta dias", 1000, 45, 30000, 0, 0, 152.50},
                      CasoEspecial{"resultado negativo", 500, 30, 30000, 0, 0, 0},
                      CasoEspecial{"taxa fixa nao conta por si", 1000, 30, 30000, 20, 0, 152.50},
                      CasoEspecial{"sem vencimento medio", 1000, 30, 0, 20, 0, 102.50},
                      CasoEspecial{"taxa igual a do mes", 1000, 30, 30000, 20, 1, 102.50},
                      CasoEspecial{"soma negativa fica como esta", -1000, 30, 30000, 0, 0, -1000}));

TEST_F(Descontos, AcumuladoDoMesMostradoESubtraido) {
  ProcAuto22A& m = Motor();
  m.trabalho().acrescentar(Acumulado(30000, 250));
  m.ValorizarMovimento(Vencimento, 1, 5000);

  m.CalcDescontos();

  // r = 35000: 250 + 6 × 4998 / 100 = 549.88, whole units 550.
  ASSERT_EQ(interacao.paineis.size(), 1u);
  const AcumuladosMensais& a = interacao.paineis[0];
  EXPECT_EQ(a.funcionario, 7);
  EXPECT_EQ(a.nome, "Ana Mateus");
  EXPECT_EQ(a.anteriorSujeito, 30000);
  EXPECT_EQ(a.anteriorRetido, 250);
  EXPECT_EQ(a.mensalSujeito, 35000);
  EXPECT_EQ(a.mensalRetido, 550);
  EXPECT_EQ(a.actualSujeito, 5000);
  EXPECT_EQ(a.actualRetido, 300);
  EXPECT_EQ(a.taxaMensal, 10);
  VerLinha(Linha(31), {31, "C", 1, 10, 5000, 300});
}

TEST_F(Descontos, PainelSoQuandoOSujeitoAcrescentaAlgoAoArredondamento) {
  // 0.40 more than the month's earlier subject: nothing in whole units, something in cents.
  ProcAuto22A& unidades = Motor(0);
  unidades.trabalho().acrescentar(Acumulado(29000, 200));
  unidades.ValorizarMovimento(Vencimento, 1, 0.40);
  unidades.CalcDescontos();
  EXPECT_TRUE(interacao.paineis.empty());
  EXPECT_NEAR(Linha(31).MVALO, 0.40, 1e-6);
  EXPECT_EQ(Linha(31).MTOTA, 0);  // 199.92 rounds to the 200 already withheld

  ProcAuto22A& centimos = Motor(2);
  centimos.trabalho().acrescentar(Acumulado(29000, 199.90));
  centimos.ValorizarMovimento(Vencimento, 1, 0.40);
  centimos.CalcDescontos();
  ASSERT_EQ(interacao.paineis.size(), 1u);
  EXPECT_NEAR(Linha(31).MTOTA, 0.02, 1e-9);
}

TEST_F(Descontos, SemEscalaoComRetidoAntesFicaNegativo) {
  ProcAuto22A& m = Motor();
  m.trabalho().acrescentar(Acumulado(30000, 250));
  m.ValorizarMovimento(Falta, 1, 60000);  // r = −30000

  m.CalcDescontos();

  EXPECT_TRUE(Avisou());
  EXPECT_EQ(Linha(31).MTOTA, -250);
  EXPECT_EQ(Linha(31).MVALO, -60000);
}

}  // namespace
