#include "storage/FicheiroBaseDados.h"

#include <array>
#include <fstream>

namespace {

constexpr std::string_view Assinatura{"SQLite format 3\0", 16};

std::uint32_t BigEndian(const unsigned char* bytes, int tamanho) {
  std::uint32_t valor = 0;
  for (int i = 0; i < tamanho; ++i)
    valor = (valor << 8) | bytes[i];
  return valor;
}

}  // namespace

std::string ProblemaDoFicheiro(const std::filesystem::path& ficheiro) {
  std::ifstream entrada(ficheiro, std::ios::binary);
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
  std::error_code erro;
  const auto tamanho = std::filesystem::file_size(ficheiro, erro);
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
