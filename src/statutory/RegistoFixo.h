#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/Data.h"

// The field forms of the fixed-layout files the firm delivers to the authorities (social
// security, annual declaration, personnel tables). Texts go through TextoParaFicheiro first, so
// that a width counts the characters the file holds: one byte each in Windows-1252.

// A UTF-8 text in Windows-1252. A character the code page lacks becomes its plain spelling
// ("ł" l, "ő" o; see ParaAscii) or "?"; a control character (a line break included) becomes a
// blank, so that no value can break a record.
std::string TextoParaFicheiro(std::string_view utf8);

// "left N": blanks added on the right up to n characters; a longer text is written whole.
std::string Esquerda(std::string_view texto, int n);
// "exactly N": blanks added on the right, or the text cut, to n characters.
std::string Exactamente(std::string_view texto, int n);

// The number rounded to its decimais places (half away from zero, as its decimal digits read),
// written without separator as at least n digits with leading zeros: Digitos(1234.5, 2, 9) is
// "000123450", Digitos(0.5, 1, 3) "005". A negative number keeps a leading "-" before its n
// digits; a number too large for n digits gets more.
std::string Digitos(double valor, int decimais, int n);
// "cents N": Digitos(valor, 2, n). "zeros N": Digitos(valor, 0, n).
std::string Centimos(double valor, int n);
std::string Zeros(double valor, int n);

// Money held with 4 decimal places, so that sums keep every amount's own digits and are
// rounded only when written.
using Dezmilesimos = std::int64_t;
Dezmilesimos EmDezmilesimos(double valor);
// "cents N" of a fixed-point amount.
std::string Centimos(Dezmilesimos valor, int n);

// "number4": the text without trailing blanks, after "0000", of which the last 4 characters
// (7 and "0007 " both give "0007"; 12345 gives "2345").
std::string Numero4(std::string_view texto);
// "year-month": the date as yyyymm; the empty date is December 1899 ("189912").
std::string AnoMes(Data data);
// yyyymmdd.
std::string AnoMesDia(Data data);

// The two messages every export shows, and the refusal a failed export carries.
inline constexpr std::string_view ExportacaoTerminada = "Exportação terminada.";
inline constexpr std::string_view ErroNaExportacao =
    "ERRO NA EXPORTAÇÃO\n\nNão use este ficheiro !!!";

// What an export wrote: the file and its number of records; or, in erro, why it stopped, in
// Portuguese, nothing having been written under the file's name (an older file of that name is
// as it was).
struct ResultadoExportacao {
  std::filesystem::path ficheiro;
  int registos = 0;
  std::string erro;
};

// Records joined with CR LF after each.
class FicheiroFixo {
 public:
  void acrescentar(std::string_view registo);
  const std::string& bytes() const { return bytes_; }
  int registos() const { return registos_; }

 private:
  std::string bytes_;
  int registos_ = 0;
};

// Why the destination folder cannot take the file, or empty.
std::string RecusaDaPasta(const std::filesystem::path& pasta);
// Writes the file under a temporary name beside caminho and renames it when complete; the
// result names the file, or says why nothing was written.
ResultadoExportacao GravarFicheiroFixo(const std::filesystem::path& caminho,
                                       const FicheiroFixo& ficheiro);
