#include "storage/TDM.h"

#include <atomic>
#include <filesystem>

#include "shell/Ficheiros.h"
#include "shell/Interacao.h"
#include "shell/Maiusculas.h"
#include "shell/TID.h"
#include "storage/Actualizacoes.h"
#include "storage/FicheiroBaseDados.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FicheiroComum = "UserQvl/DbFirmas.abs";
constexpr const char* ModeloFirmaNova = "System/Data/Std_Firma000.abs";
constexpr const char* ModeloFirmaTeste = "System/Data/Std_Firma999.abs";
constexpr const char* FirmaDeTeste = "999";

const DefTabela& Comum(std::string_view tabela) {
  return *ProcurarTabela(EsquemaComum(), tabela);
}
const DefTabela& Firma(std::string_view tabela) {
  return *ProcurarTabela(EsquemaFirma(), tabela);
}
const DefTabela& Memoria(std::string_view tabela) {
  return *ProcurarTabela(EsquemaMemoria(), tabela);
}

// Each data module gets its own shared in-memory database (tests run several in one process).
std::string NomeDaMemoria() {
  static std::atomic<int> contador = 0;
  return "file:corvapag-memoria-" + std::to_string(++contador) + "?mode=memory&cache=shared";
}

std::string DobrarEComercial(const std::string& texto) {
  std::string resultado;
  for (char c : texto) {
    resultado += c;
    if (c == '&') resultado += '&';
  }
  return resultado;
}

std::string MensagemModeloEmFalta(const std::string& modelo) {
  return "Não foi possível encontrar o ficheiro de referência\r\npara criar a nova firma.\r\n\r\n"
         "Ficheiro não encontrado:  " +
         fs::path(modelo).filename().string();
}

// Where nobody can answer the program's question, what to do instead; the path as it is
// written on disk.
std::string FicheiroDaFirmaEmFalta(const std::string& codigo, const std::string& relativo) {
  return "O ficheiro da firma " + codigo + " não foi encontrado: " + relativo + ".\r\n" +
         (codigo == FirmaDeTeste
              ? "Para o criar a partir do modelo: corvapag-cli inicializar"
              : "Para o criar a partir do modelo, abra a firma no programa, que se oferece para "
                "o criar.");
}

constexpr const char* TituloModeloEmFalta = "Erro de Acesso à Pasta do Sistema do Programa";

}  // namespace

