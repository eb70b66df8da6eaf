// corvapag-modelos comum|firma SEMENTE.sql MODELO.abs: builds a template database for the
// program folder — every table of the schema, then the seed rows — at build time.

#include <filesystem>
#include <iostream>
#include <string>

#include "shell/Ficheiros.h"
#include "storage/BaseDados.h"
#include "storage/Esquema.h"

namespace fs = std::filesystem;

namespace {

int Falhar(const std::string& mensagem) {
  std::cerr << "corvapag-modelos: " << mensagem << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::string(argv[1]) != "comum" && std::string(argv[1]) != "firma")) {
    return Falhar("utilização: corvapag-modelos comum|firma SEMENTE.sql MODELO.abs");
  }
  const auto& esquema = std::string(argv[1]) == "comum" ? EsquemaComum() : EsquemaFirma();
  const auto semente = LerFicheiro(argv[2]);
  if (!semente) return Falhar(std::string("não foi possível ler ") + argv[2]);

  // Built beside the target and renamed over it, so a failed build leaves no half template.
  const fs::path modelo = argv[3];
  const fs::path temporario = modelo.string() + ".novo";
  std::error_code erro;
  fs::remove(temporario, erro);
  fs::create_directories(modelo.parent_path(), erro);
  {
    BaseDados base("modelo");
    if (ErroBD falha = base.abrir(temporario, "", true)) return Falhar(falha.mensagem);
    Transaccao transaccao(base);
    for (const DefTabela& tabela : esquema) {
      for (const std::string& sql : SqlCriarTabela(tabela)) {
        if (ErroBD falha = base.executar(sql)) return Falhar(tabela.nome + ": " + falha.mensagem);
      }
    }
    if (ErroBD falha = base.executar(*semente))
      return Falhar(std::string(argv[2]) + ": " + falha.mensagem);
    if (ErroBD falha = transaccao.confirmar()) return Falhar(falha.mensagem);
    if (ErroBD falha = base.executar("VACUUM")) return Falhar(falha.mensagem);
  }
  fs::rename(temporario, modelo, erro);
  if (erro) return Falhar(erro.message());
  return 0;
}
