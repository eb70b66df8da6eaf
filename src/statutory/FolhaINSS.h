#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/Data.h"

class BaseDados;
class FicheiroIni;

// INSS's electronic remuneration file ("Folha de Remunerações") of one month, written from the
// stored processings. What each amount holds is told at the top of FolhaINSS.cpp.

// Who prepares the file: the two settings of the section "Mapa Segurança Social".
struct ResponsavelFolhaINSS {
  std::string nome;
  std::string email;
};
ResponsavelFolhaINSS LerResponsavelFolhaINSS(const FicheiroIni& ini);

struct PedidoFolhaINSS {
  Data mes;  // any day of the month declared
  std::filesystem::path pasta;
  ResponsavelFolhaINSS responsavel;
};

// The file written, or, in erro, the Portuguese message of a refusal; after a refusal nothing
// was written and an older file of the same name is as it was.
struct ResultadoFolhaINSS {
  std::filesystem::path ficheiro;
  int trabalhadores = 0;
  std::string erro;
};

// comum holds the firm list and the codes, firma the current firm's database; firmaCorrente is
// the firm's three-digit code.
ResultadoFolhaINSS ExportarFolhaINSS(BaseDados& comum, BaseDados& firma,
                                     std::string_view firmaCorrente, const PedidoFolhaINSS& pedido);

// The employer's INSS number (9 digits) + year + month + "0" (the normal file) + ".txt".
std::string NomeFicheiroFolhaINSS(std::string_view numeroEmpregador, Data mes);
