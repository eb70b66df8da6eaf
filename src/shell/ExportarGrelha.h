#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Data.h"

// The rows of a grid written to a file for other programs: plain text, CSV, an HTML table, an
// RTF table or an Excel workbook. The grid hands over its visible columns' titles and the chosen
// rows as typed cells; nothing here knows of windows.

// One cell as the grid holds it: a text, a number (with the decimals the grid shows) or a date.
struct CelulaGrelha {
  enum class Tipo { Texto, Numero, Data };
  Tipo tipo = Tipo::Texto;
  std::string texto{};  // Texto: the text; Numero and Data: what the grid shows (may be empty)
  double numero = 0;
  int casas = 0;  // decimals of a number
  Data data{};    // the zero date is an empty cell

  static CelulaGrelha DeTexto(std::string texto) {
    return {.tipo = Tipo::Texto, .texto = std::move(texto)};
  }
  static CelulaGrelha DeNumero(double numero, int casas) {
    return {.tipo = Tipo::Numero, .numero = numero, .casas = casas};
  }
  static CelulaGrelha DeData(Data data) { return {.tipo = Tipo::Data, .data = data}; }

  // The cell as data for another program: a number with a decimal comma and no thousands
  // separator ("1234,50"), a date as dd/mm/yyyy, a text as it is.
  std::string textoSimples() const;
  // The cell as the grid shows it: money with blank thousands separators ("1 234,50").
  std::string textoVisivel() const;
};

struct GrelhaExportada {
  std::vector<std::string> titulos;               // of the visible columns, in their order
  std::vector<std::vector<CelulaGrelha>> linhas;  // each as many cells as titles
};

enum class FormatoGrelha { Texto, Csv, Html, Rtf, Xlsx };

// The save dialog's filters, in their order (the position chosen picks the format).
struct FiltroGrelha {
  std::string_view texto;     // "Text files (*.txt)"
  std::string_view extensao;  // "txt"
  FormatoGrelha formato;
};
const std::array<FiltroGrelha, 5>& FiltrosDaGrelha();

// The file name the chosen one becomes: when its last characters, as many as the extension has,
// differ in capitals from the extension, "." and the extension are appended ("lista" with csv
// gives "lista.csv"; "lista.csv" and "lista.CSV" stay).
std::string NomeComExtensao(const std::string& nome, std::string_view extensao);

// The rows as the clipboard takes them: a line per row (the titles first), cells separated by a
// tab; a cell holding a tab, a quote or a line break is quoted, its quotes doubled, so that a
// spreadsheet pastes it into one cell.
std::string TextoParaAreaDeTransferencia(const GrelhaExportada& grelha);

// Writes the grid to the file in the format: written under a temporary name beside it and
// renamed over it when complete, so an older file of that name is replaced only by a whole new
// one. False, with a Portuguese explanation in erro, when the file could not be written.
//   Texto: UTF-8 (with a byte-order mark), CR LF, cells separated by tabs, quoted as the
//          clipboard's;
//   Csv:   UTF-8 (with a byte-order mark), CR LF, cells separated by ";" (numbers carry a decimal
//          comma), quoted as RFC 4180 says when they hold ";", a quote or a line break;
//   Html:  a UTF-8 page with one table, titles in its head row;
//   Rtf:   an RTF document with one table, letters beyond ASCII written as \uN?;
//   Xlsx:  an Excel workbook: numbers as numbers, dates as dates in dd/mm/yyyy, texts as texts.
// The first line (row) holds the titles in every format.
bool ExportarGrelha(const GrelhaExportada& grelha, FormatoGrelha formato,
                    const std::filesystem::path& ficheiro, std::string& erro);

// The text of each format, for the writers above and the clipboard's HTML.
std::string GrelhaEmTexto(const GrelhaExportada& grelha, char separador);
std::string GrelhaEmHtml(const GrelhaExportada& grelha);
std::string GrelhaEmRtf(const GrelhaExportada& grelha);
