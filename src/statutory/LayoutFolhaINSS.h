#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "shell/Data.h"

// The records of INSS's electronic remuneration file ("Folha de Remunerações"): one header (00),
// one record per worker (10) and one of totals (99), each exactly 180 characters. The fields are
// data, in LayoutFolhaINSS.cpp, so that a revision of INSS's technical manual is a change there.

inline constexpr int LarguraRegistoINSS = 180;

// N: digits, right-aligned, zero-filled (an amount in cents, so 2 implied decimals; empty is all
// zeros). D: DDMMAAAA (empty is blanks). C: ASCII text, left-aligned, blank-filled.
enum class TipoCampoINSS { N, D, C };

// What a field holds; the writer supplies one value per item for each record.
enum class DadoINSS {
  Nenhum,  // blanks or zeros
  MesReferencia,
  TipoFicheiro,
  NumeroEmpregador,
  NovoNumeroEmpregador,
  NifEmpregador,
  NomeEmpregador,
  CodigoMunicipio,
  NumeroTrabalhador,
  NovoNumeroTrabalhador,
  NomeTrabalhador,
  CategoriaProfissional,
  SalarioBase,         // cents
  OutrasRemuneracoes,  // cents
  InicioContrato,
  FimContrato,
  NumeroRegistos10,
  TotalSalariosBase,        // cents
  TotalOutrasRemuneracoes,  // cents
  NomeResponsavel,
  EmailResponsavel,
};

struct CampoINSS {
  std::string_view nome;  // as a refusal names it
  int posicao;            // first column, from 1
  int largura;
  TipoCampoINSS tipo;
  DadoINSS dado;
  std::string_view fixo = {};  // a literal written instead of a value
  bool maiusculas = false;     // names are written in capitals
};

std::span<const CampoINSS> RegistoINSS00();
std::span<const CampoINSS> RegistoINSS10();
std::span<const CampoINSS> RegistoINSS99();

// A text (C fields; digits for N fields read from text), a whole number (N fields: cents for
// amounts), or a date (D fields).
using ValorINSS = std::variant<std::monostate, std::string, std::int64_t, Data>;
using ValoresINSS = std::map<DadoINSS, ValorINSS>;

// The record's 180 characters, without line end; or, in erro, why a value does not fit its field
// ("o campo "Nome do trabalhador" ..."), the record then being empty.
struct RegistoINSS {
  std::string linha;
  std::string erro;
};
RegistoINSS FormatarRegistoINSS(std::span<const CampoINSS> campos, const ValoresINSS& valores);

// The characters of the field that holds dado in a formatted record.
std::string_view CampoDoRegisto(std::span<const CampoINSS> campos, DadoINSS dado,
                                std::string_view linha);
