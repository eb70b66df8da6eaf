// corvapag-assinar: the maker's side of the signed information files the program believes
// (src/online/README.md). It makes the key pair whose public half is built into the program,
// and signs the update's and the remote-support program's information files with the secret
// half. It never ships in the program folder.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "online/Autenticidade.h"
#include "online/ProcurarActualizacao.h"
#include "online/SuporteRemoto.h"
#include "shell/Data.h"
#include "shell/Ficheiros.h"

namespace fs = std::filesystem;

namespace {

constexpr int SaidaErro = 1;
constexpr int SaidaUtilizacao = 2;

constexpr std::string_view Utilizacao =
    "Utilização:\n"
    "  corvapag-assinar chaves --secreta FICHEIRO\n"
    "      cria um par de chaves: a secreta no FICHEIRO (novo, só o dono o lê) e a pública,\n"
    "      escrita no ecrã, para o programa\n"
    "  corvapag-assinar actualizacao --secreta FICHEIRO --instalador iCorvaPag.exe\n"
    "      --build AAAAMMDD --versao 3.4.00 --data DD/MM/AAAA --destino iCorvaPag.ini\n"
    "  corvapag-assinar suporte --secreta FICHEIRO --programa CorvaTeamViewerQS.exe\n"
    "      --destino CorvaTeamViewerQS.ini\n";

int ErroDeUtilizacao(const std::string& motivo) {
  std::cerr << "corvapag-assinar: " << motivo << "\n\n" << Utilizacao;
  return SaidaUtilizacao;
}

int Falha(const std::string& motivo) {
  std::cerr << "corvapag-assinar: " << motivo << '\n';
  return SaidaErro;
}

// The command's options, each "--nome valor" once, only those the command takes; nothing
// (and why in motivo) otherwise.
std::optional<std::map<std::string, std::string>> LerOpcoes(
    int argc, char** argv, std::initializer_list<std::string_view> nomes, std::string& motivo) {
  std::map<std::string, std::string> opcoes;
  for (int i = 2; i < argc; i += 2) {
    const std::string_view opcao = argv[i];
    const std::string nome(opcao.starts_with("--") ? opcao.substr(2) : std::string_view{});
    if (nome.empty() || std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) {
      motivo = "opção desconhecida: " + std::string(opcao);
      return {};
    }
    if (i + 1 >= argc) {
      motivo = "falta o valor de " + std::string(opcao);
      return {};
    }
    if (!opcoes.emplace(nome, argv[i + 1]).second) {
      motivo = "a opção " + std::string(opcao) + " foi dada mais de uma vez";
      return {};
    }
  }
  for (const std::string_view nome : nomes) {
    if (!opcoes.contains(std::string(nome))) {
      motivo = "falta a opção --" + std::string(nome);
      return {};
    }
  }
  return opcoes;
}

int CriarChaves(const fs::path& ficheiro) {
  const auto par = GerarParDeChaves();
  if (!par) return Falha("a biblioteca libsodium não arrancou.");
  // Created here and only here, readable by its owner alone: an existing file is never replaced.
  const int descritor = open(ficheiro.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (descritor < 0) {
    return Falha(errno == EEXIST ? "o ficheiro " + ficheiro.string() +
                                       " já existe: uma chave secreta nunca é substituída."
                                 : "não foi possível criar o ficheiro " + ficheiro.string() + ".");
  }
  FILE* saida = fdopen(descritor, "w");
  if (!saida) {
    close(descritor);
    fs::remove(ficheiro);
    return Falha("não foi possível escrever o ficheiro " + ficheiro.string() + ".");
  }
  const std::string texto = TextoDaChave(par->secreta) + "\n";
  const bool escrito = std::fwrite(texto.data(), 1, texto.size(), saida) == texto.size();
  if (std::fclose(saida) != 0 || !escrito) {
    fs::remove(ficheiro);
    return Falha("não foi possível escrever o ficheiro " + ficheiro.string() + ".");
  }
  std::cout << TextoDaChave(par->publica) << '\n';
  return 0;
}

std::optional<ChaveSecreta> LerChaveSecreta(const fs::path& ficheiro, std::string& motivo) {
  const auto texto = LerFicheiro(ficheiro);
  if (!texto) {
    motivo = "não foi possível ler a chave secreta " + ficheiro.string() + ".";
    return {};
  }
  const auto fim = texto->find_last_not_of(" \r\n");
  const auto chave = ChaveSecretaDoTexto(std::string_view(*texto).substr(0, fim + 1));
  if (!chave) motivo = "o ficheiro " + ficheiro.string() + " não tem uma chave secreta.";
  return chave;
}

// Signs the content, checks the signature with the key's public half, and writes the file
// whole under a temporary name.
int Publicar(const std::string& conteudo, const ChaveSecreta& chave, const fs::path& destino) {
  const std::string assinado = AssinarInformacao(conteudo, chave);
  const ChavePublica publica = ChavePublicaDaSecreta(chave);
  if (!AssinaturaConfere(assinado, publica)) return Falha("a assinatura não confere.");
  if (!EscreverFicheiroAtomicamente(destino, assinado))
    return Falha("não foi possível escrever o ficheiro " + destino.string() + ".");
  std::cout << destino.string() << " assinado pela chave " << TextoDaChave(publica) << '\n';
  return 0;
}

// A version as the program shows it: digits, letters, points and hyphens.
bool VersaoValida(std::string_view versao) {
  return !versao.empty() && versao.size() <= 20 &&
         versao.find_first_not_of(
             "0123456789abcdefghijklmnopqrstuvwxyz"
             "ABCDEFGHIJKLMNOPQRSTUVWXYZ.-") == std::string_view::npos;
}

std::optional<std::int32_t> BuildValido(const std::string& texto) {
  if (texto.size() != 8 || texto.find_first_not_of("0123456789") != std::string::npos) return {};
  const auto build = static_cast<std::int32_t>(std::stol(texto));
  if (!Data::DeDiaMesAno(build % 100, build / 100 % 100, build / 10000)) return {};
  return build;
}

bool DataValida(const std::string& texto) {
  const auto data = Data::DoTexto(texto);
  return texto.size() == 10 && data && data->ano() >= 1900 && data->ano() <= 2099;
}

int Actualizacao(const std::map<std::string, std::string>& o) {
  const auto build = BuildValido(o.at("build"));
  if (!build) return ErroDeUtilizacao("o build \"" + o.at("build") + "\" não é uma data AAAAMMDD.");
  if (!VersaoValida(o.at("versao")))
    return ErroDeUtilizacao("a versão \"" + o.at("versao") + "\" não é como 3.4.00.");
  if (!DataValida(o.at("data")))
    return ErroDeUtilizacao("a data \"" + o.at("data") +
                            "\" não é uma data DD/MM/AAAA de 1900 a 2099.");
  std::string motivo;
  const auto chave = LerChaveSecreta(o.at("secreta"), motivo);
  if (!chave) return Falha(motivo);
  const auto sha256 = Sha256DoFicheiro(o.at("instalador"));
  if (!sha256) return Falha("não foi possível ler o instalador " + o.at("instalador") + ".");
  return Publicar(InformacaoDaVersao({*build, o.at("versao"), o.at("data"), *sha256}), *chave,
                  o.at("destino"));
}

int Suporte(const std::map<std::string, std::string>& o) {
  std::string motivo;
  const auto chave = LerChaveSecreta(o.at("secreta"), motivo);
  if (!chave) return Falha(motivo);
  const auto sha256 = Sha256DoFicheiro(o.at("programa"));
  if (!sha256) return Falha("não foi possível ler o programa " + o.at("programa") + ".");
  return Publicar(InformacaoDoSuporte(*sha256), *chave, o.at("destino"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return ErroDeUtilizacao("falta o comando.");
  const std::string_view comando = argv[1];
  std::string motivo;
  if (comando == "chaves") {
    const auto o = LerOpcoes(argc, argv, {"secreta"}, motivo);
    return o ? CriarChaves(o->at("secreta")) : ErroDeUtilizacao(motivo);
  }
  if (comando == "actualizacao") {
    const auto o = LerOpcoes(
        argc, argv, {"secreta", "instalador", "build", "versao", "data", "destino"}, motivo);
    return o ? Actualizacao(*o) : ErroDeUtilizacao(motivo);
  }
  if (comando == "suporte") {
    const auto o = LerOpcoes(argc, argv, {"secreta", "programa", "destino"}, motivo);
    return o ? Suporte(*o) : ErroDeUtilizacao(motivo);
  }
  return ErroDeUtilizacao("comando desconhecido: " + std::string(comando));
}
