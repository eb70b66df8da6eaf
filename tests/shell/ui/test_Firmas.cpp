/*
 * Takes firms through their life in the program's own dialogs: numbering, creating, editing,
 * choosing, archiving and deleting. The results are checked in the firm table, in the files under
 * the program's folder and in the messages collected by interacao, whose answers are queued before
 * the action that asks. A new firm passes through two dialogs, the number first and then the
 * record, so the wait for the second is set up inside the handler of the first. Inserting a firm
 * straight into the table writes only its row; its database file needs CriarFicheiroFirma as well.
 */
#include <zip.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <optional>

#include "ProgramaAberto.h"
#include "masterdata/Firmas.h"
#include "shell/Definicoes.h"
#include "shell/ui/Grelha.h"

namespace fs = std::filesystem;

// The data starts with a single firm, 999, and the expected counts and numbers build on that: the
// first number proposed is 001, and two inserted firms make three rows.
class TestFirmas : public QObject {
  Q_OBJECT

 private:
  // AcrescentarFirma starts the new row and gravar() stores it, so the other fields have to be set
  // in between. A QVERIFY that fails here marks the test as failed but leaves only this helper;
  // the caller goes on.
  static void InserirFirma(Tabela& firmas, const char* codigo, bool ativa = true) {
    QVERIFY(AcrescentarFirma(firmas, codigo));
    firmas.definir("NOME", Valor(std::string("Firma ") + codigo));
    firmas.definir("FirmaAtiva", Valor(ativa));
    QVERIFY(firmas.gravar());
  }

