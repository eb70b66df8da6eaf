// corvapag-cli [--pasta PASTA] COMANDO [OPÇÕES]: the program's batch work on the core, without
// windows.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "cli/Comandos.h"
#include "cli/InteracaoConsola.h"
#include "masterdata/Firmas.h"
#include "shell/Ficheiros.h"
#include "shell/Pastas.h"
#include "shell/TID.h"
#include "shell/Versao.h"

namespace {

constexpr const char* Utilizacao =
    "Utilização: corvapag-cli [--pasta PASTA] COMANDO [OPÇÕES]\n"
    "\n"
    "Comandos:\n"
    "  --versao             mostra o nome, a versão e o build do programa\n"
    "  copia --conjunto firma|comuns|global [--firma NNN] [--destino PASTA]\n"
    "                       cópia de segurança dos ficheiros de dados num arquivo zip\n"
    "                       (por omissão na pasta Backups do programa); escreve o caminho\n"
    "                       do arquivo\n"
    "  inicializar          cria o ficheiro de definições e as bases de dados iniciais\n"
    "  processar --firma NNN --data AAAA-MM-DD [--dias-vencimento D]\n"
    "            [--dias-alimentacao D] [--desde N] [--ate N] [--substituir]\n"
    "                       processamento automático dos funcionários activos\n"
    "  processar-especial --firma NNN --data AAAA-MM-DD --abono C [--dias D]\n"
    "            [--desde N] [--ate N] [--substituir]\n"
    "                       processamento de um só abono para os funcionários activos;\n"
    "                       --substituir deixa substituir os processamentos que a data\n"
    "                       já tenha\n"
    "  recibos --firma NNN --data AAAA-MM-DD --pdf FICHEIRO [--desde N] [--ate N]\n"
    "          [--vias N] [--formato A4|A5] [--primeiro-recibo N]\n"
    "                       escreve em PDF os recibos dos funcionários processados na data\n"
    "                       (por omissão: 2 vias, A4, recibos a partir de AAMM0001)\n"
    "  manutencao [--reparar] [--comprimir] [--firma NNN]\n"
    "                       repara e/ou comprime o ficheiro comum e, com --firma, o da\n"
    "                       firma; um ficheiro danificado é reconstruído com o que se lê\n"
    "                       e o original fica ao lado\n"
    "  mapa NOME --firma NNN --pdf FICHEIRO [--csv FICHEIRO]\n"
    "       [--desde-data AAAA-MM-DD --ate-data AAAA-MM-DD | --data AAAA-MM-DD]\n"
    "       [--desde N --ate N] [--tipo N] [--estabelecimento C] [--centro-custo C]\n"
    "       [--seguro C] [--sindicato C] [--banco C] [--regime-desde N --regime-ate N]\n"
    "       [--resumo]\n"
    "                       escreve um mapa mensal em PDF (e as suas linhas em CSV, para\n"
    "                       uma folha de cálculo); por omissão, as escolhas do diálogo no\n"
    "                       mês do processamento da firma\n"
    "  mapa --lista         mostra os nomes dos mapas\n"
    "  repor --conjunto firma|comuns|global [--firma NNN] [--origem PASTA]\n"
    "                       repõe os ficheiros de dados de uma cópia de segurança; os\n"
    "                       ficheiros substituídos ficam em Backups/Substituidos\n"
    "  exportar-seguranca-social --firma NNN --desde-data AAAA-MM-DD\n"
    "            --ate-data AAAA-MM-DD --destino PASTA [--formato dri|inss]\n"
    "                       escreve na PASTA a declaração de remunerações do período\n"
    "                       (DRI_NIF_FIRMA_MM.txt) ou, com --formato inss, a folha de\n"
    "                       remunerações do INSS do mês de --ate-data\n"
    "  tabela-irt --listar  mostra as tabelas de escalões do IRT do modelo comum (nome,\n"
    "                       ano e fonte)\n"
    "  tabela-irt --instalar NOME\n"
    "                       substitui os escalões do IRT (IRT_AO) da base de dados comum\n"
    "                       pelos da tabela NOME do modelo (por exemplo \"IRT 2026\")\n"
    "  exportar-quadros-pessoal --firma NNN --ano AAAA --destino PASTA\n"
    "                       escreve na PASTA o ficheiro dos Quadros de Pessoal do ano\n"
    "                       (Outubro, todos os estabelecimentos): NIF_AAAA.txt\n"
    "  verificar [--firma NNN]\n"
    "                       verifica a integridade do ficheiro da firma NNN (sem --firma,\n"
    "                       o ficheiro comum DbFirmas.abs); escreve \"ok\" ou o que está mal\n"
    "  recalcular-acumulados --firma NNN --ano AAAA [--desde N --ate N]\n"
    "                       recalcula os acumulados anuais (rendimentos) do ano a partir\n"
    "                       dos processamentos (por omissão, funcionários 0 a 9999)\n"
    "  limpar-acumulados --firma NNN --ano AAAA [--desde N --ate N]\n"
    "                       apaga os acumulados anuais do ano dos funcionários indicados\n"
    "  exportar-declaracao-anual --firma NNN --ano AAAA --data-declaracao AAAA-MM-DD\n"
    "            --destino PASTA [--desde N --ate N]\n"
    "                       escreve na pasta o ficheiro da declaração anual de rendimentos\n"
    "                       (DARC_NNN_AAAA.asc) a partir dos acumulados do ano\n"
    "  importar --origem PASTA [--sem TABELA,...] --confirmar\n"
    "                       substitui os dados pelos ficheiros DBF da versão 2 da PASTA\n"
    "                       (comuns) e das suas subpastas NNN (das firmas), menos as\n"
    "                       tabelas de --sem; guarda antes uma cópia dos dados em Backups\n"
    "  procurar-actualizacao [--servidor URL]\n"
    "                       procura no servidor (por omissão, o das definições) uma versão\n"
    "                       nova do programa; escreve o código e a mensagem; não descarrega\n"
    "                       o programa de instalação\n"
    "\n"
    "Opções:\n"
    "  --pasta PASTA        pasta do programa (a que contém System); por omissão, a pasta\n"
    "                       do executável\n";

struct Comando {
  int (*executar)(const LinhaDeComando&);
  std::set<std::string> opcoes;  // each followed by its value
  std::set<std::string> sinais;  // options without a value
  bool comArgumento = false;     // takes one name besides its options
};

const std::map<std::string, Comando>& Comandos() {
  static const std::map<std::string, Comando> comandos = {
      {"--versao",
       {[](const LinhaDeComando&) {
          std::cout << NomeProduto << ' ' << VersaoProduto << " (build " << BuildProduto << ")\n";
          return 0;
        },
        {},
        {}}},
      {"copia", {Copia, {"conjunto", "firma", "destino"}, {}}},
      {"inicializar", {Inicializar, {}, {}}},
      {"manutencao", {Manutencao, {"firma"}, {"reparar", "comprimir"}}},
      {"exportar-seguranca-social",
       {ExportarSegurancaSocial, {"firma", "desde-data", "ate-data", "destino", "formato"}, {}}},
      {"mapa",
       {EmitirMapa,
        {"firma", "pdf", "csv", "data", "desde-data", "ate-data", "desde", "ate", "tipo",
         "estabelecimento", "centro-custo", "seguro", "sindicato", "banco", "regime-desde",
         "regime-ate"},
        {"resumo", "lista"},
        true}},
      {"processar",
       {Processar,
        {"firma", "data", "dias-vencimento", "dias-alimentacao", "desde", "ate"},
        {"substituir"}}},
      {"processar-especial",
       {ProcessarEspecial, {"firma", "data", "abono", "dias", "desde", "ate"}, {"substituir"}}},
      {"recibos",
       {EmitirRecibos,
        {"firma", "data", "pdf", "desde", "ate", "vias", "formato", "primeiro-recibo"},
        {}}},
      {"repor", {Repor, {"conjunto", "firma", "origem"}, {}}},
      {"tabela-irt", {TabelaIRT, {"instalar"}, {"listar"}}},
      {"exportar-quadros-pessoal", {EmitirQuadrosPessoal, {"firma", "ano", "destino"}, {}}},
      {"procurar-actualizacao", {ProcurarActualizacaoCli, {"servidor"}, {}}},
      {"verificar", {Verificar, {"firma"}, {}}},
      {"recalcular-acumulados",
       {ComandoRecalcularAcumulados, {"firma", "ano", "desde", "ate"}, {}}},
      {"limpar-acumulados", {ComandoLimparAcumulados, {"firma", "ano", "desde", "ate"}, {}}},
      {"exportar-declaracao-anual",
       {ComandoDeclaracaoAnual,
        {"firma", "ano", "data-declaracao", "destino", "desde", "ate"},
        {}}},
      {"importar", {ImportarVersaoAntiga, {"origem", "sem"}, {"confirmar"}}},
  };
  return comandos;
}

}  // namespace

