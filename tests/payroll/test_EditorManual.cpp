#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "payroll/EditorManual.h"
#include "payroll/Processamento.h"
#include "storage/TDM.h"
#include "support/InstalacaoTest.h"

namespace {

Data D(int dia, int mes, int ano) {
  return *Data::DeDiaMesAno(dia, mes, ano);
}

// One stored movement with its reference month.
struct Guardado {
  std::int64_t linha;  // rowid: a row written again gets a new one
  int abono;
  int grupo;
  std::string tipo;
  double total;
  Data referencia;
};

// The test firm with two employees processed by the automatic run (salary only), a regime
// of 3 % and 8 %, and three codes: the salary, an absence in salary days (group 20) and an
// allowance with an exemption of 5.12 per unit.
class EditorManualTest : public InstalacaoTest {
 protected:
  const Data mes = D(31, 8, 2012);

  void SetUp() override {
    InstalarEAbrir();
    ASSERT_TRUE(dm->FirmaAberta());
    Comum("DELETE FROM abon");
    // code, group, type, description, %, quantity rule, value rule, exemption rule, exempt,
    // INSS, IRT, stamp, union, insurance, special tax
    Comum(
        "INSERT INTO abon (CODI, C_GRUP, C_TIPO, DESC, PERC, Q_FORM, V_FORM, I_FORM, ISEN, "
        "SEGS, IRS, SELO, SIND, SEGU, IRS2, C_COMP) VALUES "
        "(1, 1, 'A', 'Vencimento Base', 100, 3, 2, 1, 0, 1, 1, 0, 1, 0, 0, 0),"
        "(13, 8, 'A', 'Ajudas de Custo', 100, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0),"
        "(32, 20, 'B', 'Falta (dias vencimento)', 100, 1, 2, 1, 0, 1, 1, 0, 1, 0, 0, 0)");
    Comum("UPDATE firm SET DIA_VENC = 30, DIA_ALIM = 22, TAX_SEGU = 0 WHERE CODI = '999'");
    Firma("DELETE FROM func");
    Firma("DELETE FROM auto");
    Firma("DELETE FROM proc");
    Firma("DELETE FROM obse");
    Firma("DELETE FROM regi");
    Firma("INSERT INTO regi (CODI, DESC, FUNC, EMPR) VALUES (1, 'Geral', 3, 8)");
    Funcionario(1, "Ana Luísa", 900);
    Funcionario(2, "Bento Silva", 1000);
    Firma("INSERT INTO auto (C_FUNC, C_ABON, QUAN, VALO) VALUES (1, 1, 0, 0), (2, 1, 0, 0)");
    dm->TableFirmas.refrescar();
    dm->TableFuncionarios.refrescar();
    const ResultadoProcessamento r =
        ProcessamentoAutomatico(*dm, estado, {mes, 30, 22, 1, 9999}, [](const std::string&) {});
    ASSERT_FALSE(r.erro) << r.erro.mensagem;
    ASSERT_TRUE(dm->TableFuncionarios.localizar("CODI", Valor(1)));
  }

  void Comum(const std::string& sql) { ASSERT_FALSE(dm->DatabaseComum.executar(sql)) << sql; }
  void Firma(const std::string& sql) { ASSERT_FALSE(dm->DatabaseFirma.executar(sql)) << sql; }
  void Funcionario(int codigo, const std::string& nome, double venc) {
    ASSERT_FALSE(dm->DatabaseFirma.executar(
        "INSERT INTO func (CODI, NOME, ACTIVO, VENC, VMED, CASA, TITU, DEFI, DEPE, C_REGI, "
        "SIND, SEGU) VALUES (?, ?, 'S', ?, ?, 'N', 0, 'N', 0, 1, 1, 0)",
        {Valor(codigo), Valor(nome), Valor(venc), Valor(venc)}));
  }

  // The editor over employee 1, loaded.
  EditorManual& Editor() {
    editor.emplace(*dm, estado);
    EXPECT_FALSE(editor->Carregar());
    return *editor;
  }

  // Enters a movement through the movement dialog's steps and saves it.
  static void Inserir(EditorManual& e, int codigo, double quantidade, double valor = 0) {
    EdicaoMovimento edicao = e.Inserir();
    edicao.EscolherAbono(codigo);
    edicao.AlterarQuantidade(quantidade);
    if (edicao.valorAberto()) edicao.AlterarValor(valor);
    ASSERT_EQ(edicao.Gravar(), EdicaoMovimento::Recusa::Nenhuma);
    e.Concluir(edicao);
  }

