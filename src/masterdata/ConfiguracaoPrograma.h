#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "storage/BaseDados.h"

class FicheiroIni;
struct EstadoPrincipal;

// The installation's payroll settings kept by the configuration dialog, and the yearly
// withholding tables of the common template it installs into the common table irs.

struct TabelaIRSModelo {
  std::string_view legenda;  // "Tabela de I.R.S. de 2012 Continente"
  std::string_view tabela;   // the template's table; empty for "Usar tabela corrente"
};
// In the dialog's order, from index 0 ("Usar tabela corrente").
std::span<const TabelaIRSModelo> TabelasIRSDoModelo();

// The last table this version installs of its own accord, and the version mark it writes.
inline constexpr int TabelaIRSPorOmissao = 8;
inline constexpr int VersaoDaTabelaIRS = 3102;

struct ConfiguracaoPrograma {
  int tabela = 0;         // index in TabelasIRSDoModelo
  bool instalar = false;  // the table choice changed, or no table was ever installed
  bool arredondarAoCentimo = false;
  int calculoFeriasNatal = 0;  // 0 on the average salary, 1 as the base salary
  double minimoNacional = 0;
};

// What the dialog shows: the settings in force, and the table to install. Removes the obsolete
// key "Tabela corrente de IRS".
ConfiguracaoPrograma LerConfiguracaoPrograma(FicheiroIni& ini, const EstadoPrincipal& estado);

// Why the values cannot be saved (a minimum wage outside 485–9999, not a number), or empty.
std::string RecusaDaConfiguracao(const ConfiguracaoPrograma& configuracao);

// Saves the three settings into the main window's state and the settings file and, when
// asked, installs the chosen table: its rows replace those of irs in one transaction (the
// table keeps its definition and index), and only then "Tabela actual de IRS" and "Versão da
// tabela de IRS" are written. A failure leaves irs and both keys as they were.
ErroBD GravarConfiguracaoPrograma(const ConfiguracaoPrograma& configuracao, EstadoPrincipal& estado,
                                  FicheiroIni& ini, BaseDados& comum,
                                  const std::filesystem::path& modelo);
