#include <gtest/gtest.h>

#include <utility>

#include "storage/Validacao.h"
#include "support/InstalacaoTest.h"

namespace {

TEST(ValidarLinha, LegendaComPercentagemNaoBaralhaAMensagem) {
  const DefTabela tabela{
      "taxas", {campo::Float("TAXA", "Taxa %", {.minimo = 0, .maximo = 100})}, {}};
  EXPECT_EQ(ValidarLinha(tabela, {Valor(120.5)}).mensagem,
            "120,5 não é um valor válido para o campo 'Taxa %'. Valores válidos entre 0 e 100");
  EXPECT_FALSE(ValidarLinha(tabela, {Valor(12.5)}));
  EXPECT_FALSE(ValidarLinha(tabela, {Valor()}));
}

// The values no payroll can hold, refused by the save of the test firm's own datasets, whatever
// window or command saves them.
class LimitesDosValores : public InstalacaoTest {
 protected:
  void SetUp() override {
    InstalarEAbrir();
    ASSERT_TRUE(dm->FirmaAberta());
  }

  // An existing row (the employee 1, the test firm) or a new one (a holiday period of employee 1,
  // an automatic allowance, a movement), with these values; true when it was saved.
  bool Gravar(Tabela& tabela, const std::vector<std::pair<const char*, Valor>>& valores) {
    const bool novo = &tabela != &dm->TableFuncionarios && &tabela != &dm->TableFirmas;
    if (novo) {
      EXPECT_TRUE(tabela.inserir());
      tabela.definir("C_FUNC", Valor(1));
    } else {
      EXPECT_TRUE(tabela.primeiro());
      EXPECT_TRUE(tabela.editar());
    }
    for (const auto& [coluna, valor] : valores)
      EXPECT_TRUE(tabela.definir(coluna, valor));
    const bool gravou = tabela.gravar();
    tabela.cancelar();
    return gravou;
  }

