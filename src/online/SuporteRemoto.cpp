#include "online/SuporteRemoto.h"

#include "shell/FicheiroIni.h"
#include "shell/Ficheiros.h"

namespace fs = std::filesystem;

namespace {

bool Existe(const fs::path& ficheiro) {
  std::error_code erro;
  return fs::is_regular_file(ficheiro, erro);
}

void Apagar(const fs::path& ficheiro) {
  std::error_code erro;
  fs::remove(ficheiro, erro);
}

}  // namespace

std::string InformacaoDoSuporte(const std::string& sha256) {
  return "[" + std::string(SecaoSuporte) + "]\r\n" + std::string(ChaveSha256Suporte) + "=" +
         sha256 + "\r\n";
}

SuporteRemoto::SuporteRemoto(ServicosOnline& servicos, fs::path pastaPrograma)
    : servicos_(servicos), pastaPrograma_(std::move(pastaPrograma)) {}

fs::path SuporteRemoto::PastaDados() const {
  return pastaPrograma_ / "System" / "Data";
}

std::optional<fs::path> SuporteRemoto::Programa() const {
  for (const fs::path& programa :
       {PastaDados() / ProgramaSuporte, pastaPrograma_ / ProgramaSuporte})
    if (Existe(programa)) return programa;
  return {};
}

int SuporteRemoto::Descarregar() {
  const int resultado = servicos_.descarregador.Descarregar(
      servicos_.base, std::string(ProgramaSuporte), PastaDados());
  if (servicos_.esperar) servicos_.esperar(0);
  if (resultado != codigo::SemErro) {
    Apagar(PastaDados() / ProgramaSuporte);
    MostrarMensagemDoCodigo(resultado, servicos_.base);
  }
  return resultado;
}

std::optional<std::string> SuporteRemoto::DigestAssinado(const fs::path& informacao) const {
  const auto bytes = LerFicheiro(informacao);
  if (!bytes || !AssinaturaConfere(*bytes, servicos_.chave)) return {};
  const std::string sha256 =
      FicheiroIni(informacao, "Suporte").lerTexto(SecaoSuporte, ChaveSha256Suporte, "");
  if (sha256.empty()) return {};
  return sha256;
}

std::optional<std::string> SuporteRemoto::Verificar(const fs::path& programa) {
  const fs::path emDados = PastaDados() / InformacaoSuporte;
  for (const fs::path& informacao : {programa.parent_path() / InformacaoSuporte, emDados}) {
    if (!Existe(informacao)) continue;
    if (const auto sha256 = DigestAssinado(informacao); sha256 && DigestConfere(programa, *sha256))
      return sha256;
  }
  // None at hand, or one for another release of the program: the server's is the word.
  Apagar(emDados);
  const int resultado = servicos_.descarregador.Descarregar(
      servicos_.base, std::string(InformacaoSuporte), PastaDados(), 64 * 1024);
  if (resultado != codigo::SemErro) {
    MostrarMensagemDoCodigo(resultado, servicos_.base);
    return {};
  }
  const auto sha256 = DigestAssinado(emDados);
  if (!sha256) Apagar(emDados);
  if (sha256 && DigestConfere(programa, *sha256)) return sha256;
  if (programa == PastaDados() / ProgramaSuporte) Apagar(programa);
  MostrarMensagemDoCodigo(sha256 ? codigo::ProgramaNaoAutentico : codigo::InformacaoNaoAutentica,
                          servicos_.base);
  return {};
}
