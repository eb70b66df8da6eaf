#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include "shell/ui/CampoData.h"
#include "shell/ui/CampoNumero.h"
#include "shell/ui/Grelha.h"
#include "shell/ui/LinhaDaGrelha.h"
#include "shell/ui/ProgramaAberto.h"

// The reference-table pages and their three kinds of editor, driven as a clerk would, with what
// they save read back from the database files.
class TestTabelas : public QObject {
  Q_OBJECT

 private:
  template <class T = QWidget>
  static T* Em(QWidget* dialogo, const char* nome) {
    T* controlo = dialogo->findChild<T*>(QString::fromLatin1(nome));
    if (!controlo) qFatal("no control %s", nome);
    return controlo;
  }
  // The page of the test firm, on the code given (0: where it stands).
  static Grelha* Pagina(ProgramaAberto& programa, int pagina, int codigo = 0) {
    if (programa.janela().PaginaActual() == pagina::Login) programa.EntrarNaFirma();
    programa.janela().ExecutarOpcao(100 + pagina);
    auto* grelha = programa.controlo<Grelha>(ContextoDaPagina(pagina).grelha.c_str());
    grelha->recarregar();
    if (codigo) IrPara(grelha, codigo);
    return grelha;
  }
  static QPushButton* Botao(ProgramaAberto& programa, const char* accao, int pagina) {
    return programa.controlo<QPushButton>(
        (std::string("RzBitBtn") + accao + std::to_string(pagina)).c_str());
  }
  // Presses the page's button; fazer runs in the editor it opens, once it is the active window.
  // False when no editor opened.
  static bool NoEditor(ProgramaAberto& programa, const char* accao, int pagina,
                       const std::function<void(QWidget*)>& fazer) {
    EsperaDeDialogo espera([&](QWidget* editor) {
      QApplication::setActiveWindow(editor);
      fazer(editor);
    });
    Botao(programa, accao, pagina)->click();
    return espera.abriu();
  }
  static void Gravar(QWidget* editor) { Em<QPushButton>(editor, "RzBitBtnGravar")->click(); }
  static void Escrever(QWidget* editor, const char* campo, const QString& texto) {
    auto* linha = Em<QLineEdit>(editor, campo);
    linha->setFocus();
    linha->selectAll();
    // Typed key by key, accented letters included.
    for (const QChar letra : texto)
      QTest::sendKeyEvent(QTest::Click, linha, Qt::Key_unknown, QString(letra), Qt::NoModifier);
  }
  // The first row of a query on a database file of the program folder, read through a
  // connection of its own.
  static std::vector<Valor> Ler(ProgramaAberto& programa, const char* ficheiro, const char* sql,
                                std::vector<Valor> parametros = {}) {
    BaseDados base("leitura");
    if (base.abrirParaLeitura(programa.pasta() / ficheiro)) return {};
    Instrucao consulta = base.preparar(sql);
    consulta.ligar(parametros);
    std::vector<Valor> linha;
    if (consulta.passo()) {
      for (int c = 0; c < consulta.colunas(); ++c)
        linha.push_back(consulta.coluna(c));
    }
    return linha;
  }
  static constexpr const char* Comum = "UserQvl/DbFirmas.abs";
  static constexpr const char* Firma = "UserQvl/Firma999.abs";
  static std::int64_t Contar(ProgramaAberto& programa, const char* ficheiro, const char* tabela) {
    return Ler(programa, ficheiro, (std::string("SELECT COUNT(*) FROM ") + tabela).c_str())
        .at(0)
        .comoInteiro();
  }

 private slots:
  void aPropostaDeCodigoDeCadaEditor() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    TDM& dm = programa.dm();
    QVERIFY(!dm.DatabaseFirma.executar("INSERT INTO esta (CODI, NOME) VALUES (9999, 'Fim')"));
    QVERIFY(!dm.DatabaseComum.executar("DELETE FROM situ"));
    dm.TableEstabel.refrescar();
    dm.TableSituacoes.refrescar();
    struct Caso {
      int pagina;
      const char* tabela;
      const char* ficheiro;
      int proposta;
    };
    for (const Caso caso : {Caso{14, "esta", Firma, 3}, Caso{10, "cate", Firma, 8},
                            Caso{8, "irt", Comum, 4}, Caso{5, "situ", Comum, 0}}) {
      Pagina(programa, caso.pagina);
      const std::int64_t linhas = Contar(programa, caso.ficheiro, caso.tabela);
      int proposta = -1;
      bool marcado = false;
      QVERIFY(NoEditor(programa, "Inserir", caso.pagina, [&](QWidget* editor) {
        auto* numero = editor->findChild<QSpinBox*>(QStringLiteral("RzDBEditCodigo"));
        if (!numero) numero = editor->findChild<QSpinBox*>(QStringLiteral("RzEditCodigo"));
        if (numero) {
          proposta = numero->value();
          marcado = Em(editor, "RzLabelNovo")->isVisible();
          QCOMPARE(editor->focusWidget(), numero);
        } else {
          proposta = Em<QLineEdit>(editor, "RzEditCodigo")->text().toInt();
          marcado = true;
        }
      }));
      QCOMPARE(proposta, caso.proposta);
      QVERIFY2(marcado, caso.tabela);
      QCOMPARE(Contar(programa, caso.ficheiro, caso.tabela), linhas);  // cancelled
    }

