/*
 * Loads the tax tables into ordered vectors and answers look-ups by binary search. Each carregar
 * reads its rows in key order and hands them to definir, which keeps them as given; taxa and
 * escalao depend on that order. TaxaTabela chains the household's table number into the rate
 * look-up, while ImpostoIRT computes from a bracket the caller has already chosen.
 */
#include "masterdata/TabelasImposto.h"

#include <algorithm>
#include <tuple>

#include "storage/BaseDados.h"

int NumeroTabelaIRS(const std::string& casado, int titulares, const std::string& deficiente) {
  static constexpr const char* Padroes[] = {"N0N N1N N2N", "S1N", "S2N",
                                            "N0S N1S N2S", "S1S", "S2S"};
  // "N", 2 and "N" give "N2N", found in the first pattern: table 1. "S", 1 and "S" give "S1S", the
  // fifth pattern: table 5. Three holders match no pattern and leave 0.
  const std::string chave = casado + std::to_string(titulares) + deficiente;
  int tabela = 0;
  for (int i = 0; i < 6; ++i) {
    if (std::string_view(Padroes[i]).find(chave) != std::string_view::npos) tabela = i + 1;
  }
  return tabela;
}

void TabelaIRS::carregar(BaseDados& comum) {
  // A row without a ceiling sorts before every amount, so no look-up can land on it.
  Instrucao leitura = comum.preparar(
      "SELECT CODI, ATE, DEPE0, DEPE1, DEPE2, DEPE3, DEPE4, DEPE5 FROM irs "
      "WHERE ATE IS NOT NULL ORDER BY CODI, ATE");
  std::vector<Linha> linhas;
  while (leitura.passo()) {
    Linha linha{
        static_cast<int>(leitura.coluna(0).comoInteiro()), leitura.coluna(1).comoReal(), {}};
    // The index in taxas is the number of dependants: DEPE0 is column 2 and DEPE5 column 7.
    for (int k = 0; k < 6; ++k)
      linha.taxas[k] = leitura.coluna(2 + k).comoReal();
    linhas.push_back(linha);
  }
  definir(std::move(linhas));
}

// The order is not checked or repaired here; unsorted rows would make the binary search in taxa
// return wrong rates.
void TabelaIRS::definir(std::vector<Linha> linhas) {
  linhas_ = std::move(linhas);
}

double TabelaIRS::taxa(int tabela, double montante, int dependentes) const {
  // Table first, then ceiling. With rows (1, 500), (1, 800) and (2, 400), the key (1, 500) finds
  // the first row, as a ceiling includes its own amount, and (1, 600) the second. The key (1, 900)
  // lands on (2, 400), whose table differs, so the rate is 0.
  const auto linha =
      std::lower_bound(linhas_.begin(), linhas_.end(), std::pair{tabela, montante},
                       [](const Linha& l, const std::pair<int, double>& chave) {
                         return std::tie(l.tabela, l.ate) < std::tie(chave.first, chave.second);
                       });
  if (linha == linhas_.end() || linha->tabela != tabela || dependentes < 0) return 0;
  // Seven dependants read taxas[5]. Negative counts have already returned, so the cast cannot
  // wrap.
  return linha->taxas[static_cast<std::size_t>(std::min(dependentes, 5))];
}

double TaxaTabela(const TabelaIRS& irs, const std::string& casado, int titulares,
                  const std::string& deficiente, double montante, int dependentes) {
  return irs.taxa(NumeroTabelaIRS(casado, titulares, deficiente), montante, dependentes);
}

// With minimo 1001, valorMinimo 50 and taxa 10, an income of 1502 gives 50 + 10 * 500 / 100 = 100,
// and subsidies of 1102 add 10 * 100 / 100 = 10. Each excess is held at zero separately, so low
// subsidies never reduce the tax on the income.
double ImpostoIRT(const EscalaoIRT& escalao, double sujeito, double subsidios) {
  return escalao.valorMinimo + std::max(0.0, escalao.taxa * (sujeito - escalao.minimo - 1) / 100) +
         std::max(0.0, escalao.taxa * (subsidios - escalao.minimo - 1) / 100);
}

ErroBD TabelaIRT::carregar(BaseDados& base, const std::string& tabela) {
  // A table name cannot be a bound parameter, so it is joined to the text and the caller must
  // check it first, as LerTabelaIRT does. The ORDER BY gives the order escalao needs.
  Instrucao leitura = base.preparar("SELECT Codigo, Minimo, Maximo, ValMin, Taxa FROM " + tabela +
                                    " WHERE Maximo IS NOT NULL ORDER BY Maximo");
  std::vector<EscalaoIRT> escaloes;
  while (leitura.passo()) {
    escaloes.push_back({static_cast<int>(leitura.coluna(0).comoInteiro()),
                        leitura.coluna(1).comoReal(), leitura.coluna(2).comoReal(),
                        leitura.coluna(3).comoReal(), leitura.coluna(4).comoReal()});
  }
  definir(std::move(escaloes));
  return leitura.erro();
}

void TabelaIRT::definir(std::vector<EscalaoIRT> escaloes) {
  escaloes_ = std::move(escaloes);
}

// With maxima 1000 and 2000, an income of 1000 gets the first bracket, 1000.5 the second and 2001
// none. The pointer goes into escaloes_ and is valid only until the next carregar or definir.
const EscalaoIRT* TabelaIRT::escalao(double rendimento) const {
  const auto escalao =
      std::lower_bound(escaloes_.begin(), escaloes_.end(), rendimento,
                       [](const EscalaoIRT& e, double valor) { return e.maximo < valor; });
  return escalao == escaloes_.end() ? nullptr : &*escalao;
}