  // Runs the new-firm dialog with the number typed (nothing typed keeps the proposal) and
  // answers what it proposed; the dialog is left open on a refusal.
  static QString NovaFirma(ProgramaAberto& programa, const QString& numero,
                           bool* aceite = nullptr) {
    // Both locals outlive the handler that fills them. The record's wait starts out empty and is
    // created only once the number dialog is up, so that it waits for the dialog that comes next.
    QString proposta;
    std::optional<EsperaDeDialogo> ficha;
    EsperaDeDialogo nova([&](QWidget* dialogo) {
      auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("RzEditNumero"));
      proposta = campo->text();
      if (!numero.isEmpty()) campo->setText(numero);
      ficha.emplace();
      // An accepted number opens the record during this click, so the wait has to be in place
      // already.
      dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnConfirmar"))->click();
    });
    programa.controlo<QPushButton>("RzBitBtnNovaFirma")->click();
    // A number counts as accepted when the record dialog opened. This dereferences the inner wait,
    // which exists only if the number dialog came up.
    if (aceite) *aceite = ficha->abriu();
    return proposta;
  }

  static std::vector<std::string> EntradasDoZip(const fs::path& caminho) {
    std::vector<std::string> nomes;
    int erro = 0;
    // ZIP_CHECKCONS makes libzip check the archive's structure more strictly on opening. An
    // archive that is absent or damaged gives an empty list, which then fails the caller's
    // comparison.
    zip_t* zip = zip_open(caminho.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!zip) return nomes;
    // libzip gives the count as a signed number, -1 for a null archive, but takes the index as
    // unsigned, hence the cast below.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
      nomes.emplace_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    }
    zip_close(zip);
    return nomes;
  }

  // Deletes the firm the table stands on, so the callers locate it first. The confirmation box is
  // ticked before the delete button is pressed.
  static void ApagarComConfirmacao(ProgramaAberto& programa) {
    EsperaDeDialogo confirmacao([](QWidget* dialogo) {
      QCOMPARE(dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnSair"))->text(),
               QStringLiteral("&Cancelar"));
      dialogo->findChild<QCheckBox*>(QStringLiteral("RzCheckBoxConfirm"))->click();
      dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnApagar"))->click();
    });
    programa.controlo<QPushButton>("RzBitBtnApagarFirma")->click();
  }

 private slots:
  void numeroPropostoERecusas() {
    ProgramaAberto programa;
    programa.Entrar(QStringLiteral("supervisor"));
    Tabela& firmas = programa.dm().TableFirmas;

    // With only the test firm 999 the proposal is 001; 0 is refused, saying why.
    bool aceite = true;
    QCOMPARE(NovaFirma(programa, QStringLiteral("0"), &aceite), QStringLiteral("001"));
    QVERIFY(!aceite);
    QCOMPARE(programa.interacao.mensagens.back().texto,
             std::string("O número da firma tem de ser um número de 001 a 999."));
    // A refused number must not leave a half-made row behind in the table.
    QCOMPARE(firmas.estado(), EstadoTabela::Navegar);

    InserirFirma(firmas, "001");
    InserirFirma(firmas, "002");
    // The typed 2 is refused as a duplicate of 002, so it is compared in its three-digit form. The
    // proposal is 003, the lowest free number; one more than the highest, 999, would not fit in
    // three digits.
    QCOMPARE(NovaFirma(programa, QStringLiteral("2"), &aceite), QStringLiteral("003"));
    QVERIFY(!aceite);
    QCOMPARE(programa.interacao.mensagens.back().texto,
             std::string("Já existe uma firma com esse número"));

    // 7 becomes 007; the record opens on the new row, which closing discards without a trace.
    QCOMPARE(NovaFirma(programa, QStringLiteral("7"), &aceite), QStringLiteral("003"));
    QVERIFY(aceite);
    QVERIFY(!ExisteFirma(programa.dm().DatabaseComum, "007"));
    QCOMPARE(firmas.estado(), EstadoTabela::Navegar);
  }

  // Fills in the record across its tabs. Going to tab 2 stores the new firm and copies its address
  // to the head office; a later change of address must not be copied over it again.
  void novaFirmaGravadaCopiaAMoradaParaASedeUmaVez() {
    ProgramaAberto programa;
    programa.Entrar(QStringLiteral("supervisor"));
    QString segundaMorada;
    QString titulo;
    const auto preencherFicha = [&](QWidget* dialogo) {
      // Read before anything is typed, while the record is still a new one.
      titulo = dialogo->windowTitle();
      auto* paginas = dialogo->findChild<QTabWidget*>(QStringLiteral("RzPageControl1"));
      auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("DBEditNOME"));
      auto* morada = dialogo->findChild<QLineEdit*>(QStringLiteral("DBEditMORA"));
      auto* sede = dialogo->findChild<QLineEdit*>(QStringLiteral("DBEditSedeMORA"));
      QTest::keyClicks(nome, QStringLiteral("Kwanza Texteis"));
      QTest::keyClicks(morada, QStringLiteral("Rua da Missao"));
      // Changing tab is what triggers the saving and the copy. The title's change to Consulta
      // shows that the record is no longer being edited.
      paginas->setCurrentIndex(2);
      QCOMPARE(paginas->currentIndex(), 2);
      QCOMPARE(sede->text(), QStringLiteral("Rua da Missao"));
      QCOMPARE(dialogo->windowTitle(), QStringLiteral(" Ficha da Firma - Consulta de registo"));

      paginas->setCurrentIndex(0);
      // Typing in the address puts the record back into editing, as the title shows, and the
      // second visit to tab 2 then has a different address it could copy.
      morada->clear();
      QTest::keyClicks(morada, QStringLiteral("Avenida 4 de Fevereiro"));
      QCOMPARE(dialogo->windowTitle(), QStringLiteral(" Ficha da Firma - Edição de registo"));
      paginas->setCurrentIndex(2);
      // Taken out in a local, and compared once the dialogs have closed.
      segundaMorada = sede->text();
      dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnGravar"))->click();
    };
    std::optional<EsperaDeDialogo> ficha;
    EsperaDeDialogo nova([&](QWidget* dialogo) {
      dialogo->findChild<QLineEdit*>(QStringLiteral("RzEditNumero"))->setText(QStringLiteral("5"));
      // The typed 5 becomes firm 005, and this second wait fills in its record.
      ficha.emplace(preencherFicha);
      dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnConfirmar"))->click();
    });
    programa.controlo<QPushButton>("RzBitBtnNovaFirma")->click();

    QCOMPARE(titulo, QStringLiteral(" Ficha da Firma - Novo registo"));
    QCOMPARE(segundaMorada, QStringLiteral("Rua da Missao"));
    // Creating a firm makes its database file too, named after the three-digit number.
    QVERIFY(fs::exists(programa.pasta() / "UserQvl/Firma005.abs"));
    Tabela& firmas = programa.dm().TableFirmas;
    QVERIFY(firmas.localizar("CODI", Valor("005")));
    QCOMPARE(firmas.texto("MORA"), std::string("Avenida 4 de Fevereiro"));
    // The test never fills in this field, so the 22 is a value that a new firm starts with.
    QCOMPARE(firmas.real("DIA_ALIM"), 22.0);
    // Opening the head office made the new firm the current one.
    QCOMPARE(programa.controlo<QLabel>("SpTBXLabelFirma")->text(),
             QStringLiteral("Kwanza Texteis"));
  }

  // Closes the same record three times, answering cancel, yes and no in turn. Only the last may
  // close it, and the stored name must come through untouched.
  void aCruzDeFecharPerguntaSeGravaAFirma() {
    ProgramaAberto programa;
    programa.Entrar(QStringLiteral("supervisor"));
    Tabela& firmas = programa.dm().TableFirmas;
    QVERIFY(firmas.localizar("CODI", Valor("999")));
    const std::string nome = firmas.texto("NOME");
    // Each flag starts at the opposite of what is expected, so a handler that never ran would fail
    // the checks.
    bool depoisDeCancelar = false, depoisDeRecusa = false, depoisDeNao = true;
    EsperaDeDialogo ficha([&](QWidget* dialogo) {
      auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("DBEditNOME"));
      campo->selectAll();
      // Emptying the name does two jobs: it is a change, so closing asks about saving, and it
      // makes the record one that cannot be saved.
      QTest::keyClick(campo, Qt::Key_Delete);
      programa.interacao.respostas = {mbCancelar};
      dialogo->close();
      depoisDeCancelar = dialogo->isVisible();
      // A firm needs a name: the save is refused and the record stays open.
      programa.interacao.respostas = {mbSim};
      dialogo->close();
      depoisDeRecusa = dialogo->isVisible();
      programa.interacao.respostas = {mbNao};
      dialogo->close();
      depoisDeNao = dialogo->isVisible();
    });
    programa.controlo<QPushButton>("RzBitBtnEditarFirma")->click();
    QVERIFY(ficha.abriu());
    QVERIFY(depoisDeCancelar);
    QVERIFY(depoisDeRecusa);
    QVERIFY(!depoisDeNao);
    std::vector<std::string> textos;
    for (const auto& mensagem : programa.interacao.mensagens)
      textos.push_back(mensagem.texto);
    // Three questions for three attempts, with the refusal straight after the second, the one
    // answered yes.
    QCOMPARE(textos, (std::vector<std::string>{"Gravar as alterações?", "Gravar as alterações?",
                                               "O campo 'Nome' tem de ter um valor",
                                               "Gravar as alterações?"}));
    // Reads the table again so that the name compared is the stored one and not a value left over
    // from the editing.
    firmas.refrescar();
    QVERIFY(firmas.localizar("CODI", Valor("999")));
    QCOMPARE(firmas.texto("NOME"), nome);
    QCOMPARE(firmas.estado(), EstadoTabela::Navegar);
  }

  // Answering yes to the close question has to do the same as the save button: store the row and
  // create the file. No number is typed, so the firm takes the proposed 001.
  void umaFirmaNovaGravadaPelaCruzDeFechar() {
    ProgramaAberto programa;
    programa.Entrar(QStringLiteral("supervisor"));
    std::optional<EsperaDeDialogo> ficha;
    EsperaDeDialogo nova([&](QWidget* dialogo) {
      ficha.emplace([&](QWidget* registo) {
        QTest::keyClicks(registo->findChild<QLineEdit*>(QStringLiteral("DBEditNOME")),
                         QStringLiteral("Kwanza Texteis"));
        programa.interacao.respostas = {mbSim};
        registo->close();
      });
      dialogo->findChild<QPushButton*>(QStringLiteral("RzBitBtnConfirmar"))->click();
    });
    programa.controlo<QPushButton>("RzBitBtnNovaFirma")->click();
    // The inner wait is still empty if the number dialog never opened, so it is tested before it
    // is used.
    QVERIFY(ficha && ficha->abriu());
    QVERIFY(programa.dm().TableFirmas.localizar("CODI", Valor("001")));
    QCOMPARE(programa.dm().TableFirmas.texto("NOME"), std::string("Kwanza Texteis"));
    QVERIFY(fs::exists(programa.pasta() / "UserQvl/Firma001.abs"));
  }

  void soAtivasPosicionaNaFirmaSeguinte() {
    ProgramaAberto programa;
    Tabela& firmas = programa.dm().TableFirmas;
    InserirFirma(firmas, "001");
    InserirFirma(firmas, "002", false);
    // Set before the login, which then places the list on firm 002. That firm is inactive, so the
    // filter will take away the very row the list stands on.
    programa.janela().Estado.FirmaCorrente = "002";
    programa.Entrar(QStringLiteral("supervisor"));
    programa.janela().PrimeiraActivacao = false;
    QCOMPARE(firmas.texto("CODI"), std::string("002"));

    // Hiding 002 leaves 001 and 999. The list has to move on to the next firm, 999, and not back
    // to the first.
    programa.controlo<QCheckBox>("CheckBoxSoFirmasAtivas")->click();
    auto* grelha = programa.controlo<Grelha>("DBGridEhFirmas");
    QCOMPARE(grelha->model()->rowCount(), 2);
    QCOMPARE(firmas.texto("CODI"), std::string("999"));
    // Clearing the box shows 002 again, and the list has to return to it.
    programa.controlo<QCheckBox>("CheckBoxSoFirmasAtivas")->click();
    QCOMPARE(firmas.texto("CODI"), std::string("002"));
  }

  void seleccionarEntraEmModoDeTrabalho() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    QCOMPARE(programa.janela().PaginaActual(), pagina::Processamentos);
    QCOMPARE(programa.controlo<QToolButton>("SpTBXSubmenuFirma")->text(),
             QStringLiteral("Firma 999"));
    QVERIFY(programa.controlo<QToolButton>("SpTBXSubmenuProc")
                ->text()
                .startsWith(QStringLiteral("Processamento: ")));
  }

  // Only the row of firm 004 is inserted, so there is no file to open. After a no, the program
  // must stay on the firm page with no firm chosen and must not have created the file.
  void firmaSemFicheiroRecusadaFicaNaLista() {
    ProgramaAberto programa;
    InserirFirma(programa.dm().TableFirmas, "004");
    programa.Entrar(QStringLiteral("supervisor"));
    QVERIFY(programa.dm().TableFirmas.localizar("CODI", Valor("004")));
    // Queued before the click, because the question comes up while the firm is being opened.
    programa.interacao.respostas.push_back(mbNao);
    programa.controlo<QPushButton>("RzBitBtnSeleccionar")->click();

    QCOMPARE(programa.interacao.mensagens.back().titulo,
             std::string(" Erro de abertura da firma 004"));
    QCOMPARE(programa.janela().PaginaActual(), pagina::Firmas);
    QCOMPARE(programa.controlo<QToolButton>("SpTBXSubmenuFirma")->text(),
             QStringLiteral("Firma: nenhuma seleccionada"));
    QVERIFY(!fs::exists(programa.pasta() / "UserQvl/Firma004.abs"));
  }

  void apagarArquivaOFicheiroDaFirma() {
    ProgramaAberto programa;
    Tabela& firmas = programa.dm().TableFirmas;
    InserirFirma(firmas, "012");
    // Takes no firm number: it works on the row that InserirFirma has just stored, and makes the
    // file that the deletion will archive.
    QVERIFY(programa.dm().CriarFicheiroFirma());
    programa.Entrar(QStringLiteral("supervisor"));
    QVERIFY(firmas.localizar("CODI", Valor("012")));

    ApagarComConfirmacao(programa);
    QVERIFY(!fs::exists(programa.pasta() / "UserQvl/Firma012.abs"));
    // The archive holds the file under its bare name, without the folder it came from.
    QCOMPARE(EntradasDoZip(programa.pasta() / "Backups/Arquivo/QVL_Firma012.zip"),
             std::vector<std::string>{"Firma012.abs"});
    QVERIFY(!ExisteFirma(programa.dm().DatabaseComum, "012"));
    // Deleting leaves no firm database open, even though the test firm is still in the list.
    QVERIFY(!programa.dm().FirmaAberta());

    // Any selection opens a firm database again.
    programa.controlo<QPushButton>("RzBitBtnSeleccionar")->click();
    QVERIFY(programa.dm().FirmaAberta());
  }

  // Archiving comes before deleting: when the archive cannot be written, both the file and the row
  // have to survive, and the user is told.
  void arquivoQueFalhaGuardaAFirma() {
    ProgramaAberto programa;
    Tabela& firmas = programa.dm().TableFirmas;
    InserirFirma(firmas, "012");
    QVERIFY(programa.dm().CriarFicheiroFirma());
    // A file where the archive folder should be: the archive cannot be written.
    fs::create_directories(programa.pasta() / "Backups");
    std::ofstream(programa.pasta() / "Backups/Arquivo") << "x";
    programa.Entrar(QStringLiteral("supervisor"));
    QVERIFY(firmas.localizar("CODI", Valor("012")));

    ApagarComConfirmacao(programa);
    QVERIFY(fs::exists(programa.pasta() / "UserQvl/Firma012.abs"));
    QVERIFY(ExisteFirma(programa.dm().DatabaseComum, "012"));
    QCOMPARE(programa.interacao.mensagens.back().titulo,
             std::string(" Erro ao apagar a firma 012"));
  }
};

QTEST_MAIN(TestFirmas)
#include "test_Firmas.moc"
