#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "masterdata/ui/EditorDeTabela.h"
#include "shell/Definicoes.h"
#include "shell/Paginas.h"

class AjudaContextual;
class BarraEstado;
class BarraPrincipal;
class BarraTitulo;
class Grelha;
class PainelLateral;
class PaginaGrelha;
class PaginaLogin;
class QCheckBox;
class QStackedWidget;
class TDM;
class TFormACalcular;
class TFormApagarRegisto;
class TFormFichaFirmas;
class TFormNovaFirma;
class TFormFichaFuncionarios;
class TFormNovoFuncionario;
class TFormTabAbonos;
class TFormEscaloesIRT;
class TFormTabGrupos;
class TFormTabUsers;
class TID;
class TSplashScreen;
class TemasDoEcra;
struct Accao;
struct LegendasFirma;

// The main window: menus, icon toolbar, side menu, title bar, the pages of lists and the status
// bar; the current firm and processing date; the numbered options every control runs. It
// starts on the login page, goes to the firm list (firm selection mode) and, once a firm is
// open, to the working pages.
class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  TForm1(TID& id, EstadoPrincipal& estado, TDM& dm, QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up, once the data module has opened the databases.
  void CriarDialogos();
  void AplicarLegendasAngola();
  void MostrarPainelLogin();

  // Options.
  void ExecutarOpcao(int numero);
  void EntrarEmOpcao(const QString& titulo);
  void SairDeOpcao();
  // A dialog of a later part of the program, shown by name (TFormRecibos…) or run for an
  // option of its own; each answers what its dialog answered.
  void RegistarDialogo(std::string nome, std::function<int()> mostrar);
  void RegistarOpcao(int numero, std::function<void()> executar);

  // Views and pages.
  void AplicarVistas();
  // The screen theme of that index, on every window at once, stored as TemaActivo.
  void AplicarTema(int indice);
  void MostrarPagina(int pagina);
  int PaginaActual() const;
  // The title bar's text.
  QString Titulo() const;
  void OrdenarPorCodigo();
  void PosicionarFirmaCorrente();
  // The data module's captions of the open firm and its processing date.
  void MostrarEstado(const LegendasFirma& legendas);

  // Page handlers.
  void BtnLoginClick();
  void SeleccionarFirma();
  void EditarFirmaCorrente();
  void AbrirNovaFirma();
  void ApagarFirmaCorrente();
  void CheckBoxSoFirmasAtivasClick();
  void EditarUtilizador();
  void InserirUtilizador();
  void ApagarUtilizador();
  void CriarNovoFuncionario();
  void EditarFuncionario();
  void ApagarFuncionario();
  void InserirAbono();
  void EditarAbono();
  void ApagarAbono();
  void EditarGrupo();
  // The page's printed listing (TForm1Listagens.cpp): GrelhaPagina in the print preview; the
  // focus then goes back to the grid.
  void Tab2FAutoImprimir();
  void Tab2FAutoImprimirAfterPrint();
  // Opens a topic of the guide in the help window (TForm1Ajuda.cpp).
  void MostrarAjuda(std::string_view topico);
  // The reference-table pages (TForm1Tabelas.cpp).
  void InserirNaTabela(int pagina);
  void EditarNaTabela(int pagina);
  void ApagarDaTabela(int pagina);

  TID& Id;
  EstadoPrincipal& Estado;
  TDM& DM;
  TSplashScreen* Splash = nullptr;  // shown while a firm opens
  bool Pausas = true;               // the splash and progress windows' pauses (off in tests)
  std::unique_ptr<TFormACalcular> FormACalcular;
  std::unique_ptr<TFormTabUsers> FormTabUsers;
  std::unique_ptr<TFormApagarRegisto> FormApagarRegisto;
  std::unique_ptr<TFormNovaFirma> FormNovaFirma;
  std::unique_ptr<TFormFichaFirmas> FormFichaFirmas;
  std::unique_ptr<TFormNovoFuncionario> FormNovoFuncionario;
  std::unique_ptr<TFormFichaFuncionarios> FormFichaFuncionarios;
  std::unique_ptr<TFormTabAbonos> FormTabAbonos;
  std::unique_ptr<TFormTabGrupos> FormTabGrupos;
  std::unique_ptr<TFormEscaloesIRT> FormEscaloesIRT;
  AjudaContextual* Ajuda = nullptr;  // F1 and the help window, from CriarDialogos on
  // The reference-table editors, by page.
  std::map<int, std::unique_ptr<EditorDeTabela>> FormsTabelas;

  int PaginaAnterior = -1;
  QString TituloAnterior;
  bool PrimeiraActivacao = true;
  bool ModoInsercao = false;

  // Page context, read by the grid tools and the record dialogs.
  struct OpcoesDeImpressao {
    bool ajustarALargura = true;
    bool aCores = true;
    bool esticarLinhas = true;
  };
  Tabela* TabelaPagina = nullptr;
  std::string CampoCodigoPagina;
  std::string CampoDescricaoPagina;
  std::string CampoBloqueioPagina;
  Grelha* GrelhaPagina = nullptr;
  std::string TituloImpressao;
  int MargemEsquerdaImpressao = 6;
  int MargemDireitaImpressao = 6;
  OpcoesDeImpressao OpcoesImpressao;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  // Frame (TForm1.cpp).
  void FormCreate();
  // The main menus, toolbar, title bar and side menu: hidden on the firm list and the login
  // page, shown (as the views say) in working mode.
  // Waits ms milliseconds with the windows painted, when the pauses are on.
  void Pausa(int ms);
  void OcultarBarras();
  void MostrarBarras();
  void ModoSeleccaoFirmas();
  void DefinirTitulo(const QString& titulo);

  // Options (TForm1Opcoes.cpp).
  void ExecutarAccao(const Accao& accao);
  void ExecutarOpcaoPropria(int numero);
  void ExecutarOpcaoLateral(int numero);
  void MostrarDialogoEmbrulhado(const std::string& dialogo, const QString& titulo);
  bool MostrarDialogo(const std::string& dialogo, int* resposta = nullptr);
  void AlternarVista(bool& vista, std::string_view chave);
  void AbrirCalculadora();
  void OpcaoPorFazer();

  // Pages (TForm1Paginas.cpp).
  void CriarPaginas();
  void LigarBotoesDasPaginas();
  void LigarBotao(int pagina, const char* botao, std::function<void()> accao);
  // The action, or the warning sound when the page's list is empty.
  std::function<void()> SeHouverLinhas(int pagina, std::function<void()> accao);
  // Each page's buttons, wired where that page's handlers live.
  void LigarPaginaFirmas();          // TForm1Firmas.cpp
  void LigarPaginaFuncionarios();    // TForm1Funcionarios.cpp
  void LigarPaginasDeAbonos();       // TForm1Abonos.cpp: codes, groups, tax brackets
  void LigarPaginaProcessamentos();  // TForm1Processamentos.cpp
  // TForm1DeclaracaoAnual.cpp
  void LigarPaginaDeclaracaoAnual();
  // TForm1Listagens.cpp: the reference tables' printed listings.
  void LigarListagens();
  // TForm1Tabelas.cpp: the reference tables' pages and editors.
  void LigarPaginasDeTabelas();
  void CriarEditoresDeTabelas();
  void IrParaPagina(int pagina);
  void SairDaPagina(int pagina);
  void EntrarNaPagina(int pagina);

  // Help (TForm1Ajuda.cpp): F1, the help window, the about box, the web and e-mail entries.
  void LigarAjuda();
  void AbrirEndereco(int opcao);

  // Login (TForm1Login.cpp).
  void IrParaLogin(bool mudarUtilizador);

  BarraPrincipal* barraPrincipal_;
  PainelLateral* painelLateral_;
  BarraTitulo* barraTitulo_;
  BarraEstado* barraEstado_;
  QStackedWidget* paginas_;
  PaginaLogin* paginaLogin_ = nullptr;
  QCheckBox* soFirmasAtivas_ = nullptr;
  std::array<Grelha*, NumeroDePaginas> grelhas_{};
  std::array<PaginaGrelha*, NumeroDePaginas> paginasGrelha_{};
  std::string tituloProcessamentos_;
  std::map<std::string, std::function<int()>, std::less<>> dialogos_;
  std::map<int, std::function<void()>> opcoes_;
  TemasDoEcra* temas_ = nullptr;
};