  double Guardado(BaseDados& base, const std::string& sql) {
    Instrucao leitura = base.preparar(sql);
    return leitura.passo() ? leitura.coluna(0).comoReal() : -1;
  }
};

TEST_F(LimitesDosValores, RecusaAoGravarOQueNenhumaFolhaGuarda) {
  struct Caso {
    Tabela TDM::*tabela;
    std::vector<std::pair<const char*, Valor>> valores;
    const char* recusa;  // nullptr: saved
  };
  const Data inicio = *Data::DeDiaMesAno(1, 8, 2012);
  const Data fim = *Data::DeDiaMesAno(15, 8, 2012);
  const Caso casos[] = {
      {&TDM::TableFuncionarios,
       {{"VENC", Valor(-1.0)}},
       "-1 não é um valor válido para o campo 'Vencimento Mensal'. Valores válidos entre 0 e "
       "999 999 999,99"},
      {&TDM::TableFuncionarios, {{"VENC", Valor(999999999.99)}}, nullptr},
      {&TDM::TableFuncionarios,
       {{"VENC", Valor(1e9)}},
       "1 000 000 000 não é um valor válido para o campo 'Vencimento Mensal'. Valores válidos "
       "entre 0 e 999 999 999,99"},
      {&TDM::TableFuncionarios,
       {{"HORS", Valor(-0.5)}},
       "-0,5 não é um valor válido para o campo 'Horas por Semana'. Valores válidos entre 0 e "
       "999 999 999,99"},
      {&TDM::TableFuncionarios,
       {{"HORA", Valor(1e12)}},
       "1 000 000 000 000 não é um valor válido para o campo 'Salário Hora'. Valores válidos "
       "entre 0 e 999 999 999,99"},
      {&TDM::TableFuncionarios,
       {{"VMED", Valor(-3.0)}},
       "-3 não é um valor válido para o campo 'Vencimento Medio'. Valores válidos entre 0 e "
       "999 999 999,99"},
      {&TDM::TableFuncionarios,
       {{"SUBA", Valor(-1500.0)}},
       "-1500 não é um valor válido para o campo 'Subsidio de Alimentação'. Valores válidos "
       "entre 0 e 999 999 999,99"},
      {&TDM::TableFuncionarios,
       {{"IRS", Valor(-10.0)}},
       "-10 não é um valor válido para o campo 'Taxa fixa de IRS'. Valores válidos entre 0 e "
       "999 999 999,99"},
      {&TDM::TableFuncionarios,
       {{"SIND", Valor(-1.0)}},
       "-1 não é um valor válido para o campo 'Sindicato %'. Valores válidos entre 0 e "
       "999 999 999,99"},
      {&TDM::TableFuncionarios, {{"HORS", Valor(0.0)}, {"HORA", Valor(0.0)}}, nullptr},
      {&TDM::TableFirmas,
       {{"VAL_DIUT", Valor(1e20)}},
       "100 000 000 000 000 000 000 não é um valor válido para o campo 'Valor de uma "
       "diuturnidade'. Valores válidos entre 0 e 999 999 999,99"},
      {&TDM::TableFirmas,
       {{"DIA_VENC", Valor(-1.0)}},
       "-1 não é um valor válido para o campo 'Dias de Vencimento'. Valores válidos entre 0 e "
       "999 999 999,99"},
      {&TDM::TableFirmas, {{"NOME", Valor("")}}, "O campo 'Nome' tem de ter um valor"},
      {&TDM::TableFirmas, {{"NOME", Valor()}}, "O campo 'Nome' tem de ter um valor"},
      {&TDM::TableFerias, {{"DATF", Valor(fim)}}, "O campo 'Data Inicio' tem de ter um valor"},
      {&TDM::TableFerias, {{"DATI", Valor(inicio)}}, "O campo 'Data Fim' tem de ter um valor"},
      {&TDM::TableFerias,
       {{"DATI", Valor(fim)}, {"DATF", Valor(inicio)}},
       "O campo 'Data Fim' não pode ser anterior ao campo 'Data Inicio'"},
      {&TDM::TableFerias, {{"DATI", Valor(fim)}, {"DATF", Valor(fim)}}, nullptr},
      // Corrections: an automatic allowance or a movement may be negative.
      {&TDM::TableAuto, {{"C_ABON", Valor(9)}, {"VALO", Valor(-2500.0)}}, nullptr},
      {&TDM::TableProcess,
       {{"DATA", Valor(fim)},
        {"C_ABON", Valor(9)},
        {"C_TIPO", Valor("A")},
        {"TOTA", Valor(-2500.0)}},
       nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.valores.front().first);
    interacao.mensagens.clear();
    const bool gravou = Gravar((*dm).*caso.tabela, caso.valores);
    if (caso.recusa) {
      EXPECT_FALSE(gravou);
      ASSERT_EQ(interacao.mensagens.size(), 1u);
      EXPECT_EQ(interacao.mensagens[0].texto, caso.recusa);
      EXPECT_EQ(interacao.mensagens[0].tipo, mtErro);
    } else {
      EXPECT_TRUE(gravou);
      EXPECT_TRUE(interacao.mensagens.empty());
    }
  }
}

TEST_F(LimitesDosValores, UmaRecusaNaoMudaNada) {
  EXPECT_FALSE(Gravar(dm->TableFuncionarios, {{"VENC", Valor(-1.0)}, {"NOME", Valor("Outro")}}));
  EXPECT_EQ(Guardado(dm->DatabaseFirma, "SELECT VENC FROM func WHERE CODI = 1"), 600000);
  EXPECT_EQ(Guardado(dm->DatabaseFirma, "SELECT COUNT(*) FROM func WHERE NOME = 'Outro'"), 0);
  const double periodos = Guardado(dm->DatabaseFirma, "SELECT COUNT(*) FROM feri");
  EXPECT_FALSE(Gravar(dm->TableFerias, {{"DATI", Valor(Data::DaSerie(41289))},
                                        {"DATF", Valor(Data::DaSerie(41275))}}));
  EXPECT_EQ(Guardado(dm->DatabaseFirma, "SELECT COUNT(*) FROM feri"), periodos);
}

}  // namespace
