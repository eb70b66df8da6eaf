// The dialogs of the monthly maps as a clerk opens them from the menus, on the test firm
// processed for August 2012: their defaults at every opening, the lists rebuilt from the tables,
// the insurer, union and bank that must be chosen, the choices the map's script receives, a
// refusal before anything runs, and when each map lets its data go.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "MapasDeTeste.h"
#include "reports/Mapas.h"
#include "reports/ui/TFormPreVisualizacao.h"
#include "shell/ui/CampoData.h"
#include "shell/ui/TFormACalcular.h"

namespace {

// click() runs the button's handler before it returns, so a caller that expects a window, or wants
// to prove that none opens, makes this call inside NaJanelaQueAbre.
void Imprimir(QWidget* dialogo) {
  Em<QPushButton>(dialogo, "RzBitBtnImprimir")->click();
}

int Numero(QWidget* dialogo, const char* campo) {
  return Em<QSpinBox>(dialogo, campo)->value();
}

Data DataEm(QWidget* dialogo, const char* campo) {
  return Em<CampoData>(dialogo, campo)->data();
}

// The entries of a list with codes: its texts and the codes it passes.
std::vector<std::pair<QString, int>> Entradas(QWidget* dialogo, const char* lista) {
  auto* caixa = Em<QComboBox>(dialogo, lista);
  std::vector<std::pair<QString, int>> entradas;
  // toInt gives 0 for an entry that stores no code, so a 0 in the result stands for both "code 0"
  // and "no code".
  for (int i = 0; i < caixa->count(); ++i)
    entradas.emplace_back(caixa->itemText(i), caixa->itemData(i).toInt());
  return entradas;
}

// In place of the map's own script and template: a script that returns one row holding the
// values of its parameters (each as a column named after it without "ParP_") beside the
// columns the map links tables by, and a template that lists that row.
void ScriptDeEco(const ProgramaAberto& programa, const std::string& mapa,
                 const std::vector<std::string>& parametros,
                 const std::vector<std::string>& colunas) {
  // For {"PROC", "SEGU"} and {"RC_FUNC"} the script becomes "SELECT :ParP_PROC AS PROC, :ParP_SEGU
  // AS SEGU, 1 AS RC_FUNC;". A test can then read back by plain name what the dialog passed.
  std::string seleccao;
  for (const std::string& parametro : parametros)
    seleccao += (seleccao.empty() ? "" : ", ") + (":ParP_" + parametro) + " AS " + parametro;
  // These always start with a comma, so parametros must hold at least one name or the SELECT would
  // begin with one.
  for (const std::string& coluna : colunas)
    seleccao += ", 1 AS " + coluna;
  // The stream is a temporary that closes at the end of the statement, so the script is on disk
  // before a dialog prints. A script already there under that name is replaced.
  std::ofstream(programa.pasta() / ("System/SQL/" + mapa + ".SQL"))
      << "SELECT " << seleccao << ";\n";
  // The band is fed by "frxMapas", so the script's single row gives the preview one line to show.
  // Its text is fixed because the tests read the values from the query, not from the page.
  std::ofstream(programa.pasta() / ("System/Reports/" + mapa + ".FR3"))
      << R"({"bandas": [{"tipo": "Detalhe", "fonte": "frxMapas", "altura": 5, "itens": [)"
      << R"({"tipo": "texto", "x": 0, "y": 0, "largura": 50, "altura": 5, "texto": "eco"}]}]})";
}

}  // namespace

// Each test opens its own program and processes August, then reaches a dialog through the main
// window's option and checks it from inside the callback, while it is open. A QVERIFY or QCOMPARE
// that fails in a callback leaves only that callback: the failure is recorded, but the code after
// the dialog still runs.
class TestDialogosMapas : public QObject {
  Q_OBJECT

 private:
  // Runs fazer in the dialog of the main window's option opcao.
  static bool NoDialogo(ProgramaAberto& programa, int opcao,
                        const std::function<void(QWidget*)>& fazer) {
    // The option runs as the first callback and fazer as the second, on the window that appeared.
    // The result tells only that a window opened, so each caller has to verify it as well as the
    // checks inside fazer.
    return NaJanelaQueAbre([&] { programa.janela().ExecutarOpcao(opcao); }, fazer);
  }