  std::vector<Guardado> Guardados(int funcionario) {
    std::vector<Guardado> linhas;
    Instrucao leitura = dm->DatabaseFirma.preparar(
        "SELECT rowid, C_ABON, C_GRUP, C_TIPO, TOTA, MREF FROM proc WHERE C_FUNC = ? AND DATA = ? "
        "ORDER BY rowid");
    leitura.ligar({Valor(funcionario), Valor(mes)});
    while (leitura.passo()) {
      linhas.push_back(
          {leitura.coluna(0).comoInteiro(), static_cast<int>(leitura.coluna(1).comoInteiro()),
           static_cast<int>(leitura.coluna(2).comoInteiro()), leitura.coluna(3).comoTexto(),
           leitura.coluna(4).comoReal(), leitura.coluna(5).comoData()});
    }
    return linhas;
  }

  std::optional<EditorManual> editor;
};

TEST_F(EditorManualTest, CarregaOProcessamentoDaDataEOsTotais) {
  EditorManual& e = Editor();
  EXPECT_EQ(e.funcionario(), 1);
  EXPECT_EQ(e.nome(), "Ana Luísa");
  EXPECT_EQ(e.data(), mes);
  EXPECT_FALSE(e.modificado());
  ASSERT_EQ(e.visiveis().size(), 1u);
  EXPECT_EQ(e.visiveis()[0].MC_ABON, 1);
  EXPECT_EQ(e.Descricao(1), "Vencimento Base");
  const ResumoManual& r = e.resumo();
  EXPECT_DOUBLE_EQ(r.Vencimento, 900);
  EXPECT_DOUBLE_EQ(r.TotalAbonos, 900);
  EXPECT_DOUBLE_EQ(r.INSS, 27);
  EXPECT_DOUBLE_EQ(r.Sindicato, 9);
  EXPECT_DOUBLE_EQ(r.TotalDescontos, 36);
  EXPECT_DOUBLE_EQ(r.AReceber, 864);
}

TEST_F(EditorManualTest, FaltaDeDoisDiasBaixaOVencimentoERecalculaOsDescontos) {
  EditorManual& e = Editor();
  EdicaoMovimento edicao = e.Inserir();
  EXPECT_FALSE(edicao.quantidadeAberta());
  EXPECT_FALSE(edicao.valorAberto());
  edicao.EscolherAbono(32);
  EXPECT_TRUE(edicao.quantidadeAberta());
  EXPECT_FALSE(edicao.valorAberto());
  EXPECT_DOUBLE_EQ(edicao.valor(), 30);
  edicao.AlterarQuantidade(2);
  EXPECT_DOUBLE_EQ(edicao.total(), 60);
  ASSERT_EQ(edicao.Gravar(), EdicaoMovimento::Recusa::Nenhuma);
  e.Concluir(edicao);

  EXPECT_TRUE(e.modificado());
  ASSERT_EQ(e.visiveis().size(), 2u);
  const Movimento& falta = e.visiveis()[1];
  EXPECT_EQ(falta.MC_ABON, 32);
  EXPECT_EQ(falta.MC_GRUP, 20);
  EXPECT_EQ(falta.MC_TIPO, "B");
  EXPECT_DOUBLE_EQ(falta.MQUAN, 2);
  EXPECT_DOUBLE_EQ(falta.MVALO, 30);
  EXPECT_DOUBLE_EQ(falta.MTOTA, 60);
  EXPECT_DOUBLE_EQ(falta.MVSUJ, 60);
  const ResumoManual& r = e.resumo();
  EXPECT_DOUBLE_EQ(r.Vencimento, 840);
  EXPECT_DOUBLE_EQ(r.INSS, 25.2);
  EXPECT_DOUBLE_EQ(r.Sindicato, 8.4);
  EXPECT_DOUBLE_EQ(r.TotalDescontos, 33.6);
  EXPECT_DOUBLE_EQ(r.AReceber, 806.4);
}

TEST_F(EditorManualTest, ValorFechadoUsaOValorUnitarioDaRegraSemArredondar) {
  ASSERT_TRUE(dm->TableFuncionarios.localizar("CODI", Valor(2)));
  EditorManual& e = Editor();
  EdicaoMovimento edicao = e.Inserir();
  edicao.EscolherAbono(32);
  edicao.AlterarQuantidade(3);
  // 3 × 1000 / 30, not 3 × 33.33; what the closed input shows does not count.
  EXPECT_DOUBLE_EQ(edicao.total(), 100);
  edicao.AlterarValor(1);
  EXPECT_DOUBLE_EQ(edicao.total(), 100);
  // An open value input multiplies what was typed; the exemption is per unit.
  edicao.EscolherAbono(13);
  EXPECT_TRUE(edicao.valorAberto());
  edicao.AlterarValor(6);
  EXPECT_DOUBLE_EQ(edicao.total(), 18);
  ASSERT_EQ(edicao.Gravar(), EdicaoMovimento::Recusa::Nenhuma);
  EXPECT_NEAR(edicao.movimento().MVSUJ, 18 - 15.36, 1e-9);
  edicao.AlterarValor(5);
  ASSERT_EQ(edicao.Gravar(), EdicaoMovimento::Recusa::Nenhuma);
  EXPECT_DOUBLE_EQ(edicao.movimento().MVSUJ, 0);
}

TEST_F(EditorManualTest, GravacaoRecusadaComAMensagemDoCampo) {
  struct Caso {
    int codigo;
    double quantidade;
    EdicaoMovimento::Recusa recusa;
    const char* texto;
    const char* titulo;
  } casos[] = {
      {0, 2, EdicaoMovimento::Recusa::SemAbono, "O campo ABONO tem de ser preenchido !",
       "Campo obrigatório"},
      {32, 0, EdicaoMovimento::Recusa::SemQuantidade, "O campo QUANTIDADE tem de ser preenchido !",
       "Campo obrigatório"},
      {32, -1, EdicaoMovimento::Recusa::SemQuantidade, "O campo QUANTIDADE tem de ser preenchido !",
       "Campo obrigatório"},
      {77, 2, EdicaoMovimento::Recusa::AbonoDesconhecido,
       "O código de ABONO não foi encontrado na tabela !", "Erro de procura"},
  };
  EditorManual& e = Editor();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EdicaoMovimento edicao = e.Inserir();
    if (caso.codigo) edicao.EscolherAbono(caso.codigo);
    edicao.AlterarQuantidade(caso.quantidade);
    interacao.mensagens.clear();
    EXPECT_EQ(edicao.Gravar(), caso.recusa);
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.mensagens[0].texto, caso.texto);
    EXPECT_EQ(interacao.mensagens[0].titulo, caso.titulo);
    EXPECT_EQ(interacao.mensagens[0].tipo, mtErro);
  }
  EXPECT_FALSE(e.modificado());
  EXPECT_EQ(e.visiveis().size(), 1u);
}

