#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Definicoes.h"
#include "storage/BaseDados.h"
#include "storage/Tabela.h"

class TID;

// The captions through which the main window shows the current firm and processing date.
struct LegendasFirma {
  std::string menuFirma;             // "Firma 001"
  std::string rotuloFirma;           // the firm's name, "&" doubled
  std::string menuProcessamento;     // "Processamento: 31/01/2012"
  std::string tituloProcessamentos;  // "Processamentos - Data: 31/01/2012"
};

// The data module: both databases, every dataset on them, their opening, creation from the
// templates and upgrade, and the error handling of the datasets' saves, edits and deletes.
class TDM {
 public:
  TDM(TID& id, EstadoPrincipal& estado);
  ~TDM();
  TDM(const TDM&) = delete;
  TDM& operator=(const TDM&) = delete;

  void DataModuleCreate();
  void AbrirBasesDados();
  // False when the common database cannot be used (missing, damaged, of a newer program).
  bool AbrirComum();
  // False when no firm database could be opened; then none is open.
  bool AbrirFirma(std::string codigo);
  // Copies the new-firm template to the file of the firm TableFirmas stands on.
  bool CriarFicheiroFirma();
  void FecharBasesDados();
  // Closes the firm database, if one is open; the firm list stays.
  void FecharFirma();
  void MostrarEstado();
  // The start-up copies of the common and test-firm templates, when the files are missing,
  // after removing what copies killed part-way left behind.
  void CopiarModelosIniciais();

  void LigarMestre(Tabela& tabela, Tabela* mestre, std::vector<std::string> colunas);
  int InserirProximoCodigo(Tabela& tabela, std::string_view coluna, int limite);
  void CancelarEdicao(Tabela& tabela);
  // 0 saved, 1 code in use, 2 code 0, 3 other failure.
  int GravarRegisto(Tabela& tabela, std::string_view coluna);

  // The processing dates that have movements, in order (the sqlProcFeitos query).
  std::vector<Data> ProcessamentosFeitos();

  bool FirmaAberta() const { return DatabaseFirma.aberta(); }
  // The common template, relative to the program folder: the new common database's copy, and
  // the yearly tables the configuration installs from it.
  static constexpr const char* ModeloComum = "System/Data/Std_DbFirmas.abs";
  // "UserQvl/Firma001.abs", relative to the program folder.
  static std::string FicheiroDaFirma(std::string_view codigo);

  int UltimoErroGravacao = 0;
  // Where the main window and the splash screen hear what the data module does.
  std::function<void(const LegendasFirma&)> AoMostrarEstado;
  std::function<void(const std::string&)> AoActualizar;

  BaseDados DatabaseMemoria{"MEMORY"};
  BaseDados DatabaseComum{"dbComum"};
  BaseDados DatabaseFirma{"dbFirma"};
  BaseDados DatabaseUpdate{"dbUpdate"};

  // Common database.
  Tabela TableFirmas, TableAbonos, TableGrupos, TableHabilitacoes, TableIRS, TableIRT_AO, TableIRT,
      TableParm, TableProfissoes, TableSindicatos, TableSituacoes, TableUsers, TbCtrComum;
  // Firm database.
  Tabela TableFuncionarios, TableAuto, TableCategorias, TableContratos, TableCRSS, TableCCusto,
      TableEstabel, TableFerias, TableObserv, TableMeiosPag, TableProcess, TableRegimes,
      TableRendimentos, TableSeguros, TbAutoProc, TbFerias, TbFichRend, TbCtrFirma;
  // Work tables in memory.
  Tabela cs99pa, cs98p;

 private:
  std::filesystem::path NoPrograma(const std::string& relativo) const;
  bool AbrirFicheiro(BaseDados& base, const std::string& relativo, const std::string& legenda,
                     const std::string& estado, const std::string& falhaActualizacao, bool comum);
  std::vector<Tabela*> TabelasComuns();
  std::vector<Tabela*> TabelasFirma();
  void LigarChamadas(Tabela& tabela);
  void SemFirma();
  bool CopiarModelo(const std::string& modelo, const std::string& destino);

  AccaoErro TablePostError(Tabela& tabela, const ErroBD& erro);
  AccaoErro TableEditError(Tabela& tabela, const ErroBD& erro);
  AccaoErro TableDeleteError(Tabela& tabela, const ErroBD& erro);

  TID& id_;
  EstadoPrincipal& estado_;
  std::string memoria_;
};