    // An empty two-field table proposes 0: the user must type a code.
    programa.interacao.sons.clear();
    QVERIFY(NoEditor(programa, "Inserir", 5, [&](QWidget* editor) {
      Escrever(editor, "RzEditDescricao", QStringLiteral("Estagiário"));
      Gravar(editor);
      QVERIFY(editor->isVisible());
      QCOMPARE(editor->focusWidget(), Em(editor, "RzEditCodigo"));
      Escrever(editor, "RzEditCodigo", QStringLiteral("7"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    QCOMPARE(programa.interacao.sons, std::vector<Som>{Som::Aviso});
    const auto situacao = Ler(programa, Comum, "SELECT CODI, DESC FROM situ");
    QCOMPARE(situacao.at(0).comoInteiro(), 7);
    QCOMPARE(situacao.at(1).comoTexto(), std::string("Estagiário"));
  }

  void registosProtegidos() {
    ProgramaAberto programa;
    struct Caso {
      int pagina;
      int codigo;
      bool editavel;
      bool apagavel;
    };
    for (const Caso caso : {Caso{7, 1, true, false}, Caso{15, 1, false, false},
                            Caso{17, 2, false, false}, Caso{15, 3, true, true}}) {
      const QByteArray nome =
          QByteArray::number(caso.pagina) + "/" + QByteArray::number(caso.codigo);
      Pagina(programa, caso.pagina, caso.codigo);
      programa.interacao.mensagens.clear();
      QCOMPARE(NoEditor(programa, "Editar", caso.pagina, [](QWidget*) {}), caso.editavel);
      if (!caso.editavel) {
        QCOMPARE(programa.interacao.mensagens.size(), 1u);
        QCOMPARE(programa.interacao.mensagens[0].titulo, std::string(" Registo protegido"));
        QCOMPARE(programa.interacao.mensagens[0].texto,
                 std::string("Este código não pode ser editado."));
      }
      if (caso.apagavel) continue;
      programa.interacao.mensagens.clear();
      EsperaDeDialogo confirmacao;
      Botao(programa, "Apagar", caso.pagina)->click();
      QVERIFY2(!confirmacao.abriu(), nome);
      QCOMPARE(programa.interacao.mensagens.size(), 1u);
      QCOMPARE(programa.interacao.mensagens[0].texto,
               std::string("Este código não pode ser apagado."));
      QCOMPARE(programa.janela().focusWidget(),
               programa.controlo<Grelha>(ContextoDaPagina(caso.pagina).grelha.c_str()));
    }
  }

  void codigosRecusadosNadaGravam() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();
    struct Caso {
      int pagina;
      const char* codigo;  // typed into the code field
      const char* titulo;
      const char* texto;
      const char* ficheiro;
      const char* tabela;
    };
    const Caso casos[] = {
        {5, "2", " Erro de limites", "Já existe um item com o código 2", Comum, "situ"},
        {5, "-5", " Erro de limites", "O código tem de ser entre 1 e 99.", Comum, "situ"},
        {13, "1", " Erro de limites", "Já existe um item com o código 1", Firma, "cont"},
        // The firm's tables have no unique code of their own: the editor refuses a repeated one.
        {10, "3", " Erro: Código repetido",
         "Já existe um registo com esse código. Por favor \r\n"
         "introduza um código válido e tente novamente.",
         Firma, "cate"},
        // The common tables' key refuses it.
        {4, "3", " Erro: Código repetido",
         "Já existe um registo com esse código. Por favor \r\n"
         "introduza um código válido e tente novamente.",
         Comum, "prof"},
    };
    for (const Caso& caso : casos) {
      Pagina(programa, caso.pagina);
      const std::int64_t linhas = Contar(programa, caso.ficheiro, caso.tabela);
      programa.interacao.mensagens.clear();
      QVERIFY(NoEditor(programa, "Inserir", caso.pagina, [&](QWidget* editor) {
        Escrever(editor,
                 editor->findChild<QLineEdit*>("RzDBEditDescricao") ? "RzDBEditDescricao"
                                                                    : "RzEditDescricao",
                 QStringLiteral("Repetido"));
        QWidget* codigo = editor->findChild<QWidget*>(QStringLiteral("RzEditCodigo"));
        if (!codigo) codigo = Em(editor, "RzDBEditCodigo");
        if (auto* numero = qobject_cast<QSpinBox*>(codigo)) {
          numero->setValue(QByteArray(caso.codigo).toInt());
        } else {
          Escrever(editor, "RzEditCodigo", QString::fromLatin1(caso.codigo));
        }
        Gravar(editor);
        QVERIFY2(editor->isVisible(), caso.tabela);
        QCOMPARE(editor->focusWidget(), codigo);
      }));
      QCOMPARE(programa.interacao.mensagens.size(), 1u);
      QCOMPARE(programa.interacao.mensagens[0].titulo, std::string(caso.titulo));
      QCOMPARE(programa.interacao.mensagens[0].texto, std::string(caso.texto));
      QCOMPARE(Contar(programa, caso.ficheiro, caso.tabela), linhas);
    }
  }

  void umCodigoEmUsoNaoSeApaga() {
    ProgramaAberto programa;
    struct Caso {
      int pagina;
      int codigo;
      const char* nomeado;
    };
    // Employee 1 of the test firm has category 2 and profession 1; no one has category 1.
    for (const Caso caso : {Caso{10, 2, "\r\n   1 - António Manuel Francisco"},
                            Caso{4, 1, "\r\n   Firma 999: 1 - António Manuel Francisco"}}) {
      Pagina(programa, caso.pagina, caso.codigo);
      programa.interacao.mensagens.clear();
      EsperaDeDialogo confirmacao;
      Botao(programa, "Apagar", caso.pagina)->click();
      QVERIFY(!confirmacao.abriu());
      QCOMPARE(programa.interacao.mensagens.size(), 1u);
      QCOMPARE(programa.interacao.mensagens[0].titulo, std::string(" Registo em uso"));
      QVERIFY2(programa.interacao.mensagens[0].texto.find(caso.nomeado) != std::string::npos,
               programa.interacao.mensagens[0].texto.c_str());
    }
    QVERIFY(!Ler(programa, Firma, "SELECT 1 FROM cate WHERE CODI = 2").empty());
    QVERIFY(!Ler(programa, Comum, "SELECT 1 FROM prof WHERE CODI = 1").empty());

    // An unused code goes once the deletion is confirmed.
    Grelha* grelha = Pagina(programa, 10, 1);
    const int linhas = grelha->model()->rowCount();
    programa.interacao.sons.clear();
    programa.interacao.mensagens.clear();
    QString item, descricao;
    EsperaDeDialogo confirmacao([&](QWidget* d) {
      item = Em<QLabel>(d, "RzLabelItem")->text();
      descricao = Em<QLabel>(d, "RzLabelDescricao")->text();
      Em<QCheckBox>(d, "RzCheckBoxConfirm")->click();
      Em<QPushButton>(d, "RzBitBtnApagar")->click();
    });
    Botao(programa, "Apagar", 10)->click();
    QVERIFY(confirmacao.abriu());
    QCOMPARE(item, QStringLiteral("Código 1"));
    QCOMPARE(descricao, QStringLiteral("Geral"));
    QVERIFY(programa.interacao.mensagens.empty());
    QCOMPARE(programa.interacao.sons, (std::vector<Som>{Som::Erro, Som::Aviso}));
    QCOMPARE(grelha->model()->rowCount(), linhas - 1);
    QVERIFY(Ler(programa, Firma, "SELECT 1 FROM cate WHERE CODI = 1").empty());
    QCOMPARE(programa.janela().focusWidget(), grelha);
  }

  void cadaEditorGravaUmNovoEUmaEdicao() {
    ProgramaAberto programa;
    programa.EntrarNaFirma();

    // A code bound to the row: a new category, then an edit of another.
    Pagina(programa, 10);
    QVERIFY(NoEditor(programa, "Inserir", 10, [](QWidget* editor) {
      Escrever(editor, "RzDBEditDescricao", QStringLiteral("Estagiário"));
      auto* gerente = Em<QComboBox>(editor, "RzDBComboBoxGerente");
      gerente->setCurrentIndex(gerente->findText(QStringLiteral("Sim")));
      Escrever(editor, "RzDBEditCodigoQP", QStringLiteral("00009"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    auto linha = Ler(programa, Firma, "SELECT DESC, GERE, CodigoQP FROM cate WHERE CODI = 8");
    QCOMPARE(linha.at(0).comoTexto(), std::string("Estagiário"));
    QCOMPARE(linha.at(1).comoTexto(), std::string("S"));
    QCOMPARE(linha.at(2).comoTexto(), std::string("00009"));
    Pagina(programa, 10, 3);
    QVERIFY(NoEditor(programa, "Editar", 10, [](QWidget* editor) {
      auto* codigo = Em<QSpinBox>(editor, "RzDBEditCodigo");
      QVERIFY(!codigo->isEnabled());
      QCOMPARE(codigo->value(), 3);
      QVERIFY(!Em(editor, "RzLabelNovo")->isVisible());
      QCOMPARE(Em<QComboBox>(editor, "RzDBComboBoxGerente")->currentText(), QStringLiteral("Não"));
      Escrever(editor, "RzDBEditDescricao", QStringLiteral("Quadro Técnico"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    QCOMPARE(Ler(programa, Firma, "SELECT DESC FROM cate WHERE CODI = 3").at(0).comoTexto(),
             std::string("Quadro Técnico"));

    // A regime's rates: percentages from 0 to 99 with two decimals.
    Pagina(programa, 16);
    QVERIFY(NoEditor(programa, "Inserir", 16, [&](QWidget* editor) {
      QCOMPARE(Em<QSpinBox>(editor, "RzDBEditCodigo")->value(), 2);
      Escrever(editor, "RzDBEditDescricao", QStringLiteral("Independentes"));
      Escrever(editor, "RzDBEditCREG", QStringLiteral("IND"));
      Escrever(editor, "RzDBNumericEditEMPR", QStringLiteral("120"));
      QVERIFY(!Em<CampoNumero>(editor, "RzDBNumericEditEMPR")->confirmar());
      Escrever(editor, "RzDBNumericEditEMPR", QStringLiteral("8,5"));
      Escrever(editor, "RzDBNumericEditFUNC", QStringLiteral("3"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    linha = Ler(programa, Firma, "SELECT DESC, CREG, EMPR, FUNC FROM regi WHERE CODI = 2");
    QCOMPARE(linha.at(1).comoTexto(), std::string("IND"));
    QCOMPARE(linha.at(2).comoReal(), 8.5);
    QCOMPARE(linha.at(3).comoReal(), 3.0);

    // The instruments: the code field is the editor's own.
    Pagina(programa, 8);
    QVERIFY(NoEditor(programa, "Inserir", 8, [](QWidget* editor) {
      Escrever(editor, "RzDBEditDescricao", QStringLiteral("Acordo da Construção"));
      Escrever(editor, "RzDBNumericEditNUME", QStringLiteral("12"));
      Escrever(editor, "RzDBDateTimeEditDATA", QStringLiteral("15/03/2012"));
      Escrever(editor, "RzDBEditCodIRCT", QStringLiteral("00042"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    linha = Ler(programa, Comum, "SELECT DESC, NUME, DATA, CodIRCT FROM irt WHERE CODI = 4");
    QCOMPARE(linha.at(0).comoTexto(), std::string("Acordo da Construção"));
    QCOMPARE(linha.at(1).comoInteiro(), 12);
    QCOMPARE(linha.at(2).comoData(), *Data::DeDiaMesAno(15, 3, 2012));
    QCOMPARE(linha.at(3).comoTexto(), std::string("00042"));
    Pagina(programa, 8, 2);
    QVERIFY(NoEditor(programa, "Editar", 8, [](QWidget* editor) {
      QVERIFY(!Em<QSpinBox>(editor, "RzEditCodigo")->isEnabled());
      Escrever(editor, "RzDBEditCodIRCT", QStringLiteral("00077"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    QCOMPARE(Ler(programa, Comum, "SELECT CodIRCT FROM irt WHERE CODI = 2").at(0).comoTexto(),
             std::string("00077"));

    // The two-field editor: a new contract, then a union's description.
    Pagina(programa, 13);
    QVERIFY(NoEditor(programa, "Inserir", 13, [](QWidget* editor) {
      QCOMPARE(Em<QLineEdit>(editor, "RzEditCodigo")->text(), QStringLiteral("3"));
      Escrever(editor, "RzEditDescricao", QStringLiteral("Estágio"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    QCOMPARE(Ler(programa, Firma, "SELECT DESC FROM cont WHERE CODI = 3").at(0).comoTexto(),
             std::string("Estágio"));
    Pagina(programa, 7, 1);
    QVERIFY(NoEditor(programa, "Editar", 7, [](QWidget* editor) {
      QVERIFY(!Em<QLineEdit>(editor, "RzEditCodigo")->isEnabled());
      QCOMPARE(editor->focusWidget(), Em(editor, "RzEditDescricao"));
      Escrever(editor, "RzEditDescricao", QStringLiteral("Sem sindicato"));
      Gravar(editor);
      QVERIFY(!editor->isVisible());
    }));
    linha = Ler(programa, Comum, "SELECT DESC, LOCK FROM sind WHERE CODI = 1");
    QCOMPARE(linha.at(0).comoTexto(), std::string("Sem sindicato"));
    QVERIFY(linha.at(1).comoBooleano());  // the protection the editor does not reach stays
  }
};

QTEST_MAIN(TestTabelas)
#include "test_Tabelas.moc"