TDM::TDM(TID& id, EstadoPrincipal& estado)
    : TableFirmas("TableFirmas", DatabaseComum, Comum("firm")),
      TableAbonos("TableAbonos", DatabaseComum, Comum("abon")),
      TableGrupos("TableGrupos", DatabaseComum, Comum("grup")),
      TableHabilitacoes("TableHabilitacoes", DatabaseComum, Comum("habi")),
      TableIRS("TableIRS", DatabaseComum, Comum("irs")),
      TableIRT_AO("TableIRT_AO", DatabaseComum, Comum("IRT_AO")),
      TableIRT("TableIRT", DatabaseComum, Comum("irt")),
      TableParm("TableParm", DatabaseComum, Comum("parm")),
      TableProfissoes("TableProfissoes", DatabaseComum, Comum("prof")),
      TableSindicatos("TableSindicatos", DatabaseComum, Comum("sind")),
      TableSituacoes("TableSituacoes", DatabaseComum, Comum("situ")),
      TableUsers("TableUsers", DatabaseComum, Comum("Utilizadores")),
      TbCtrComum("TbCtrComum", DatabaseComum, Comum("CONTROL")),
      TableFuncionarios("TableFuncionarios", DatabaseFirma, Firma("func")),
      TableAuto("TableAuto", DatabaseFirma, Firma("auto")),
      TableCategorias("TableCategorias", DatabaseFirma, Firma("cate")),
      TableContratos("TableContratos", DatabaseFirma, Firma("cont")),
      TableCRSS("TableCRSS", DatabaseFirma, Firma("crss")),
      TableCCusto("TableCCusto", DatabaseFirma, Firma("cust")),
      TableEstabel("TableEstabel", DatabaseFirma, Firma("esta")),
      TableFerias("TableFerias", DatabaseFirma, Firma("feri")),
      TableObserv("TableObserv", DatabaseFirma, Firma("obse")),
      TableMeiosPag("TableMeiosPag", DatabaseFirma, Firma("paga")),
      TableProcess("TableProcess", DatabaseFirma, Firma("proc")),
      TableRegimes("TableRegimes", DatabaseFirma, Firma("regi")),
      TableRendimentos("TableRendimentos", DatabaseFirma, Firma("rend")),
      TableSeguros("TableSeguros", DatabaseFirma, Firma("segu")),
      TbAutoProc("TbAutoProc", DatabaseFirma, Firma("auto")),
      TbFerias("TbFerias", DatabaseFirma, Firma("feri")),
      TbFichRend("TbFichRend", DatabaseFirma, Firma("func")),
      TbCtrFirma("TbCtrFirma", DatabaseFirma, Firma("CONTROL")),
      cs99pa("cs99pa", DatabaseMemoria, Memoria("cs99pa")),
      cs98p("cs98p", DatabaseMemoria, Memoria("cs98p")),
      id_(id),
      estado_(estado),
      memoria_(NomeDaMemoria()) {
  for (Tabela* tabela : {&TableFirmas, &TableAbonos, &TableGrupos, &TableHabilitacoes, &TableIRT,
                         &TableParm, &TableProfissoes, &TableSindicatos, &TableSituacoes,
                         &TableFuncionarios, &TableCategorias, &TableContratos, &TableCRSS,
                         &TableCCusto, &TableMeiosPag, &TableRegimes, &TableSeguros, &TbFichRend}) {
    tabela->definirOrdem("CODI");
  }
  TableIRS.definirOrdem("CODI;ATE");
  TableIRT_AO.definirOrdem("Maximo");
  TableUsers.definirOrdem("UserName");
  TableEstabel.definirOrdem("KEY_1");
  TableAuto.definirOrdem("C_FUNC;C_ABON");
  TbAutoProc.definirOrdem("C_FUNC;C_ABON");
  TableFerias.definirOrdem("C_FUNC;DATI");
  TbFerias.definirOrdem("C_FUNC");
  TableObserv.definirOrdem("C_FUNC;DATA");
  TableProcess.definirOrdem("C_FUNC;DATA");
  TableRendimentos.definirOrdem("C_FUNC;ANO;C_REND");
  cs99pa.definirOrdem("KEY_1");
  cs98p.definirOrdem("KEY_1");
  TableFirmas.definirFiltro("\"FirmaAtiva\" = 1");

  TbAutoProc.ligarMestre(&TableFuncionarios, {"CODI"});
  TbFerias.ligarMestre(&TableFuncionarios, {"CODI"});
  // The code's description and rules beside each automatic allowance.
  for (const char* coluna : {"DESC", "Q_FORM", "V_FORM", "PERC"}) {
    const std::string nome = std::string(coluna) == "DESC" ? "AbonoDesc" : coluna;
    TbAutoProc.adicionarCalculado(nome, [this, coluna](const Tabela& automatico) {
      if (!DatabaseComum.aberta()) return Valor();
      Instrucao pesquisa = DatabaseComum.preparar("SELECT " + Identificador(coluna) +
                                                  " FROM \"abon\" WHERE \"CODI\" = ?");
      pesquisa.ligar(1, automatico.valor("C_ABON"));
      return pesquisa.passo() ? pesquisa.coluna(0) : Valor();
    });
  }
  for (Tabela* tabela : TabelasComuns())
    LigarChamadas(*tabela);
  for (Tabela* tabela : TabelasFirma())
    LigarChamadas(*tabela);
  LigarChamadas(cs99pa);
  LigarChamadas(cs98p);
}

TDM::~TDM() {
  FecharBasesDados();
}

