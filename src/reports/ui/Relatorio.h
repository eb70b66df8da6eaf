#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "reports/FonteMapa.h"
#include "reports/VariaveisMapa.h"

class QImage;
class QPagedPaintDevice;

// A report: a template (JSON, kept in the .FR3 files the program names) laid out by the band
// renderer over named datasets and variables. A first pass flows the bands over the pages and adds
// up the group and report totals; the second paints, so "Página X de Y" is known.
class Relatorio {
 public:
  Relatorio();
  ~Relatorio();
  Relatorio(const Relatorio&) = delete;
  Relatorio& operator=(const Relatorio&) = delete;

  // Reads and checks a template file; false, with a message naming the file, the band and the
  // item at fault, when it cannot be used (the report is then empty).
  bool carregar(const std::filesystem::path& modelo, std::string& erro);
  // The same from the template's text (the designer's live preview); origem names it in errors.
  bool carregarTexto(const std::string& texto, const std::string& origem, std::string& erro);
  // An empty report: one blank A4 page (a missing template in design mode).
  void limpar();
  // The template's text as loaded (the designer edits it).
  const std::string& texto() const;

  // Replaces the template's styles of the same names by those of a style file (.fs3).
  bool carregarEstilos(const std::filesystem::path& estilos, std::string& erro);
  void definirFontes(FontesMapa fontes);
  void definirVariaveis(const VariaveisMapa& variaveis);
  // The frame's two-pass option. Every report is laid out in two passes already (totals and the
  // number of pages are known before anything is painted), so it changes nothing.
  void definirDuasPassagens(bool duas);

  // Checks that every dataset and field the template names exists among the datasets given;
  // false with a message naming the file, band and item.
  bool verificar(std::string& erro) const;
  // The first pass: flows the bands over the pages; the number of pages.
  int preparar();
  int paginas() const;
  // Paints pages desde..ate (from 1; ate 0: to the last) on a paged device (a printer, a PDF
  // writer), starting a new page between them. Memory does not grow with the pages painted.
  void imprimir(QPagedPaintDevice& dispositivo, int desde = 1, int ate = 0);
  // One page as a picture at the given resolution.
  QImage pagina(int numero, int pontosPorPolegada) const;

  // The outputs: each file is written under a temporary name and renamed when complete; false
  // with a Portuguese message naming the file when it cannot be written.
  bool exportarPdf(const std::filesystem::path& ficheiro, std::string& erro);
  // One PNG per page: NOME.png for the first, NOME-2.png, NOME-3.png… for the others.
  bool exportarPng(const std::filesystem::path& ficheiro, int pontosPorPolegada, std::string& erro);
  // The rows of the dataset of the template's first detail band for a spreadsheet: ";" between
  // fields, decimal commas, UTF-8 behind a byte-order mark.
  bool exportarCsv(const std::filesystem::path& ficheiro, std::string& erro);

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};
