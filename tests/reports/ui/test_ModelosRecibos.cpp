/*
 * Lays out the A4 and A5 payslip templates over rows built in memory and checks the page count,
 * the text of the exported PDF and the picture of the first A4 sheet. DadosRecibos owns the
 * datasets and the variables, and the report receives pointers to those datasets, so the data is
 * declared before the report and outlives it. Both tests load the template, hand over sources and
 * variables, and then prepare; exporting or drawing a page comes after that. The PDF text is read
 * by the external program pdftotext, which has to be on the path of the machine running the tests.
 */
#include <QProcess>
#include <QtTest>
#include <string>
#include <vector>

#include "reports/FonteMapa.h"
#include "reports/ui/ComparacaoComReferencia.h"
#include "reports/ui/Relatorio.h"
#include "support/PastaTemporaria.h"

namespace {

const std::filesystem::path Modelos = CORVAPAG_RELATORIOS;

// One copy of one employee's payslip: three lines, then the twelve filler rows.
void AdicionarRecibo(std::vector<std::vector<Valor>>& linhas, int funcionario,
                     const std::string& nome, int recibo, int copia) {
  // Dereferenced without a check, which holds because 31/08/2012 is a real date.
  const std::int64_t data = Data::DeDiaMesAno(31, 8, 2012)->serie();
  struct Linha {
    int codigo;
    const char* descricao;
    double horas, dias, valor, abono, desconto;
  };
  // The figures agree with the totals pushed below. 30 days at 4115.05 make 123451.50, and with 8
  // hours at 1000 the earnings come to 131451.50. Taking off 5000 of advance, 12345 of tax
  // (recIRS) and 3950 (recSegs) leaves 110156.50 as recLIQ. A change to one line needs the totals
  // changed as well.
  const Linha movimentos[] = {{1, "Vencimento Base", 0, 30, 4115.05, 123451.50, 0},
                              {10, "Horas Extraordinárias", 8, 0, 1000, 8000, 0},
                              {50, "Adiantamento", 0, 1, 5000, 0, 5000}};
  // Line rows carry the payslip's amounts; filler rows only who and which receipt, so the
  // footer, printed at a filler row, must take the amounts from the payslip's first row.
  for (int i = 0; i < 15; ++i) {
    const bool linha = i < 3;
    const Linha l = linha ? movimentos[i] : Linha{0, "", 0, 0, 0, 0, 0};
    const auto montante = [linha](double valor) { return linha ? valor : 0.0; };
    // The values are matched by position with the 25 column names of DadosRecibos::recibos, so
    // both lists must keep the same order. The deduction goes in before the earning here, the
    // reverse of their order in Linha. The quantity is hours plus days, as one of the two is zero:
    // 0 + 30 for the base salary, 8 + 0 for overtime.
    linhas.push_back({funcionario,
                      nome,
                      recibo,
                      copia,
                      1,
                      data,
                      montante(17.0),
                      montante(3950.0),
                      montante(12345.0),
                      0.0,
                      0.0,
                      0.0,
                      0.0,
                      montante(131451.5),
                      montante(5000.0),
                      montante(110156.5),
                      l.codigo,
                      l.horas + l.dias,
                      l.horas,
                      l.dias,
                      l.valor,
                      l.desconto,
                      l.abono,
                      l.abono + l.desconto,
                      l.descricao});
  }
}

// The payslip rows and the linked datasets as the payslip dialog hands them to the template:
// two employees, two copies each.
struct DadosRecibos {
  // Holds 60 rows: two employees, two copies, fifteen rows a copy.
  FonteLinhas recibos{
      {"recFunc",   "recNome",  "recRecN",  "RecCopia", "recFolha", "recPROC",  "recTaxa",
       "recSegs",   "recIRS",   "recIRS2",  "recSelo",  "recSind",  "recSegu",  "recT_Abon",
       "recT_Desc", "recLIQ",   "rec_CODI", "rec_QUAN", "rec_HORA", "rec_DIAS", "rec_VALO",
       "rec_DESC",  "rec_ABON", "rec_TOTA", "rec_DESI"},
      Linhas()};
  // This dataset has a row for employee 1 and none for employee 2, as have funcionarios and
  // observacoes, so the second employee's payslips are printed with nothing to match there.
  FonteLinhas acumulados{
      {"RC_FUNC", "ACU_ABON", "ACU_SEGS", "ACU_IRT", "ACU_IRT2", "ACU_OUTROS", "ACU_LIQ"},
      {{1, 1051612.0, 31600.0, 98760.0, 0.0, 40000.0, 881252.0}}};
  // C_CATE 3 meets CODI 3 in categorias, which is where the expected "Técnico Médio" comes from.
  FonteLinhas funcionarios{{"CODI", "NOME", "NFISCAL", "NSEGSOC", "C_CATE", "VENC"},
                           {{1, "ANA MARIA DOS SANTOS", "004512378LA041", "1234567", 3, 123451.5}}};
  FonteLinhas categorias{{"CODI", "DESC"}, {{3, "Técnico Médio"}}};
  FonteLinhas observacoes{{"C_FUNC", "DATA", "OBSS"}, {{1, 41152, "Férias em Setembro"}}};
  FonteLinhas firmas{{"CODI", "NOME"}, {{"001", "Kwanza Serviços, Lda"}}};
  VariaveisMapa variaveis;