std::vector<Tabela*> TDM::TabelasComuns() {
  return {&TableFirmas,     &TableAbonos,     &TableGrupos,    &TableHabilitacoes,
          &TableIRS,        &TableIRT_AO,     &TableIRT,       &TableParm,
          &TableProfissoes, &TableSindicatos, &TableSituacoes, &TableUsers};
}

std::vector<Tabela*> TDM::TabelasFirma() {
  return {&TableFuncionarios, &TableAuto,    &TableCategorias,  &TableContratos, &TableCRSS,
          &TableCCusto,       &TableEstabel, &TableFerias,      &TableObserv,    &TableMeiosPag,
          &TableProcess,      &TableRegimes, &TableRendimentos, &TableSeguros,   &TbAutoProc,
          &TbFerias,          &TbFichRend};
}

void TDM::LigarChamadas(Tabela& tabela) {
  tabela.AntesDeGravar = [this](Tabela&) { UltimoErroGravacao = 0; };
  tabela.AoFalharGravacao = [this](Tabela& t, const ErroBD& e) { return TablePostError(t, e); };
  tabela.AoFalharEdicao = [this](Tabela& t, const ErroBD& e) { return TableEditError(t, e); };
  tabela.AoFalharApagar = [this](Tabela& t, const ErroBD& e) { return TableDeleteError(t, e); };
}

std::filesystem::path TDM::NoPrograma(const std::string& relativo) const {
  return fs::path(id_.PastaPrograma) / relativo;
}

std::string TDM::FicheiroDaFirma(std::string_view codigo) {
  return "UserQvl/Firma" + std::string(codigo) + ".abs";
}

void TDM::DataModuleCreate() {
  UltimoErroGravacao = 0;
  FecharBasesDados();
  std::error_code erro;
  // The program starts on the test firm when the last one's file is gone; a batch run names
  // its firm and must neither open (nor upgrade) another nor hide why its own is missing.
  if (InteracaoActual().interactiva() &&
      !fs::exists(NoPrograma(FicheiroDaFirma(estado_.FirmaCorrente)), erro)) {
    estado_.FirmaCorrente = FirmaDeTeste;
  }
  cs99pa.fechar();
  cs98p.fechar();
  DatabaseMemoria.abrirMemoria(memoria_);
  for (const DefTabela& tabela : EsquemaMemoria()) {
    for (const std::string& sql : SqlCriarTabela(tabela))
      DatabaseMemoria.executar(sql);
  }
  cs99pa.abrir();
  cs98p.abrir();
  AbrirBasesDados();
}

void TDM::AbrirBasesDados() {
  if (AbrirComum()) {
    AbrirFirma(estado_.FirmaCorrente);
  } else {
    SemFirma();
  }
}

bool TDM::AbrirFicheiro(BaseDados& base, const std::string& relativo, const std::string& legenda,
                        const std::string& estado, const std::string& falhaActualizacao,
                        bool comum) {
  const fs::path ficheiro = NoPrograma(relativo);
  const TipoBaseDados tipo = comum ? TipoBaseDados::Comum : TipoBaseDados::Firma;
  const std::string titulo = " Erro de abertura " + legenda;
  const auto recusar = [&](const std::string& motivo) {
    base.fechar();
    MostrarMensagem("Não é possível abrir o ficheiro " + relativo + ": " + motivo +
                        ".\r\n\r\nO ficheiro não foi alterado.",
                    mtErro, mbOK, titulo);
    return false;
  };
  std::error_code erro;
  if (!fs::exists(ficheiro, erro)) return recusar("o ficheiro não existe");
  if (const std::string problema = ProblemaDoFicheiro(ficheiro); !problema.empty()) {
    return recusar(problema);
  }
  if (ErroBD falha = base.abrir(ficheiro, memoria_)) return recusar(falha.mensagem);
  const auto versao = LerVersao(base);
  if (!versao) return recusar("falta o registo da versão (tabela CONTROL)");
  // Checked before anything is written: a file of the other kind must not be upgraded.
  if (const std::string problema = ProblemaDoTipo(base, tipo); !problema.empty()) {
    return recusar(problema);
  }
  if (versao->build > id_.BuildPrograma) {
    return recusar("foi gravado por uma versão mais recente do programa (build " +
                   std::to_string(versao->build) + "); actualize o programa para o abrir");
  }
  if (versao->build < id_.BuildPrograma) {
    if (AoActualizar) AoActualizar(estado);
    base.exclusiva(true);
    const ErroBD falha =
        Actualizar(base, versao->build, comum ? PassosBaseComum() : PassosBaseFirma(),
                   id_.BuildPrograma, id_.VersaoPrograma);
    base.exclusiva(false);
    if (falha) MostrarMensagem(falhaActualizacao, mtAviso, mbOK, " Informação");
    if (ErroBD reabrir = base.abrir(ficheiro, memoria_)) return recusar(reabrir.mensagem);
  }
  // A file that cannot take its guards now (read-only, or held by another workstation) is
  // still opened: nothing can be written to the first, and the next opening tries again.
  GarantirGuardas(base, comum ? EsquemaComum() : EsquemaFirma());
  return true;
}

