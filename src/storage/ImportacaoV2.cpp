#include "storage/ImportacaoV2.h"

#include <chrono>
#include <ctime>

#include "shell/Copias.h"
#include "shell/Ficheiros.h"
#include "shell/Interacao.h"
#include "shell/Maiusculas.h"
#include "shell/TID.h"
#include "storage/BaseDados.h"
#include "storage/TDM.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ModeloFirmaNova = "System/Data/Std_Firma000.abs";
constexpr const char* ModeloFirmaTeste = "System/Data/Std_Firma999.abs";
constexpr const char* FirmaDeTeste = "999";

std::string ModeloEmFalta(const char* modelo) {
  return "Não foi possível encontrar o ficheiro de referência\r\npara criar a nova firma.\r\n\r\n"
         "Ficheiro não encontrado:  " +
         fs::path(modelo).filename().string();
}
constexpr const char* TituloModeloEmFalta = "Erro de Acesso à Pasta do Sistema do Programa";

// Backups/Importacao-AAAAMMDD-HHMMSS (with "-2", "-3"… when that name is taken).
fs::path PastaDoArquivo(const fs::path& programa) {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  char nome[32];
  std::strftime(nome, sizeof nome, "Importacao-%Y%m%d-%H%M%S", &local);
  const fs::path base = programa / "Backups" / nome;
  fs::path pasta = base;
  std::error_code erro;
  for (int n = 2; fs::exists(pasta, erro); ++n)
    pasta = base.string() + "-" + std::to_string(n);
  return pasta;
}

// Copies the template over the firm's file: the old file is replaced whole or not at all.
bool SubstituirPeloModelo(const fs::path& modelo, const fs::path& destino) {
  const auto bytes = LerFicheiro(modelo);
  return bytes && EscreverFicheiroAtomicamente(destino, *bytes);
}

class Importacao {
 public:
  Importacao(TDM& dm, const TID& id, const PedidoImportacao& pedido)
      : dm_(dm), programa_(id.PastaPrograma), pedido_(pedido) {}

  ResultadoImportacao Executar();

 private:
  fs::path NoPrograma(const std::string& relativo) const { return programa_ / relativo; }
  void Titulo(const std::string& titulo) const {
    if (pedido_.aoTitulo) pedido_.aoTitulo(titulo);
  }
  void Passo() const {
    if (pedido_.aoPasso) pedido_.aoPasso();
  }
  bool Arquivar();
  // Imports one table from the folder; false when its mapping or its old file is missing or
  // the file could not be read.
  bool ImportarTabela(BaseDados& base, const DefTabela& tabela, const fs::path& pasta,
                      const std::string& titulo, const std::string& firma);
  void ImportarFirma(const std::string& codigo);
  std::vector<std::string> Firmas();
  void PorFirmaDeTeste();
  void AbrirPrimeiraFirma() {
    const std::vector<std::string> firmas = Firmas();
    dm_.AbrirFirma(firmas.empty() ? std::string(FirmaDeTeste) : firmas.front());
  }

  TDM& dm_;
  fs::path programa_;
  const PedidoImportacao& pedido_;
  ResultadoImportacao resultado_;
};

bool Importacao::Arquivar() {
  dm_.FecharBasesDados();
  const fs::path pasta = PastaDoArquivo(programa_);
  const ResultadoCopia copia = FazerCopia(NoPrograma("UserQvl"), pasta, ConjuntoCopia::Global, "");
  if (!copia.erro.empty()) {
    MostrarMensagem(
        "Não foi possível guardar uma cópia dos dados actuais antes da "
        "importação:\r\n" +
            copia.erro + "\r\n\r\nNada foi importado.",
        mtErro, mbOK, " Cópia de segurança");
    dm_.AbrirBasesDados();
    return false;
  }
  resultado_.arquivo = copia.arquivo;
  return true;
}