TEST_F(EditorManualTest, CodigoQueDeixouDeExistirDitoAoValidar) {
  EditorManual& e = Editor();
  EdicaoMovimento edicao = e.Inserir();
  edicao.EscolherAbono(77);
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.mensagens[0].texto,
            "Chave \"CodiEdit\" não encontrada em\r\n     TFormProcManualEdit.Validar");
  EXPECT_EQ(interacao.mensagens[0].titulo, "Tabela de Abonos");
}

TEST_F(EditorManualTest, ImpostoAlteradoDuraAteAoProximoRecalculo) {
  EditorManual& e = Editor();
  EXPECT_DOUBLE_EQ(e.Impostos().IRT, 0);
  e.AlterarImpostos({123, 7});
  EXPECT_TRUE(e.modificado());
  EXPECT_DOUBLE_EQ(e.resumo().IRT, 123);
  EXPECT_DOUBLE_EQ(e.resumo().TaxaEspecial, 7);
  EXPECT_DOUBLE_EQ(e.resumo().AReceber, 900 - 36 - 130);
  EXPECT_DOUBLE_EQ(e.Impostos().IRT, 123);

  Inserir(e, 13, 1, 5);
  EXPECT_DOUBLE_EQ(e.resumo().IRT, 0);
  EXPECT_DOUBLE_EQ(e.resumo().TaxaEspecial, 0);
}

TEST_F(EditorManualTest, ImpostoAlteradoFicaGravadoAoSair) {
  EditorManual& e = Editor();
  e.AlterarImpostos({123, 0});
  ASSERT_FALSE(e.Sair());
  bool encontrado = false;
  for (const Guardado& g : Guardados(1)) {
    if (g.grupo == 31) encontrado = g.total == 123;
  }
  EXPECT_TRUE(encontrado);
}