bool TDM::AbrirComum() {
  for (Tabela* tabela : TabelasComuns())
    tabela->fechar();
  TbCtrComum.fechar();
  DatabaseComum.fechar();
  if (!AbrirFicheiro(DatabaseComum, FicheiroComum, "dos ficheiros comuns",
                     "A actualizar os ficheiros comuns ...",
                     "Não foi possível actualizar a base de dados comum", true)) {
    return false;
  }
  TbCtrComum.abrir();
  for (Tabela* tabela : TabelasComuns())
    tabela->abrir();
  return true;
}

void TDM::FecharFirma() {
  for (Tabela* tabela : TabelasFirma())
    tabela->fechar();
  TbCtrFirma.fechar();
  DatabaseFirma.fechar();
}

void TDM::SemFirma() {
  FecharFirma();
  if (AoMostrarEstado) {
    AoMostrarEstado({"Firma: nenhuma seleccionada", "", "Processamento: (nenhum)",
                     "Processamentos - (nenhum seleccionado)"});
  }
}

bool TDM::AbrirFirma(std::string codigo) {
  if (!DatabaseComum.aberta()) {
    SemFirma();
    return false;
  }
  bool naLista = TableFirmas.localizar("CODI", Valor(codigo));
  if (!naLista) {
    codigo = FirmaDeTeste;
    naLista = TableFirmas.localizar("CODI", Valor(codigo));
  }
  FecharFirma();

  const std::string relativo = FicheiroDaFirma(codigo);
  std::error_code erro;
  if (!fs::exists(NoPrograma(relativo), erro)) {
    // The file is created for the firm TableFirmas stands on: without its row there is none.
    if (!naLista) {
      SemFirma();
      return false;
    }
    if (!InteracaoActual().interactiva()) {
      MostrarMensagem(FicheiroDaFirmaEmFalta(codigo, relativo), mtErro, mbOK,
                      " Erro de abertura da firma " + codigo);
      SemFirma();
      return false;
    }
    const std::string texto =
        "A Firma Número " + codigo + " não existe.\r\n\r\nO ficheiro " + Maiusculas(relativo) +
        " não foi encontrado.\r\n\r\nDeseja criar o ficheiro automaticamente ?";
    if (MostrarMensagem(texto, mtErro, mbSim | mbNao, " Erro de abertura da firma " + codigo,
                        mbNao) != mbSim ||
        !CriarFicheiroFirma() || !fs::exists(NoPrograma(relativo), erro)) {
      SemFirma();
      return false;
    }
  }
  if (!AbrirFicheiro(DatabaseFirma, relativo, "da firma " + codigo,
                     "A actualizar os ficheiros da firma ...",
                     "Não foi possível actualizar a base de dados da firma", false)) {
    SemFirma();
    return false;
  }
  TbCtrFirma.abrir();
  for (Tabela* tabela : TabelasFirma())
    tabela->abrir();

  // A firm file without its row in the list (the test firm's row deleted) opens without a name.
  estado_.FirmaCorrente = codigo;
  estado_.NomeFirmaCorrente = naLista ? TableFirmas.texto("NOME") : "";
  estado_.NifFirmaCorrente = naLista ? TableFirmas.texto("NFiscal") : "";
  estado_.DataProcessamento = naLista ? TableFirmas.data("DAT_PROC") : Data();
  MostrarEstado();
  return true;
}

