#include "shell/ui/LinhasDaTabela.h"

#include <cstdlib>

void LinhasDaTabela::esquecer() {
  total_ = -1;
  posicao_ = -1;
  guardadas_.clear();
}

int LinhasDaTabela::contar() {
  if (total_ < 0) total_ = tabela_.aberta() ? static_cast<int>(tabela_.contar()) : 0;
  return total_;
}

bool LinhasDaTabela::podeMover() const {
  return tabela_.estado() == EstadoTabela::Navegar;
}

std::vector<Valor> LinhasDaTabela::valoresCorrentes() const {
  std::vector<Valor> valores;
  for (const Coluna& coluna : tabela_.definicao().colunas)
    valores.push_back(tabela_.valor(coluna.nome));
  return valores;
}

void LinhasDaTabela::guardar(int posicao) {
  if (guardadas_.contains(posicao)) return;
  if (guardadas_.size() >= MaximoGuardadas) {
    // Keep the rows around the one being read; the grid shows one screenful at a time.
    std::erase_if(guardadas_, [posicao](const auto& linha) {
      return std::abs(linha.first - posicao) > 2 * Bloco;
    });
  }
  guardadas_[posicao] = valoresCorrentes();
}

const std::vector<Valor>* LinhasDaTabela::linhaLida(int posicao) const {
  const auto lida = guardadas_.find(posicao);
  return lida == guardadas_.end() ? nullptr : &lida->second;
}

bool LinhasDaTabela::situar() {
  if (!tabela_.aberta() || contar() == 0) {
    posicao_ = -1;
    return false;
  }
  const std::vector<Valor> correntes = valoresCorrentes();
  if (posicao_ >= 0) {
    if (const auto* lida = linhaLida(posicao_); lida && *lida == correntes) return true;
  }
  for (const auto& [posicao, valores] : guardadas_) {
    if (valores == correntes) {
      posicao_ = posicao;
      return true;
    }
  }
  // Counted from the first row; a row that cannot be found any more leaves the cursor there.
  int posicao = 0;
  for (bool ha = tabela_.primeiro(); ha; ha = tabela_.proximo(), ++posicao) {
    if (valoresCorrentes() == correntes) {
      posicao_ = posicao;
      guardar(posicao);
      return true;
    }
  }
  tabela_.primeiro();
  posicao_ = 0;
  return true;
}

bool LinhasDaTabela::caminharPara(int posicao) {
  const int ultima = contar() - 1;
  if (posicao < 0 || posicao > ultima) return false;
  if (posicao == 0 || posicao < posicao_ - posicao) {
    if (!tabela_.primeiro()) return false;
    posicao_ = 0;
  } else if (posicao == ultima || posicao - posicao_ > ultima - posicao) {
    if (!tabela_.ultimo()) return false;
    posicao_ = ultima;
  }
  guardar(posicao_);
  while (posicao_ < posicao && tabela_.proximo()) {
    guardar(++posicao_);
  }
  while (posicao_ > posicao && tabela_.anterior()) {
    guardar(--posicao_);
  }
  return posicao_ == posicao;
}

int LinhasDaTabela::posicaoCorrente() {
  if (!podeMover()) return posicao_;
  return situar() ? posicao_ : -1;
}

bool LinhasDaTabela::irPara(int posicao) {
  if (!podeMover() || !situar()) return false;
  return caminharPara(posicao);
}

const std::vector<Valor>* LinhasDaTabela::linha(int posicao) {
  if (const auto* lida = linhaLida(posicao)) return lida;
  if (!podeMover() || !situar()) return nullptr;
  const int origem = posicao_;
  const int fim = std::min(posicao + Bloco, contar()) - 1;
  if (caminharPara(fim)) caminharPara(posicao);
  caminharPara(origem);
  return linhaLida(posicao);
}
