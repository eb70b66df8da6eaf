// importar --origem PASTA [--sem TABELA,…] --confirmar: the import of the previous version's
// dBase files, as the import dialog runs it with every box checked but those of --sem.

#include <filesystem>
#include <iostream>
#include <set>

#include "cli/Comandos.h"
#include "shell/TID.h"
#include "storage/ImportacaoV2.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

std::string NomesDasTabelas() {
  std::string nomes;
  for (const TabelaImportada& t : TabelasImportadas())
    nomes += (nomes.empty() ? "" : ", ") + std::string(t.tabela);
  return nomes;
}

// The tables of the list but those --sem names (separated by commas); why in motivo when it
// names a table the import does not know.
std::set<std::string> TabelasAImportar(const LinhaDeComando& linha, std::string& motivo) {
  std::set<std::string> tabelas;
  for (const TabelaImportada& t : TabelasImportadas())
    tabelas.insert(t.tabela);
  const auto sem = linha.opcoes.find("sem");
  if (sem == linha.opcoes.end()) return tabelas;
  std::string lista = sem->second + ",";
  for (std::size_t inicio = 0, virgula; (virgula = lista.find(',', inicio)) != std::string::npos;
       inicio = virgula + 1) {
    const std::string nome = lista.substr(inicio, virgula - inicio);
    bool conhecida = false;
    for (const TabelaImportada& t : TabelasImportadas()) {
      if (MesmoNome(nome, t.tabela)) {
        tabelas.erase(t.tabela);
        conhecida = true;
      }
    }
    if (!conhecida) {
      motivo = "tabela desconhecida em --sem: \"" + nome + "\" (as tabelas são " +
               NomesDasTabelas() + ").";
      return {};
    }
  }
  return tabelas;
}

}  // namespace

int ImportarVersaoAntiga(const LinhaDeComando& linha) {
  if (!linha.opcoes.contains("origem")) return ErroDeUtilizacao("importar: falta --origem.");
  std::string motivo;
  const std::set<std::string> tabelas = TabelasAImportar(linha, motivo);
  if (!motivo.empty()) return Recusar("importar: " + motivo);
  // Absolute now: the program folder becomes the working directory once it is opened.
  const fs::path origem = fs::absolute(linha.opcoes.at("origem"));
  std::error_code erro;
  if (!fs::is_directory(origem, erro))
    return Recusar("importar: a pasta " + origem.string() + " não existe.");
  if (ProcurarFicheiro(origem, "firm.dbf").empty()) {
    return Recusar("importar: a pasta " + origem.string() +
                   " não é válida: não tem o ficheiro de firmas FIRM.DBF.");
  }
  if (!linha.opcoes.contains("confirmar")) {
    return Recusar(
        "importar: a importação apaga todos os dados actuais e substitui-os pelos da "
        "versão antiga; para continuar, acrescente --confirmar.");
  }

  const auto id = AbrirPastaDoPrograma(linha);
  if (!id) return SaidaErro;
  EstadoPrincipal estado;
  LerConfiguracaoPrincipal(id->Ini(), estado);
  TDM dm(*id, estado);
  dm.DataModuleCreate();
  if (!dm.DatabaseComum.aberta()) {
    std::cerr << "Não foi possível abrir a base de dados comum.\n";
    return SaidaErro;
  }

  PedidoImportacao pedido;
  pedido.origem = origem;
  pedido.tabelas = tabelas;
  pedido.aoErro = [](const std::string& mensagem) {
    std::string texto;
    for (char c : mensagem)
      if (c != '\r') texto += c;
    std::cerr << texto << "\n\n";
  };
  const ResultadoImportacao resultado = ImportarVersao2(dm, *id, pedido);
  for (const EstatisticaImportacao& f : resultado.ficheiros) {
    std::cout << f.ficheiro << (f.firma.empty() ? "" : " da firma " + f.firma) << ": " << f.lidos
              << " lidos, " << f.importados << " importados, " << f.apagados << " apagados, "
              << f.vazios << " vazios, " << f.rejeitados << " rejeitados"
              << (f.substituida ? "" : " (tabela mantida: " + f.erro + ")") << '\n';
  }
  if (!resultado.arquivo.empty()) {
    std::cout << "Cópia dos dados anteriores: " << fs::absolute(resultado.arquivo).string() << '\n';
  }
  if (!resultado.concluida) {
    std::cerr << (resultado.iniciada ? "A importação não foi concluída.\n"
                                     : "Nada foi importado.\n");
    return SaidaErro;
  }
  return 0;
}