bool TDM::CriarFicheiroFirma() {
  std::error_code erro;
  if (!fs::exists(NoPrograma(ModeloFirmaNova), erro)) {
    MostrarMensagem(MensagemModeloEmFalta(ModeloFirmaNova), mtErro, mbOK, TituloModeloEmFalta);
    return false;
  }
  return CopiarSemSubstituir(NoPrograma(ModeloFirmaNova),
                             NoPrograma(FicheiroDaFirma(TableFirmas.texto("CODI"))));
}

bool TDM::CopiarModelo(const std::string& modelo, const std::string& destino) {
  std::error_code erro;
  if (fs::exists(NoPrograma(destino), erro)) return true;
  if (!fs::exists(NoPrograma(modelo), erro)) {
    MostrarMensagem(MensagemModeloEmFalta(modelo), mtErro, mbOK, TituloModeloEmFalta);
    return false;
  }
  return CopiarSemSubstituir(NoPrograma(modelo), NoPrograma(destino));
}

void TDM::CopiarModelosIniciais() {
  ApagarCopiasInterrompidas(NoPrograma(id_.PastaDados), ".abs");
  CopiarModelo(ModeloComum, FicheiroComum);
  CopiarModelo(ModeloFirmaTeste, FicheiroDaFirma(FirmaDeTeste));
}

void TDM::FecharBasesDados() {
  for (Tabela* tabela : TabelasComuns())
    tabela->fechar();
  TbCtrComum.fechar();
  DatabaseComum.fechar();
  FecharFirma();
}

void TDM::MostrarEstado() {
  LegendasFirma legendas;
  legendas.menuFirma = "Firma " + estado_.FirmaCorrente;
  legendas.rotuloFirma = DobrarEComercial(estado_.NomeFirmaCorrente);
  // 9 April 1900 is day 100: anything earlier counts as no date.
  if (estado_.DataProcessamento.serie() >= 100) {
    const std::string data = estado_.DataProcessamento.texto();
    legendas.menuProcessamento = "Processamento: " + data;
    legendas.tituloProcessamentos = "Processamentos - Data: " + data;
  } else {
    legendas.menuProcessamento = "Processamento: (nenhum)";
    legendas.tituloProcessamentos = "Processamentos - (nenhum seleccionado)";
  }
  if (AoMostrarEstado) AoMostrarEstado(legendas);
}

void TDM::LigarMestre(Tabela& tabela, Tabela* mestre, std::vector<std::string> colunas) {
  tabela.fechar();
  tabela.ligarMestre(colunas.empty() ? nullptr : mestre, std::move(colunas));
  tabela.abrir();
}

int TDM::InserirProximoCodigo(Tabela& tabela, std::string_view coluna, int limite) {
  std::int64_t codigo = 0;
  if (!tabela.vazia() && tabela.ultimo()) {
    codigo = tabela.inteiro(coluna);
    // Codes at or above the limit are kept for special entries at the end of the table.
    if (codigo >= limite && tabela.anterior()) codigo = tabela.inteiro(coluna);
  }
  tabela.inserir();
  tabela.definir(coluna, Valor(codigo + 1));
  return static_cast<int>(codigo + 1);
}

void TDM::CancelarEdicao(Tabela& tabela) {
  if (tabela.estado() == EstadoTabela::Editar || tabela.estado() == EstadoTabela::Inserir) {
    tabela.cancelar();
  }
}

int TDM::GravarRegisto(Tabela& tabela, std::string_view coluna) {
  if (tabela.estado() == EstadoTabela::Inserir && tabela.inteiro(coluna) == 0) {
    SinalAviso();
    return 2;
  }
  if (tabela.estado() != EstadoTabela::Editar && tabela.estado() != EstadoTabela::Inserir) {
    return 0;
  }
  if (tabela.gravar()) return 0;
  return UltimoErroGravacao == ebChaveRepetida ? 1 : 3;
}

