#include "storage/LeitorDBF.h"

#include <shapefil.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "storage/Esquema.h"

namespace fs = std::filesystem;

namespace {

// Code page 850 from 0x80 to 0xFF, as Unicode code points.
constexpr std::array<char16_t, 128> CP850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  //
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  //
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  //
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  //
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x20AC, 0x00CD, 0x00CE,  //
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  //
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  //
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  //
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  //
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  //
};

void AcrescentarUtf8(std::string& texto, char32_t c) {
  if (c < 0x80) {
    texto += static_cast<char>(c);
  } else if (c < 0x800) {
    texto += static_cast<char>(0xC0 | (c >> 6));
    texto += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    texto += static_cast<char>(0xE0 | (c >> 12));
    texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    texto += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The first bytes of a dBase file: the version byte of dBase III to dBase V, FoxPro and Visual
// FoxPro, with or without memo files.
bool VersaoConhecida(unsigned char versao) {
  switch (versao) {
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x30:
    case 0x31:
    case 0x43:
    case 0x63:
    case 0x83:
    case 0x8B:
    case 0xCB:
    case 0xF5:
    case 0xFB:
      return true;
    default:
      return false;
  }
}

unsigned Palavra(const unsigned char* p) {
  return p[0] | (p[1] << 8U);
}

// shapelib opens files and reports errors through hooks without a context of their own: the
// file at hand and the last message live here, for the one reading in progress.
thread_local std::string FicheiroAberto;
thread_local std::string UltimoErro;

SAFile AbrirNosGanchos(const char* nome, const char* modo) {
  // shapelib asks for NAME.dbf, NAME.DBF and NAME.cpg; the file found, whatever the case of its
  // name, answers for the first two, and there is no code page file.
  const std::string pedido = nome;
  const std::string extensao = pedido.size() >= 4 ? pedido.substr(pedido.size() - 4) : "";
  if (!MesmoNome(extensao, ".dbf")) return nullptr;
  return reinterpret_cast<SAFile>(std::fopen(FicheiroAberto.c_str(), modo));
}

void ErroNosGanchos(const char* mensagem) {
  UltimoErro = mensagem ? mensagem : "";
}

// The texts of the memo fields live in a file beside the table (NAME.DBT), in blocks: a dBase
// III block holds the text up to an end-of-file mark (0x1A); a dBase IV block begins with
// FF FF 08 00 and the length of what follows, those eight bytes included.
class FicheiroMemo {
 public:
  bool abrir(const fs::path& tabela, unsigned char versao, std::string& erro) {
    const std::string procurado = tabela.stem().string() + ".dbt";
    std::error_code falha;
    for (const auto& entrada : fs::directory_iterator(tabela.parent_path(), falha)) {
      if (MesmoNome(entrada.path().filename().string(), procurado)) {
        std::ifstream entradaMemo(entrada.path(), std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(entradaMemo), {});
        if (bytes_.size() < 512) break;
        bloco_ = 512;
        if (versao == 0x8B) {
          const unsigned tamanho = Palavra(reinterpret_cast<const unsigned char*>(&bytes_[20]));
          if (tamanho >= 64) bloco_ = tamanho;
        }
        return true;
      }
    }
    erro = "Falta ou está incompleto o ficheiro de memorandos " + procurado + ".";
    return false;
  }

  // The text of the block the field names; nothing when the block lies outside the file.
  std::optional<std::string> texto(const std::string& campo) const {
    if (campo.empty()) return std::string();
    if (campo.find_first_not_of("0123456789") != std::string::npos || campo.size() > 9) return {};
    const std::size_t inicio = std::stoul(campo) * bloco_;
    if (inicio == 0) return std::string();
    if (inicio >= bytes_.size()) return {};
    std::string_view resto(bytes_);
    resto.remove_prefix(inicio);
    if (resto.starts_with(std::string_view("\xFF\xFF\x08\x00", 4)) && resto.size() >= 8) {
      const auto* p = reinterpret_cast<const unsigned char*>(resto.data());
      const std::size_t comprimento =
          p[4] | (p[5] << 8U) | (p[6] << 16U) | (std::size_t{p[7]} << 24U);
      if (comprimento < 8 || comprimento > resto.size()) return {};
      return std::string(resto.substr(8, comprimento - 8));
    }
    return std::string(resto.substr(0, resto.find('\x1A')));
  }

 private:
  std::string bytes_;
  std::size_t bloco_ = 512;
};

struct FecharDBF {
  void operator()(DBFInfo* dbf) const { DBFClose(dbf); }
};

}  // namespace

std::string DeCP850(std::string_view bytes) {
  std::string texto;
  texto.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    AcrescentarUtf8(texto, byte < 0x80 ? char32_t{byte} : char32_t{CP850[byte - 0x80]});
  }
  return texto;
}

std::optional<std::size_t> FicheiroDBF::campo(std::string_view nome) const {
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (MesmoNome(campos[i].nome, nome)) return i;
  return {};
}