  // Prints from dialogo; true when the preview opened, under the title the dialog shows. ler
  // runs while it is open, when the map's query holds the script's row.
  static bool ImprimirParaAPreVisualizacao(ProgramaAberto& programa, QWidget* dialogo,
                                           const std::function<void(Tabela& linha)>& ler = {}) {
    // Called from within a NoDialogo callback, so the preview opens while the dialog is still
    // there and the test goes on with the dialog afterwards.
    return NaJanelaQueAbre([&] { Imprimir(dialogo); },
                           [&](QWidget* janela) {
                             // The type is checked first, so that another window opening in answer
                             // to the click does not pass for the preview.
                             QVERIFY(qobject_cast<TFormPreVisualizacao*>(janela));
                             QCOMPARE(janela->windowTitle(),
                                      Em<QLabel>(dialogo, "RzPanelTitulo")->text());
                             // The row is read now because some maps close the query as soon as
                             // the preview is done; after this callback there may be nothing left
                             // to read.
                             if (ler) ler(programa.arranque().mapas().SQLMapas.linhas());
                           });
  }

 private slots:
  // One row per dialog gives its expected state at opening. An empty date or a 0 in tipos says
  // that the dialog lacks that control, and its absence is checked too.
  void abremComOsValoresDoProcessamento() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    // These bounds serve the rows with a period except two: option 310 starts and ends on the
    // 31st, and option 312 spans the whole of 2012.
    const Data agosto1 = D(1, 8, 2012), agosto31 = D(31, 8, 2012);
    const struct {
      int opcao;
      const char* formulario;
      const char* titulo;
      int ajuda;
      Data inicio, fim;    // the period's boxes, when it has them
      Data processamento;  // ProcEdit, when it has it
      // Object name of the control that must hold the focus when the dialog opens.
      const char* foco;
      // How many radio buttons TipoMapaEdit holds; 0 when the dialog has no such group.
      int tipos;
    } casos[] = {
        {301,
         "FormMapaFolhaVenc",
         "Folha de Vencimentos",
         2910,
         agosto1,
         agosto31,
         {},
         "DataIniEdit",
         3},
        {302,
         "FormMapaContab",
         "Mapa para a Contabilidade",
         2930,
         agosto1,
         agosto31,
         {},
         "DataIniEdit",
         0},
        {304,
         "FormMapaLiqIRS",
         "Mapa de liquidação do IRT",
         2920,
         agosto1,
         agosto31,
         {},
         "DataIniEdit",
         0},
        {305,
         "FormTransfBanco",
         "Mapa de transferências bancárias",
         2950,
         {},
         {},
         agosto31,
         "BancoEdit",
         0},
        {306,
         "FormMapaSindicato",
         "Mapa para o Sindicato",
         3030,
         {},
         {},
         agosto31,
         "SindicatoEdit",
         0},
        {307,
         "FormMapaLiqTX2011",
         "Taxa especial Natal 2011",
         2920,
         agosto1,
         agosto31,
         {},
         "DataIniEdit",
         0},
        {308,
         "FormMapaAlteraMensais",
         "Mapa de alterações mensais",
         2980,
         {},
         {},
         agosto31,
         "ProcEdit",
         0},
        {310,
         "FormMapaAcumMensais",
         "Mapa de acumulados mensais",
         2960,
         agosto31,
         agosto31,
         {},
         "DataIniEdit",
         2},
        {311, "FormMapaSeguro", "Mapa para o Seguro", 3020, {}, {}, agosto31, "SeguroEdit", 0},
        {312,
         "FormMapaFerias",
         "Mapa de períodos de férias",
         3000,
         D(1, 1, 2012),
         D(31, 12, 2012),
         {},
         "DataIniEdit",
         0},
        {313,
         "FormMapaAbonosFaltas",
         "Mapa de Abonos e Faltas",
         2970,
         agosto1,
         agosto31,
         {},
         "DataIniEdit",
         2},
        {360, "FormMapaFuncionarios", "Mapa de Funcionários", 3180, {}, {}, {}, "FuncIniEdit", 2},
    };
    for (const auto& caso : casos) {
      // Passed as the message of the checks below, so that a failure names the dialog it came
      // from.
      const QByteArray nome(caso.formulario);
      const bool abriu = NoDialogo(programa, caso.opcao, [&](QWidget* d) {
        QCOMPARE(d->objectName(), QString::fromLatin1(caso.formulario));
        QCOMPARE(Em<QLabel>(d, "RzPanelTitulo")->text(), QString::fromUtf8(caso.titulo));
        QCOMPARE(d->property("HelpContext").toInt(), caso.ajuda);
        // Guards the table itself: a dialog with a start date needs one in its row, otherwise the
        // comparisons below would be skipped unnoticed.
        QVERIFY2(Em(d, "DataIniEdit") == nullptr || !caso.inicio.vazia(), nome);
        if (!caso.inicio.vazia()) {
          QCOMPARE(DataEm(d, "DataIniEdit"), caso.inicio);
          QCOMPARE(DataEm(d, "DataFimEdit"), caso.fim);
        }
        // Compares presence both ways: a box the row does not foresee fails just as a missing one
        // does.
        QCOMPARE(Em(d, "ProcEdit") != nullptr, !caso.processamento.vazia());
        if (!caso.processamento.vazia()) QCOMPARE(DataEm(d, "ProcEdit"), caso.processamento);
        // Not every dialog limits the employees; those that do must offer 1 to 9999, the same
        // range ProcessarAgosto processes.
        if (auto* funcIni = Em<QSpinBox>(d, "FuncIniEdit")) {
          QCOMPARE(funcIni->value(), 1);
          QCOMPARE(Numero(d, "FuncFimEdit"), 9999);
        }
        auto* tipo = Em(d, "TipoMapaEdit");
        // A missing group counts as 0 buttons, so one comparison covers dialogs with and without
        // map types.
        QCOMPARE(tipo ? static_cast<int>(tipo->findChildren<QRadioButton*>().size()) : 0,
                 caso.tipos);
        if (tipo) QVERIFY2(tipo->findChildren<QRadioButton*>().front()->isChecked(), nome);
        // focusWidget() gives the control the window would focus even when the window is not the
        // active one, so the check does not depend on the desktop.
        QVERIFY2(d->focusWidget() == Em(d, caso.foco), nome);
      });
      // Without this, an option that opened nothing would skip every check in the callback and
      // pass.
      QVERIFY2(abriu, nome);
    }