  DadosRecibos() {
    variaveis.adicionarCategoria(" Firma");
    variaveis.adicionarTexto("FirmaNome", "Kwanza Serviços, Lda");
    variaveis.adicionarTexto("FirmaContrib", "5417001234");
    variaveis.adicionarCategoria(" Recibos");
    variaveis.adicionarTexto("Valores Em", "Valores Processados entre 01/08/2012 e 31/08/2012");
    variaveis.adicionarBooleano("Angola", true);
  }

  // The pointers lead into this object, so it must stay alive and in place for as long as a report
  // uses them.
  FontesMapa fontes() {
    return {{"frxMemRecibos", &recibos}, {"frxMemAcum", &acumulados}, {"frxFunc", &funcionarios},
            {"frxCate", &categorias},    {"frxObse", &observacoes},   {"frxFirm", &firmas}};
  }

  // Goes employee by employee and copy by copy, which keeps the fifteen rows of one payslip
  // together.
  static std::vector<std::vector<Valor>> Linhas() {
    std::vector<std::vector<Valor>> linhas;
    for (int copia : {1, 2})
      AdicionarRecibo(linhas, 1, "ANA MARIA DOS SANTOS", 12080001, copia);
    for (int copia : {1, 2})
      AdicionarRecibo(linhas, 2, "JOÃO BAPTISTA", 12080002, copia);
    return linhas;
  }
};

// Returns the text of the whole PDF: "-" sends it to standard output and -layout keeps the columns
// side by side as on the page.
QString TextoDoPdf(const std::filesystem::path& pdf) {
  QProcess pdftotext;
  pdftotext.start(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  // Also false when the program could not be started; the empty text then fails the caller's first
  // search.
  if (!pdftotext.waitForFinished()) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

// The two payslip templates over the payslip datasets: four payslips fill two A4 sheets (two
// halves each) or four A5 pages.
class TestModelosRecibos : public QObject {
  Q_OBJECT

 private slots:
  // Feeds imprimemOsRecibos, which runs once per row; the column names must be the ones QFETCH
  // asks for.
  void imprimemOsRecibos_data() {
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<int>("paginas");
    QTest::newRow("A4") << QStringLiteral("RecibosA4.FR3") << 2;
    QTest::newRow("A5") << QStringLiteral("RecibosA5.FR3") << 4;
  }

  void imprimemOsRecibos() {
    QFETCH(QString, modelo);
    QFETCH(int, paginas);
    DadosRecibos dados;
    Relatorio relatorio;
    std::string erro;
    QVERIFY2(relatorio.carregar(Modelos / modelo.toStdString(), erro), erro.c_str());
    relatorio.definirFontes(dados.fontes());
    relatorio.definirVariaveis(dados.variaveis);
    QVERIFY2(relatorio.verificar(erro), erro.c_str());
    QCOMPARE(relatorio.preparar(), paginas);

    PastaTemporaria pasta;
    QVERIFY2(relatorio.exportarPdf(pasta / "recibos.pdf", erro), erro.c_str());
    const QString texto = TextoDoPdf(pasta / "recibos.pdf");
    // Amounts are looked for as printed, so 110156.5 has to appear as "110 156,50 Kz" and the rate
    // 17.0 as "17,0 %".
    for (const char* esperado :
         {"Kwanza Serviços, Lda", "NIF: 5417001234",
          "Valores Processados entre 01/08/2012 e 31/08/2012", "Processado em 31/08/2012",
          "Recibo N.º 12080001", "Recibo N.º 12080002", "Via 2", "JOÃO BAPTISTA", "Técnico Médio",
          "004512378LA041", "Horas Extraordinárias", "123 451,50", "IRT (taxa 17,0 %)", "12 345,00",
          "110 156,50 Kz", "1 051 612,00", "Observações: Férias em Setembro", "Recebi",
          "O Funcionário"}) {
      QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    }
    // Four payslips, each with its lines once.
    QCOMPARE(texto.count(QStringLiteral("RECIBO DE VENCIMENTO")), 4);
    QCOMPARE(texto.count(QStringLiteral("Adiantamento")), 4);
  }

  // The first A4 sheet as a picture, against the committed reference.
  void folhaIgualAReferencia() {
    DadosRecibos dados;
    Relatorio relatorio;
    std::string erro;
    QVERIFY2(relatorio.carregar(Modelos / "RecibosA4.FR3", erro), erro.c_str());
    relatorio.definirFontes(dados.fontes());
    relatorio.definirVariaveis(dados.variaveis);
    // The pages exist once this has run, so it must come before pagina(1, 100).
    relatorio.preparar();
    const auto diferenca = DiferencaDaReferencia(
        relatorio.pagina(1, 100), QStringLiteral(CORVAPAG_REFERENCIAS "/RecibosA4-1.png"));
    // No value means that the sheet matches; otherwise the value is the text shown with the
    // failure.
    QVERIFY2(!diferenca, qPrintable(diferenca.value_or(QString())));
  }
};

QTEST_MAIN(TestModelosRecibos)
#include "test_ModelosRecibos.moc"
