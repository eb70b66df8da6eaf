#include "shell/ui/LinhasDaTabela.h"

#include <cstdlib>

void LinhasDaTabela::esquecer() {
  total_ = -1;
  guardadas_.clear();
}

int LinhasDaTabela::contar() {
  if (total_ < 0) total_ = tabela_.aberta() ? static_cast<int>(tabela_.contar()) : 0;
  return total_;
}

const std::vector<Valor>* LinhasDaTabela::linhaLida(int posicao) const {
  const auto lida = guardadas_.find(posicao);
  return lida == guardadas_.end() || lida->second.empty() ? nullptr : &lida->second;
}

const std::vector<Valor>* LinhasDaTabela::linha(int posicao) {
  if (guardadas_.contains(posicao)) return linhaLida(posicao);
  if (posicao < 0 || posicao >= contar()) return nullptr;
  if (guardadas_.size() >= MaximoGuardadas) {
    // Keep the blocks around the one being read; the grid shows one screenful at a time.
    std::erase_if(guardadas_, [posicao](const auto& linha) {
      return std::abs(linha.first - posicao) > 2 * Bloco;
    });
  }
  const int inicio = posicao - posicao % Bloco;
  int lugar = inicio;
  for (auto& valores : tabela_.linhasNasPosicoes(static_cast<std::size_t>(inicio), Bloco)) {
    guardadas_[lugar++] = std::move(valores);
  }
  return linhaLida(posicao);
}

int LinhasDaTabela::posicaoCorrente() {
  const auto posicao = tabela_.posicao();
  return posicao ? static_cast<int>(*posicao) : -1;
}

bool LinhasDaTabela::irPara(int posicao) {
  return posicao >= 0 && tabela_.irParaPosicao(static_cast<std::size_t>(posicao));
}
