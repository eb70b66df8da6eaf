#pragma once

#include <QString>
#include <vector>

#include "reports/VariaveisMapa.h"
#include "reports/ui/ModeloMapa.h"

// The bracketed references of a template's texts ([frxDataset.Campo], [Variavel], [Pagina],
// [TotalPaginas], [Soma(frxDataset.Campo)]): parsed on load, resolved to their datasets and
// values once before the report is laid out, and read for every band printed.
namespace relatorio {

// Where a band is printed: the page and the sums of its group (or of the whole report).
struct Contexto {
  int pagina = 0;
  int totalPaginas = 0;
  const std::vector<double>* somas = nullptr;
};

// A text's literals and references; "[[" stands for "[". Fails on a malformed sum.
std::vector<Segmento> AnalisarTexto(const QString& texto);
// One reference written without brackets ("frxFunc.NOME", "Angola").
Segmento AnalisarReferencia(const QString& nome);
// A condition: a reference, negated by a leading "!".
Condicao AnalisarCondicao(const QString& texto);

// Resolves every reference of the template: the datasets and fields among the datasets given,
// the variables to their values, the sums to their places in somas. False, with a message that
// names the document, the band and the item, at the first unknown dataset or field; the other
// references are resolved all the same (an unresolved one reads as empty).
bool ResolverModelo(Modelo& modelo, const FontesMapa& fontes, const VariaveisMapa& variaveis,
                    const QString& documento, std::vector<Soma>& somas, QString& erro);

Valor ValorDe(const Segmento& segmento, const Contexto& contexto);
// A value as the item shows it (its format, decimals and blank zeros).
QString Formatar(const Valor& valor, const Item& item);
// The text of a text or field item, its references read now.
QString TextoDe(const Item& item, const Contexto& contexto);
// Absent conditions are true.
bool Verdadeira(const Condicao& condicao, const Contexto& contexto);

}  // namespace relatorio
