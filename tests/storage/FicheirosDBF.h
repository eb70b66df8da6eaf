#pragma once

#include <shapefil.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Old-version dBase files written by the tests with shapelib: the fields a mapping file names,
// each of the dBase type its conversion reads (text C, whole and real numbers N, dates D,
// booleans L, firm numbers N), unless tipos says otherwise.

using LinhaDBF = std::map<std::string, std::string>;  // field → stored bytes; absent: blank

struct CampoDeTeste {
  std::string nome;
  char tipo;
  int largura;
  int decimais;
};

// The fields of System/Import/SM_<tabela>.smi under the program folder, in their order.
inline std::vector<CampoDeTeste> CamposDoMapeamento(const std::filesystem::path& programa,
                                                    const std::string& tabela,
                                                    const std::map<std::string, char>& tipos) {
  std::ifstream entrada(programa / "System/Import" / ("SM_" + tabela + ".smi"));
  std::vector<CampoDeTeste> campos;
  std::string linha;
  while (std::getline(entrada, linha)) {
    if (linha.empty() || linha[0] == '#') continue;
    std::istringstream partes(linha);
    std::string campo, seta, coluna, conversao;
    partes >> campo >> seta >> coluna >> conversao;
    CampoDeTeste c{campo, 'C', 60, 0};
    if (conversao == "inteiro" || conversao == "firma") c = {campo, 'N', 9, 0};
    if (conversao == "real") c = {campo, 'N', 15, 2};
    if (conversao == "data") c = {campo, 'D', 8, 0};
    if (conversao == "logico") c = {campo, 'L', 1, 0};
    if (const auto tipo = tipos.find(campo); tipo != tipos.end()) {
      c.tipo = tipo->second;
      c.largura = tipo->second == 'C' ? 60 : c.largura;
      c.decimais = 0;
    }
    campos.push_back(c);
  }
  return campos;
}

// Writes pasta/NOME.DBF (the table's name in capitals) with the mapping's fields and one record
// a row; the rows whose places are in apagados are marked deleted.
inline void EscreverDBF(const std::filesystem::path& programa, const std::filesystem::path& pasta,
                        const std::string& tabela, const std::vector<LinhaDBF>& linhas,
                        const std::map<std::string, char>& tipos = {},
                        const std::set<int>& apagados = {}) {
  std::filesystem::create_directories(pasta);
  std::string nome;
  for (char c : tabela)
    nome += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  const std::vector<CampoDeTeste> campos = CamposDoMapeamento(programa, tabela, tipos);
  DBFHandle dbf = DBFCreate((pasta / (nome + ".DBF")).c_str());
  for (const CampoDeTeste& c : campos)
    DBFAddNativeFieldType(dbf, c.nome.c_str(), c.tipo, c.largura, c.decimais);
  for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
    for (int i = 0; i < static_cast<int>(campos.size()); ++i) {
      const auto valor =
          linhas[static_cast<std::size_t>(r)].find(campos[static_cast<std::size_t>(i)].nome);
      std::string bytes = valor == linhas[static_cast<std::size_t>(r)].end() ? "" : valor->second;
      DBFWriteAttributeDirectly(dbf, r, i, bytes.data());
    }
    if (apagados.contains(r)) DBFMarkRecordDeleted(dbf, r, 1);
  }
  DBFClose(dbf);
}
