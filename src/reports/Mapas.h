#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ConsultaMapas.h"
#include "reports/FonteMapa.h"
#include "reports/VariaveisMapa.h"
#include "shell/Data.h"

class TDM;
class TID;
class Tabela;
struct EstadoPrincipal;

// "Valores Processados em 31/08/2012" or "Valores Processados entre 01/08/2012 e 31/08/2012".
std::string TextoPeriodo(Data primeira, Data ultima);
// The style file of a report colour style, relative to the program folder; nothing for a value
// outside 0–4 (the template's own styles stay).
std::optional<std::filesystem::path> FicheiroDeEstilo(int estiloMapas);
// Links tabela to the current row of mestre by the named fields ("RC_FUNC;RDATA"), which match
// the leading columns of the table's order, or unlinks it (mestre nullptr); the table is
// reopened, so it stands on its first row.
void LigarTabela(Tabela& tabela, Tabela* mestre, std::string_view campos = {});

// The developer's switches: at most one is on.
enum class ModoMapas { Normal, Desenho, Resultados };

// What CarregarMapa decided.
struct CargaMapa {
  enum class Accao { Mostrar, NadaAMostrar, MostrarResultados } accao = Accao::NadaAMostrar;
  std::filesystem::path modelo;  // System/Reports/NAME.FR3
  bool modeloExiste = false;     // false: design mode on a missing template
  std::optional<std::filesystem::path> estilos;
};

// A table to link for a print: tabela follows mestre by campos.
struct Ligacao {
  Tabela* tabela = nullptr;
  Tabela* mestre = nullptr;  // nullptr: the map query's rows
  std::string campos;
  std::string ordemAnterior = {};  // given back when the link is undone
};

// One map's print, as its dialog describes it: the frame runs the sequence.
struct DescricaoMapa {
  std::string titulo;
  std::string script;  // file name under System/SQL; empty: the template reads the tables alone
  std::vector<std::pair<std::string, Valor>> parametros;  // by name, without ':'
  bool executar = false;  // the script fills memory tables; else its last statement's rows are read
  std::vector<std::pair<std::string, std::string>> copiasComuns;  // memory table ← common table
  std::vector<Ligacao> ligacoes;
  // Work before the script runs (closing the tables that read what it replaces).
  std::function<void()> antesDaConsulta;
  // Work between the query and the template (payslips build their lines here); it may add
  // links of its own to desfazer.
  std::function<void(std::vector<Ligacao>& feitas)> depoisDaConsulta;
  // Once the data steps ran: why there is nothing to print (a message for the user, and no
  // preview), or empty.
  std::function<std::string()> semNadaAImprimir;
  std::string modelo;  // template file name under System/Reports
  // The map's own variables, added after the program's (category first).
  VariaveisMapa variaveis;
  FontesMapa fontesProprias;  // datasets of the map besides the common ones
  bool janelaOcupado = true;  // "A Calcular" while the data are prepared
};

// The report frame over the data module: the map query, the memory tables, the variables and
// the common datasets every template may name. Lives as long as the data module.
class Mapas {
 public:
  Mapas(TDM& dm, TID& id, EstadoPrincipal& estado);
  ~Mapas();

  ConsultaMapas SQLMapas;
  VariaveisMapa Variaveis;
  ModoMapas Modo = ModoMapas::Normal;

  // Executes "DROP TABLE if exists MEMORY CS91;" … CS99 in the firm database; errors ignored.
  void ApagarTabelasMemoria();
  // Closes the query if open, then ApagarTabelasMemoria.
  void FecharMapa();
  // Copies a common table into a memory table (DROP, then SELECT * INTO MEMORY) in dbComum.
  void CopiarParaMemoria(std::string_view memoria, std::string_view tabela);

  // Steps 1–6 of CarregarMapa without the renderer: the decision, the template and style files
  // (in the program folder) and the program variables, in their order.
  CargaMapa CarregarMapa(const std::string& modelo);

  // The twelve datasets every template may name, plus frxMapas while the query is open.
  FontesMapa FontesComuns();
  // What a map's template reads: the common datasets and the map's own; the program's variables
  // (once CarregarMapa has set them) and then the map's.
  FontesMapa FontesDoMapa(const DescricaoMapa& mapa);
  VariaveisMapa VariaveisDoMapa(const DescricaoMapa& mapa) const;

  // Steps 3–5 of the print sequence: copies, the script with its parameters, the links, and
  // the map's own work. feitas receives each link as it is made, so that whatever fails they
  // can be undone. Throws ErroMapa.
  void PrepararDados(const DescricaoMapa& mapa, std::vector<Ligacao>& feitas);
  // Links a table for a print: in its key order while linked (a grid may have put it in
  // another), recorded in feitas.
  static void Ligar(Ligacao ligacao, std::vector<Ligacao>& feitas);
  // Step 9: undoes the links, in reverse order, each table back in its own order.
  static void DesfazerLigacoes(std::vector<Ligacao>& feitas);

  TDM& DM;

 private:
  struct Fontes;
  std::unique_ptr<Fontes> fontes_;
  TID& id_;
  EstadoPrincipal& estado_;
};