bool Importacao::ImportarTabela(BaseDados& base, const DefTabela& tabela, const fs::path& pasta,
                                const std::string& titulo, const std::string& firma) {
  const std::string relativo = "System/Import/SM_" + tabela.nome + ".smi";
  const auto texto = LerFicheiro(NoPrograma(relativo));
  if (!texto) {
    MostrarMensagem(
        "Erro de acesso ao ficheiro de especificações de importação.\r\n\r\n"
        "O ficheiro " +
            Maiusculas(relativo) + " não existe.",
        mtErro, mbOK, " Ficheiro inválido");
    return false;
  }
  std::string erro;
  const auto mapeamento = LerMapeamento(*texto, tabela, erro);
  if (!mapeamento) {
    MostrarMensagem("Erro no ficheiro de especificações de importação.\r\n\r\nO ficheiro " +
                        Maiusculas(relativo) + " não é válido.\r\n" + erro,
                    mtErro, mbOK, " Ficheiro inválido");
    return false;
  }
  const std::string nome = tabela.nome + ".dbf";
  const fs::path antigo = ProcurarFicheiro(pasta, nome);
  if (antigo.empty()) {
    MostrarMensagem(
        "Erro de acesso a um ficheiro da versão antiga do programa.\r\n\r\n"
        "O ficheiro " +
            Maiusculas((pasta / nome).string()) + " não existe.",
        mtErro, mbOK, " Ficheiro não existente");
    return false;
  }
  Titulo(titulo);
  const std::string cabecalho = "Ficheiro: " + Maiusculas(tabela.nome) + ".dbf\r\n\r\n";
  const auto aoErro = [&](const std::string& mensagem) {
    if (pedido_.aoErro) {
      pedido_.aoErro(cabecalho + mensagem);
    } else {
      MostrarMensagem(cabecalho + mensagem, mtErro, mbOK, " Erro na importação");
    }
  };
  EstatisticaImportacao estatistica = ImportarFicheiro(base, tabela, *mapeamento, antigo, aoErro);
  estatistica.firma = firma;
  if (!estatistica.erro.empty()) aoErro(estatistica.erro);
  resultado_.ficheiros.push_back(estatistica);
  if (pedido_.aoFicheiro) pedido_.aoFicheiro(estatistica);
  Passo();
  return estatistica.substituida;
}

std::vector<std::string> Importacao::Firmas() {
  std::vector<std::string> codigos;
  Instrucao consulta = dm_.DatabaseComum.preparar("SELECT CODI FROM firm ORDER BY CODI");
  while (consulta.passo()) {
    const std::string codigo = consulta.coluna(0).comoTexto();
    // Only a three-digit number names a file and a folder.
    if (codigo.size() == 3 && codigo.find_first_not_of("0123456789") == std::string::npos &&
        codigo != "000") {
      codigos.push_back(codigo);
    }
  }
  return codigos;
}

void Importacao::ImportarFirma(const std::string& codigo) {
  dm_.FecharFirma();
  const std::string ficheiro = TDM::FicheiroDaFirma(codigo);
  if (!SubstituirPeloModelo(NoPrograma(ModeloFirmaNova), NoPrograma(ficheiro))) {
    MostrarMensagem("Não foi possível criar de novo o ficheiro " + Maiusculas(ficheiro) +
                        " a partir do modelo.\r\n\r\nOs ficheiros da firma " + codigo +
                        " não foram importados.",
                    mtErro, mbOK, " Firma inválida");
    return;
  }
  if (!dm_.AbrirFirma(codigo) ||
      dm_.DatabaseFirma.ficheiro().filename() != fs::path(ficheiro).filename()) {
    return;
  }
  const fs::path pasta = pedido_.origem / codigo;
  if (ProcurarFicheiro(pasta, "func.dbf").empty()) {
    MostrarMensagem("Não foram encontrados ficheiros antigos da firma " + codigo +
                        ".\r\n\r\nA pasta " + Maiusculas(pasta.string()) + " não é válida.",
                    mtAviso, mbOK, " Firma inválida");
    return;
  }
  for (const TabelaImportada& t : TabelasImportadas()) {
    if (!t.daFirma || !pedido_.tabelas.contains(t.tabela)) continue;
    const DefTabela& tabela = *ProcurarTabela(EsquemaFirma(), t.tabela);
    ImportarTabela(dm_.DatabaseFirma, tabela, pasta,
                   " A importar o ficheiro " + Maiusculas(std::string(t.tabela) + ".dbf") +
                       " da Firma " + codigo + " ...",
                   codigo);
  }
}

void Importacao::PorFirmaDeTeste() {
  Tabela& firmas = dm_.TableFirmas;
  firmas.refrescar();
  // Looked up in the file: the list's filter of active firms may hide it.
  Instrucao consulta = dm_.DatabaseComum.preparar("SELECT 1 FROM firm WHERE CODI = ?");
  consulta.ligar(1, Valor(FirmaDeTeste));
  if (!consulta.passo()) {
    firmas.inserir();
    firmas.definir("CODI", Valor(FirmaDeTeste));
    firmas.definir("NOME", Valor("* Firma de Testes *"));
    if (!firmas.gravar()) firmas.cancelar();
  }
  std::error_code erro;
  const fs::path ficheiro = NoPrograma(TDM::FicheiroDaFirma(FirmaDeTeste));
  if (!fs::exists(ficheiro, erro)) {
    if (!fs::exists(NoPrograma(ModeloFirmaTeste), erro)) {
      MostrarMensagem(ModeloEmFalta(ModeloFirmaTeste), mtErro, mbOK, TituloModeloEmFalta);
    } else {
      CopiarSemSubstituir(NoPrograma(ModeloFirmaTeste), ficheiro);
    }
  }
}