std::optional<FicheiroDBF> LerFicheiroDBF(const fs::path& ficheiro, std::string& erro) {
  std::error_code falha;
  const auto tamanho = fs::file_size(ficheiro, falha);
  if (falha || !fs::is_regular_file(ficheiro, falha)) {
    erro = "O ficheiro não existe ou não pode ser lido.";
    return {};
  }
  // The header is checked here first: shapelib takes the counts it holds at their word.
  std::array<unsigned char, 32> cabecalho{};
  {
    std::ifstream entrada(ficheiro, std::ios::binary);
    if (!entrada.read(reinterpret_cast<char*>(cabecalho.data()), cabecalho.size())) {
      erro = "O ficheiro é demasiado curto para ser um ficheiro dBase.";
      return {};
    }
  }
  const std::uint64_t registos = cabecalho[4] | (cabecalho[5] << 8U) | (cabecalho[6] << 16U) |
                                 (std::uint64_t{cabecalho[7]} << 24U);
  const unsigned comprimentoCabecalho = Palavra(&cabecalho[8]);
  const unsigned comprimentoRegisto = Palavra(&cabecalho[10]);
  if (!VersaoConhecida(cabecalho[0]) || comprimentoCabecalho < 65 || comprimentoRegisto < 2) {
    erro = "O cabeçalho do ficheiro não é de um ficheiro dBase.";
    return {};
  }
  if (comprimentoCabecalho + registos * comprimentoRegisto > tamanho) {
    erro = "O ficheiro está incompleto: o cabeçalho indica " + std::to_string(registos) +
           " registos, que não cabem nos seus " + std::to_string(tamanho) + " bytes.";
    return {};
  }

  SAHooks ganchos;
  SASetupDefaultHooks(&ganchos);
  ganchos.FOpen = AbrirNosGanchos;
  ganchos.Error = ErroNosGanchos;
  FicheiroAberto = ficheiro.string();
  UltimoErro.clear();
  const std::unique_ptr<DBFInfo, FecharDBF> dbf(DBFOpenLL(FicheiroAberto.c_str(), "rb", &ganchos));
  if (!dbf) {
    erro = "O cabeçalho do ficheiro não é de um ficheiro dBase." +
           (UltimoErro.empty() ? std::string() : " (" + UltimoErro + ")");
    return {};
  }

  FicheiroDBF resultado;
  const int numeroCampos = DBFGetFieldCount(dbf.get());
  unsigned soma = 1;  // the deletion mark
  for (int i = 0; i < numeroCampos; ++i) {
    std::array<char, XBASE_FLDNAME_LEN_READ + 1> nome{};
    CampoDBF campo;
    DBFGetFieldInfo(dbf.get(), i, nome.data(), &campo.largura, &campo.decimais);
    campo.nome = nome.data();
    campo.tipo = DBFGetNativeFieldType(dbf.get(), i);
    if (std::string_view("CNFDLM").find(campo.tipo) == std::string_view::npos) {
      erro = "O campo " + campo.nome + " tem um tipo que o programa não lê (" +
             std::string(1, campo.tipo) + ").";
      return {};
    }
    soma += static_cast<unsigned>(campo.largura);
    resultado.campos.push_back(std::move(campo));
  }
  if (numeroCampos == 0 || soma != comprimentoRegisto) {
    erro =
        "O cabeçalho do ficheiro não descreve os seus registos (campos e comprimento do "
        "registo não batem certo).";
    return {};
  }

  const int total = DBFGetRecordCount(dbf.get());
  resultado.registos.reserve(static_cast<std::size_t>(total));
  for (int r = 0; r < total; ++r) {
    RegistoDBF registo;
    registo.numero = r + 1;
    registo.apagado = DBFIsRecordDeleted(dbf.get(), r) != 0;
    for (int i = 0; i < numeroCampos; ++i) {
      // The text lives in shapelib's one buffer until the next read: copied at once.
      const char* texto = DBFReadStringAttribute(dbf.get(), r, i);
      if (!texto) {
        erro = "Não foi possível ler o registo " + std::to_string(r + 1) + "." +
               (UltimoErro.empty() ? std::string() : " (" + UltimoErro + ")");
        return {};
      }
      std::string valor(texto);
      while (!valor.empty() && (valor.back() == ' ' || valor.back() == '\0'))
        valor.pop_back();
      registo.valores.push_back(std::move(valor));
    }
    resultado.registos.push_back(std::move(registo));
  }

  FicheiroMemo memo;
  bool memoAberto = false;
  for (std::size_t i = 0; i < resultado.campos.size(); ++i) {
    if (resultado.campos[i].tipo != 'M') continue;
    if (!memoAberto && !(memoAberto = memo.abrir(ficheiro, cabecalho[0], erro))) return {};
    for (RegistoDBF& registo : resultado.registos) {
      auto texto = memo.texto(registo.valores[i]);
      if (!texto) {
        erro = "O memorando do campo " + resultado.campos[i].nome + " do registo " +
               std::to_string(registo.numero) + " não está no ficheiro de memorandos.";
        return {};
      }
      while (!texto->empty() && (texto->back() == ' ' || texto->back() == '\r' ||
                                 texto->back() == '\n' || texto->back() == '\0'))
        texto->pop_back();
      registo.valores[i] = std::move(*texto);
    }
  }
  return resultado;
}