    // The choices only some maps have.
    QVERIFY(NoDialogo(programa, 301, [](QWidget* d) {
      QCOMPARE(Entradas(d, "EstabelEdit").front(), std::make_pair(QStringLiteral("* TODOS *"), 0));
      QCOMPARE(Entradas(d, "CCustoEdit").front(), std::make_pair(QStringLiteral("* TODOS *"), 0));
      QCOMPARE(Em<QComboBox>(d, "EstabelEdit")->currentIndex(), 0);
    }));
    QVERIFY(NoDialogo(programa, 302, [](QWidget* d) {
      QCOMPARE(Numero(d, "RegiIniEdit"), 1);
      QCOMPARE(Numero(d, "RegiFimEdit"), 99);
      QCOMPARE(Em<QGroupBox>(d, "RzCheckOpcoes")->title(), QStringLiteral(" Opções "));
      QVERIFY(!Em<QCheckBox>(d, "RzCheckResumo")->isChecked());
    }));
    QVERIFY(NoDialogo(programa, 305, [](QWidget* d) {
      QCOMPARE(Numero(d, "EsteBanEdit"), 28);
      QCOMPARE(Numero(d, "OutroBanEdit"), 24);
    }));
  }

  void oQueSeMudouEsqueceNaAberturaSeguinte() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    // The first pass checks the defaults and then changes them; the second repeats the checks, so
    // a dialog that kept a change would fail there.
    for (int vez = 0; vez < 2; ++vez) {
      QVERIFY(NoDialogo(programa, 302, [&](QWidget* d) {
        QCOMPARE(DataEm(d, "DataIniEdit"), D(1, 8, 2012));
        QCOMPARE(Numero(d, "RegiFimEdit"), 99);
        QVERIFY(!Em<QCheckBox>(d, "RzCheckResumo")->isChecked());
        QCOMPARE(Em<QComboBox>(d, "CCustoEdit")->currentIndex(), 0);
        // Each of the four controls checked above gets a value other than its default, otherwise
        // the second pass would prove nothing about it.
        Em<CampoData>(d, "DataIniEdit")->definirData(D(3, 2, 2011));
        Em<QSpinBox>(d, "RegiFimEdit")->setValue(7);
        Em<QCheckBox>(d, "RzCheckResumo")->setChecked(true);
        Em<QComboBox>(d, "CCustoEdit")->setCurrentIndex(2);
        // Esc closes, as "&Sair" does.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
      }));
    }
  }

  void listasRefeitasACadaAbertura() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    TDM& dm = programa.dm();
    // The count is taken from the first opening instead of being written here, so the test does
    // not depend on how many establishments the test firm has.
    std::size_t antes = 0;
    QVERIFY(NoDialogo(programa, 301, [&](QWidget* d) {
      antes = Entradas(d, "EstabelEdit").size();
      QVERIFY(antes > 1);
    }));
    // The bank list offers only the payment methods above 2: the firm's transfer.
    QVERIFY(NoDialogo(programa, 305, [&](QWidget* d) {
      const std::vector<std::pair<QString, int>> bancos = {
          {QStringLiteral("*** seleccione o banco ***"), 0},
          {QStringLiteral("Transf. Bancária"), 3}};
      QCOMPARE(Entradas(d, "BancoEdit"), bancos);
    }));

    // The rows go in through the running program's own tables, with no restart between openings,
    // so only a list filled again at opening can show them.
    QVERIFY(dm.TableEstabel.inserir());
    QVERIFY(dm.TableEstabel.definir("CODI", Valor(9)));
    QVERIFY(dm.TableEstabel.definir("NOME", Valor("Filial do Lobito")));
    QVERIFY(dm.TableEstabel.gravar());
    QVERIFY(dm.TableMeiosPag.inserir());
    // The code must be above 2 for the list to offer this payment method.
    QVERIFY(dm.TableMeiosPag.definir("CODI", Valor(4)));
    QVERIFY(dm.TableMeiosPag.definir("DESC", Valor("Banco BFA")));
    QVERIFY(dm.TableMeiosPag.gravar());

    QVERIFY(NoDialogo(programa, 301, [&](QWidget* d) {
      const std::vector<std::pair<QString, int>> entradas = Entradas(d, "EstabelEdit");
      // Exactly one more also shows that the old entries were cleared: with 3 entries before, a
      // rebuilt list has 4, while one filled on top of the old would have 7.
      QCOMPARE(entradas.size(), antes + 1);
      QCOMPARE(entradas.front(), std::make_pair(QStringLiteral("* TODOS *"), 0));
      QCOMPARE(entradas.back(), std::make_pair(QStringLiteral("Filial do Lobito"), 9));
    }));
    QVERIFY(NoDialogo(programa, 305, [&](QWidget* d) {
      QCOMPARE(Entradas(d, "BancoEdit").back(), std::make_pair(QStringLiteral("Banco BFA"), 4));
      QCOMPARE(Entradas(d, "BancoEdit").size(), std::size_t{3});
    }));
  }

  // Insurer, union and bank: the placeholder prints nothing and says nothing; the error beep
  // sounds and the list takes the focus. A real choice prints, with its code.
  void escolhaObrigatoria() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    // The parameter names must be those the map passes, since each becomes a ":ParP_" placeholder
    // in the script. SEGU, SIND and PAGA carry the chosen code.
    ScriptDeEco(programa, "MapaSeguro", {"PROC", "SEGU"}, {"RC_FUNC"});
    ScriptDeEco(programa, "MapaSindicato", {"PROC", "SIND"}, {"RC_FUNC"});
    ScriptDeEco(programa, "MapaTranferenciasBancarias", {"PROC", "PAGA"}, {"RC_FUNC"});
    const struct {
      int opcao;
      const char* lista;
      const char* marcador;
      const char* parametro;
    } casos[] = {
        {311, "SeguroEdit", "*** seleccione o seguro ***", "SEGU"},
        {306, "SindicatoEdit", "*** seleccione o sindicato ***", "SIND"},
        {305, "BancoEdit", "*** seleccione o banco ***", "PAGA"},
    };
    for (const auto& caso : casos) {
      QVERIFY(NoDialogo(programa, caso.opcao, [&](QWidget* d) {
        auto* lista = Em<QComboBox>(d, caso.lista);
        QCOMPARE(Entradas(d, caso.lista).front(),
                 std::make_pair(QString::fromUtf8(caso.marcador), 0));
        QVERIFY2(lista->count() > 1, caso.lista);
        // These dialogs open with the focus already on the list, so it is moved away first;
        // otherwise the focus check below would pass even if the refusal did nothing.
        Em(d, "ProcEdit")->setFocus();
        // Forgets earlier sounds, so that the comparison below demands exactly one beep from this
        // click.
        programa.interacao.sons.clear();
        QVERIFY2(!NaJanelaQueAbre([&] { Imprimir(d); }, [](QWidget*) {}), caso.lista);
        QCOMPARE(programa.interacao.sons, std::vector<Som>{Som::Erro});
        QVERIFY2(programa.interacao.mensagens.empty(), Mensagens(programa).c_str());
        QVERIFY2(d->focusWidget() == lista, caso.lista);
        // The refusal comes before the query is opened, so no data is left held by a map that was
        // not printed.
        QVERIFY(!programa.arranque().mapas().SQLMapas.aberta());

        // Position 0 is the placeholder, so 1 is the first real choice; the count check above
        // makes sure it exists.
        lista->setCurrentIndex(1);
        const int codigo = lista->itemData(1).toInt();
        // Differs from the placeholder's 0, and stays if the reader never runs, so a row that was
        // not read cannot be taken for one with code 0.
        int recebido = -1;
        QVERIFY2(
            ImprimirParaAPreVisualizacao(
                programa, d,
                [&](Tabela& linha) { recebido = static_cast<int>(linha.inteiro(caso.parametro)); }),
            Mensagens(programa).c_str());
        QCOMPARE(recebido, codigo);
      }));
    }
  }

  void contabilidadePassaAsEscolhas() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    ScriptDeEco(programa, "MapaContabilidade",
                {"PROC_I", "PROC_F", "ESTA", "CUST", "REGI_I", "REGI_F", "RESU"},
                {"RC_ABON", "RC_CRSS", "RC_CUST", "RC_FUNC", "RC_ESTA", "RC_GRUP"});
    QVERIFY(NoDialogo(programa, 302, [&](QWidget* d) {
      // Filled by ler at each print; the second print overwrites the values of the first.
      std::map<std::string, int> recebido;
      const auto ler = [&](Tabela& linha) {
        for (const char* coluna : {"PROC_I", "PROC_F", "ESTA", "CUST", "REGI_I", "REGI_F", "RESU"})
          recebido[coluna] = static_cast<int>(linha.inteiro(coluna));
      };
      QVERIFY2(ImprimirParaAPreVisualizacao(programa, d, ler), Mensagens(programa).c_str());
      QCOMPARE(recebido["ESTA"], 0);
      QCOMPARE(recebido["CUST"], 0);
      QCOMPARE(recebido["RESU"], 0);
      // The date reaches the script as its serial number. This value and the 99 below are not 0,
      // so they also prove that the row was read: a key missing from the map would read as 0 and
      // satisfy the three checks above.
      QCOMPARE(recebido["PROC_I"], D(1, 8, 2012).serie());
      QCOMPARE(recebido["REGI_F"], 99);

      // Changed in the same open dialog, so the second print shows that the choices are taken at
      // each click and not once at opening.
      Em<QCheckBox>(d, "RzCheckResumo")->setChecked(true);
      Em<QComboBox>(d, "EstabelEdit")->setCurrentIndex(2);
      Em<QSpinBox>(d, "RegiIniEdit")->setValue(3);
      QVERIFY2(ImprimirParaAPreVisualizacao(programa, d, ler), Mensagens(programa).c_str());
      QCOMPARE(recebido["RESU"], 1);
      // Expects the code stored with the entry, not its position 2 in the list.
      QCOMPARE(recebido["ESTA"], Em<QComboBox>(d, "EstabelEdit")->itemData(2).toInt());
      QCOMPARE(recebido["REGI_I"], 3);
    }));
  }

  void periodoInvertidoRecusadoAntesDeTudo() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    const struct {
      int opcao;
      const char* titulo;
    } casos[] = {{301, "Folha de Vencimentos"}, {304, "Mapa de liquidação do IRT"}};
    for (const auto& caso : casos) {
      QVERIFY(NoDialogo(programa, caso.opcao, [&](QWidget* d) {
        // Both dates are valid and lie in the processed month; only their order is wrong, so
        // nothing else can explain the refusal.
        Em<CampoData>(d, "DataIniEdit")->definirData(D(31, 8, 2012));
        Em<CampoData>(d, "DataFimEdit")->definirData(D(1, 8, 2012));
        // Cleared so that the count below covers this click alone.
        programa.interacao.mensagens.clear();
        QVERIFY(!NaJanelaQueAbre([&] { Imprimir(d); }, [](QWidget*) {}));
        QCOMPARE(programa.interacao.mensagens.size(), std::size_t{1});
        const InteracaoGravada::Mensagem& recusa = programa.interacao.mensagens.back();
        QVERIFY(!recusa.texto.empty());
        // The refusal is a warning under the map's own title, so the clerk sees which map it
        // concerns.
        QCOMPARE(recusa.tipo, mtAviso);
        QCOMPARE(recusa.titulo, std::string(caso.titulo));
        QVERIFY(!programa.arranque().mapas().SQLMapas.aberta());
        QVERIFY(!programa.janela().FormACalcular->isVisible());
        // The dialog must stay usable after the refusal, with its button enabled, so that the
        // dates can be corrected and printed again.
        QVERIFY(Em(d, "RzBitBtnImprimir")->isEnabled());
        QVERIFY(d->isVisible());
      }));
    }
  }

  // The employee file and the monthly changes let their data go once printed; the other maps
  // keep them until their dialog closes.
  void quandoOMapaLargaOsDados() {
    ProgramaAberto programa;
    QVERIFY(ProcessarAgosto(programa));
    ScriptDeEco(programa, "MapaAlteracoesMensais", {"PROC"}, {"RC_FUNC", "RC_ABON"});
    ScriptDeEco(programa, "MapaFerias", {"DATA_I", "DATA_F", "FUNC_I", "FUNC_F"}, {"RC_FUNC"});
    ScriptDeEco(programa, "MapaLiquidacaoIRS", {"PROC_I", "PROC_F"}, {"RC_FUNC"});
    // A reference into the program's own maps, valid while programa lives; it lets the query be
    // checked both inside the dialog and after it closes.
    ConsultaMapas& consulta = programa.arranque().mapas().SQLMapas;
    const struct {
      int opcao;
      // True when the query must already be closed once the preview is gone, with the dialog still
      // open.
      bool fechaNoFim;
    } casos[] = {{308, true}, {312, false}, {304, false}};
    for (const auto& caso : casos) {
      QVERIFY(NoDialogo(programa, caso.opcao, [&](QWidget* d) {
        QVERIFY2(ImprimirParaAPreVisualizacao(programa, d), Mensagens(programa).c_str());
        QCOMPARE(consulta.aberta(), !caso.fechaNoFim);
      }));
      // With the dialog closed the query must be closed in both cases. This also gives the next
      // case a clean start, so an open query there can only be its own.
      QVERIFY(!consulta.aberta());
    }
  }
};

// QTEST_MAIN runs the private slots as tests, so a new test must be declared among them. The moc
// file is included below because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestDialogosMapas)
#include "test_DialogosMapas.moc"
