#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "reports/ConsultaMapas.h"
#include "reports/Mapas.h"
#include "shell/Data.h"
#include "statutory/RegistoFixo.h"

class FonteMapa;

// The monthly remuneration declaration for social security: the script MapaSegSocial.SQL leaves
// the declaration's lines in CS92 and its groups in CS94 (what counts is told at the top of the
// script); the file "DRI_…" is written from them record by record, and the paper listing prints
// them through MapaSegSocial.FR3.

// The caption of the export's messages.
inline constexpr std::string_view TituloMapaSegSocial = "Mapa para o C.R.S.S.";
// Help context of the dialog.
inline constexpr int AjudaMapaSegSocial = 2940;

// Why the period cannot be declared (a date missing, outside 1900–2099, or the first after the
// last), or empty.
std::string RecusaDoPeriodoSegSocial(Data inicio, Data fim);

// "DRI_" + the firm's tax number + "_" + the firm's code + "_" + the month of fim as two digits
// + ".txt".
std::string NomeFicheiroSegSocial(std::string_view nif, std::string_view firma, Data fim);

// The script's text parameter: the firm's name cut to 60 characters, then 6 blanks.
std::string RazaoSocialSegSocial(std::string_view nome);

// The records of the file from the two result tables: linhas (CS92) and grupos (CS94, in its
// KEY_1 order); nif is the current firm's tax number. Answers why the file cannot be written
// (a column missing, a value that is not a number where one is due, naming the worker or the
// group and the field), or empty with every record in ficheiro.
std::string RegistosSegSocial(FonteMapa& linhas, FonteMapa& grupos, std::string_view nif,
                              FicheiroFixo& ficheiro);

// The map over the report frame: the result tables, read as TbMapaSegSocial (CS92) and
// TbMapaSegSocialTot (CS94, index KEY_1), and the two ways out.
class MapaSegSocial {
 public:
  explicit MapaSegSocial(Mapas& mapas);
  ~MapaSegSocial();

  // The print of the paper listing: the copy of the codes, the script with its three
  // parameters, both tables opened and the groups linked to the lines by
  // "R_NUMCONT2;RC_CRSS;RC_REGI", the template and its variables. razaoSocial is the firm's
  // name (RazaoSocialSegSocial is applied).
  DescricaoMapa Descrever(Data inicio, Data fim, std::string_view razaoSocial);

  // File mode: the same data steps, then the file written in pasta under
  // NomeFicheiroSegSocial, through a temporary name renamed when complete. The tables stay
  // open (the developer may inspect them) until FecharTabelas. Script errors are returned in
  // erro too.
  ResultadoExportacao Exportar(Data inicio, Data fim, const std::filesystem::path& pasta,
                               std::string_view razaoSocial, std::string_view nif,
                               std::string_view firma);

  // Closes both result tables; then, with fecharMapa, FecharMapa of the frame. The links a
  // print made over them must have been undone first.
  void FecharTabelas(bool fecharMapa = true);

  TabelaMemoria& TbMapaSegSocial();
  TabelaMemoria& TbMapaSegSocialTot();

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
  Mapas& mapas_;
};