std::vector<Data> TDM::ProcessamentosFeitos() {
  std::vector<Data> datas;
  if (!DatabaseFirma.aberta()) return datas;
  Instrucao consulta = DatabaseFirma.preparar(
      "select distinct P1.\"DATA\"\n"
      "  from \"Proc\" P1\n"
      " group by P1.\"DATA\"\n"
      " order by P1.\"DATA\" asc");
  while (consulta.passo())
    datas.push_back(consulta.coluna(0).comoData());
  return datas;
}

AccaoErro TDM::TablePostError(Tabela&, const ErroBD& erro) {
  switch (erro.codigo) {
    case ebChaveRepetida:
      MostrarMensagem(
          "Já existe um registo com esse código. Por favor \r\n"
          "introduza um código válido e tente novamente.",
          mtErro, mbOK, " Erro: Código repetido");
      UltimoErroGravacao = ebChaveRepetida;
      return AccaoErro::Abortar;
    case ebTabelaBloqueada:
      return MostrarMensagem(
                 "O ficheiro encontra-se bloqueado. \r\n\r\n"
                 "Deseja tentar a operação novamente ?",
                 mtAviso, mbSim | mbNao, " Erro: Ficheiro bloqueado") == mbSim
                 ? AccaoErro::Repetir
                 : AccaoErro::Abortar;
    default:
      MostrarMensagem(erro.mensagem, mtErro, mbOK);
      return AccaoErro::Abortar;
  }
}

namespace {

AccaoErro SimRepete(const char* pergunta) {
  return MostrarMensagem(pergunta, mtAviso, mbSim | mbNao) == mbSim ? AccaoErro::Repetir
                                                                    : AccaoErro::Abortar;
}

AccaoErro AvisaERefresca(Tabela& tabela, const char* aviso, AccaoErro depois) {
  MostrarMensagem(aviso, mtAviso, mbOK);
  tabela.refrescar();
  return depois;
}

}  // namespace

AccaoErro TDM::TableEditError(Tabela& tabela, const ErroBD& erro) {
  switch (erro.codigo) {
    case ebTabelaBloqueada:
      return SimRepete("The table you are trying to edit is locked. Do you want to try again?");
    case ebRegistoBloqueado:
      return SimRepete("The record you are trying to edit is locked. Do you want to try again?");
    case ebApagadoAoEditar:
      return AvisaERefresca(tabela,
                            "The record you are trying to edit has been deleted by another user "
                            "The table will now be refreshed",
                            AccaoErro::Abortar);
    case ebAlteradoAoEditar:
      return AvisaERefresca(tabela,
                            "The record you are trying to edit has been modified by another "
                            "user. The table will now be refreshed",
                            AccaoErro::Repetir);
    default:
      MostrarMensagem(erro.mensagem, mtErro, mbOK);
      return AccaoErro::Abortar;
  }
}

AccaoErro TDM::TableDeleteError(Tabela& tabela, const ErroBD& erro) {
  switch (erro.codigo) {
    case ebTabelaBloqueada:
      return SimRepete("The table is locked. Do you want to try to delete this record again?");
    case ebRegistoBloqueado:
      return SimRepete("The record is locked. Do you want to try to delete this record again?");
    case ebApagadoAoApagar:
      return AvisaERefresca(tabela,
                            "The record you are trying to delete has been deleted by another "
                            "user The table will now be refreshed",
                            AccaoErro::Abortar);
    case ebAlteradoAoApagar:
      return AvisaERefresca(tabela,
                            "The record you are trying to delete has been modified by another "
                            "user. The table will now be refreshed. If you want to delete this "
                            "record, try again.",
                            AccaoErro::Abortar);
    default:
      MostrarMensagem(erro.mensagem, mtErro, mbOK);
      return AccaoErro::Abortar;
  }
}
