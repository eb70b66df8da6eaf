// tabela-irt --listar | --instalar NOME: the IRT bracket tables of the common template, and the
// installation of one into the common database's IRT_AO, as the configuration does it.

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/Comandos.h"
#include "masterdata/TabelasIRT.h"
#include "shell/TID.h"
#include "storage/TDM.h"

int TabelaIRT(const LinhaDeComando& linha) {
  const bool listar = linha.opcoes.contains("listar");
  const bool instalar = linha.opcoes.contains("instalar");
  if (listar == instalar)
    return ErroDeUtilizacao("tabela-irt: indique --listar ou --instalar NOME.");

  const auto programa = AbrirPastaDoPrograma(linha);
  if (!programa) return SaidaErro;
  const std::filesystem::path modelo =
      std::filesystem::path(programa->PastaPrograma) / TDM::ModeloComum;
  std::vector<TabelaIRTModelo> tabelas;
  if (ErroBD falha = ListarTabelasIRT(modelo, tabelas)) {
    std::cerr << falha.mensagem << '\n';
    return SaidaErro;
  }
  if (listar) {
    for (const TabelaIRTModelo& t : tabelas)
      std::cout << t.nome << '\t' << t.ano << '\t' << t.fonte << '\n';
    return 0;
  }

  const std::string& nome = linha.opcoes.at("instalar");
  if (std::ranges::none_of(tabelas, [&nome](const TabelaIRTModelo& t) { return t.nome == nome; })) {
    std::string existentes;
    for (const TabelaIRTModelo& t : tabelas)
      existentes += (existentes.empty() ? "\"" : ", \"") + t.nome + "\"";
    return Recusar("o modelo não tem a tabela de IRT \"" + nome +
                   "\"; as tabelas são: " + existentes + ".");
  }
  EstadoPrincipal estado;
  LerConfiguracaoPrincipal(programa->Ini(), estado);
  TDM dm(*programa, estado);
  if (!dm.AbrirComum()) {
    std::cerr << "Não foi possível abrir a base de dados comum.\n";
    return SaidaErro;
  }
  if (ErroBD falha =
          InstalarTabelaIRT(modelo, nome, dm.DatabaseComum, programa->Ini(), Data::Hoje())) {
    std::cerr << falha.mensagem << '\n';
    return SaidaErro;
  }
  std::cout << "Tabela \"" << nome << "\" instalada em IRT_AO.\n";
  return 0;
}
