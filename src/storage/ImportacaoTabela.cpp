#include "shell/Maiusculas.h"
#include "storage/BaseDados.h"
#include "storage/ImportacaoV2.h"
#include "storage/LeitorDBF.h"
#include "storage/Validacao.h"

// One old file into one table: read, converted, checked and written in one transaction.

namespace fs = std::filesystem;

namespace {

std::string TextoDoValor(const RegistoDBF& registo, std::size_t campo) {
  return DeCP850(registo.valores[campo]);
}

}  // namespace

fs::path ProcurarFicheiro(const fs::path& pasta, const std::string& nome) {
  std::error_code erro;
  if (fs::is_regular_file(pasta / nome, erro)) return pasta / nome;
  for (const auto& entrada : fs::directory_iterator(pasta, erro)) {
    if (entrada.is_regular_file(erro) && MesmoNome(entrada.path().filename().string(), nome))
      return entrada.path();
  }
  return {};
}

EstatisticaImportacao ImportarFicheiro(BaseDados& base, const DefTabela& tabela,
                                       const MapeamentoImportacao& mapeamento,
                                       const fs::path& ficheiro,
                                       const std::function<void(const std::string&)>& aoErro) {
  EstatisticaImportacao estatistica;
  estatistica.ficheiro = Maiusculas(tabela.nome) + ".dbf";
  const auto dbf = LerFicheiroDBF(ficheiro, estatistica.erro);
  if (!dbf) return estatistica;
  estatistica.lidos = static_cast<int>(dbf->registos.size());

  // Each mapped field's place in the file and in the row.
  struct Ligacao {
    std::size_t campo;
    std::size_t coluna;
    char tipo;
    const LigacaoCampo* mapeada;
  };
  std::vector<Ligacao> ligacoes;
  for (const LigacaoCampo& l : mapeamento.ligacoes) {
    const auto campo = dbf->campo(l.campo);
    if (!campo) {
      estatistica.erro = "O ficheiro não tem o campo " + l.campo + ".";
      return estatistica;
    }
    const char tipo = dbf->campos[*campo].tipo;
    if (!ConversaoAceitaTipo(l.conversao, tipo)) {
      estatistica.erro = "O campo " + l.campo + " é de um tipo (" + std::string(1, tipo) +
                         ") que não se lê como a coluna " + l.coluna + " pede.";
      return estatistica;
    }
    std::size_t coluna = 0;
    while (!MesmoNome(tabela.colunas[coluna].nome, l.coluna))
      ++coluna;
    ligacoes.push_back({*campo, coluna, tipo, &l});
  }

  std::vector<std::string> erros;
  std::vector<std::pair<int, std::vector<Valor>>> linhas;
  for (const RegistoDBF& registo : dbf->registos) {
    if (registo.apagado) {
      ++estatistica.apagados;
      continue;
    }
    bool vazio = true;
    for (const Ligacao& l : ligacoes)
      vazio = vazio && registo.valores[l.campo].empty();
    if (vazio) {
      ++estatistica.vazios;
      continue;
    }
    std::vector<Valor> valores;
    for (const Coluna& coluna : tabela.colunas)
      valores.push_back(coluna.omissao);
    std::string falha;
    for (const Ligacao& l : ligacoes) {
      std::string motivo;
      const auto valor =
          ConverterCampo(l.mapeada->conversao, l.tipo, registo.valores[l.campo], motivo);
      if (!valor) {
        falha = "Registo " + std::to_string(registo.numero) + ", campo " + l.mapeada->campo +
                " (\"" + TextoDoValor(registo, l.campo) + "\"): " + motivo + ".";
        break;
      }
      valores[l.coluna] = *valor;
    }
    if (falha.empty()) {
      if (const ErroBD recusa = ValidarLinha(tabela, valores))
        falha = "Registo " + std::to_string(registo.numero) + ": " + recusa.mensagem;
    }
    if (!falha.empty()) {
      ++estatistica.rejeitados;
      erros.push_back(falha);
      continue;
    }
    linhas.emplace_back(registo.numero, std::move(valores));
  }

  {
    Transaccao transaccao(base);
    if (transaccao.erro()) {
      estatistica.erro = transaccao.erro().mensagem;
      return estatistica;
    }
    if (const ErroBD falha = base.executar("DELETE FROM \"" + tabela.nome + "\"")) {
      estatistica.erro = falha.mensagem;
      return estatistica;
    }
    std::string sql = "INSERT INTO \"" + tabela.nome + "\" (";
    std::string marcas;
    for (const Coluna& coluna : tabela.colunas) {
      sql += (marcas.empty() ? "\"" : ", \"") + coluna.nome + "\"";
      marcas += marcas.empty() ? "?" : ", ?";
    }
    sql += ") VALUES (" + marcas + ")";
    Instrucao insercao = base.preparar(sql);
    if (!insercao.valida()) {
      estatistica.erro = "A tabela " + tabela.nome + " não tem as colunas esperadas.";
      return estatistica;
    }
    int importados = 0;
    for (const auto& [numero, valores] : linhas) {
      if (insercao.ligar(valores).executar()) {
        ++importados;
      } else {
        ++estatistica.rejeitados;
        erros.push_back("Registo " + std::to_string(numero) + ": " + insercao.erro().mensagem);
      }
    }
    if (const ErroBD falha = transaccao.confirmar()) {
      estatistica.erro = falha.mensagem;
      return estatistica;
    }
    estatistica.importados = importados;
    estatistica.substituida = true;
  }
  // Reported once the table is written: no question is asked while the transaction is open.
  for (const std::string& mensagem : erros)
    if (aoErro) aoErro(mensagem);
  return estatistica;
}
