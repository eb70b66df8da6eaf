#include "storage/FicheiroBaseDados.h"

#include <array>
#include <fstream>

#include "storage/Esquema.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Assinatura{"SQLite format 3\0", 16};

std::uint32_t BigEndian(const unsigned char* bytes, int tamanho) {
  std::uint32_t valor = 0;
  for (int i = 0; i < tamanho; ++i)
    valor = (valor << 8) | bytes[i];
  return valor;
}

const std::vector<DefTabela>& Esquema(TipoBaseDados tipo) {
  return tipo == TipoBaseDados::Comum ? EsquemaComum() : EsquemaFirma();
}

// How many of the tables that only this kind of database has the open database holds.
int TabelasProprias(BaseDados& base, TipoBaseDados tipo) {
  const auto& outro =
      Esquema(tipo == TipoBaseDados::Comum ? TipoBaseDados::Firma : TipoBaseDados::Comum);
  int presentes = 0;
  for (const DefTabela& tabela : Esquema(tipo)) {
    if (!ProcurarTabela(outro, tabela.nome) && base.existeTabela(tabela.nome)) ++presentes;
  }
  return presentes;
}

}  // namespace

std::string ProblemaDoFicheiro(const fs::path& ficheiro) {
  std::error_code erro;
  if (fs::is_directory(ficheiro, erro)) {
    return "no lugar do ficheiro está uma pasta, não um ficheiro de base de dados";
  }
  std::ifstream entrada(ficheiro, std::ios::binary);
  if (!entrada) return "não é possível ler o ficheiro (falta de permissão?)";
  std::array<unsigned char, 100> cabecalho{};
  if (!entrada.read(reinterpret_cast<char*>(cabecalho.data()), cabecalho.size())) {
    return "o ficheiro está vazio ou incompleto";
  }
  if (std::string_view(reinterpret_cast<const char*>(cabecalho.data()), Assinatura.size()) !=
      Assinatura) {
    return "o ficheiro não é uma base de dados";
  }
  // Page size (1 means 65536) and page count, as the header records them.
  std::uint32_t pagina = BigEndian(&cabecalho[16], 2);
  if (pagina == 1) pagina = 65536;
  const std::uint32_t paginas = BigEndian(&cabecalho[28], 4);
  const auto tamanho = fs::file_size(ficheiro, erro);
  if (erro || tamanho < static_cast<std::uintmax_t>(pagina) * paginas) {
    return "o ficheiro está incompleto (cortado)";
  }
  return {};
}

std::optional<VersaoFicheiro> LerVersao(BaseDados& base) {
  Instrucao leitura = base.preparar("SELECT \"Version\", \"Build\" FROM \"CONTROL\" LIMIT 1");
  if (!leitura.passo()) return {};
  return VersaoFicheiro{leitura.coluna(0).comoTexto(),
                        static_cast<std::int32_t>(leitura.coluna(1).comoInteiro())};
}

std::string ProblemaDoTipo(BaseDados& base, TipoBaseDados tipo) {
  const bool comum = tipo == TipoBaseDados::Comum;
  const int proprias = TabelasProprias(base, tipo);
  const int doOutro = TabelasProprias(base, comum ? TipoBaseDados::Firma : TipoBaseDados::Comum);
  if (proprias > doOutro) return {};
  if (doOutro > 0) {
    return comum ? "o ficheiro é a base de dados de uma firma, não a base de dados comum"
                 : "o ficheiro é a base de dados comum (a de DbFirmas.abs), não a de uma firma";
  }
  return comum ? "o ficheiro não tem as tabelas da base de dados comum"
               : "o ficheiro não tem as tabelas da base de dados de uma firma";
}

ErroBD VerificarFicheiro(const fs::path& ficheiro, TipoBaseDados tipo,
                         std::vector<std::string>& problemas) {
  problemas.clear();
  BaseDados base("verificar");
  if (ErroBD erro = base.abrirParaLeitura(ficheiro)) return erro;
  const auto versao = LerVersao(base);
  if (!versao) problemas.push_back("falta o registo da versão (tabela CONTROL)");
  if (std::string problema = ProblemaDoTipo(base, tipo); !problema.empty()) {
    problemas.push_back(std::move(problema));
  }
  Instrucao verificacao = base.preparar("PRAGMA integrity_check");
  while (verificacao.passo()) {
    std::string linha = verificacao.coluna(0).comoTexto();
    if (linha != "ok") problemas.push_back(std::move(linha));
  }
  return verificacao.erro();
}
