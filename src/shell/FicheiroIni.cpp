#include "shell/FicheiroIni.h"

#include "shell/Ficheiros.h"
#include "shell/Texto.h"
#include "shell/Windows1252.h"

namespace {

constexpr std::string_view MarcaUtf8 = "\xEF\xBB\xBF";

std::optional<std::string_view> NomeDaSecao(std::string_view linha) {
  linha = Aparado(linha);
  const auto fecho = linha.find(']');
  if (!linha.starts_with('[') || fecho == std::string_view::npos) return {};
  return Aparado(linha.substr(1, fecho - 1));
}

struct ChaveValor {
  std::string_view chave;
  std::string_view valor;
};

std::optional<ChaveValor> ChaveEValor(std::string_view linha) {
  const auto igual = linha.find('=');
  if (igual == std::string_view::npos || NomeDaSecao(linha) || Aparado(linha).starts_with(';')) {
    return {};
  }
  return ChaveValor{Aparado(linha.substr(0, igual)), Aparado(linha.substr(igual + 1))};
}

// Where a key stands in the file's lines: its section's header, the key's own line, and the line
// after the section's last non-blank line (where a new key of that section goes).
struct Posicao {
  std::optional<std::size_t> secao;
  std::optional<std::size_t> chave;
  std::size_t fimDaSecao = 0;
};

Posicao Localizar(const std::vector<std::string>& linhas, std::string_view secao,
                  std::string_view chave) {
  Posicao posicao;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    if (const auto nome = NomeDaSecao(linhas[i])) {
      if (posicao.secao) break;
      if (*nome == secao) posicao.secao = i, posicao.fimDaSecao = i + 1;
      continue;
    }
    if (!posicao.secao) continue;
    if (!Aparado(linhas[i]).empty()) posicao.fimDaSecao = i + 1;
    if (const auto par = ChaveEValor(linhas[i]); par && !posicao.chave && par->chave == chave) {
      posicao.chave = i;
    }
  }
  return posicao;
}

std::vector<std::string> EmLinhas(std::string_view texto) {
  std::vector<std::string> linhas;
  while (!texto.empty()) {
    const auto fim = texto.find_first_of("\r\n");
    linhas.emplace_back(texto.substr(0, fim));
    if (fim == std::string_view::npos) break;
    const bool crlf = texto[fim] == '\r' && fim + 1 < texto.size() && texto[fim + 1] == '\n';
    texto.remove_prefix(fim + (crlf ? 2 : 1));
  }
  return linhas;
}

// A value must stay on its own line.
std::string NumaLinha(std::string_view valor) {
  std::string resultado(valor);
  for (char& c : resultado) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return resultado;
}

// Integers may carry a plus sign, as other programs write them.
std::optional<int> Inteiro(std::string_view texto) {
  if (texto.starts_with('+')) texto.remove_prefix(1);
  return InteiroDoTexto(texto);
}

}  // namespace

FicheiroIni::FicheiroIni(std::filesystem::path caminho, std::string nome)
    : caminho_(std::move(caminho)), nome_(std::move(nome)) {}

std::optional<std::vector<std::string>> FicheiroIni::linhas() const {
  const auto bytes = LerFicheiro(caminho_);
  if (!bytes) {
    std::error_code erro;
    const bool existe = std::filesystem::exists(caminho_, erro) || erro;
    return existe ? std::nullopt : std::optional<std::vector<std::string>>(std::in_place);
  }
  // A file saved by a text editor as UTF-8 with a signature is read as such; it is written back
  // in the code page the other workstations expect.
  if (std::string_view(*bytes).starts_with(MarcaUtf8)) {
    return EmLinhas(ParaUtf8(ParaUtf32(std::string_view(*bytes).substr(MarcaUtf8.size()))));
  }
  return EmLinhas(DeWindows1252(*bytes));
}

bool FicheiroIni::substituir(const std::vector<std::string>& linhas) const {
  std::string conteudo;
  for (const auto& linha : linhas)
    conteudo += linha + "\r\n";
  return EscreverFicheiroAtomicamente(caminho_, ParaWindows1252(conteudo));
}

std::optional<std::string> FicheiroIni::valor(std::string_view secao,
                                              std::string_view chave) const {
  const auto todas = linhas().value_or(std::vector<std::string>{});
  const auto posicao = Localizar(todas, secao, chave);
  if (!posicao.chave) return {};
  return std::string(ChaveEValor(todas[*posicao.chave])->valor);
}

bool FicheiroIni::existe(std::string_view secao, std::string_view chave) const {
  return valor(secao, chave).has_value();
}

std::string FicheiroIni::lerTexto(std::string_view secao, std::string_view chave,
                                  std::string_view omissao) const {
  return valor(secao, chave).value_or(std::string(omissao));
}

int FicheiroIni::lerInteiro(std::string_view secao, std::string_view chave, int omissao) const {
  const auto texto = valor(secao, chave);
  return texto ? Inteiro(*texto).value_or(omissao) : omissao;
}

bool FicheiroIni::lerBooleano(std::string_view secao, std::string_view chave, bool omissao) const {
  return lerInteiro(secao, chave, omissao ? 1 : 0) != 0;
}

Data FicheiroIni::lerData(std::string_view secao, std::string_view chave, Data omissao) const {
  const auto texto = valor(secao, chave);
  return texto ? Data::DoTexto(*texto).value_or(omissao) : omissao;
}

bool FicheiroIni::gravarTexto(std::string_view secao, std::string_view chave,
                              std::string_view valor) {
  auto lidas = linhas();
  if (!lidas) return false;  // rewriting a file we could not read would lose its contents
  auto& todas = *lidas;
  const auto posicao = Localizar(todas, secao, chave);
  const std::string linha = std::string(chave) + "=" + NumaLinha(valor);
  if (posicao.chave) {
    if (todas[*posicao.chave] == linha) return true;
    todas[*posicao.chave] = linha;
  } else if (posicao.secao) {
    todas.insert(todas.begin() + static_cast<std::ptrdiff_t>(posicao.fimDaSecao), linha);
  } else {
    if (!todas.empty() && !Aparado(todas.back()).empty()) todas.emplace_back();
    todas.push_back("[" + std::string(secao) + "]");
    todas.push_back(linha);
  }
  return substituir(todas);
}

bool FicheiroIni::gravarInteiro(std::string_view secao, std::string_view chave, int valor) {
  return gravarTexto(secao, chave, std::to_string(valor));
}

bool FicheiroIni::gravarBooleano(std::string_view secao, std::string_view chave, bool valor) {
  return gravarTexto(secao, chave, valor ? "1" : "0");
}

bool FicheiroIni::gravarData(std::string_view secao, std::string_view chave, Data valor) {
  return gravarTexto(secao, chave, valor.texto());
}

bool FicheiroIni::apagarChave(std::string_view secao, std::string_view chave) {
  auto lidas = linhas();
  if (!lidas) return false;
  auto& todas = *lidas;
  const auto posicao = Localizar(todas, secao, chave);
  if (!posicao.chave) return true;
  todas.erase(todas.begin() + static_cast<std::ptrdiff_t>(*posicao.chave));
  return substituir(todas);
}