ResultadoImportacao Importacao::Executar() {
  std::error_code erro;
  if (!fs::exists(NoPrograma(ModeloFirmaNova), erro)) {
    MostrarMensagem(ModeloEmFalta(ModeloFirmaNova), mtErro, mbOK, TituloModeloEmFalta);
    return resultado_;
  }
  if (ProcurarFicheiro(pedido_.origem, "firm.dbf").empty()) {
    std::string pasta = pedido_.origem.string();
    if (pasta.empty() || pasta.back() != '/') pasta += '/';
    MostrarMensagem("Por favor indique a pasta dos ficheiros antigos.\r\n\r\nA pasta " +
                        Maiusculas(pasta) + " não é válida.",
                    mtAviso, mbOK, " Pasta inválida");
    return resultado_;
  }
  if (pedido_.aoComecar) pedido_.aoComecar();
  std::string anterior;
  if (dm_.FirmaAberta()) {
    const std::string nome = dm_.DatabaseFirma.ficheiro().stem().string();  // "Firma001"
    if (nome.size() == 8) anterior = nome.substr(5);
  }
  if (!Arquivar()) return resultado_;
  resultado_.iniciada = true;
  if (!dm_.AbrirComum()) return resultado_;

  bool comunsImportados = true;
  for (const TabelaImportada& t : TabelasImportadas()) {
    if (t.daFirma || !pedido_.tabelas.contains(t.tabela)) continue;
    const DefTabela& tabela = *ProcurarTabela(EsquemaComum(), t.tabela);
    if (!ImportarTabela(dm_.DatabaseComum, tabela, pedido_.origem,
                        " A importar o ficheiro " + std::string(t.tabela) + ".dbf ...", "")) {
      comunsImportados = false;
    }
  }
  // The datasets read the replaced tables afresh.
  if (!dm_.AbrirComum()) return resultado_;
  if (!comunsImportados) {
    // The firms were not touched: the one open before comes back (or the test firm).
    dm_.AbrirFirma(anterior.empty() ? std::string(FirmaDeTeste) : anterior);
    return resultado_;
  }

  for (const std::string& codigo : Firmas()) {
    ImportarFirma(codigo);
    Passo();
  }
  PorFirmaDeTeste();
  dm_.TableFirmas.refrescar();
  AbrirPrimeiraFirma();
  resultado_.concluida = true;
  return resultado_;
}

}  // namespace

const std::vector<TabelaImportada>& TabelasImportadas() {
  static const std::vector<TabelaImportada> tabelas = {
      {"firm", "Ficheiro de Firmas", false},
      {"grup", "Grupos de Abonos e Descontos", false},
      {"abon", "Tabela de Abonos e Descontos", false},
      {"habi", "Tabela de Habilitações Literárias", false},
      {"irs", "Tabela de IRS", false},
      {"irt", "Tabela de IRT", false},
      {"parm", "Tabela de Parâmetros", false},
      {"prof", "Tabela de Profissões", false},
      {"sind", "Tabela de Sindicatos", false},
      {"situ", "Tabela de Situações na Profissão", false},
      {"func", "Ficheiro de Funcionários", true},
      {"cate", "Tabela de Categorias", true},
      {"cont", "Tabela de Contratos", true},
      {"crss", "Tabela de C. R. Seg. Social", true},
      {"cust", "Tabela de Centros de Custo", true},
      {"esta", "Tabela de Estabelecimentos", true},
      {"paga", "Tabela de Meios de Pagamento", true},
      {"regi", "Tabela de Regimes", true},
      {"segu", "Tabela de Seguros", true},
      {"proc", "* Processamentos efectuados", true},
      {"auto", "* Processamentos automáticos", true},
      {"feri", "* Datas de férias", true},
      {"obse", "* Observações (seguros)", true},
      {"rend", "* Rendimentos", true},
  };
  return tabelas;
}

ResultadoImportacao ImportarVersao2(TDM& dm, const TID& id, const PedidoImportacao& pedido) {
  return Importacao(dm, id, pedido).Executar();
}