TEST_F(EditorManualTest, SairSemAlteracoesNaoEscreveNada) {
  const std::vector<Guardado> antes = Guardados(1);
  ASSERT_FALSE(antes.empty());
  EditorManual& e = Editor();
  ASSERT_FALSE(e.GravarSeModificado());
  ASSERT_FALSE(e.Sair());
  const std::vector<Guardado> depois = Guardados(1);
  ASSERT_EQ(depois.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i)
    EXPECT_EQ(depois[i].linha, antes[i].linha);
}

TEST_F(EditorManualTest, MesesDeReferenciaDoQueOEditorGrava) {
  // The salary row came from an earlier month's correction: it keeps its own reference.
  Firma("UPDATE proc SET MREF = " + std::to_string(D(31, 7, 2012).serie()) +
        " WHERE C_FUNC = 1 AND C_ABON = 1");
  EditorManual& e = Editor();
  Inserir(e, 32, 2);
  ASSERT_FALSE(e.Sair());
  for (const Guardado& g : Guardados(1)) {
    SCOPED_TRACE(g.grupo);
    const Data esperada = g.tipo == "A" ? D(31, 7, 2012) : g.tipo == "B" ? mes : Data();
    EXPECT_EQ(g.referencia, esperada);
  }
  EXPECT_EQ(Guardados(1).size(), 10u);
}

TEST_F(EditorManualTest, DoisMovimentosIguaisEmendaEApagaOPrimeiro) {
  EditorManual& e = Editor();
  Inserir(e, 13, 1, 10);
  Inserir(e, 13, 1, 10);
  ASSERT_EQ(e.visiveis().size(), 3u);

  // The second of the two in the grid stands for the first in the work table.
  std::optional<EdicaoMovimento> edicao = e.Emendar(2);
  ASSERT_TRUE(edicao);
  EXPECT_EQ(e.trabalho().linhas()[*edicao->linha()].MC_ABON, 13);
  EXPECT_EQ(edicao->linha(), std::optional<std::size_t>(2));  // the month's row, the salary
  edicao->AlterarQuantidade(3);
  ASSERT_EQ(edicao->Gravar(), EdicaoMovimento::Recusa::Nenhuma);
  e.Concluir(*edicao);
  EXPECT_DOUBLE_EQ(e.visiveis()[1].MQUAN, 3);
  EXPECT_DOUBLE_EQ(e.visiveis()[2].MQUAN, 1);

  // Made identical again, then the second is deleted: the first one goes.
  Inserir(e, 13, 1, 10);
  interacao.respostas = {mbNao, mbSim};
  EXPECT_FALSE(e.Apagar(3));
  EXPECT_EQ(e.visiveis().size(), 4u);
  ASSERT_TRUE(e.Apagar(3));
  ASSERT_EQ(interacao.mensagens.size(), 2u);
  EXPECT_EQ(interacao.mensagens[1].texto, "Deseja apagar este Abono / Desconto ?");
  EXPECT_EQ(interacao.mensagens[1].titulo, "Apagar registo");
  EXPECT_EQ(interacao.mensagens[1].tipo, mtErro);
  EXPECT_EQ(interacao.mensagens[1].omissao, mbNao);
  ASSERT_EQ(e.visiveis().size(), 3u);
  EXPECT_DOUBLE_EQ(e.visiveis()[1].MQUAN, 3);
  EXPECT_DOUBLE_EQ(e.visiveis()[2].MQUAN, 1);
}

TEST_F(EditorManualTest, LinhaQueNaoSeLocalizaNaoEditaNemApaga) {
  EditorManual& e = Editor();
  EXPECT_FALSE(e.Emendar(std::nullopt));
  EXPECT_FALSE(e.Apagar(5));
  ASSERT_EQ(interacao.mensagens.size(), 2u);
  for (const InteracaoGravada::Mensagem& m : interacao.mensagens) {
    EXPECT_EQ(m.texto, "Não foi possível localizar o registo seleccionado !");
    EXPECT_EQ(m.titulo, "Erro de acesso");
    EXPECT_EQ(m.tipo, mtErro);
  }
  EXPECT_EQ(e.visiveis().size(), 1u);
}

TEST_F(EditorManualTest, NavegarGravaOFuncionarioAlteradoECarregaOSeguinte) {
  EditorManual& e = Editor();
  Inserir(e, 32, 1);
  ASSERT_FALSE(e.Navegar(EditorManual::Navegacao::Seguinte));
  EXPECT_EQ(e.funcionario(), 2);
  EXPECT_FALSE(e.modificado());
  EXPECT_DOUBLE_EQ(e.resumo().Vencimento, 1000);
  EXPECT_EQ(Guardados(1).size(), 10u);

  const std::vector<Guardado> antes = Guardados(2);
  ASSERT_FALSE(e.Navegar(EditorManual::Navegacao::Primeiro));
  EXPECT_EQ(e.funcionario(), 1);
  EXPECT_DOUBLE_EQ(e.resumo().Vencimento, 870);
  EXPECT_EQ(Guardados(2)[0].linha, antes[0].linha);
}