std::unique_ptr<TID> AbrirPastaDoPrograma(const LinhaDeComando& linha) {
  std::error_code erro;
  if (!std::filesystem::is_directory(linha.pasta, erro)) {
    std::cerr << "A pasta do programa " << linha.pasta << " não existe.\n";
    return nullptr;
  }
  auto id = std::make_unique<TID>(std::string(NomeProduto), BuildProduto,
                                  std::string(VersaoProduto), linha.pasta);
  ApagarCopiasInterrompidas(std::filesystem::path(id->PastaPrograma) / id->PastaDados, ".abs");
  return id;
}

std::optional<std::string> CodigoFirmaDaOpcao(const std::string& texto) {
  const bool algarismos =
      !texto.empty() && texto.size() <= 3 &&
      std::ranges::all_of(texto, [](unsigned char c) { return std::isdigit(c) != 0; });
  if (!algarismos || std::stoi(texto) == 0) return {};
  return NumeroFirmaCompleto(texto);
}

int ErroDeUtilizacao(const std::string& motivo) {
  std::cerr << "corvapag-cli: " << motivo << "\n\n" << Utilizacao;
  return SaidaUtilizacao;
}

int Recusar(const std::string& motivo) {
  std::cerr << "corvapag-cli: " << motivo << '\n';
  return SaidaUtilizacao;
}

