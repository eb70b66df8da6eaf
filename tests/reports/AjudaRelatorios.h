#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/FonteMapa.h"
#include "reports/ui/Relatorio.h"

// A whole template around the given bands (a JSON list's items) and styles (an object's).
inline std::string Modelo(const std::string& bandas, const std::string& estilos = "") {
  return R"({"pagina": {"papel": "A4", "margens": {"esquerda": 10, "superior": 10,
             "direita": 10, "inferior": 10}},
             "estilos": {)" +
         estilos + R"(}, "bandas": [)" + bandas + "]}";
}

// The text of each page of a PDF, as pdftotext reads it, with each run of blanks made one.
inline std::vector<std::string> PaginasPdf(const std::filesystem::path& pdf) {
  const std::string comando = "pdftotext -enc UTF-8 -layout '" + pdf.string() + "' -";
  std::string texto;
  if (FILE* saida = popen(comando.c_str(), "r")) {
    char bloco[4096];
    for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, saida)) > 0;)
      texto.append(bloco, n);
    pclose(saida);
  }
  texto.erase(
      std::unique(texto.begin(), texto.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
      texto.end());
  std::vector<std::string> paginas;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1)
    paginas.push_back(texto.substr(inicio, fim - inicio));
  return paginas;
}

// A report loaded from text; the test fails when the template does not load.
inline void Carregar(Relatorio& relatorio, const std::string& modelo,
                     const std::string& nome = "Teste.FR3") {
  std::string erro;
  ASSERT_TRUE(relatorio.carregarTexto(modelo, nome, erro)) << erro;
}