TEST_F(EditorManualTest, FuncionarioSemProcessamentoComecaVazioEOCriaAoSair) {
  Firma("DELETE FROM proc WHERE C_FUNC = 1");
  EditorManual& e = Editor();
  EXPECT_TRUE(e.visiveis().empty());
  EXPECT_DOUBLE_EQ(e.resumo().AReceber, 0);
  Inserir(e, 13, 2, 10);
  ASSERT_FALSE(e.Sair());
  EXPECT_EQ(Guardados(1).size(), 9u);
}

TEST_F(EditorManualTest, SemDataDeProcessamentoNaoAbre) {
  estado.DataProcessamento = Data();
  EditorManual e(*dm, estado);
  const ErroBD erro = e.Carregar();
  EXPECT_TRUE(erro);
  EXPECT_NE(erro.mensagem.find("data de processamento"), std::string::npos);
  EXPECT_TRUE(e.visiveis().empty());
}

TEST_F(EditorManualTest, ObservacoesGravadasLogoNumaLinhaPorData) {
  EditorManual& e = Editor();
  EXPECT_EQ(e.Observacoes(), "");
  ASSERT_TRUE(e.GravarObservacoes("Faltou dois dias."));
  ASSERT_TRUE(e.GravarObservacoes("Faltou dois dias, justificados."));
  EXPECT_FALSE(e.modificado());
  EXPECT_EQ(e.Observacoes(), "Faltou dois dias, justificados.");
  Instrucao contagem = dm->DatabaseFirma.preparar(
      "SELECT count(*), max(OBSS) FROM obse WHERE C_FUNC = 1 AND DATA = ?");
  contagem.ligar({Valor(mes)});
  ASSERT_TRUE(contagem.passo());
  EXPECT_EQ(contagem.coluna(0).comoInteiro(), 1);
  EXPECT_EQ(contagem.coluna(1).comoTexto(), "Faltou dois dias, justificados.");
}

TEST(ResumoManual, SomasPorTipoEGrupo) {
  TabelaTrabalho t;
  const auto linha = [&t](int abono, int grupo, const char* tipo, double total) {
    Movimento m;
    m.MC_ABON = abono;
    m.MC_GRUP = grupo;
    m.MC_TIPO = tipo;
    m.MTOTA = total;
    t.acrescentar(m);
  };
  linha(1, 1, "A", 1000);
  linha(3, 2, "A", 200);
  linha(5, 6, "A", 50);
  linha(30, 20, "B", 100);
  linha(31, 21, "B", 20);
  linha(35, 22, "B", 5);
  linha(36, 1, "B", 7);  // a discount outside groups 20 and 21 counts under the others
  linha(99, 30, "C", 30);
  linha(99, 31, "C", 40);
  linha(99, 32, "C", 1);
  linha(99, 33, "C", 3);
  linha(99, 34, "C", 4);
  linha(99, 35, "C", 5);
  linha(99, 40, "D", 80);
  linha(99, 41, "D", 9);
  Movimento acumulado;
  acumulado.MC_TIPO = "X";
  acumulado.MTOTA = 500;
  t.acrescentar(acumulado);

  const ResumoManual r = ResumoDe(t);
  EXPECT_DOUBLE_EQ(r.Vencimento, 900);
  EXPECT_DOUBLE_EQ(r.Alimentacao, 180);
  EXPECT_DOUBLE_EQ(r.Outros, 38);
  EXPECT_DOUBLE_EQ(r.TotalAbonos, 1118);
  EXPECT_DOUBLE_EQ(r.INSS, 30);
  EXPECT_DOUBLE_EQ(r.IRT, 40);
  EXPECT_DOUBLE_EQ(r.Sindicato, 3);
  EXPECT_DOUBLE_EQ(r.Seguro, 4);
  EXPECT_DOUBLE_EQ(r.TaxaEspecial, 5);
  EXPECT_DOUBLE_EQ(r.TotalDescontos, 83);
  EXPECT_DOUBLE_EQ(r.AReceber, 1035);
}

}  // namespace