int main(int argc, char** argv) {
  InteracaoConsola consola;
  DefinirInteracao(&consola);

  LinhaDeComando linha{PastaDoExecutavel(), "", {}};
  const Comando* comando = nullptr;
  bool pastaIndicada = false;
  // A value given twice is refused rather than the last one silently taken.
  const auto repetida = [](const std::string& opcao) {
    return ErroDeUtilizacao("a opção " + opcao + " foi indicada mais de uma vez.");
  };
  for (int i = 1; i < argc; ++i) {
    const std::string argumento = argv[i];
    if (argumento == "--pasta") {
      if (pastaIndicada) return repetida(argumento);
      if (++i == argc) return ErroDeUtilizacao("falta a pasta depois de --pasta.");
      linha.pasta = argv[i];
      pastaIndicada = true;
    } else if (!comando) {
      const auto encontrado = Comandos().find(argumento);
      if (encontrado == Comandos().end()) {
        return ErroDeUtilizacao("comando ou opção desconhecido: " + argumento + ".");
      }
      comando = &encontrado->second;
      linha.comando = argumento;
    } else if (comando->comArgumento && !argumento.starts_with("--")) {
      if (!linha.argumento.empty()) {
        return ErroDeUtilizacao(linha.comando + " trabalha sobre um só nome: " + linha.argumento +
                                " e " + argumento + ".");
      }
      linha.argumento = argumento;
    } else {
      const std::string nome = argumento.starts_with("--") ? argumento.substr(2) : "";
      const bool sinal = comando->sinais.contains(nome);
      if (!sinal && !comando->opcoes.contains(nome)) {
        return ErroDeUtilizacao("opção desconhecida para " + linha.comando + ": " + argumento +
                                ".");
      }
      if (linha.opcoes.contains(nome)) return repetida(argumento);
      if (sinal) {
        linha.opcoes[nome] = "";
        continue;
      }
      if (++i == argc) return ErroDeUtilizacao("falta o valor de " + argumento + ".");
      linha.opcoes[nome] = argv[i];
    }
  }
  if (!comando) return ErroDeUtilizacao("indique um comando.");
  return comando->executar(linha);
}
